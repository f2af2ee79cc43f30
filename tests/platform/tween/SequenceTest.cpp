/*
 * Plays sequences of tweens on a stepped clock and checks values, callbacks and lifetimes at
 * chosen moments. By the expected values, a step is 0.125 seconds and the first step after
 * creation only starts a tween, hence the Step(1 + n) form: Step(1 + 2) stands at 0.25 seconds.
 * Once appended, a tween is driven by its sequence and no longer by the manager. Later Step calls
 * in a test carry on from the time already reached, so changing one shifts every check after it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

using namespace engine;
using engine::test::TweenTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Sequences = TweenTest;

TEST_F(Sequences, AppendJoinInsertAndPrependPlaceItemsOnTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence s = Tweens::Sequence()
                     .Append(Float(a, 1.0f, 1.0f))         // 0 .. 1
                     .Join(Float(b, 1.0f, 0.5f))           // 0 .. 0.5
                     .Append(Float(c, 1.0f, 0.5f))         // 1 .. 1.5
                     .Insert(0.25f, Float(d, 1.0f, 0.5f))  // 0.25 .. 0.75
                     .AppendInterval(0.5f);                // to 2
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    EXPECT_EQ(Tweens::TotalActive(), 1) << "nested tweens leave the manager";
    // At 0.25 seconds a is a quarter through, b, which lasts half as long, is half through, and d
    // is just about to start.
    Step(1 + 2);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(d, 0.0f);
    Step(2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    // Time is now 1.0, where a ends and c begins, so c must still be untouched.
    Step(4);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(2);
    EXPECT_EQ(c, 1.0f);
    EXPECT_TRUE(s.IsActive()) << "the interval is still to run";
    Step(4);
    EXPECT_FALSE(s.IsActive());

    float first = 0.0f, second = 0.0f;
    // Prepend pushes what is already there back by its own length, so second runs from 0.25 to
    // 0.75 although it was added first.
    Sequence p = Tweens::Sequence().Append(Float(second, 1.0f, 0.5f)).Prepend(Float(first, 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(p.Duration(), 0.75f);
    Step(1 + 2);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(Sequences, CallbacksFireOnceInTimeOrder) {
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    // Times are settled while building: PrependInterval moves the three callbacks already placed,
    // and d then goes to the new end at 0.75. It shares that moment with b, and the two fire in
    // the order they were added, ahead of the completion callback.
    Tweens::Sequence()
        .AppendCallback(note("a"))
        .AppendInterval(0.5f)
        .AppendCallback(note("b"))
        .InsertCallback(0.25f, note("c"))
        .PrependInterval(0.25f)  // a at 0.25, c at 0.5, b at 0.75
        .AppendCallback(note("d"))
        .OnComplete(note("complete"));
    Step(1 + 1);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_THAT(log, ElementsAre("a"));
    Step(2);
    EXPECT_THAT(log, ElementsAre("a", "c"));
    Step(2);
    EXPECT_THAT(log, ElementsAre("a", "c", "b", "d", "complete"));
    // Running on past the end must not fire anything again.
    Step(4);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(Sequences, EachTweenReadsItsStartWhenTheSequenceReachesIt) {
    auto* box = GameObject::Create("Box");
    Tweens::Sequence()
        .Append(MoveXTween(box->transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(MoveXTween(box->transform(), 4.0f, 0.5f).SetEase(Ease::Linear));
    Step(1 + 4);
    EXPECT_FLOAT_EQ(box->transform().position().x, 2.0f);
    // Time is 0.75, halfway through the second tween. Reading 3, midway between 2 and 4, shows
    // that it started from where the first one left the box, not from where the box stood when the
    // sequence was built.
    Step(2);
    EXPECT_FLOAT_EQ(box->transform().position().x, 3.0f);
    Step(2);
    EXPECT_EQ(box->transform().position().x, 4.0f);
}

TEST_F(Sequences, RestartLoopsReplayTheItemsAndYoyoLoopsPlayThemBack) {
    float v = 0.0f;
    int calls = 0;
    std::vector<int> steps;
    Tweens::Sequence()
        .AppendCallback([&] { ++calls; })
        .Append(Float(v, 1.0f, 0.5f))
        .SetLoops(2)
        .OnStepComplete([&](int n) { steps.push_back(n); });
    Step(1 + 2);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(calls, 1);
    // This lands on the loop boundary at 0.5, where the first pass ends and the second begins
    // within one step. The value is back at 0, and the callback at the top has fired again.
    Step(2);
    EXPECT_EQ(v, 0.0f) << "the second loop starts from the top";
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(steps, ElementsAre(1));
    Step(4);
    EXPECT_EQ(v, 1.0f);
    EXPECT_THAT(steps, ElementsAre(1, 2));

    // The second half starts from a clean engine, and calls is zeroed because both halves count in
    // it.
    Engine::Reset();
    float w = 0.0f;
    calls = 0;
    Sequence yoyo = Tweens::Sequence()
                        .Append(Float(w, 1.0f, 0.5f))
                        .AppendCallback([&] { ++calls; })
                        .SetLoops(2, LoopType::Yoyo);
    Step(1 + 4);
    EXPECT_EQ(w, 1.0f);
    // The second pass runs backwards from 1, so at 0.75 the value is down to 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(w, 0.5f);
    Step(2);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(calls, 1) << "the turn at the callback crosses it once";
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(Sequences, NestedSequencesPlayBackwardsInAYoyo) {
    float a = 0.0f, b = 0.0f;
    Sequence inner = Tweens::Sequence().Append(Float(a, 1.0f, 0.5f)).Append(Float(b, 1.0f, 0.5f));
    Sequence outer = Tweens::Sequence().AppendInterval(0.25f).Append(inner).SetLoops(2, LoopType::Yoyo);
    // The duration includes the loops: 0.25 of waiting plus 1.0 of inner sequence, twice.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    Step(1 + 2);
    EXPECT_EQ(a, 0.0f);
    Step(4);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    Step(4);
    EXPECT_EQ(b, 1.0f);
    // The turn was at 1.25. Half a second back from it, b has been fully undone while a is still
    // at its end.
    Step(4);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    // The last 0.75 seconds undo a and then run back through the interval.
    Step(6);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequences, CompleteRunsEveryItemToTheEndInOrder) {
    std::vector<std::string> log;
    float a = 0.0f, b = 0.0f;
    Sequence s = Tweens::Sequence()
                     .Append(Float(a, 1.0f, 1.0f).OnComplete([&] { log.push_back("a"); }))
                     .AppendCallback([&] { log.push_back("callback"); })
                     .Append(Float(b, 1.0f, 1.0f).OnStart([&] { log.push_back("b.start"); }))
                     .OnComplete([&] { log.push_back("sequence"); });
    Step(2);
    // Only 0.125 seconds have passed, so b hasn't begun. Completing still starts it in its turn,
    // which puts b.start after the callback and before the sequence's own notice.
    s.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_THAT(log, ElementsAre("a", "callback", "b.start", "sequence"));
}

TEST_F(Sequences, TheSequenceOwnsItsTweens) {
    float a = 0.0f;
    int kills = 0;
    Tween inner = Float(a, 1.0f, 1.0f).OnKill([&] { ++kills; });
    Sequence s = Tweens::Sequence().Append(inner);
    inner.Kill();
    inner.Pause();
    Step(1 + 2);
    EXPECT_FLOAT_EQ(a, 0.25f) << "controls on a nested tween are ignored";
    // One message for Kill and one for Pause. The assertion stops the test before logged[0] is
    // read if there are none.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0], HasSubstr("sequence"));
    // Killing the owner does reach the nested tween: its OnKill runs once and its value stays
    // where it was.
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(kills, 1);
    Step(2);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(Sequences, ADeadNestedTargetIsSkippedAndADeadSequenceTargetEndsIt) {
    auto* box = GameObject::Create("Box");
    auto* owner = GameObject::Create("Owner");
    float v = 0.0f;
    Sequence s = Tweens::Sequence().Append(MoveXTween(box->transform(), 5.0f, 1.0f)).Join(Float(v, 1.0f, 1.0f));
    Sequence owned = Tweens::Sequence().AppendInterval(1.0f).SetTarget(owner);
    Step(2);
    Object::Destroy(box);
    Object::Destroy(owner);
    // Both sequences have already started, so all five steps count: 0.125 + 0.625 gives 0.75. The
    // interval of the owned sequence would still have 0.25 to run, so its end comes from the lost
    // target.
    Step(1 + 4);
    EXPECT_FLOAT_EQ(v, 0.75f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(owned.IsActive());
    Step(2);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(Sequences, OnlyUnstartedTweensJoinOnlyUnstartedSequences) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence s = Tweens::Sequence().Append(Float(a, 1.0f, 1.0f));
    Tween started = Float(c, 1.0f, 1.0f);
    // This step starts both s and started, which makes each of them unfit for the appends below.
    Step();
    Tween late = Float(b, 1.0f, 0.5f);
    s.Append(late);
    Tweens::Sequence().Append(started);
    // An empty handle is refused with a message too, the third after the late tween and the
    // started one.
    Tweens::Sequence().Append(Tween());
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // The refused tween was created after the earlier step, so it needs its own starting step
    // before its 0.5 seconds.
    Step(1 + 4);
    EXPECT_EQ(b, 1.0f) << "a refused tween still runs on its own";
}

}  // namespace
