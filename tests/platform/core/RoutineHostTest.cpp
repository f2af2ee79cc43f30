/*
 * Runs coroutines and timed invokes on a component and checks when they resume and what ends them.
 * Host writes its FixedUpdate and LateUpdate calls into a log, and a routine can write to the same
 * log, which shows the phase it resumes in. The other tests count ticks over a known number of
 * frames.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    void FixedUpdate() override { log.push_back("fixed"); }
    void LateUpdate() override { log.push_back("late"); }
};

class RoutineHost : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

TEST_F(RoutineHost, ScaledWaitHoldsAtTimeScaleZeroWhileRealtimeWaitRuns) {
    int scaled = 0, realtime = 0;
    // The counter is a parameter and not a capture. Parameters are kept in the coroutine's frame,
    // while captures live in the lambda object, a temporary that is gone before the routine
    // resumes.
    host->StartRoutine([](int& n) -> Routine {
        co_await WaitForSeconds(0.5f);
        ++n;
    }(scaled));
    host->StartRoutine([](int& n) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        ++n;
    }(realtime));
    Time::SetTimeScale(0.0f);
    // At 1/60 s a frame, 40 frames are about 0.67 s of real time but no scaled time. The 31 frames
    // below then add about 0.517 s of it.
    Step(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(realtime, 1);
    Time::SetTimeScale(1.0f);
    Step(31);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineHost, FixedAndEndOfFrameWaitsResumeInTheirPhase) {
    Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step a frame
    Step();  // Start
    host->log.clear();
    host->StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await WaitForFixedUpdate();
        log.push_back("after fixed");
        co_await WaitForEndOfFrame();
        log.push_back("end of frame");
        co_await NextFrame();
        log.push_back("next frame");
    }(host->log));
    Step(2);
    // "next frame" comes after the second "fixed" and before "late", so a NextFrame wait resumes
    // between those two phases.
    EXPECT_THAT(host->log, ElementsAre("fixed", "after fixed", "late", "end of frame", "fixed", "next frame", "late"));
}

TEST_F(RoutineHost, WaitUntilResumesOnceTheConditionHolds) {
    bool ready = false, done = false;
    host->StartRoutine([](bool& r, bool& d) -> Routine {
        co_await WaitUntil([&r] { return r; });
        d = true;
    }(ready, done));
    Step(3);
    EXPECT_FALSE(done);
    ready = true;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineHost, DeactivatingTheHostEndsItsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            // Counts before waiting, so the first tick falls within StartRoutine. Two frames then
            // make three.
            ++n;
            co_await NextFrame();
        }
    };
    host->StartRoutine(counter(ticks));
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(ticks, 3) << "a disabled component's routines go on";
    host->gameObject().SetActive(false);
    // Reactivation must not revive the routine; the count stays at 3 over two more frames.
    host->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 3) << "deactivation ends them for good";
}

TEST_F(RoutineHost, StartRoutineOnInactiveObjectLogsAndReturnsEmpty) {
    std::vector<std::string> errors;
    int sink = Debug::AddSink([&](LogLevel level, std::string_view text, bool) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    host->gameObject().SetActive(false);
    RoutineHandle h = host->StartRoutine([]() -> Routine { co_return; }());
    Debug::RemoveSink(sink);
    EXPECT_FALSE(h);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Host"), std::string::npos);
}

TEST_F(RoutineHost, InvokesSurviveDeactivationAndDieWithTheComponent) {
    int fired = 0;
    // Due at 0, 0.1 and 0.2 s, so it fires three times within 13 frames, or about 0.217 s.
    host->InvokeRepeating("Tick", [&] { ++fired; }, 0.0f, 0.1f);
    host->gameObject().SetActive(false);
    Step(13);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    Object::Destroy(host);
    // These frames pass the times 0.3 and 0.4 s, where a surviving invoke would have fired again.
    Step(12);
    EXPECT_EQ(fired, 3);
}

TEST_F(RoutineHost, DestroyEndsRoutinesAtTheEndOfTheFrame) {
    int ticks = 0;
    host->StartRoutine([](int& n) -> Routine {
        for (;;) {
            // Waits before counting, so starting the routine adds nothing. The frame before
            // Destroy and the frame of Destroy give one tick each.
            co_await NextFrame();
            ++n;
        }
    }(ticks));
    Step();
    Object::Destroy(&host->gameObject());
    Step(3);
    EXPECT_EQ(ticks, 2) << "the marked object's routine still runs in the frame it was destroyed";
}

}  // namespace
