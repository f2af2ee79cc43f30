/*
 * Supports physics tests that build a scene, advance it and inspect the result. The builders layer
 * on one another: a shape builder creates its object first, with an optional body and logger, then
 * adds and sizes the collider. Loggers on different objects append to one static list, so a test
 * reads the contacts of the whole scene in the order they arrived. That list outlives a test,
 * which is why setup empties it after resetting the engine.
 */
#pragma once
// A fresh engine per test, object builders for physics scenes, and a behaviour that records every
// contact callback it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"

namespace engine::testing3d {

// One frame of this length runs exactly one fixed step.
constexpr float kStep = Time::kDefaultFixedDeltaTime;

// Fields that a callback cannot supply keep their empty values, so a trigger event has no normal,
// no contacts and no collider names beyond self and other.
struct ContactEvent {
    std::string kind;   // "CollisionEnter", "TriggerStay", ...
    std::string self;   // the receiving object
    std::string other;  // the other collider's object
    Vector3 normal;     // first contact's normal (collisions only)
    int contacts = 0;
    std::string thisCollider;  // first contact's own collider object
    int frame = 0;
    std::string otherObject;   // Collision::gameObject(): the other body's object if it has one
};

class ContactLog : public Behaviour {
public:
    // A function-local static is built on first use and shared by all instances, so the log does
    // not depend on which object received the callback.
    static std::vector<ContactEvent>& Events() {
        static std::vector<ContactEvent> events;
        return events;
    }
    // Direction matters: if both objects of a pair carry a logger, A meeting B and B meeting A are
    // separate events.
    static int Count(const std::string& kind, const std::string& self, const std::string& other) {
        int n = 0;
        for (const auto& e : Events()) n += e.kind == kind && e.self == self && e.other == other;
        return n;
    }
    static std::vector<ContactEvent> OfFrame(int frame) {
        std::vector<ContactEvent> out;
        for (const auto& e : Events())
            if (e.frame == frame) out.push_back(e);
        return out;
    }

    void OnCollisionEnter(const Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Record("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Record("TriggerExit", other); }

private:
    void Record(const char* kind, const Collision& c) {
        ContactEvent e{kind, gameObject().name(), c.collider().gameObject().name(), {}, c.contactCount(), {},
                       Time::frameCount(), c.gameObject().name()};
        // Contact 0 may be read only when there is one; with a count of zero, normal and
        // thisCollider stay empty.
        if (c.contactCount() > 0) {
            e.normal = c.GetContact(0).normal;
            e.thisCollider = c.GetContact(0).thisCollider->gameObject().name();
        }
        Events().push_back(e);
    }
    void Record(const char* kind, Collider& other) {
        Events().push_back({kind, gameObject().name(), other.gameObject().name(), {}, 0, {}, Time::frameCount(), {}});
    }
};

enum class Motion { Static, Kinematic, Dynamic };

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that anything logged while it runs is cleared as well.
        Engine::Reset();
        ContactLog::Events().clear();
    }
    void TearDown() override { Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Frame(kStep);
    }

    static GameObject* Object(const std::string& name, const Vector3& position, Motion motion = Motion::Static,
                              bool log = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        // Static means no Rigidbody at all; the other two motions both get one and differ only in
        // the kinematic flag.
        if (motion != Motion::Static) go->AddComponent<Rigidbody>()->SetIsKinematic(motion == Motion::Kinematic);
        if (log) go->AddComponent<ContactLog>();
        return go;
    }
    static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                            Motion motion = Motion::Static, bool log = false) {
        BoxCollider* box = Object(name, position, motion, log)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Unlike Box, a ball is dynamic unless told otherwise, so query tests that need it to stay put
    // pass Motion::Static.
    static SphereCollider* Ball(const std::string& name, const Vector3& position, float radius = 0.5f,
                                Motion motion = Motion::Dynamic, bool log = false) {
        SphereCollider* ball = Object(name, position, motion, log)->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        return ball;
    }
    static Rigidbody* BodyOf(Collider* c) { return c->GetComponent<Rigidbody>(); }
};

}  // namespace engine::testing3d
