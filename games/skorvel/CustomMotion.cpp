/*
 * Takes one obstacle from waiting, through its set motion, to a free body. Awake starts a routine
 * that waits a frame for the setters, then for the camera to come near, then for the delay, and
 * only then releases the body. A zero bmrg gives a constant velocity and leaves Update off; any
 * other value turns Update on, which moves the body along oscillationAt. A collision after the
 * release, except with the floor, removes this component and leaves the object to physics.
 */
#include "games/skorvel/CustomMotion.h"

#include <cmath>

#include "games/skorvel/CameraController.h"
#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/routine/Waits.h"

namespace skorvel::game {

using engine::Vector3;

namespace {

// Returns a pointer into the generator's own list, or null when there is no generator or no such
// index. Use it at once, as a change to the list can invalidate it.
const std::shared_ptr<engine::PhysicMaterial>* PhysMat(size_t index) {
    LevelGenerator* generator = GameManager::instance ? GameManager::instance->levelGenerator.Get() : nullptr;
    if (!generator || index >= generator->physMats.size()) return nullptr;
    return &generator->physMats[index];
}

void SetColliderMaterial(engine::GameObject& go, size_t index) {
    const auto* material = PhysMat(index);
    if (!material) return;
    if (auto* collider = go.GetComponent<engine::Collider>()) collider->SetSharedMaterial(*material);
}

}  // namespace

void CustomMotion::Awake() {
    // The body is fetched here because the setters may use it before the routine resumes.
    rigid = GetComponent<engine::Rigidbody>();
    // Update must stay off until motion() has filled in startPos and startingTime, or the body
    // would be moved along a path from unset values.
    SetEnabled(false);
    _routine = StartRoutine(motion());
}

engine::Routine CustomMotion::motion() {
    // The builder sets the motion right after adding the component.
    co_await engine::NextFrame();
    // With no camera to compare against, the wait ends at once.
    co_await engine::WaitUntil([this] {
        const GameManager* gm = GameManager::instance.Get();
        if (!gm || !gm->cameraController) return true;
        const CameraController& camera = *gm->cameraController;
        return transform().position().y < camera.transform().position().y + camera.mostTop;
    });
    co_await engine::WaitForSeconds(delay);
    if (!rigid) co_return;
    // A kinematic body ignores velocities, so it is released before any are set.
    rigid->SetIsKinematic(false);
    startPos = rigid->position();
    ExtensionMethods::SetLayer(gameObject(), "Obstacle");
    rigid->SetAngularVelocity(rot);
    if (engine::Mathf::Approximately(bmrg, 0.0f)) {
        rigid->SetVelocity(spdVec);
    } else {
        // Counting from this moment makes the oscillation begin at t = 0, where each pattern
        // yields exactly startPos and the body does not jump.
        startingTime = engine::Time::time();
        SetEnabled(true);
    }
}

void CustomMotion::Update() {
    if (rigid) rigid->MovePosition(oscillationAt(engine::Time::time() - startingTime));
}

Vector3 CustomMotion::oscillationAt(float t) const {
    const float w = bmrg;
    const float swing = std::sin(w * t);
    switch (pattern) {
        case 1:
            // A circle around startPos + cntrVec with the length of spdVec as its radius when
            // spdVec lies in the XY plane. At t = 0 the two cntrVec terms cancel.
            return startPos + spdVec * swing - cntrVec * std::cos(w * t) + cntrVec;
        case 2:
            // The sideways part runs at twice the frequency of the swing, which crosses the path
            // over itself into an eight. Its width also grows with w.
            return startPos + spdVec * swing + cntrVec * (kFigureEightWidth * w * std::sin(2.0f * w * t));
        default:
            return startPos + spdVec * swing;
    }
}

void CustomMotion::OnCollisionEnter(const engine::Collision& collision) {
    // A kinematic body is still waiting its turn, so touching it does not end its motion.
    if (collision.gameObject().CompareTag("Floor") || !rigid || rigid->isKinematic()) return;
    if (_routine) StopRoutine(_routine);
    SetColliderMaterial(gameObject(), 1);
    rigid->SetDrag(kDragAfterHit);
    rigid->SetAngularDrag(kDragAfterHit);
    // Only this component goes; the object stays, and Update no longer pulls it back to the path.
    engine::Object::Destroy(this);
}

// The input is in tenths of a second: 15 waits 1.5 s.
void CustomMotion::setDelay(float entryTime) { delay = entryTime / 10.0f; }

// Angles are in degrees. Speed 10 at 90 and 0 gives about (0, 0.83, 0), and a positive directionZ
// points towards negative z. The result is a velocity for a slide but the reach of the swing for
// an oscillation.
void CustomMotion::setSpeedVector(int speed, int directionXY, int directionZ) {
    const float a = static_cast<float>(directionXY) * kDegToRad;
    const float b = static_cast<float>(directionZ) * kDegToRad;
    spdVec = Vector3(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), -std::sin(b)) *
             (kSpeedUnit * static_cast<float>(speed));
}

void CustomMotion::setAngularVelocity(Vector3 angularVelocity) { rot = angularVelocity / kSpinDivisor; }

// Call this after setSpeedVector, since cntrVec is spdVec turned by a right angle in the XY plane.
// The second argument has two meanings: the pattern when boomerang is not 0, otherwise the
// friction.
void CustomMotion::setBoomerangOrFriction(int boomerang, int frictionOrPattern) {
    if (boomerang != 0) {
        pattern = frictionOrPattern;
        cntrVec = Vector3(spdVec.y, -spdVec.x, 0.0f);
        if (rigid) {
            rigid->SetDrag(0.0f);
            rigid->SetAngularDrag(0.0f);
        }
        SetColliderMaterial(gameObject(), 0);
        // The result is in radians per second: 20 gives 1.0, so a full swing lasts about 6.28 s.
        bmrg = static_cast<float>(boomerang) / kFrequencyDivisor;
        return;
    }
    if (rigid) {
        // Friction 5 becomes a drag of 0.5.
        rigid->SetDrag(static_cast<float>(frictionOrPattern) / kDragDivisor);
        rigid->SetAngularDrag(static_cast<float>(frictionOrPattern) / kDragDivisor);
    }
    if (frictionOrPattern == 0) SetColliderMaterial(gameObject(), 0);
    bmrg = 0.0f;
}

}  // namespace skorvel::game
