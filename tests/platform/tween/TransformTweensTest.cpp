/*
 * Drives a Transform's position, rotation and scale with tweens and compares the result at chosen
 * moments. A test sets a start pose, makes a tween, advances whole frames of an eighth of a second
 * with Step and reads the transform back. A tween's first frame only starts its clock, so frame
 * counts are written 1 + n, where n eighths of a second have really been played. Tests that loop
 * over cases reset the engine for each one and make their own transform, because the one from
 * SetUp belongs to the world that was dropped.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "TweenFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/TransformTweens.h"

using namespace engine;
using engine::test::TweenTest;

namespace {

// In degrees. It is applied to the result of DeltaAngle, so 359.9999 and 0 count as close.
constexpr float kAngleTolerance = 1e-3f;

class TransformTweens : public TweenTest {
protected:
    // The base SetUp resets the engine, so the box has to be created after it.
    void SetUp() override {
        TweenTest::SetUp();
        box = &GameObject::Create("Box")->transform();
    }
    Transform* box = nullptr;
};

TEST_F(TransformTweens, MovesLandExactlyAndSingleAxesLeaveTheOthersFree) {
    box->SetPosition({1.0f, 1.0f, 1.0f});
    MoveXTween(*box, 3.0f, 1.0f).SetEase(Ease::Linear);
    MoveYTween(*box, -1.0f, 0.5f).SetEase(Ease::Linear);
    // Four counted frames are half a second: x is half way from 1 to 3, which is 2, while the
    // shorter y tween has already landed on -1. Neither touches z, and neither overwrites the
    // other's axis.
    Step(1 + 4);
    EXPECT_EQ(box->position(), Vector3(2.0f, -1.0f, 1.0f));
    Step(4);
    EXPECT_TRUE(box->position().Equals(Vector3(3.0f, -1.0f, 1.0f)));

    // Local moves work in the parent's space; world moves land on the world point.
    Transform* parent = &GameObject::Create("Parent")->transform();
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    parent->SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform* child = &GameObject::Create("Child", parent)->transform();
    Transform* other = &GameObject::Create("Other", parent)->transform();
    // Both children get the same numbers but end apart. The local move is scaled and shifted by
    // the parent, 10 + 2 * 1 = 12, while the world move ends at world x = 1, which is local x =
    // -4.5.
    LocalMoveTween(*child, {1.0f, 0.0f, 0.0f}, 0.5f);
    MoveTween(*other, {1.0f, 0.0f, 0.0f}, 0.5f);
    Step(1 + 4);
    EXPECT_EQ(child->position(), Vector3(12.0f, 0.0f, 0.0f));
    EXPECT_EQ(other->position(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweens, SnappingWritesWholeUnits) {
    MoveTween(*box, {3.0f, 0.0f, 0.0f}, 1.0f, true).SetEase(Ease::Linear);
    // Three eighths of the way to 3 is 1.125, so an unsnapped move would fail the check.
    Step(1 + 3);
    EXPECT_EQ(box->position().x, 1.0f) << "1.125 snaps to 1";
}

// Plays each mode linearly for one second and looks at it after a quarter and at the end. Fast
// goes from 350 to 30 by +40, so a quarter is 10 degrees and reads 0. FastBeyond360 keeps the full
// 720, so a quarter is 180. The axis modes treat the end as an amount to add: 10 + 90 = 100, and
// 10 - 90 = -80, which is 280.
TEST_F(TransformTweens, RotateModes) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        RotateMode mode;
        float quarterZ;  // localEulerAngles().z a quarter of the way
    };
    const Case cases[] = {
        {"fast goes the short way", {0, 0, 350}, {0, 0, 30}, RotateMode::Fast, 0.0f},
        {"beyond 360 turns past it", {0, 0, 0}, {0, 0, 720}, RotateMode::FastBeyond360, 180.0f},
        {"local axis adds the angle", {0, 0, 10}, {0, 0, 360}, RotateMode::LocalAxisAdd, 100.0f},
        {"world axis adds the angle", {0, 0, 10}, {0, 0, -360}, RotateMode::WorldAxisAdd, 280.0f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Transform* t = &GameObject::Create("Spinner")->transform();
        t->SetLocalEulerAngles(c.start);
        const Quaternion start = t->localRotation();
        RotateTween(*t, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Step(1 + 2);
        EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, c.quarterZ), 0.0f, kAngleTolerance) << c.name;
        Step(6);
        // The first two modes are given an angle to arrive at, so 720 must read back as 0 and 30
        // as 30. The other two add a full 360 either way and must come back to the starting
        // rotation.
        if (c.mode == RotateMode::Fast || c.mode == RotateMode::FastBeyond360) {
            EXPECT_EQ(t->localEulerAngles(), Vector3(0.0f, 0.0f, Mathf::Repeat(c.end.z, 360.0f)))
                << c.name << ": reads back the angles it was sent to";
        } else {
            EXPECT_TRUE(t->localRotation() == start) << c.name << ": a whole turn comes back round";
        }
    }
}

// A ball that spins half a turn per hop: each relative turn starts where the last one ended.
TEST_F(TransformTweens, RelativeRotationsAddToWhereverTheTransformStands) {
    for (RotateMode mode : {RotateMode::Fast, RotateMode::FastBeyond360}) {
        Engine::Reset();
        Transform* t = &GameObject::Create("Spinner")->transform();
        t->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        for (int hop = 1; hop <= 3; ++hop) {
            // Each hop takes its start from the transform, so its tween must be over before the
            // next is made: the 1 + 2 + 2 frames below play exactly its half second. From 30 the
            // hops end at -150, -330 and -510, passing -60, -240 and -420 half way.
            LocalRotateTween(*t, {0.0f, 0.0f, -180.0f}, 0.5f, mode).SetRelative().SetEase(Ease::Linear);
            Step(1 + 2);
            EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, 30.0f - 180.0f * (hop - 0.5f)), 0.0f,
                        kAngleTolerance)
                << "hop " << hop << " half way";
            Step(2);
            EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, 30.0f - 180.0f * hop), 0.0f, kAngleTolerance)
                << "hop " << hop;
        }
        // A world-space relative turn under a turned parent adds to the world angles.
        Transform* parent = &GameObject::Create("Parent")->transform();
        // The child has no turn of its own, so it stands at 90 in the world. Adding 45 gives 135
        // in the world and 45 locally; adding to the local angles alone could not be told apart
        // without the parent's turn.
        parent->SetEulerAngles({0.0f, 0.0f, 90.0f});
        Transform* child = &GameObject::Create("Child", parent)->transform();
        RotateTween(*child, {0.0f, 0.0f, 45.0f}, 0.25f, mode).SetRelative();
        Step(1 + 2);
        EXPECT_NEAR(Mathf::DeltaAngle(child->eulerAngles().z, 135.0f), 0.0f, kAngleTolerance);
        EXPECT_NEAR(Mathf::DeltaAngle(child->localEulerAngles().z, 45.0f), 0.0f, kAngleTolerance);
    }
}

TEST_F(TransformTweens, QuaternionAndLookAtRotationsEndOnTheirTarget) {
    const Quaternion end = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    RotateQuaternionTween(*box, end, 0.5f);
    Transform* looker = &GameObject::Create("Looker")->transform();
    looker->SetPosition({1.0f, 0.0f, 0.0f});
    // The point lies straight behind the looker, at the same x and y, so the direction from (1, 0,
    // 0) is (0, 0, -5) and forward must become back. Only the end is checked, so the default ease
    // does not matter.
    LookAtTween(*looker, {1.0f, 0.0f, -5.0f}, 0.5f);
    Step(1 + 4);
    EXPECT_TRUE(box->rotation() == end);
    EXPECT_EQ(looker->forward(), Vector3::back());
}

TEST_F(TransformTweens, ScaleWholeOrByAxis) {
    ScaleTween(*box, 3.0f, 0.5f);
    Transform* flat = &GameObject::Create("Flat")->transform();
    // A single-axis scale must leave x and z at 1, even when its own axis goes to zero.
    ScaleYTween(*flat, 0.0f, 0.5f);
    Step(1 + 4);
    EXPECT_EQ(box->localScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(flat->localScale(), Vector3(1.0f, 0.0f, 1.0f));
}

// Runs each kind of punch and shake for its full second, from a rotation written either way, and
// demands that position, rotation, Euler angles and scale all come back unchanged, including the
// parts the tween does not drive.
TEST_F(TransformTweens, PunchesAndShakesEndExactlyWhereTheyStarted) {
    using Make = std::function<Tween(Transform&)>;
    struct Case {
        const char* name;
        Make make;
    };
    const Case cases[] = {
        {"punch position",
         [](Transform& t) {
             return PunchPositionTween(t, {1.0f, 0.5f, 0.0f}, 1.0f);
         }},
        {"punch scale",
         [](Transform& t) {
             return PunchScaleTween(t, {0.5f, 0.5f, 0.5f}, 1.0f, 6, 0.5f);
         }},
        {"punch rotation",
         [](Transform& t) {
             return PunchRotationTween(t, {0.0f, 0.0f, 45.0f}, 1.0f);
         }},
        {"shake position", [](Transform& t) { return ShakePositionTween(t, 1.0f, 2.0f); }},
        {"shake rotation",
         [](Transform& t) {
             return ShakeRotationTween(t, 1.0f, {0.0f, 0.0f, 30.0f}, 20);
         }},
        {"shake scale", [](Transform& t) { return ShakeScaleTween(t, 1.0f, 0.5f, 10, 180.0f); }},
    };
    // Angles written as Euler angles read back as written; a rotation written as a quaternion
    // comes back to the bit, though its Euler angles would not rebuild it exactly.
    for (const Case& c : cases)
        for (bool byQuaternion : {false, true}) {
            Engine::Reset();
            Transform* t = &GameObject::Create("Shaken")->transform();
            t->SetLocalPosition({0.1f, 0.2f, 0.3f});
            if (byQuaternion) {
                t->SetLocalRotation(Quaternion::AngleAxis(3.4f, Vector3(1.0f, 2.02f, 3.0f).normalized()));
            } else {
                t->SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
            }
            t->SetLocalScale({0.7f, 0.9f, 1.1f});
            // The pose is read back before the tween is made, so the later checks compare with
            // what the transform really reports and not with the numbers written above.
            const Vector3 position = t->localPosition();
            const Quaternion rotation = t->localRotation();
            const Vector3 euler = t->localEulerAngles();
            const Vector3 scale = t->localScale();
            c.make(*t);
            bool moved = false;
            for (int i = 0; i < 1 + 8; ++i) {
                Step();
                // The flag latches, because the last frame is back at the start and only the
                // frames in between can show movement. Without it a tween that did nothing would
                // pass.
                moved = moved || !t->localPosition().Equals(position) ||
                        !t->localRotation().Equals(rotation) || !t->localScale().Equals(scale);
            }
            EXPECT_TRUE(moved) << c.name;
            EXPECT_TRUE(t->localPosition().Equals(position)) << c.name;
            EXPECT_TRUE(t->localRotation().Equals(rotation)) << c.name;
            EXPECT_TRUE(t->localEulerAngles().Equals(euler)) << c.name;
            EXPECT_TRUE(t->localScale().Equals(scale)) << c.name;
        }
}

// Two equal punches differ only in their last argument, elasticity: 1 for the box and 0 for the
// stiff one. Both swing about the origin, so a negative x is a swing back past the start.
TEST_F(TransformTweens, PunchSwingsTowardsThePunchFirstAndElasticityLimitsTheSwingBack) {
    Transform* stiff = &GameObject::Create("Stiff")->transform();
    PunchPositionTween(*box, {1.0f, 0.0f, 0.0f}, 1.0f, 4, 1.0f);
    PunchPositionTween(*stiff, {1.0f, 0.0f, 0.0f}, 1.0f, 4, 0.0f);
    float lowest = 0.0f, lowestStiff = 0.0f;
    Step(1 + 1);
    EXPECT_GT(box->localPosition().x, 0.5f);
    for (int i = 0; i < 7; ++i) {
        Step();
        lowest = std::min(lowest, box->localPosition().x);
        // The minimum begins at 0, so it stays exactly 0 only if the stiff transform never goes
        // below its start.
        lowestStiff = std::min(lowestStiff, stiff->localPosition().x);
    }
    EXPECT_LT(lowest, -0.3f);
    EXPECT_EQ(lowestStiff, 0.0f);
}

TEST_F(TransformTweens, ShakesRepeatForASeed) {
    // Each call rebuilds the world and seeds the generator before making the shake, so two calls
    // must write the same trace. The trace holds six decimals per number, as std::to_string prints
    // them.
    auto path = [this] {
        Engine::Reset();
        Random::InitState(7);
        box = &GameObject::Create("Box")->transform();
        ShakePositionTween(*box, 1.0f, {1.0f, 1.0f, 0.0f});
        std::string trace;
        for (int i = 0; i < 1 + 7; ++i) {
            Step();
            const Vector3 p = box->localPosition();
            // With a strength of 1 on both x and y, the offset can be no longer than the diagonal,
            // the square root of 2.
            EXPECT_LE(p.magnitude(), std::sqrt(2.0f) + 1e-5f);
            EXPECT_EQ(p.z, 0.0f) << "no strength, no shake on that axis";
            trace += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
        }
        return trace;
    };
    EXPECT_EQ(path(), path());
}

TEST_F(TransformTweens, JumpHopsAndLandsOnTheEnd) {
    // Two hops share one second and four units, so each hop lasts half a second and covers two
    // units. The peak of height 2 comes a quarter of a second in, at x = 1, and the first landing
    // at x = 2.
    JumpTween(*box, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(1 + 2);
    EXPECT_EQ(box->position(), Vector3(1.0f, 2.0f, 0.0f)) << "top of the first hop";
    Step(2);
    EXPECT_EQ(box->position(), Vector3(2.0f, 0.0f, 0.0f)) << "landed between hops";
    Step(4);
    EXPECT_TRUE(box->position().Equals(Vector3(4.0f, 0.0f, 0.0f)));
}

TEST_F(TransformTweens, TheTransformIsTheTargetAndRelativeMovesAddToTheStart) {
    box->SetPosition({1.0f, 2.0f, 3.0f});
    Tween t = MoveTween(*box, {1.0f, 0.0f, 0.0f}, 0.5f).SetRelative().SetId("slide");
    // Asked before any frame has run: a new tween counts at once, and it is found both by its
    // transform and by the object that owns it, although it was also given an id.
    EXPECT_TRUE(Tweens::IsTweening(box));
    EXPECT_TRUE(Tweens::IsTweening(&box->gameObject()));
    Step(1 + 4);
    EXPECT_EQ(box->position(), Vector3(2.0f, 2.0f, 3.0f));
    EXPECT_FALSE(Tweens::IsTweening(box));
}

}  // namespace
