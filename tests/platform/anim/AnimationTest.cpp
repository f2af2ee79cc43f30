/*
 * Checks Animation, the component that plays clips by name, by stepping frames of 1/60 s and
 * reading back clip states, sampled values and logged events. Make usually builds the object with
 * its clips, the test starts one with Play, and Step moves time on. A state's time() counts
 * seconds, while normalizedTime() and the value handed to a sampler are fractions of the clip's
 * length.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefabs.h"
#include "tests/platform/anim/AnimFixture.h"

using namespace engine;

namespace {

// Absorbs the rounding that comes from adding up frames of 1/60 s. Times that are set outright,
// such as 0 after Play or Stop, are compared exactly.
constexpr float kTolerance = 1e-4f;

class AnimationTest : public AnimTest {
protected:
    Animation* Make(std::vector<AnimationClip> clips, bool playAutomatically = false) {
        GameObject* go = GameObject::Create("panel");
        // Kept inactive until the clips and the flag are in place, because automatic play is
        // decided when the object is enabled.
        go->SetActive(false);
        auto* animation = go->AddComponent<Animation>();
        animation->SetPlayAutomatically(playAutomatically);
        for (AnimationClip& c : clips) animation->AddClip(std::move(c));
        go->SetActive(true);
        return animation;
    }
    static AnimationClip Named(std::string name, float length, WrapMode wrap,
                               std::vector<float>* samples = nullptr) {
        AnimationClip clip;
        clip.name = std::move(name);
        clip.length = length;
        clip.wrapMode = wrap;
        // The sampler writes through a raw pointer, so the vector must outlive the object's last
        // step.
        if (samples) clip.sampler = [samples](GameObject&, float t) { samples->push_back(t); };
        return clip;
    }
};

TEST_F(AnimationTest, PlayRestartsAndAOnceClipEndsAfterItsLength) {
    std::vector<float> samples;
    Animation* animation = Make({Named("pop", 0.5f, WrapMode::Once, &samples)});
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play("pop"));
    Step(15);
    EXPECT_NEAR(animation->State("pop")->time(), 0.25f, kTolerance);
    animation->Play("pop");
    EXPECT_EQ(animation->State("pop")->time(), 0.0f);
    // 29 frames are 0.483 s of 0.5 s, so the clip still plays; the 30th reaches the end, stops it
    // and rewinds its time to 0.
    Step(29);
    EXPECT_TRUE(animation->IsPlaying("pop"));
    EXPECT_NEAR(animation->State("pop")->normalizedTime(), 29 * kFrame / 0.5f, kTolerance);
    Step();
    EXPECT_FALSE(animation->IsPlaying("pop"));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->State("pop")->time(), 0.0f);
    EXPECT_EQ(samples.back(), 1.0f);  // the end pose is applied before it stops
    Step();
    // 15 + 29 + 1 samples: one per playing frame, none from Play itself and none after the stop.
    EXPECT_EQ(samples.size(), 45u);
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode wrap;
        bool playingAfter;
        float lastSample;  // after 1.25 lengths
    };
    for (Case c : {Case{WrapMode::Loop, true, 0.25f}, Case{WrapMode::PingPong, true, 0.75f},
                   Case{WrapMode::ClampForever, true, 1.0f}, Case{WrapMode::Once, false, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        std::vector<float> samples;
        Animation* animation = Make({Named("clip", 1.0f, c.wrap, &samples)});
        animation->Play("clip");
        // 75 frames are 1.25 s of a 1 s clip: Loop wraps to 0.25, PingPong runs back from 1 to
        // 0.75, and the other two give 1.
        Step(75);
        EXPECT_EQ(animation->isPlaying(), c.playingAfter);
        EXPECT_NEAR(samples.back(), c.lastSample, kTolerance);
        // The vector belongs to this pass of the loop, and all modes but Once are still sampling
        // into it, so the object has to go first.
        Object::Destroy(&animation->gameObject());
        Step();
    }
}

TEST_F(AnimationTest, DefaultWrapTakesTheComponentsWrapMode) {
    Animation* animation = Make({Named("clip", 0.5f, WrapMode::Default)});
    animation->SetWrapMode(WrapMode::Loop);
    animation->Play("clip");
    // 0.75 s is past the 0.5 s length, where a Once clip would have stopped. time() goes on
    // counting and does not wrap to 0.25.
    Step(45);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_NEAR(animation->State("clip")->time(), 0.75f, kTolerance);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipOnEnable) {
    GameObject* go = GameObject::Create("door");
    go->SetActive(false);
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(Named("close", 1.0f, WrapMode::Once));
    // SetClip also puts the clip in the component's list, hence the count of 2. Automatic play is
    // not switched on here: it is the default.
    animation->SetClip(Named("open", 1.0f, WrapMode::Once));
    EXPECT_EQ(animation->GetClipCount(), 2);
    ASSERT_NE(animation->clip(), nullptr);
    EXPECT_EQ(animation->clip()->name, "open");
    go->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("open"));
    EXPECT_FALSE(animation->IsPlaying("close"));

    // Playing one stops the other.
    animation->Play("close");
    EXPECT_FALSE(animation->IsPlaying("open"));
    animation->State("close")->SetSpeed(2.0f);
    // 15 frames at double speed cover 0.5 s of the 1 s clip.
    Step(15);
    EXPECT_NEAR(animation->State("close")->normalizedTime(), 0.5f, kTolerance);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->State("close")->time(), 0.0f);
}

TEST_F(AnimationTest, UnknownClipIsWarnedAndNotPlayed) {
    Animation* animation = Make({Named("a", 1.0f, WrapMode::Once)});
    std::vector<std::string> warnings;
    const int sink =
        Debug::AddSink([&](LogLevel, std::string_view text, bool) { warnings.emplace_back(text); });
    EXPECT_FALSE(animation->Play("b"));
    Debug::RemoveSink(sink);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "The animation state b could not be played because it couldn't be found!"}));
    EXPECT_EQ(animation->State("b"), nullptr);
}

TEST_F(AnimationTest, EventsFireOncePerPassAndClonesKeepTheirClips) {
    AnimationClip clip = Named("bounce", 0.5f, WrapMode::Loop);
    clip.AddEvent(0.25f, "Land");
    Animation* animation = Make({clip});
    auto* logger = animation->gameObject().AddComponent<EventLogger>();
    animation->Play("bounce");
    Step(45);  // 0.75 s: passes 0.25 and 0.75
    EXPECT_EQ(CallLog::Lines(), (std::vector<std::string>{"event Land", "event Land"}));
    EXPECT_TRUE(logger->ranAsItself);

    Animation* copy = Instantiate(animation->gameObject())->GetComponent<Animation>();
    EXPECT_EQ(copy->GetClipCount(), 1);
    EXPECT_FALSE(copy->isPlaying());  // a copy starts stopped
    copy->Play("bounce");
    CallLog::Clear();
    // The original is still playing and writes to the same log. These 16 frames take it from 0.75
    // s to about 1.02 s, short of its next Land at 1.25 s, so the single line is the copy's, from
    // 0.25 s.
    Step(16);
    EXPECT_EQ(CallLog::Lines(), (std::vector<std::string>{"event Land"}));
}

}  // namespace
