/*
 * Exercises the interactive controls, namely sliders, grouped toggles, buttons and input fields,
 * both through their setters and through simulated touches and typing. Listeners append to local
 * vectors, so a test can check the values reported, their order and that nothing was reported when
 * nothing changed. Injected finger input is followed by a Step before the result is read. Clearing
 * the vectors between phases keeps each check to the events of its own phase.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace engine;

TEST_F(UITest, SliderClampsRoundsAndReportsOnlyChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},  {0, 1, false, -3.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f},  {0, 10, true, 2.5f, 2.0f},  // half to even
        {-5, 5, true, 12.0f, 5.0f},  {10, 20, false, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Slider* slider = UI::Create("Slider")->AddComponent<Slider>();
        // The range and the rounding are set before the value, because the value is fitted to them
        // as it is set: 12 in [-5, 5] becomes 5, and 0 in [10, 20] becomes 10.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.want) << c.set << " in [" << c.min << ", " << c.max << "]";
    }

    Slider* slider = UI::Create("Volume")->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);  // unchanged: no event
    // Changes the value silently, so that the smaller maximum below has something to cut: 0.7
    // becomes 0.6, and that change is reported. The value then sits at the maximum, hence a
    // normalized value of 1.
    slider->SetValueWithoutNotify(0.7f);
    slider->SetMaxValue(0.6f);  // re-clamps and reports
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.6f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(UITest, SliderFollowsAPressAndDragAndMovesItsFill) {
    Canvas* canvas = MakeCanvas();
    // The slider is 200 wide around x = 270, so it runs from 170 to 370. A press at 220 is 50 /
    // 200 = 0.25, a move to 322 is 152 / 200 = 0.76, and 400 lies past the end and gives 1.
    GameObject* go = Box("Slider", *canvas, {270, 480}, {200, 20});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    RectTransform& area = UI::EnsureRect(*UI::Create("Fill Area", &go->transform()));
    // The fill area is stretched over the whole slider, with anchors at opposite corners and no
    // extra size. The fill's right anchor inside it can then equal the normalized value.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    RectTransform& fill = UI::EnsureRect(*UI::Create("Fill", &area.transform()));
    fill.SetSizeDelta({0, 0});
    slider->SetFillRect(&fill);

    InputInjector::FingerDown(0, {220, 480});  // a quarter along
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill.anchorMax().x, 0.25f, 1e-4f);
    InputInjector::FingerMove(0, {322, 480});  // drags need no threshold on a slider
    Step();
    EXPECT_NEAR(slider->value(), 0.76f, 1e-4f);
    InputInjector::FingerMove(0, {400, 480});  // past the end: clamped
    Step();
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    InputInjector::FingerUp(0, {400, 480});
    Step();
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
}

// Three tabs sit at x = 100, 250 and 400, and the taps below aim at those centres. Each listener
// logs its tab's number with + for on and - for off, so the log shows the order in which tabs
// change.
TEST_F(UITest, TogglesInAGroupTurnEachOtherOff) {
    Canvas* canvas = MakeCanvas();
    auto* group = UI::Create("Tabs", &canvas->transform())->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        Image* image = Panel("Tab" + std::to_string(i), *canvas, {100.0f + 150.0f * i, 100}, {100, 50});
        Toggle* t = image->gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        // The index is captured by value because it changes with each pass of the loop, while the
        // log is shared by reference.
        t->onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Step();  // the group's Start turns the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"0+"}));

    events.clear();
    toggles[2]->SetIsOn(true);
    // The old tab reports going off before the new one reports going on, so a listener never hears
    // of two tabs being on at once.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->isOn());

    // The last one on stays on, and says nothing.
    events.clear();
    // Neither the setter nor a tap on the tab itself may turn off the only tab that is on while
    // the group forbids it.
    toggles[2]->SetIsOn(false);
    Tap({400, 100});
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(events.empty());

    // A click switches tabs; without notify, nobody hears.
    Tap({250, 100});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"2-", "1+"}));
    events.clear();
    // The group still keeps to one tab: tab 1 goes off as tab 0 comes on, and both changes are
    // silent.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});

    // Lifts the rule checked above, so the last tab may now go off and leave the group with none
    // on.
    group->SetAllowSwitchOff(true);
    toggles[0]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Compares three kinds of listener: persistent ones, which count as scene data, ones added by
// name, and plain functions. All run on Invoke, in the order they were added here, but only the
// persistent kind is copied to a clone and survives RemoveAllListeners.
TEST_F(UITest, RemoveAllListenersKeepsSceneDataAndClonesKeepOnlySceneData) {
    Canvas* canvas = MakeCanvas();
    Button* button = Panel("Play", *canvas, {270, 480}, {100, 100})->gameObject().AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener("MainAll.PlaySkorvel", [&] { calls.push_back("scene"); });
    button->onClick.AddListener("Shop.Open", [&] { calls.push_back("named"); });
    button->onClick.AddListener([&] { calls.push_back("code"); });
    EXPECT_EQ(button->onClick.persistentHandlerNames(), std::vector<std::string>{"MainAll.PlaySkorvel"});
    // A listener added by name at run time can be found by that name too, although it is not
    // listed among the persistent handlers.
    EXPECT_EQ(UI::FindButtonsByHandler("Shop.Open"), std::vector<Button*>{button});
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "named", "code"}));

    GameObject* copy = Instantiate(button->gameObject(), &canvas->transform());
    // The copied listener writes to the same vector as the original's, so the vector is emptied to
    // show the clone's calls alone.
    calls.clear();
    copy->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"scene"});

    calls.clear();
    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"scene"});
    // The clone is still in the scene at this point, so an empty result also shows that it did not
    // take the named listener with it.
    EXPECT_TRUE(UI::FindButtonsByHandler("Shop.Open").empty());
}

// Second is created before First, yet First is expected first: it sits under the panel, which
// comes before Second among the canvas's children. All four buttons carry the handler, so the
// other two are left out only for being non-interactable or inactive.
TEST_F(UITest, FindButtonsByHandlerTakesActiveInteractableButtonsInHierarchyOrder) {
    Canvas* canvas = MakeCanvas();
    auto make = [&](const std::string& name, Transform& parent) {
        Button* b = UI::Create(name, &parent)->AddComponent<Button>();
        b->onClick.AddPersistentListener("Menu.Play", [] {});
        return b;
    };
    GameObject* panel = UI::Create("Panel", &canvas->transform());
    Button* second = make("Second", canvas->transform());
    Button* first = make("First", panel->transform());
    second->transform().SetAsLastSibling();
    Button* off = make("Off", canvas->transform());
    off->SetInteractable(false);
    Button* hidden = make("Hidden", canvas->transform());
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(UI::FindButtonsByHandler("Menu.Play"), (std::vector<Button*>{first, second}));
}

// Types into a field limited to five characters, then into one that takes whole numbers, and
// checks the text, the label that shows it and the two events: one for each change, one for each
// finished edit.
TEST_F(UITest, InputFieldTakesTypedTextWhileFocused) {
    Canvas* canvas = MakeCanvas();
    GameObject* go = Box("Name", *canvas, {270, 480}, {300, 60});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    Text* label = UI::Create("Text", &go->transform())->AddComponent<Text>();
    Text* hint = UI::Create("Placeholder", &go->transform())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    EXPECT_FALSE(EventSystem::TypeText("x"));  // nothing focused
    Tap({270, 480});
    EXPECT_TRUE(field->isFocused());
    // The backspace is handled in sequence, so the text goes Ana, An, Ann. The space fills the
    // limit of five, and the letters of "bell" are dropped without an event, which leaves seven
    // changes in all.
    EXPECT_TRUE(EventSystem::TypeText("Ana\bna bell"));
    EXPECT_EQ(field->text(), "Anna ");
    EXPECT_EQ(label->text(), "Anna ");
    // The placeholder is switched off while the field has text.
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "An", "Ana", "An", "Ann", "Anna", "Anna "}));

    Tap({10, 10});  // pressing elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Anna "});

    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetText("");
    Tap({270, 480});
    // The field keeps a minus only at the front and drops the letter and the second minus, which
    // leaves -12. The newline is not stored: it ends the edit, so focus is lost and the end event
    // fires without a press elsewhere.
    EventSystem::TypeText("-1a2-\n");
    EXPECT_EQ(field->text(), "-12");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "-12");
}
