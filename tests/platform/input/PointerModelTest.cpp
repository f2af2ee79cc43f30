/*
 * Checks how fingers and the mouse are turned into one list of touches plus mouse state. Injected
 * finger numbers are mapped to small ids of their own, and the finger with id 0 also acts as the
 * left mouse button. The left mouse button in turn shows up as a touch. A touch moves through
 * Began, Moved or Stationary, and Ended, with one phase for each frame.
 */
#include <vector>

#include "InputFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"

using namespace engine;

namespace {

// Keeps the order of the list, so a comparison checks the order as well as the ids.
std::vector<int> FingerIds() {
    std::vector<int> ids;
    for (const Touch& t : Input::touches()) ids.push_back(t.fingerId);
    return ids;
}

}  // namespace

TEST_F(InputTest, FirstFingerDrivesMouseButtonZero) {
    // The injected number 7 becomes id 0, yet later events for this finger must still use 7.
    InputInjector::FingerDown(7, {100, 200});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    // A second finger is listed but leaves the mouse alone.
    InputInjector::FingerDown(8, {300, 300});
    // Going from (100, 200) to (110, 190) gives the delta (10, -10).
    InputInjector::FingerMove(7, {110, 190});
    Step();
    EXPECT_EQ(FingerIds(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 190, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    InputInjector::FingerUp(7, {110, 190});
    // The lifted finger stays listed for this frame, so game code can see its end.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, NewFingerTakesLowestFreeIdAndIsListedInBeganOrder) {
    InputInjector::FingerDown(1, {0, 0});
    InputInjector::FingerDown(2, {10, 0});
    InputInjector::FingerDown(3, {20, 0});
    Step();
    InputInjector::FingerUp(1, {0, 0});
    // This frame shows the finger as Ended.
    Step();
    Step();  // the ended finger leaves
    EXPECT_EQ(FingerIds(), (std::vector<int>{1, 2}));
    // Id 0 is free again and is reused, but the new finger goes to the end of the list. A position
    // in the list is therefore not a finger id.
    InputInjector::FingerDown(4, {30, 0});
    Step();
    EXPECT_EQ(FingerIds(), (std::vector<int>{1, 2, 0}));
}

TEST_F(InputTest, DesktopMouseLeftButtonIsFingerZero) {
    InputInjector::MouseDown(0, {50, 60});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A move with the left button held moves touch 0 as well.
    InputInjector::MouseMove({70, 60});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(70, 60));

    // The right button is a button only.
    InputInjector::MouseDown(1, {70, 60});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Mouse buttons can also be read as keys, and button 1 adds no touch.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, MultiTouchOffListsOnlyTheFirstFinger) {
    Input::SetMultiTouchEnabled(false);
    InputInjector::FingerDown(1, {0, 0});
    InputInjector::FingerDown(2, {10, 0});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));

    // The ignored finger stays ignored after the first one lifts.
    InputInjector::FingerUp(1, {0, 0});
    // One frame shows the end and the next removes the touch. Finger 2 is still down, but it does
    // not take the free place.
    Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, HeldFingerWithoutMoveIsStationaryWithZeroDelta) {
    InputInjector::FingerDown(0, {5, 5});
    Step();
    InputInjector::FingerMove(0, {5, 5});  // same place: no movement
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
}

// The second press comes a frame after the release and 3 units away, so it counts as tap 2. After
// 60 frames, about one second, the count starts again at 1.
TEST_F(InputTest, QuickSecondTapCountsUp) {
    InputInjector::FingerDown(0, {5, 5});
    Step();
    InputInjector::FingerUp(0, {5, 5});
    Step();
    InputInjector::FingerDown(0, {8, 5});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    InputInjector::FingerUp(0, {8, 5});
    Step(60);
    InputInjector::FingerDown(0, {8, 5});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}
