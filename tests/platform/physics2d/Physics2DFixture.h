/*
 * Gives the 2D physics tests a world that is reset around each test, helpers that place colliders
 * and bodies in it, and a recorder that turns contact callbacks into text. A test builds its
 * objects, adds a ContactLog to those it watches, steps the engine and then reads the log through
 * LinesWith or CountOf. The log is one static list that the fixture does not empty, so a test must
 * call Clear before it counts.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace engine::test {

// A fresh world per test. Frames are one fixed step long, so Steps(n) runs exactly n steps.
class Physics2DTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // Also called by hand at the top of case loops to give each case an empty world, so pointers
    // from the previous case must not be used after it.
    void SetUp() override {
        Engine::Reset();
        Time::SetFixedDeltaTime(kStep);
    }
    void TearDown() override { Engine::Reset(); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(kStep);
    }

    // Adds a collider but no Rigidbody2D, so the box stays static until Body is called on it or on
    // an ancestor.
    static GameObject* Box(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
        go->transform().SetPosition(Vector3(position));
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    static GameObject* Ball(const std::string& name, Vector2 position, float radius = 0.5f) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(Vector3(position));
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    static Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        return body;
    }
};

// Records every 2D contact callback as "Phase:own:other" (own is the object the recorder sits on),
// and the normals of solid contacts, in one log shared by all recorders.
class ContactLog : public Behaviour {
public:
    // Trigger entries fill in the line alone and leave the other fields at their defaults.
    struct Entry {
        std::string line;
        std::vector<Vector2> normals;
        Vector2 relativeVelocity;
        std::string otherObject;  // Collision2D::gameObject
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Entry& e : Entries()) lines.push_back(e.line);
        return lines;
    }
    static void Clear() { Entries().clear(); }

    void OnCollisionEnter2D(const Collision2D& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Record("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", other); }

private:
    void Add(const char* phase, Collider2D& other) {
        Entries().push_back({std::string(phase) + ":" + gameObject().name() + ":" + other.gameObject().name(), {}, {}, {}});
    }
    // The line names the object that holds the collider, while otherObject takes its name from the
    // collision's gameObject, so a test can see where the two differ.
    void Record(const char* phase, const Collision2D& c) {
        Entry e{std::string(phase) + ":" + gameObject().name() + ":" + c.collider->gameObject().name(), {},
                c.relativeVelocity, c.gameObject->name()};
        for (const ContactPoint2D& p : c.contacts) e.normals.push_back(p.normal);
        Entries().push_back(e);
    }
};

// Lines of the log that start with a phase, in order.
inline std::vector<std::string> LinesWith(const std::string& phase) {
    std::vector<std::string> out;
    // A match at index 0 makes this a prefix test, and an empty phase returns the whole log.
    for (const std::string& line : ContactLog::Lines())
        if (line.rfind(phase, 0) == 0) out.push_back(line);
    return out;
}

// Compares whole lines, so direction matters: "CollisionEnter:A:B" is not counted when asking for
// "CollisionEnter:B:A".
inline int CountOf(const std::string& line) {
    int n = 0;
    for (const std::string& l : ContactLog::Lines()) n += l == line;
    return n;
}

}  // namespace engine::test
