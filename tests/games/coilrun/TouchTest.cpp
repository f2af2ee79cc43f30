// Touches driving logical buttons: the controller's defaults, swipes and holds, finger ownership
// between controllers, the scheduler's order, and the screen rectangles zones are made of.
#include <vector>

#include "CoilrunFixture.h"
#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/TouchButtonController.h"
#include "games/coilrun/framework/TouchScheduling.h"
#include "games/coilrun/framework/TouchZones.h"
#include "platform/render/Camera.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::GameObject;
using engine::InputInjector;
using engine::Rect;
using engine::Vector2;
using namespace OruButton;

// Puts a tagged main camera, a scheduler and a usage manager into the scene before each test.
// Tests then add controllers, inject fingers and call Step, so input reaches a controller when a
// frame runs and not at the moment of the injector call.
class TouchTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Screen::SetInitialResolution(540, 960);
        GameObject* camera = Make("Main Camera");
        // The tag is what lets Camera::main() find this object; the zone test further down removes
        // it again through that call.
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>()->SetOrthographic(true);
        GameObject* managers = Make("Touch");
        scheduler = managers->AddComponent<TouchControllerScheduler>();
        managers->AddComponent<TouchUsageManager>();
    }
    // A controller over the left half of the screen, or the whole screen.
    TouchButtonController* Controller(bool leftHalf = true, int order = 0) {
        // Button and controller sit on one object, so destroying or deactivating that object takes
        // both out together. Without leftHalf no zone is added and touchZones keeps its default.
        GameObject* go = Make("Controller");
        auto* button = go->AddComponent<Button>();
        auto* c = go->AddComponent<TouchButtonController>();
        c->controlledButton = button;
        c->touchSortingOrder = order;
        if (leftHalf) {
            auto* zone = go->AddComponent<TouchZone_ScreenRectangle>();
            zone->screenRectangle = ScreenRectangle{Rect(0, 0, 270, 960), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
            c->touchZones = {zone};
        }
        return c;
    }
    TouchControllerScheduler* scheduler = nullptr;
};

TEST_F(TouchTest, ATapInsideClicksAndALiftOutsideCancels) {
    TouchButtonController* c = Controller();
    int clicks = 0, cancels = 0;
    c->controlledButton->onClick.Add([&] { ++clicks; });
    // Adding the bool counts the cancelled changes alone. The total of 1 at the end therefore also
    // proves that the first, clean tap reported no cancellation.
    c->controlledButton->onStateChange.Add([&](Button*, bool cancelled) { cancels += cancelled; });
    Step();
    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_TRUE(c->controlledButton->Pressed());
    InputInjector::FingerUp(0, {100, 100});
    Step();
    EXPECT_EQ(clicks, 1);

    InputInjector::FingerDown(0, {100, 100});
    Step();
    // x 400 lies past the zone's right edge at 270. The button stays pressed there, and it is the
    // place of the lift that turns this touch into a cancellation.
    InputInjector::FingerMove(0, {400, 100});
    Step();
    EXPECT_TRUE(c->controlledButton->Pressed()) << "sliding out is allowed until the lift";
    InputInjector::FingerUp(0, {400, 100});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cancels, 1);
    // The record keeps the last positions.
    EXPECT_EQ(c->StartTouchPosition(), Vector2(100, 100));
    EXPECT_EQ(c->CurrentTouchPosition(), Vector2(400, 100));

    // A finger that starts outside the zone is never taken.
    InputInjector::FingerDown(0, {400, 100});
    Step();
    EXPECT_FALSE(c->IsTouched());
}

