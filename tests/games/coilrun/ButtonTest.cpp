// The logical button: the order of its events for clicks, toggles and cancels, hold and repeat
// timing, and the hub and key controllers that drive it.
#include <string>
#include <vector>

#include "CoilrunFixture.h"
#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/InputMapping.h"

namespace skorvel::coilrun::testing {
namespace {

using OruButton::Button;
using OruButton::EButtonType;
using engine::GameObject;

// Records every event of a button as one word each.
struct Recorder {
    // Holds what has fired since the last Take, in firing order, so one comparison checks both
    // which events came and their sequence.
    std::vector<std::string> events;
    // The listeners capture this, so a recorder must stay where it was built; a copy would leave
    // the events going to the first one.
    explicit Recorder(Button& b) {
        b.onDown.Add([this] { events.push_back("down"); });
        b.onUp.Add([this] { events.push_back("up"); });
        b.onClick.Add([this] { events.push_back("click"); });
        b.onHold.Add([this] { events.push_back("hold"); });
        b.onToggle.Add([this](bool on) { events.push_back(on ? "toggle+" : "toggle-"); });
        b.onStateChange.Add([this](Button*, bool cancelled) { events.push_back(cancelled ? "cancelled" : "changed"); });
    }
    // Swaps in an empty list, so an expectation sees just the events since the previous Take and
    // not the whole history.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

// Adds a shortcut for making a button to the bare scene; the hub and key tests build their
// controllers on top of it.
class ButtonTest : public FrameworkTest {
protected:
    // The type is assigned once the component exists and before the first press, the point at
    // which click and toggle buttons begin to differ.
    Button* MakeButton(EButtonType type = EButtonType::ClickButton) {
        Button* b = Make("Button")->AddComponent<Button>();
        b->buttonType = type;
        return b;
    }
};

// A release gives click, up, changed, while a cancel gives up, cancelled. Listeners therefore hear
// about the click while the up event is still to come, and the flag on the state change tells the
// two endings apart.
TEST_F(ButtonTest, AClickButtonClicksBeforeItGoesUpAndACancelNeverClicks) {
    Button* b = MakeButton();
    Recorder r(*b);
    b->Press();
    b->Press();
    EXPECT_EQ(r.Take(), (Events{"down", "changed"})) << "a second press of a held button does nothing";
    b->Release();
    EXPECT_EQ(r.Take(), (Events{"click", "up", "changed"}));
    b->Release();
    b->Cancel();
    EXPECT_TRUE(r.Take().empty()) << "an up button ignores release and cancel";
    b->Press();
    // Drops the down and changed of this press, so the next comparison holds nothing but the
    // cancel.
    r.Take();
    b->Cancel();
    EXPECT_EQ(r.Take(), (Events{"up", "cancelled"}));
}

// The logical state changes on the press: the first press gives down and toggle+, its release is
// silent, and the second press gives up and toggle-. In both cases the toggle event comes between
// the down or up and the state change.
TEST_F(ButtonTest, AToggleButtonFlipsOnEachPressAndNeverClicks) {
    Button* b = MakeButton(EButtonType::ToggleButton);
    Recorder r(*b);
    b->Press();
    EXPECT_EQ(r.Take(), (Events{"down", "toggle+", "changed"}));
    b->Release();
    EXPECT_TRUE(r.Take().empty());
    b->Press();
    EXPECT_EQ(r.Take(), (Events{"up", "toggle-", "changed"}));
}

TEST_F(ButtonTest, HoldFiresOncePerPressAndMayCancelIt) {
    Button* b = MakeButton();
    Recorder r(*b);
    b->Press();
    // Brackets the hold time: not held at 0.45 s, held by 0.45 + 0.15 = 0.6 s.
    Seconds(0.45f);
    EXPECT_FALSE(b->hold.IsHeld());
    Seconds(0.15f);
    EXPECT_EQ(r.Take(), (Events{"down", "changed", "hold"}));
    // The button has now been down for about 1.1 s, long enough for a second hold if the timer
    // started again.
    Seconds(0.5f);
    EXPECT_TRUE(r.Take().empty());

    b->Release();
    // With this flag the hold ends the press itself. The cancel runs before the hold event goes
    // out, so a hold listener finds the button already up, and the later release has nothing left
    // to click.
    b->cancel.onHold = true;
    b->Press();
    // Clears the events of the earlier release as well as those of the new press.
    r.Take();
    Seconds(0.6f);
    EXPECT_EQ(r.Take(), (Events{"up", "cancelled", "hold"}));
    b->Release();
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(ButtonTest, RepeatClicksAfterTheFirstDelayThenEveryPeriodAtMostOncePerFrame) {
    Button* b = MakeButton();
    b->repeat.repeatButton = true;
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    // Frames of 0.03 s: the first repeat in the ninth frame (0.27 s), then one every other frame,
    // since each repeat restarts the 0.05 s countdown.
    const auto frames = [](int n, float dt) {
        // Frames are run with an explicit length because the click counts depend on how the
        // countdown falls on frame edges.
        for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
    };
    b->Press();
    // 8 x 0.03 = 0.24 s is still inside the first delay; the ninth frame passes it.
    frames(8, 0.03f);
    EXPECT_EQ(clicks, 0);
    frames(1, 0.03f);
    EXPECT_EQ(clicks, 1);
    // One frame leaves 0.02 s of the 0.05 s countdown and the second ends it, so 20 frames add 10
    // clicks to the first one: 11.
    frames(20, 0.03f);
    EXPECT_EQ(clicks, 11);
    // Frames longer than the period still repeat once each.
    frames(3, 0.2f);
    // These 0.6 s hold twelve periods of 0.05 s, yet the count goes up by three: time beyond a
    // period is not carried over into extra clicks.
    EXPECT_EQ(clicks, 14);
}

TEST_F(ButtonTest, AFrozenGameFreezesHoldAndRepeat) {
    Button* b = MakeButton();
    b->repeat.repeatButton = true;
    // Set before the press, so no scaled time passes while the button is down. Hold, repeat and
    // PressedTime all have to count scaled time for the checks to pass.
    engine::Time::SetTimeScale(0.0f);
    b->Press();
    Seconds(2.0f);
    EXPECT_FALSE(b->hold.IsHeld());
    EXPECT_FLOAT_EQ(b->PressedTime(), 0.0f);
    // The scale belongs to engine::Time and not to the button, so the test puts it back itself.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ButtonTest, AHubIsDownWhileAnyInputIsAndFollowsHowTheLastOneEnded) {
    Button* a = MakeButton();
    Button* c = MakeButton();
    Button* controlled = MakeButton();
    auto* hub = Make("Hub")->AddComponent<OruButton::ButtonHubController>();
    hub->controlledButton = controlled;
    // The null entry stands for an unfilled slot in the list; the hub has to skip it.
    hub->inputButtons = {a, nullptr, c};
    hub->Awake();  // scene data would set these before the hub wakes
    Recorder r(*controlled);
    a->Press();
    c->Press();
    a->Release();
    EXPECT_TRUE(controlled->Pressed());
    c->Release();
    // The press of c and the release of a leave no trace here, because another input was down at
    // the time. The last input ended in a release, so the controlled button clicks.
    EXPECT_EQ(r.Take(), (Events{"down", "changed", "click", "up", "changed"}));
    a->Press();
    a->Cancel();
    EXPECT_EQ(r.Take(), (Events{"down", "changed", "up", "cancelled"}));
    // Switched off, the hub ignores its inputs; enabling the controlled button re-evaluates.
    hub->gameObject().SetActive(false);
    // This press goes unheard, but a stays down, and that is the state the hub finds when it looks
    // again further on.
    a->Press();
    EXPECT_FALSE(controlled->Pressed());
    hub->gameObject().SetActive(true);
    controlled->SetEnabled(false);
    controlled->SetEnabled(true);
    EXPECT_TRUE(controlled->Pressed());
}

TEST_F(ButtonTest, AKeyControllerNeedsANewDownAndReleasesWhenEveryKeyIsUp) {
    auto* manager = Make("Input")->AddComponent<OruInput::InputManager>();
    GameObject* schemeObject = Make("Keyboard");
    auto* scheme = schemeObject->AddComponent<OruInput::InputMappingScheme>();
    // The list object is a child of the scheme object, and its name is the one the controller asks
    // for in keys.
    GameObject* jumpObject = GameObject::Create("Jump", &schemeObject->transform());
    auto* jump = jumpObject->AddComponent<OruInput::InputButtonMappingList>();
    auto* space = jumpObject->AddComponent<OruInput::InputButtonMapping_KeyCode>();
    space->keyCode = engine::KeyCode::Space;
    auto* up = jumpObject->AddComponent<OruInput::InputButtonMapping_KeyCode>();
    up->keyCode = engine::KeyCode::UpArrow;
    jump->inputButtonMappings = {space, up};
    scheme->inputButtonMappingLists = {jump};
    // Awake is called by hand once the fields are filled, the scheme before the manager that lists
    // it. ActivateScheme then finds the scheme by its object's name.
    scheme->Awake();
    manager->inputMappingSchemes = {scheme};
    manager->Awake();
    OruInput::InputManager::ActivateScheme("Keyboard", true);

    // Held from before the controller runs: no press.
    engine::InputInjector::KeyDown(engine::KeyCode::Space);
    // Lets the frame in which Space goes down pass before the controller exists, leaving a key
    // that is held but no longer newly pressed.
    Step();
    Button* b = MakeButton();
    auto* keys = Make("Keys")->AddComponent<OruButton::KeyButtonController>();
    keys->controlledButton = b;
    keys->keys = {"Jump"};
    Step(3);
    EXPECT_FALSE(b->Pressed());
    // A new down of one key is enough, even though the other key of the same mapping was held all
    // along.
    engine::InputInjector::KeyDown(engine::KeyCode::UpArrow);
    Step();
    EXPECT_TRUE(b->Pressed());
    engine::InputInjector::KeyUp(engine::KeyCode::UpArrow);
    Step();
    EXPECT_TRUE(b->Pressed()) << "Space still holds it";
    engine::InputInjector::KeyUp(engine::KeyCode::Space);
    Step();
    EXPECT_FALSE(b->Pressed());
}

}  // namespace
}  // namespace skorvel::coilrun::testing
