/*
 * Checks how key and touch edges reach the two update loops. Events are queued through
 * InputInjector, Step runs engine frames, and the results are read from Input after the frame or
 * from the counters of a probe component. Code that runs per frame sees an edge for one frame.
 * Fixed steps see it in one step, whether a frame holds no step or several, so an edge can wait
 * over frames until a step comes.
 */
#include <vector>

#include "InputFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"

using namespace engine;

namespace {

// Counts what Update and FixedUpdate see of the space key and the first touch.
class EdgeProbe : public Behaviour {
public:
    // The counters add up over the whole test, so a total above 1 means that an edge was seen
    // twice.
    int updateDowns = 0, updateUps = 0, fixedDowns = 0, fixedUps = 0, fixedSteps = 0;
    int fixedBegans = 0, fixedEnds = 0, updateBegans = 0;
    void Update() override {
        updateDowns += Input::GetKeyDown(KeyCode::Space);
        updateUps += Input::GetKeyUp(KeyCode::Space);
        // The count is checked first because there may be no touch to read. Only the first touch
        // is looked at here, while FixedUpdate walks the whole list.
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) ++updateBegans;
    }
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDowns += Input::GetKeyDown(KeyCode::Space);
        fixedUps += Input::GetKeyUp(KeyCode::Space);
        for (const Touch& t : Input::touches()) {
            fixedBegans += t.phase == TouchPhase::Began;
            fixedEnds += t.phase == TouchPhase::Ended;
        }
    }
};

EdgeProbe* MakeProbe() {
    auto* probe = GameObject::Create("Probe")->AddComponent<EdgeProbe>();
    return probe;
}

}  // namespace

TEST_F(InputTest, KeyEdgesHoldForExactlyOneFrame) {
    InputInjector::KeyDown(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    // The key is still held, so the down edge goes while GetKey stays true.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());
    InputInjector::KeyUp(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

// The up waits for the second frame. If both were applied in one frame, a quick tap would have no
// frame in which it is held. The touch follows the same rule and leaves the list in the third
// frame.
TEST_F(InputTest, DownAndUpQueuedTogetherTakeTwoFrames) {
    InputInjector::KeyDown(KeyCode::Escape);
    InputInjector::KeyUp(KeyCode::Escape);
    InputInjector::FingerDown(0, {1, 1});
    InputInjector::FingerUp(0, {1, 1});
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A 60 Hz frame with 50 Hz fixed steps: the first frame runs no step, the second runs one.
TEST_F(InputTest, FrameWithoutFixedStepPassesItsEdgesOn) {
    EdgeProbe* probe = MakeProbe();
    InputInjector::KeyDown(KeyCode::Space);
    InputInjector::FingerDown(0, {1, 1});
    // One frame adds about 0.0167 s, less than the 0.02 s a step needs. The second brings the
    // total to 0.033 s, enough for one step.
    Step();
    EXPECT_EQ(probe->fixedSteps, 0);
    EXPECT_EQ(probe->updateDowns, 1);
    EXPECT_EQ(probe->updateBegans, 1);
    Step();
    EXPECT_EQ(probe->fixedSteps, 1);
    EXPECT_EQ(probe->fixedDowns, 1);
    EXPECT_EQ(probe->fixedBegans, 1);
    EXPECT_EQ(probe->updateDowns, 1);
    // The key and finger stay down through several more steps, and neither may count as a new
    // press.
    Step(10);
    EXPECT_EQ(probe->fixedDowns, 1);
    EXPECT_EQ(probe->fixedBegans, 1);
}

TEST_F(InputTest, FrameWithSeveralFixedStepsShowsEachEdgeToOneStep) {
    EdgeProbe* probe = MakeProbe();
    Step();  // Start runs
    InputInjector::KeyDown(KeyCode::Space);
    InputInjector::FingerDown(0, {1, 1});
    // The 0.0167 s left from the first frame plus 0.1 s covers five steps of 0.02 s. An edge shown
    // to the whole frame would be counted five times.
    Step(1, 0.1f);  // five steps
    EXPECT_EQ(probe->fixedSteps, 5);
    EXPECT_EQ(probe->fixedDowns, 1);
    EXPECT_EQ(probe->fixedBegans, 1);
}

TEST_F(InputTest, TapBetweenFixedStepsShowsBeganThenEnded) {
    EdgeProbe* probe = MakeProbe();
    // Three frames add up to 0.05 s, so no step of 0.1 s runs while the finger is listed. The
    // later 0.2 s brings the total to 0.25 s, which gives two steps.
    Time::SetFixedDeltaTime(0.1f);
    InputInjector::FingerDown(0, {1, 1});
    Step();
    InputInjector::FingerUp(0, {1, 1});
    Step();
    Step();  // the finger has left the frame view
    EXPECT_EQ(probe->fixedSteps, 0);
    EXPECT_EQ(Input::touchCount(), 0);
    Step(1, 0.2f);  // two steps: one sees the begin, the next the end
    EXPECT_EQ(probe->fixedSteps, 2);
    EXPECT_EQ(probe->fixedBegans, 1);
    EXPECT_EQ(probe->fixedEnds, 1);
}
