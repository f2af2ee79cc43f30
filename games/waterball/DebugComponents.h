#pragma once
// Debugging aids without a part in play: a camera probe and two contact-logging bases.
#include <array>
#include <string>

#include "games/waterball/ObsBase.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace skorvel::waterball {

// Measures its camera's view at a depth: the angle to the bottom corners, logged once, and the
// viewport's outline each frame (drawn only where an editor shows debug lines).
class Cam : public engine::Behaviour {
public:
    float dis = 10.0f;
    engine::Ref<engine::Camera> ca;
    std::array<engine::Vector3, 4> outline{};

    void Start() override;
    void Update() override;
    // The viewport corners at depth dis: bottom left, top left, top right, bottom right.
    std::array<engine::Vector3, 4> Corners() const;
};

class TriggerMoment : public ObjModel {
public:
    bool isEnableLog = false;

    void Awake() override;
    static bool IsPlayer(const engine::GameObject& obj) { return obj.name().find("Player") != std::string::npos; }
    static bool IsEnemy(const engine::GameObject& obj) { return obj.name().find("Enemy") != std::string::npos; }
    void OnTriggerEnter(engine::Collider& other) override { Log("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Log("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Log("Exit", other); }

private:
    void Log(const char* phase, engine::Collider& other) const;
};

class CollisionMoment : public ObjModel {
public:
    void OnCollisionEnter2D(const engine::Collision2D&) override {}
    void OnCollisionExit2D(const engine::Collision2D&) override {}
    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerExit2D(engine::Collider2D&) override {}
};

}  // namespace skorvel::waterball
