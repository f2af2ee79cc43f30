// Camera shake: presets by name, offsets that add up and fade out to the rest position, StopAll.
#include <cmath>

#include "RenderFixture.h"
#include "platform/core/Time.h"
#include "platform/render/CameraShake.h"

namespace {

using engine::CameraShakePreset;
using engine::CameraShakePresets;
using engine::CameraShaker;
using engine::Vector3;

class CameraShakeTest : public RenderTest {
protected:
    // A camera under a holder, at a local rest position of its own.
    CameraShaker* MakeShaker(Vector3 rest = {0.0f, 0.5f, 0.0f}) {
        auto* holder = engine::GameObject::Create("Holder");
        holder->transform().SetPosition({0.0f, 10.0f, -10.0f});
        camera = MakeCamera(true);
        camera->transform().SetParent(&holder->transform(), false);
        camera->transform().SetLocalPosition(rest);
        return camera->gameObject().AddComponent<CameraShaker>();
    }
    Vector3 Local() const { return camera->transform().localPosition(); }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraShakeTest, NamedPresetsAreBumpAndDrop) {
    ASSERT_NE(CameraShakePresets::Find("bump"), nullptr);
    ASSERT_NE(CameraShakePresets::Find("drop"), nullptr);
    EXPECT_EQ(CameraShakePresets::Find("quake"), nullptr);
    // The drop lasts longer and leans on the vertical axis.
    const CameraShakePreset& drop = CameraShakePresets::Drop();
    EXPECT_GT(drop.duration(), CameraShakePresets::Bump().duration());
    EXPECT_GT(drop.positionInfluence.y, drop.positionInfluence.x);
}

TEST_F(CameraShakeTest, AShakeMovesTheCameraAndEndsAtItsRestPosition) {
    CameraShaker* shaker = MakeShaker();
    EXPECT_EQ(CameraShaker::Instance.Get(), shaker);
    EXPECT_GT(shaker->ShakeOnce("bump"), 0);
    float farthest = 0.0f;
    const int frames = static_cast<int>(std::ceil(CameraShakePresets::Bump().duration() * 60.0f)) + 2;
    for (int i = 0; i < frames; ++i) {
        Step();
        farthest = std::max(farthest, (Local() - Vector3(0.0f, 0.5f, 0.0f)).magnitude());
        // Never further than full strength on every axis.
        const CameraShakePreset& bump = CameraShakePresets::Bump();
        EXPECT_LE(std::abs(Local().x), bump.magnitude * bump.positionInfluence.x + 1e-5f);
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_EQ(shaker->activeShakeCount(), 0);
    EXPECT_EQ(Local(), Vector3(0.0f, 0.5f, 0.0f));
}

TEST_F(CameraShakeTest, ShakesAddUp) {
    CameraShaker* shaker = MakeShaker(Vector3::zero());
    shaker->ShakeOnce("bump");
    shaker->ShakeOnce("drop");
    Step(6);
    // Each shake's own offset at its age and seed (the first two seeds of this shaker).
    const float age = 6.0f / 60.0f;
    const Vector3 sum = CameraShaker::ShakeOffset(CameraShakePresets::Bump(), age, 1) +
                        CameraShaker::ShakeOffset(CameraShakePresets::Drop(), age, 2);
    EXPECT_GT(sum.magnitude(), 0.0f);
    EXPECT_NEAR(Local().x, sum.x, 1e-4f);
    EXPECT_NEAR(Local().y, sum.y, 1e-4f);
    EXPECT_EQ(shaker->currentOffset(), sum);
}

TEST_F(CameraShakeTest, StopAllDiscardsEveryShakeAndRestores) {
    CameraShaker* shaker = MakeShaker();
    shaker->ShakeOnce("drop");
    shaker->ShakeOnce("drop");
    Step(10);
    ASSERT_NE(Local(), Vector3(0.0f, 0.5f, 0.0f));
    shaker->StopAll();
    EXPECT_EQ(shaker->activeShakeCount(), 0);
    EXPECT_EQ(Local(), Vector3(0.0f, 0.5f, 0.0f));
    // Placing the camera elsewhere afterwards is not undone by an idle shaker.
    camera->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    Step(3);
    EXPECT_EQ(Local(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(CameraShakeTest, UnknownPresetLogsAndDoesNothing) {
    CameraShaker* shaker = MakeShaker();
    ErrorLog errors;
    EXPECT_EQ(shaker->ShakeOnce("quake"), 0);
    EXPECT_EQ(shaker->activeShakeCount(), 0);
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(CameraShakeTest, ScaledShakesWaitForStoppedTimeUnscaledOnesDoNot) {
    CameraShaker* scaled = MakeShaker();
    scaled->ShakeOnce("bump");
    auto* other = engine::GameObject::Create("Other")->AddComponent<CameraShaker>();
    other->useUnscaledTime = true;
    other->ShakeOnce("bump");
    engine::Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_EQ(scaled->activeShakeCount(), 1);
    EXPECT_EQ(other->activeShakeCount(), 0);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
