/*
 * Handles what happens when the ball or an obstacle enters a colour gate. Start lights the gate's
 * particle children with the generator's colours. The trigger then splits by tag: the ball fires
 * the gate once, swapping friends and enemies through LevelGenerator and taking the gate's colour,
 * while an obstacle is destroyed or turned into a friend. Both paths reach the shared materials
 * through GameManager's level generator and do nothing without it.
 */
#include "games/skorvel/ColorSwap.h"

#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/ShellFadeOut.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::game {

namespace {

// Looked up at each use, so a gate copes with having no GameManager or no generator; callers must
// check for null.
LevelGenerator* Generator() {
    return GameManager::instance ? GameManager::instance->levelGenerator.Get() : nullptr;
}

// What a trigger sees is a collider; the tag and the line live on its body's object.
engine::GameObject& BodyObject(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

// The true argument takes in inactive children as well, so a part shown later already has the
// right material.
void SetMaterial(engine::GameObject& go, const std::shared_ptr<engine::Material>& material) {
    for (engine::MeshRenderer* r : go.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetSharedMaterial(material);
}

}  // namespace

void ColorSwap::Start() {
    engine::Transform& t = transform();
    // Only children 3 to 6 stay visible; the others are switched off.
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i >= 3 && i <= 6);
    LevelGenerator* generator = Generator();
    // Index 2 is read below, so fewer than three materials leave the particles untinted.
    if (!generator || generator->materials.size() < 3) return;
    const engine::Color colours[2] = {generator->materials[2]->color(), generator->materials[0]->color()};
    // Child 3 gets the colour of material 2 and child 4 that of material 0; the second test stops
    // at a gate with fewer children.
    for (int i = 0; i < 2 && 3 + i < t.childCount(); ++i) {
        if (auto* ps = t.GetChild(3 + i)->GetComponent<engine::ParticleSystem>()) {
            ps->main().startColor = colours[i];
            ps->Play();
        }
    }
}

void ColorSwap::OnTriggerEnter(engine::Collider& other) {
    LevelGenerator* generator = Generator();
    if (!generator) return;
    engine::GameObject& body = BodyObject(other);
    if (body.CompareTag("Player")) {
        // The ball may touch the trigger more than once, and a second swap would undo the first.
        if (isUsedByPlayer) return;
        const std::string& gateName = gameObject().name();
        // The gate's object name must be its line number in the level text. Any other non-empty
        // name raises an ArgumentException before anything has changed.
        const int line = ExtensionMethods::ToInt(
            gateName, "Current line parameter pass to swap function in csv: " + generator->levelNumber + "/" + gateName);
        generator->SwapFriendEnemy(line);
        // The colour is an index into the materials, and at() throws if it is out of range.
        const std::shared_ptr<engine::Material>& mine = generator->materials.at(static_cast<size_t>(color));
        for (int i = 1; i <= 2 && i < transform().childCount(); ++i) SetMaterial(transform().GetChild(i)->gameObject(), mine);
        StopAllRoutines();
        generator->playerColorIndex = color;
        PlayerController* player = generator->playerController.Get();
        if (player) {
            player->setColorAndShape(mine->color(), color);
            if (player->ballShellPref) {
                engine::Transform& ball = player->transform();
                engine::GameObject* shell =
                    engine::Instantiate(*player->ballShellPref, ball.position(), ball.rotation(), ball.parent());
                // The shell shows the colour the ball is leaving. The index is mirrored: gate
                // colour 0 gives material 2, and 2 gives 0, so color must lie between 0 and 2.
                const engine::Color before = generator->materials.at(static_cast<size_t>(2 - color))->color();
                if (auto* fade = shell->GetComponent<ShellFadeOut>()) {
                    fade->color = before;
                    if (auto* r = shell->GetComponent<engine::MeshRenderer>()) fade->fractureMat = r->material();
                    if (fade->fractureMat) fade->fractureMat->SetColor(before);
                }
            }
        }
        isUsedByPlayer = true;
        return;
    }
    if (!body.CompareTag("Friend") && !body.CompareTag("Enemy")) return;
    // With the laser allowed to destroy, the obstacle is removed instead of recoloured.
    if (GameManager::instance && GameManager::instance->laserCanDestroy) {
        engine::Object::Destroy(&body);
        return;
    }
    // The obstacle becomes a friend in the same material the ball takes here, and carries the
    // gate's line number as its name.
    body.SetTag("Friend");
    body.SetName(gameObject().name());
    // A sibling index only has meaning under the same parent, so an obstacle held elsewhere keeps
    // its place.
    if (body.transform().parent() == transform().parent()) body.transform().SetSiblingIndex(transform().GetSiblingIndex());
    SetMaterial(body, generator->materials.at(static_cast<size_t>(color)));
}

}  // namespace skorvel::game
