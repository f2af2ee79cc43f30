// Hundreds of small fast circles against bodies made of thin boxes: a falling compound line and a
// static one. With substeps no circle crosses a 0.04-thick segment, and none needs continuous
// collision of its own (which costs far more at this count).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/physics2d/Physics2DFixture.h"

namespace engine::test {
namespace {

constexpr float kThickness = 0.04f;
constexpr float kParticleRadius = 0.07f;
constexpr int kParticles = 300;

class ThinSegments : public Physics2DTest {
protected:
    void SetUp() override {
        Physics2DTest::SetUp();
        Physics2D::SetSubsteps(4);
    }
    // A polyline of thin boxes under one parent, each box on its own child as a drawn stroke has.
    static GameObject* Polyline(const std::vector<Vector2>& points) {
        GameObject* line = GameObject::Create("Line");
        for (size_t i = 1; i < points.size(); ++i) {
            const Vector2 a = points[i - 1], b = points[i];
            GameObject* piece = Box("Segment", (a + b) * 0.5f, {Vector2::Distance(a, b), kThickness}, &line->transform());
            piece->transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(b.y - a.y, b.x - a.x) * Mathf::Rad2Deg});
        }
        return line;
    }
    // A shallow valley from x = -2 to 2 whose lowest point is at y = 0.
    static std::vector<Vector2> Valley() {
        std::vector<Vector2> points;
        for (int i = 0; i <= 16; ++i) {
            const float x = -2.0f + 0.25f * static_cast<float>(i);
            points.push_back({x, 0.15f * x * x});
        }
        return points;
    }
    // Circles in a block above the valley, thrown down fast.
    static std::vector<Rigidbody2D*> Rain(float top, float speed) {
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < kParticles; ++i) {
            const float x = -1.5f + 0.15f * static_cast<float>(i % 20);
            const float y = top + 0.15f * static_cast<float>(i / 20);
            GameObject* drop = Ball("Drop", {x, y}, kParticleRadius);
            Rigidbody2D* body = Body(drop);
            body->SetMass(0.05f);
            body->SetVelocity({0.0f, -speed});
            bodies.push_back(body);
        }
        return bodies;
    }
    // Walls at the valley's ends keep every drop over it, so a drop under it crossed a segment.
    static void Walls() {
        Box("WallLeft", {-2.2f, 3.0f}, {0.2f, 8.0f});
        Box("WallRight", {2.2f, 3.0f}, {0.2f, 8.0f});
    }
    // Drops that ended under the valley's curve between its ends.
    static int Below(const std::vector<Rigidbody2D*>& drops, const Transform& line) {
        int below = 0;
        for (Rigidbody2D* drop : drops) {
            const Vector3 local = line.InverseTransformPoint(Vector3(drop->position()));
            if (local.y < 0.15f * local.x * local.x - kThickness) ++below;
        }
        return below;
    }
};

TEST_F(ThinSegments, FastDropsStayOnAFallingLineOfThinBoxes) {
    // The line is a body of its own, held up only by two pegs under its ends.
    Box("PegLeft", {-1.9f, 0.4f}, {0.2f, 0.2f});
    Box("PegRight", {1.9f, 0.4f}, {0.2f, 0.2f});
    GameObject* line = Polyline(Valley());
    Rigidbody2D* lineBody = Body(line);
    lineBody->SetMass(2.0f);
    lineBody->SetDrag(1.0f);
    Walls();
    const std::vector<Rigidbody2D*> drops = Rain(4.0f, 12.0f);
    Steps(200);
    EXPECT_EQ(Below(drops, line->transform()), 0);
    EXPECT_GT(line->transform().position().y, -0.2f);  // still on its pegs
}

TEST_F(ThinSegments, FastDropsStayOnAStaticLineOfThinBoxes) {
    GameObject* line = Polyline(Valley());
    Walls();
    const std::vector<Rigidbody2D*> drops = Rain(3.0f, 25.0f);
    Steps(200);
    EXPECT_EQ(Below(drops, line->transform()), 0);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(Physics2DTest, SubstepsKeepOneContactCallbackPerFixedStep) {
    Physics2D::SetSubsteps(4);
    ContactLog::Clear();
    Box("Floor", {0, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 1.0f});
    Body(ball);
    ball->AddComponent<ContactLog>();
    Steps(30);
    int enters = 0, stays = 0;
    for (const std::string& line : ContactLog::Lines()) {
        enters += line == "CollisionEnter:Ball:Floor";
        stays += line == "CollisionStay:Ball:Floor";
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(enters + stays, 30);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine::test
