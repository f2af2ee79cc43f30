/*
 * Checks the points and bounds of lines, whose points are set by index, and of trails, which
 * record a point as their object moves. Step advances time by a sixtieth of a second, which drives
 * both the recording and the ageing of trail points.
 */
#include "RenderFixture.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"

using namespace engine;

namespace {

class Lines : public RenderTest {};

TEST_F(Lines, PositionsAndBoundsInWorldOrLocalSpace) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    EXPECT_FALSE(line->hasGeometry());
    line->SetPositionCount(2);
    line->SetPosition(0, {0.0f, 0.0f, 0.0f});
    line->SetPosition(1, {4.0f, 2.0f, 0.0f});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(1.0f);
    line->SetWidthMultiplier(0.5f);
    EXPECT_EQ(line->GetPosition(1), Vector3(4.0f, 2.0f, 0.0f));
    // The larger width times the multiplier is 1.0 * 0.5 = 0.5. Half of it, 0.25, pads the box of
    // the points on every side, z included.
    EXPECT_EQ(line->bounds().min(), Vector3(-0.25f, -0.25f, -0.25f));
    EXPECT_EQ(line->bounds().max(), Vector3(4.25f, 2.25f, 0.25f));

    line->SetUseWorldSpace(false);
    line->transform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(line->bounds().center, Vector3(12.0f, 1.0f, 0.0f));

    ErrorLog errors;
    // With two points, index 2 is out of range: the call logs an error and stores nothing, so the
    // point added later reads zero.
    line->SetPosition(2, Vector3::one());
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    EXPECT_EQ(errors.lines.size(), 2u);
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3::zero());
}

TEST_F(Lines, TrailFollowsTheObjectAndForgetsOldPoints) {
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    // Ten frames last about 0.17 seconds, less than the trail's 0.5, so no point has aged out yet.
    for (int i = 0; i < 10; ++i) {
        trail->transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    EXPECT_EQ(trail->positionCount(), 10);
    EXPECT_EQ(trail->GetPosition(0), Vector3::zero());
    EXPECT_EQ(trail->bounds().max().x, 9.5f);

    trail->transform().SetPosition({9.05f, 0.0f, 0.0f});  // too close to add a point
    Step();
    EXPECT_EQ(trail->positionCount(), 10);

    Step(30);  // standing still for the trail's time: every point has aged out but the current one
    EXPECT_EQ(trail->positionCount(), 1);

    // Emission is off before the move; otherwise the jump to x = 20 would add a point.
    trail->SetEmitting(false);
    trail->Clear();
    trail->transform().SetPosition({20.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(Lines, AutodestructTrailGoesWhenItHasRunOut) {
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    trail->SetAutodestruct(true);
    // The trail destroys its own object, so a Ref is used, which turns false then. Three frames
    // are 0.05 seconds, eight are 0.13, past the trail's 0.1.
    Ref<GameObject> handle(&trail->gameObject());
    Step(3);
    EXPECT_TRUE(handle);
    Step(5);
    EXPECT_FALSE(handle);
}

}  // namespace
