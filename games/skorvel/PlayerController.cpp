/*
 * Handles the ball's fatal contact, its two ending animations and its return to play. A hit on an
 * "Enemy" records the line and best height on LevelGenerator and then hands over to GameManager's
 * gameOver. fractureAnimation swaps the ball for pieces and dropAnimation shrinks it;
 * setActive(true) removes the pieces and restores the scale. Generator and UI are looked up
 * through the GameManager instance at each use and may be absent.
 */
#include "games/skorvel/PlayerController.h"

#include <algorithm>

#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/TouchController.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/CameraShake.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Image.h"

namespace skorvel::game {

using engine::Vector3;

namespace {

LevelGenerator* Generator() {
    return GameManager::instance ? GameManager::instance->levelGenerator.Get() : nullptr;
}

}  // namespace

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = collision.gameObject();
    // An object already marked for destruction can still report a contact, so it is filtered out
    // together with hits outside a running game.
    if (other.IsMarkedForDestroy() || !GameManager::isRunning || !other.CompareTag("Enemy")) return;
    LevelGenerator* generator = Generator();
    if (!generator) return;
    const std::string& name = other.name();
    // An enemy's name must be a number. Name "12" gives gameOverLine 13, and with
    // data_column_length 50 the height reached is 37; a lower height than before leaves bestHeight
    // unchanged.
    LevelGenerator::gameOverLine = ExtensionMethods::ToInt(name, "Collided enemy name: " + name) + 1;
    generator->bestHeight =
        std::max(generator->bestHeight, generator->data_column_length - LevelGenerator::gameOverLine);
    // Called last, so that gameOver already finds the new line and best height.
    if (GameManager::instance) GameManager::instance->gameOver(true);
}

void PlayerController::setActive(bool isActive) {
    // Passing false only disables the touch controller; the ball stays visible and keeps its
    // state.
    if (isActive) {
        gameObject().SetActive(true);
        if (fracturedBall) engine::Object::Destroy(fracturedBall.Get());
        fracturedBall = nullptr;
        ExtensionMethods::SetLayer(gameObject(), "Player");
        if (rb) {
            rb->SetMass(kWholeMass);
            // Holds the ball still until other code loosens the constraints.
            rb->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        }
        if (touchController) touchController->SetActive(true);
        transform().SetLocalScale(Vector3::one());
    }
    if (touchController) touchController->SetEnabled(isActive);
}

void PlayerController::setColorAndShape(engine::Color color, int i) {
    UIManager* ui = GameManager::instance ? GameManager::instance->uiManager.Get() : nullptr;
    if (ui && ui->imgs.img_bar) ui->imgs.img_bar->SetColor(color);
    LevelGenerator* generator = Generator();
    // The colour tints only the bar, while the ball's look comes from the material at i. An index
    // outside the list keeps the current material.
    if (generator && ballRenderer && i >= 0 && i < static_cast<int>(generator->materials.size()))
        ballRenderer->SetSharedMaterial(generator->materials[static_cast<size_t>(i)]);
}

void PlayerController::fractureAnimation() {
    if (engine::CameraShaker::Instance) engine::CameraShaker::Instance->ShakeOnce("bump");
    // Velocity and material are taken before the ball is switched off, because the pieces inherit
    // both.
    const Vector3 v = rb ? rb->velocity() : Vector3::zero();
    const auto material = ballRenderer ? ballRenderer->sharedMaterial() : nullptr;
    gameObject().SetActive(false);
    if (!fracturedBallPref) return;
    engine::Transform* parent = transform().parent();
    fracturedBall = engine::Instantiate(*fracturedBallPref, transform().position(), transform().rotation(), parent);
    for (engine::Rigidbody* body : fracturedBall->GetComponentsInChildren<engine::Rigidbody>()) {
        if (auto* r = body->GetComponent<engine::MeshRenderer>(); r && material) r->SetSharedMaterial(material);
        const float r1 = engine::Random::Range(1.0f, 2.0f);
        const float r2 = engine::Random::Range(1.0f, 2.0f);
        const float r3 = engine::Random::Range(1.0f, 2.0f);
        const float r4 = engine::Random::Range(0.5f, 1.5f);
        // Each axis is stretched by its own factor, so a speed of 4 upwards becomes 4 to 8, and a
        // push of 0.5 to 1.5 away from the centre spreads the pieces.
        body->SetVelocity(Vector3(v.x * r1, v.y * r2, v.z * r3) + body->transform().localPosition().normalized() * r4);
    }
}

engine::Routine PlayerController::dropAnimation() {
    if (engine::CameraShaker::Instance) engine::CameraShaker::Instance->ShakeOnce("drop");
    float size = 1.0f;
    // About 49 steps of 0.1 s, so the drop lasts roughly five seconds, measured in real time and
    // therefore unaffected by the time scale.
    while (size > kDropStep) {
        size -= kDropStep;
        transform().SetLocalScale(Vector3::one() * size);
        co_await engine::WaitForSecondsRealtime(kDropWait);
    }
}

void PlayerController::startDropAnimation() { _drop = StartRoutine(dropAnimation()); }

void PlayerController::stopDropAnimation() {
    if (_drop) StopRoutine(_drop);
    _drop = {};
}

}  // namespace skorvel::game
