/*
 * Fits a hole's parts to its level cell and moves bodies between collision layers as they enter
 * and leave it. On entry the ball also gets a hole mass and a flag on its touch controller.
 * Leaving undoes this, unless the ball has sunk too deep during a live run: then its height is
 * recorded and the run ends. The row number comes from the hole's object name, which
 * LevelGenerator sets when it spawns the hole.
 */
#include "games/skorvel/Hole.h"

#include <algorithm>
#include <cmath>

#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/TouchController.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::game {

using E = ExtensionMethods;
using engine::Vector3;

namespace {

// A body can be touched through a child collider, while tag and layer are wanted from the object
// that carries the rigidbody.
engine::GameObject& BodyObject(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

bool IsObstacle(const engine::GameObject& go) {
    return go.CompareTag("Friend") || go.CompareTag("Enemy") || go.CompareTag("Neutral");
}

}  // namespace

// Sizes come in tenths, and the bridge is one unit shorter than the cell. For scale 30 by 10 at
// rotation 0, sx is 2, sy is 1, h is 1 and limit is 3.849 - 0.8 - 1 = 2.049: an x within about
// 2.449 of the centre is clamped to 2.049, and beyond that a wall replaces the outer cap.
void Hole::SetAppearance(Vector3 scale, Vector3 position, int rotation) {
    const float sx = scale.x / 10.0f - 1.0f;
    const float sy = scale.y / 10.0f;
    const float h = sx / 2.0f;
    const float limit = kEdge - kCapShrink * sy - h * std::cos(static_cast<float>(rotation) * engine::Mathf::Deg2Rad);
    if (E::IsBetween(position.x, -(limit + kEdgeSlack), limit + kEdgeSlack)) {
        E::SetPositionX(transform(), engine::Mathf::Clamp(position.x, -limit, limit));
    } else if (position.x < 0.0f) {
        // Pushed against the left edge: the wall closes that end.
        if (leftHalfCircle) leftHalfCircle->gameObject().SetActive(false);
        if (leftWall) {
            leftWall->gameObject().SetActive(true);
            E::SetLocalScaleY(*leftWall, sy);
            E::SetLocalPositionX(*leftWall, -sx / 2.0f);
        }
        // The end of an unrotated bridge lands exactly on the edge: with h of 1 the centre goes to
        // -2.849.
        E::SetPositionX(transform(), h - kEdge);
    } else {
        if (rightHalfCircle) rightHalfCircle->gameObject().SetActive(false);
        if (rightWall) {
            rightWall->gameObject().SetActive(true);
            E::SetLocalScaleY(*rightWall, sy);
            E::SetLocalPositionX(*rightWall, h);
        }
        E::SetPositionX(transform(), kEdge - h);
    }
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(rotation)));
    if (rightHalfCircle) {
        E::SetLocalPositionX(*rightHalfCircle, h);
        E::SetLocalScaleX(*rightHalfCircle, sy);
        E::SetLocalScaleY(*rightHalfCircle, sy);
    }
    if (leftHalfCircle) {
        E::SetLocalPositionX(*leftHalfCircle, -sx / 2.0f);
        E::SetLocalScaleX(*leftHalfCircle, sy);
        E::SetLocalScaleY(*leftHalfCircle, sy);
    }
    if (bridge) {
        E::SetLocalScaleX(*bridge, sx);
        E::SetLocalScaleY(*bridge, sy);
    }
    if (layerChanger)
        layerChanger->SetLocalScale({sx + kTriggerExtraLength, sy - kTriggerShrink, sy - kTriggerShrink});
}

void HoleTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = BodyObject(other);
    if (body.CompareTag("Player")) {
        if (auto* player = body.GetComponent<PlayerController>()) {
            if (player->touchController) player->touchController->inHole = true;
            if (player->rb) player->rb->SetMass(kHoleMass);
        }
        E::SetLayer(body, "HolePlayer");
    } else if (IsObstacle(body)) {
        E::SetLayer(body, "HoleObstacles");
    }
}

void HoleTrigger::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& body = BodyObject(other);
    if (IsObstacle(body)) {
        E::SetLayer(body, "Obstacle");
        return;
    }
    if (!body.CompareTag("Player")) return;
    auto* player = body.GetComponent<PlayerController>();
    if (body.transform().localPosition().z > kSunkDepth) {
        // Only a live run can end; a ball rolling on after the finish just drops away.
        LevelGenerator* generator = GameManager::instance ? GameManager::instance->levelGenerator.Get() : nullptr;
        if (!GameManager::isRunning || !generator) return;
        const engine::Transform* hole = transform().parent();
        const std::string& name = hole ? hole->gameObject().name() : gameObject().name();
        // Row 25 of a 40-row level gives gameOverLine 26 and a height of 14. Both are stored
        // before gameOver is called, and a continued build reads gameOverLine to know where to
        // stop.
        LevelGenerator::gameOverLine = E::ToInt(name, "Collided enemy name: " + name) + 1;
        generator->bestHeight =
            std::max(generator->bestHeight, generator->data_column_length - LevelGenerator::gameOverLine);
        GameManager::instance->gameOver(false);
        return;
    }
    if (player && player->rb) player->rb->SetMass(PlayerController::kWholeMass);
    E::SetLayer(body, "Player");
    if (player && player->touchController) player->touchController->inHole = false;
}

}  // namespace skorvel::game
