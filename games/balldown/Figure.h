#pragma once
// A ring of the tower and its parts. A normal part is a trigger: a falling ball passes into it and
// the whole ring breaks apart and scores. A wall part is solid: the ball stops on it (or dies), and
// the ring bumps. In fire mode the ball itself is a trigger and breaks walls too.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace skorvel::balldown {

class Ball;
class BallMover;
class FigurePart;

class Figure : public engine::Behaviour {
public:
    // The wall mask has ten slots, so a ring has at most ten parts.
    static constexpr int kMaxParts = 10;
    static constexpr float kBumpScale = 1.2f;
    static constexpr float kBumpOut = 0.1f;
    static constexpr float kBumpBack = 0.15f;
    static constexpr float kFlySpeed = 8.0f;
    static constexpr int kSpinRange = 600;
    static constexpr float kPartLife = 3.0f;
    static constexpr float kRingLife = 1.0f;

    int m_numParts = 1;  // scene data of the shape template
    std::vector<engine::Ref<FigurePart>> m_parts;

    void Awake() override { BuildObj(); }

    void SetColors(engine::Color c1, engine::Color c2);
    void SetMask(const std::vector<int>& mask, engine::Color c1, engine::Color c2);
    void SetMask(const std::vector<int>& mask);
    void _TriggerEnter(FigurePart& part, engine::Vector3 point);
    void ScaleEffect();
    void KillMe();
    engine::GameObject* FindFirstObj() const;
    void BuildObj();
    bool IsKilled() const { return m_killed; }
    engine::Color c1() const { return m_c1; }
    engine::Color c2() const { return m_c2; }

    // The part count a shape can have, from what it says (logged when out of range).
    static int PartCount(int numParts);

private:
    engine::Color m_c1 = engine::Color::white();
    engine::Color m_c2 = engine::Color::black();
    bool m_killed = false;
};

class FigurePart : public engine::Behaviour {
public:
    static constexpr float kDotDepth = -0.02f;
    static constexpr float kDotMinScale = 0.4f;
    static constexpr float kDotMaxScale = 0.64f;
    static constexpr float kDotMaxTurn = 300.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void SetWall();
    void SetColor(engine::Color c);
    void BornInq(engine::GameObject& other, BallMover* bm, Ball* b);
    bool isWall() const { return m_wall; }
    // The ring this part belongs to while it is unbroken.
    Figure* figure() const;

private:
    void Enter(engine::Collider& other);

    bool m_wall = false;
};

}  // namespace skorvel::balldown