TEST_F(TouchTest, EndModesDecideWhatCountsAsASuccess) {
    struct Case {
        ETouchEndMode end;
        ETouchCancelationMode cancel;
        Vector2 moveTo;
        float holdSeconds;
        int clicks;
    };
    // Every touch starts at (100, 100). The swipe rows bracket the threshold with moves of 5 and 4
    // px, and the hold rows bracket the default hold time with 0.6 s and 0.3 s. The
    // CancelWhenSwiped row moves 20 px but stays left of 270, so leaving the zone can't be the
    // cause of its cancellation.
    const Case cases[] = {
        {ETouchEndMode::EndOnSwipe, ETouchCancelationMode::NeverCancel, {105, 100}, 0.1f, 1},   // 5 px is a swipe
        {ETouchEndMode::EndOnSwipe, ETouchCancelationMode::NeverCancel, {104, 100}, 0.1f, 0},   // lifted before
        {ETouchEndMode::EndOnHold, ETouchCancelationMode::NeverCancel, {100, 100}, 0.6f, 1},
        {ETouchEndMode::EndOnHold, ETouchCancelationMode::NeverCancel, {100, 100}, 0.3f, 0},
        {ETouchEndMode::EndOnRelease, ETouchCancelationMode::CancelWhenSwiped, {120, 100}, 0.1f, 0},
        {ETouchEndMode::EndOnRelease, ETouchCancelationMode::CancelWhenCursorOutOfZone, {300, 100}, 0.1f, 0},
    };
    for (const Case& k : cases) {
        TouchButtonController* c = Controller();
        c->touchEndMode = k.end;
        c->touchCancelationMode = k.cancel;
        int clicks = 0;
        c->controlledButton->onClick.Add([&] { ++clicks; });
        Step();
        InputInjector::FingerDown(0, {100, 100});
        Step();
        InputInjector::FingerMove(0, k.moveTo);
        Step();
        if (k.cancel == ETouchCancelationMode::CancelWhenCursorOutOfZone) {
            // Cancelled at once; coming back does not revive it.
            InputInjector::FingerMove(0, {100, 100});
            Step();
        }
        // The wait comes after the move and before the lift, so an EndOnHold touch has to complete
        // while the finger is still down.
        Seconds(k.holdSeconds);
        Step();
        InputInjector::FingerUp(0, k.moveTo);
        Step(2);
        EXPECT_EQ(clicks, k.clicks) << static_cast<int>(k.end) << "/" << static_cast<int>(k.cancel);
        // The next case puts a controller with the same zone and order in place, and a leftover
        // one could take the finger first. Immediate destruction also removes the button before
        // clicks, which its callback holds by reference, goes out of scope.
        engine::Object::DestroyImmediate(&c->gameObject());
    }
}

// With two clicks needed, the first tap merely counts and the touch begins on the second press,
// before that finger is lifted.
TEST_F(TouchTest, ADoubleTapIsNeededWhenTwoClicksAreAsked) {
    TouchButtonController* c = Controller();
    c->clickCountRules.numberOfClickNeeded = 2;
    Step();
    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_FALSE(c->IsTouched());
    InputInjector::FingerUp(0, {100, 100});
    Step();
    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_TRUE(c->IsTouched()) << "the second tap within 0.1 s starts the touch";
    InputInjector::FingerUp(0, {100, 100});
    // Twelve frames have to outlast the 0.1 s gap. With a shorter wait the next tap could still be
    // joined to the earlier ones and start a touch.
    Step(12);
    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_FALSE(c->IsTouched()) << "a lone tap after the gap counts as a first one";
}

// Both zones cover the same pixels, so the sorting order, 2 against 5, decides who gets the
// finger. The lower one is created first, which shows that creation order does not win.
TEST_F(TouchTest, TheControllerOnTopOwnsAFingerExclusively) {
    TouchButtonController* low = Controller(true, 2);
    TouchButtonController* high = Controller(true, 5);
    Step();
    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_TRUE(high->IsTouched());
    EXPECT_FALSE(low->IsTouched());
    InputInjector::FingerUp(0, {100, 100});
    // This frame lets the release be handled before the usage modes change, so the second half
    // starts with a finger nobody holds.
    Step();

    // Sharing: both take it.
    low->touchUsageMode = ETouchUsageMode::DontUseTouchExclusively;
    high->touchUsageMode = ETouchUsageMode::DontUseTouchExclusively;
    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_TRUE(high->IsTouched());
    EXPECT_TRUE(low->IsTouched());
    // With the priority flag only users of a greater order than the caller's are cancelled.
    TouchUsageManager::CancelOtherUsedTouches(0, high, true);
    // The caller has order 5 and low has 2, which is not greater, so low keeps its touch.
    EXPECT_TRUE(low->IsTouched());
    // Without the flag the order is ignored and other users of finger 0 lose it, while the caller
    // keeps its own touch.
    TouchUsageManager::CancelOtherUsedTouches(0, high, false);
    EXPECT_FALSE(low->IsTouched());
    EXPECT_TRUE(high->IsTouched());
    // low no longer holds the finger here, yet the call still works for it: its order 2 is
    // compared with high's 5, and high is cancelled.
    TouchUsageManager::CancelOtherUsedTouches(0, low, true);
    EXPECT_FALSE(high->IsTouched());
}

TEST_F(TouchTest, TheSchedulerUpdatesHigherOrdersFirstAndSkipsInactiveObjects) {
    TouchButtonController* a = Controller(true, 5);
    TouchButtonController* b = Controller(true, 2);
    std::vector<TouchButtonController*> order;
    a->afterUpdate.Add([&] { order.push_back(a); });
    b->afterUpdate.Add([&] { order.push_back(b); });
    Step();
    EXPECT_EQ(order, (std::vector<TouchButtonController*>{a, b}));
    // The new order takes effect at the next Step: 7 now beats 5, so b runs before a.
    b->SetTouchSortingOrder(7);
    // Emptying the list before each Step keeps the comparison to a single frame's updates.
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<TouchButtonController*>{b, a}));
    a->gameObject().SetActive(false);
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<TouchButtonController*>{b}));
    // A disabled controller under an active object is still run.
    b->SetEnabled(false);
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<TouchButtonController*>{b}));
}

// Two fingers rest in the zone and the one being followed is lifted. The button must see one
// unbroken press: no click at the hand-over and no second onDown.
TEST_F(TouchTest, ALiftedFingerHandsTheTouchToAnotherOneInTheZone) {
    TouchButtonController* c = Controller();
    int clicks = 0, downs = 0;
    c->controlledButton->onClick.Add([&] { ++clicks; });
    c->controlledButton->onDown.Add([&] { ++downs; });
    Step();
    InputInjector::FingerDown(0, {100, 100});
    InputInjector::FingerDown(1, {150, 200});
    Step(2);
    InputInjector::FingerUp(0, {100, 100});
    Step();
    EXPECT_TRUE(c->controlledButton->Pressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(c->CurrentTouchIndex(), 1);
    // Moving the remaining finger proves that the controller reads its position from finger 1
    // after the hand-over, not just its index.
    InputInjector::FingerMove(1, {160, 210});
    Step();
    EXPECT_EQ(c->CurrentTouchPosition(), Vector2(160, 210));
}

// The finger stays down throughout. Disabling the button drops the touch, and this start mode lets
// the controller pick the same finger up again once the button is enabled, without a new tap.
TEST_F(TouchTest, ADisabledButtonCancelsAndAFingerAlreadyDownIsTakenOnEnable) {
    TouchButtonController* c = Controller();
    c->touchStartMode = ETouchStartMode::MustTapButDontNeedToOnEnable;
    Step();
    InputInjector::FingerDown(0, {100, 100});
    Step();
    c->controlledButton->SetEnabled(false);
    Step();
    EXPECT_FALSE(c->IsTouched());
    c->controlledButton->SetEnabled(true);
    Step();
    EXPECT_TRUE(c->IsTouched());
    EXPECT_TRUE(c->controlledButton->Pressed());
}

TEST_F(TouchTest, DontNeedToTapTakesAFingerThatSlidesIn) {
    TouchButtonController* tapped = Controller();
    TouchButtonController* slid = Controller();
    slid->touchStartMode = ETouchStartMode::DontNeedToTap;
    // Both controllers share touches, so neither can keep the finger from the other. The start
    // mode is then the one difference between them that can explain the result.
    slid->touchUsageMode = ETouchUsageMode::DontUseTouchExclusively;
    tapped->touchUsageMode = ETouchUsageMode::DontUseTouchExclusively;
    Step();
    InputInjector::FingerDown(0, {400, 100});
    Step();
    InputInjector::FingerMove(0, {100, 100});
    Step();
    EXPECT_TRUE(slid->IsTouched());
    EXPECT_FALSE(tapped->IsTouched());
}

// Zones in screen units, on a 1000x500 viewport at the origin.
TEST(ScreenRectangles, UnitsAndDockingGiveThePixelRectangle) {
    // Unequal sides make a percentage of the wrong dimension show up as a wrong number.
    const Rect viewport(0, 0, 1000, 500);
    struct Case {
        EScreenScalarUnit unit;
        EScreenDocking docking;
        Rect rectangle;
        Rect pixels;
    };
    // Docked offsets run inward from the named edge: BottomRight with x 10 and width 30 starts at
    // 1000 - 10 - 30 = 960. Width percent applies the width to both axes, so 20 gives 200 px of
    // height, while ScreenPercent takes each axis by itself and gives 20% of 500 = 100. Center
    // splits the rest: (1000 - 100) / 2 = 450.
    const Case cases[] = {
        {EScreenScalarUnit::ScreenWidthPercent, EScreenDocking::TopRight, {0, 0, 50, 20}, {500, 300, 500, 200}},
        {EScreenScalarUnit::ScreenPercent, EScreenDocking::TopRight, {0, 0, 50, 20}, {500, 400, 500, 100}},
        {EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {EScreenScalarUnit::Pixel, EScreenDocking::BottomRight, {10, 20, 30, 40}, {960, 20, 30, 40}},
        {EScreenScalarUnit::Pixel, EScreenDocking::Center, {0, 0, 100, 50}, {450, 225, 100, 50}},
        {EScreenScalarUnit::ScreenHeightPercent, EScreenDocking::BottomLeft, {0, 0, 10, 10}, {0, 0, 50, 50}},
        {EScreenScalarUnit::ScreenMaxDimensionPercent, EScreenDocking::BottomLeft, {0, 0, 10, 10}, {0, 0, 100, 100}},
        {EScreenScalarUnit::ScreenMinDimensionPercent, EScreenDocking::BottomLeft, {0, 0, 10, 10}, {0, 0, 50, 50}},
    };
    for (const Case& c : cases) {
        const Rect r = ScreenRectangleUtility::GetScreenRectangleInPixel(c.rectangle, c.unit, c.docking, viewport);
        EXPECT_EQ(r, c.pixels) << static_cast<int>(c.unit) << "/" << static_cast<int>(c.docking);
    }
    // On a square viewport the larger dimension is the width.
    EXPECT_FLOAT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(10, EScreenScalarUnit::ScreenMaxDimensionPercent,
                                                                  EScreenScalarUseOrientation::Height, Rect(0, 0, 300, 300)),
                    30.0f);
}

TEST_F(TouchTest, AScreenRectangleZoneIsHalfOpenAndNeedsACamera) {
    auto* zone = Make("Zone")->AddComponent<TouchZone_ScreenRectangle>();
    zone->screenRectangle = ScreenRectangle{Rect(0, 0, 50, 20), EScreenScalarUnit::ScreenWidthPercent,
                                            EScreenDocking::TopRight};
    // 540x960: 270 x 108 docked top right.
    EXPECT_TRUE(zone->ContainsScreenPoint({539, 900}));
    // The rectangle spans x from 270 up to 540 and y from 852 up to 960. This is its lower left
    // corner, which counts as inside, while x 540 on the right edge does not.
    EXPECT_TRUE(zone->ContainsScreenPoint({270, 852}));
    EXPECT_FALSE(zone->ContainsScreenPoint({540, 900}));
    EXPECT_FALSE(zone->ContainsScreenPoint({269, 900}));
    engine::Object::DestroyImmediate(&engine::Camera::main()->gameObject());
    EXPECT_FALSE(zone->ContainsScreenPoint({539, 900})) << "no camera, no inside";
}

TEST(TouchLayers, IdsFollowPositionsAsLayersAreAddedAndRemoved) {
    // The layer list is shared static state and this test has no fixture, so it resets the engine
    // itself, before use and again at the end, to keep layers from leaking between tests.
    engine::Engine::Reset();
    TouchLayer::AddLayerOnTop("A");
    TouchLayer::AddLayerOnTop("B");
    // Adding a name that is already present moves it to the top instead of duplicating it: the
    // list goes from A, B to B, A.
    TouchLayer::AddLayerOnTop("A");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("B"), 0);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("A"), 1);
    TouchLayer::RemoveLayer("B");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("A"), 0);
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(0), "A");
    // A name that is not in the list is answered with -1, which can't collide with a position
    // since those start at 0.
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("C"), -1);
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(3), "");
    engine::Engine::Reset();
}

}  // namespace
}  // namespace skorvel::coilrun::testing
