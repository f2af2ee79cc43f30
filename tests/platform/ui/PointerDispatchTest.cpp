/*
 * Feeds simulated touches through the UI and checks what comes out: clicks, selection, scrolling
 * and pointer queries. A touch enters through InputInjector, directly or by way of Tap and Drag,
 * and is handled during a step. The raycast picks the topmost target under the point, and the
 * click then goes to a handler on that object or on one above it in the hierarchy. Build makes the
 * shared button scene, whose listener counts clicks in the ButtonScene itself, so tests compare
 * that count before and after a gesture.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// A button at (270, 480), 200x80, with a label child that is itself a raycast target.
struct ButtonScene {
    Canvas* canvas;
    Button* button;
    Text* label;
    int clicks = 0;
};

// Fills s with a button centred on kCentre. Anchors at the canvas's lower left corner make the
// anchored position a plain canvas coordinate, so the button spans x 170..370 and y 440..520.
void Build(ButtonScene& s, Canvas* canvas) {
    s.canvas = canvas;
    GameObject* go = UI::Create("PlayButton", &canvas->transform());
    RectTransform& rt = UI::EnsureRect(*go);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta({200, 80});
    rt.SetAnchoredPosition({270, 480});
    go->AddComponent<Image>();
    s.button = go->AddComponent<Button>();
    s.label = UI::Create("Label", &go->transform())->AddComponent<Text>();
    // Anchors on opposite corners with a zero size delta make the label exactly as large as the
    // button, so a touch on the button meets the label first.
    UI::EnsureRect(s.label->gameObject()).SetAnchors({0, 0}, {1, 1});
    UI::EnsureRect(s.label->gameObject()).SetSizeDelta({0, 0});
    s.label->SetText("Play");
    // The listener holds a reference to s, so s must stay in place and outlive any click on this
    // button; a copy of s would not see the count change.
    s.button->onClick.AddListener([&s] { ++s.clicks; });
}

constexpr Vector2 kCentre{270, 480};

}  // namespace

TEST_F(UITest, ClickOnTheLabelReachesTheButton) {
    ButtonScene s;
    Build(s, MakeCanvas());
    // Two different answers for one point: the raycast stops at the label, which has no click
    // handler, and the search for a handler goes on up to its parent, the button.
    EXPECT_EQ(UI::TopmostRaycastTarget(kCentre), &s.label->gameObject());
    EXPECT_EQ(UI::ClickHandlerAt(kCentre), &s.button->gameObject());
    Tap(kCentre);
    EXPECT_EQ(s.clicks, 1);
    Tap({10, 10});
    EXPECT_EQ(s.clicks, 1);
}

TEST_F(UITest, ReleaseAwayFromThePressedButtonGivesNoClick) {
    ButtonScene s;
    Build(s, MakeCanvas());
    InputInjector::FingerDown(0, kCentre);
    Step();
    // Well outside the button, which ends at x 370 and y 520. Each touch phase gets its own step,
    // so press, move and release arrive in separate frames.
    InputInjector::FingerMove(0, {500, 900});
    Step();
    InputInjector::FingerUp(0, {500, 900});
    Step();
    EXPECT_EQ(s.clicks, 0);
}

TEST_F(UITest, APressThatWandersOnAButtonWithNoDragHandlerStillClicks) {
    ButtonScene s;
    Build(s, MakeCanvas());
    // Runs from (190, 480) to (350, 510), inside the button at both ends. The distance alone must
    // not cancel the click, since nothing here takes the drag.
    Drag(kCentre - Vector2(80, 0), kCentre + Vector2(80, 30), 8);  // 160 px, all on the button
    EXPECT_EQ(s.clicks, 1);
}

TEST_F(UITest, WhatLetsAClickThroughAndWhatStopsIt) {
    struct Case {
        const char* label;
        // Runs after Build and before the tap. A panel it adds to the same canvas therefore comes
        // later in the hierarchy than the button and lies above it.
        void (*setUp)(ButtonScene&);
        int clicks;
    };
    const Case cases[] = {
        {"nothing above", [](ButtonScene&) {}, 1},
        {"a panel above blocks",
         [](ButtonScene& s) { Panel("Blocker", *s.canvas, kCentre, {400, 400}); }, 0},
        {"a panel above that is not a raycast target",
         [](ButtonScene& s) { Panel("Veil", *s.canvas, kCentre, {400, 400})->SetRaycastTarget(false); }, 1},
        {"a fully transparent panel still blocks",
         [](ButtonScene& s) { Panel("Glass", *s.canvas, kCentre, {400, 400})->SetColor(Color::clear()); }, 0},
        {"an inactive panel",
         [](ButtonScene& s) { Panel("Hidden", *s.canvas, kCentre, {400, 400})->gameObject().SetActive(false); }, 1},
        {"a disabled panel graphic",
         [](ButtonScene& s) { Panel("Off", *s.canvas, kCentre, {400, 400})->SetEnabled(false); }, 1},
        {"a panel in a group that does not block raycasts",
         [](ButtonScene& s) {
             Image* panel = Panel("Overlay", *s.canvas, kCentre, {400, 400});
             // The group sits on the panel itself, so only the panel stops blocking; the button is
             // outside it and can still be hit.
             panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }, 1},
        {"the button in a group that is not interactable",
         [](ButtonScene& s) { s.button->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"a non-interactable group above, ignored by the button's own group",
         [](ButtonScene& s) {
             // The outer group alone would turn the button off. The button's own group ignores its
             // parents, so the outer setting does not reach it.
             s.canvas->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
             s.button->gameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         }, 1},
        {"the button not interactable", [](ButtonScene& s) { s.button->SetInteractable(false); }, 0},
        {"the canvas raycaster disabled",
         [](ButtonScene& s) { s.canvas->gameObject().AddComponent<GraphicRaycaster>()->SetEnabled(false); }, 0},
        {"a mask the point lies outside",
         [](ButtonScene& s) {
             GameObject* clip = Box("Clip", *s.canvas, {100, 100}, {50, 50});
             clip->AddComponent<RectMask2D>();
             // Keeps the world position, so the button is still drawn around kCentre while the
             // clip covers only 75..125 on both axes. The tap falls outside the clip, and the
             // button can't be hit.
             s.button->transform().SetParent(&clip->transform(), true);
         }, 0},
        {"a higher canvas with a panel over the point",
         [](ButtonScene&) {
             Canvas* top = MakeCanvas("Popup");
             top->SetSortingOrder(5);
             Panel("Dim", *top, kCentre, {540, 960});
         }, 0},
        {"a lower canvas with a panel over the point",
         [](ButtonScene&) {
             Canvas* below = MakeCanvas("Background");
             // This canvas is made after the button's, yet its lower order puts it beneath, so
             // sorting order outranks creation order.
             below->SetSortingOrder(-5);
             Panel("Backdrop", *below, kCentre, {540, 960});
         }, 1},
    };
    for (const Case& c : cases) {
        // Clears the previous case's canvases and groups before a new scene is built; a leftover
        // panel would block the taps that follow.
        engine::Engine::Reset();
        ButtonScene s;
        Build(s, MakeCanvas());
        c.setUp(s);
        Tap(kCentre);
        EXPECT_EQ(s.clicks, c.clicks) << c.label;
    }
}

TEST_F(UITest, AListenerThatThrowsIsLoggedAndTheNextPressStillWorks) {
    ButtonScene s;
    Build(s, MakeCanvas());
    s.button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    Tap(kCentre);
    // The counting listener was added first and runs before the throwing one, so both taps count.
    // The second shows that the exception left no press half finished.
    Tap(kCentre);
    EXPECT_EQ(s.clicks, 2);
}

TEST_F(UITest, DragPastTheThresholdScrollsTheViewAndGivesNoClick) {
    Canvas* canvas = MakeCanvas();
    GameObject* view = Box("Scroll View", *canvas, {270, 480}, {300, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // Without inertia the content stops where the drag leaves it, which makes the exact offset of
    // 80 below possible.
    scroll->SetInertia(false);
    RectTransform& content = UI::EnsureRect(*UI::Create("Content", &view->transform()));
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1200});
    scroll->SetContent(&content);
    ButtonScene s;
    s.canvas = canvas;
    Build(s, canvas);
    // Keeps the world position, so the button is still under kCentre once it has become part of
    // the scrolled content.
    s.button->transform().SetParent(&content.transform(), true);

    // Five 20 px moves: the drag begins on the first, so the content follows the other four.
    Drag(kCentre, kCentre + Vector2(0, 100), 5);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_NEAR(content.anchoredPosition().y, 80, 1e-3f);

    // Under the threshold it is still a click, and the content stays.
    const Vector2 button = kCentre + Vector2(0, 80);
    // The content has carried the button up by 80, so the press has to follow it. A single move of
    // 5 px stays below the drag threshold.
    Drag(button, button + Vector2(0, 5), 1);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_NEAR(content.anchoredPosition().y, 80, 1e-3f);
}

TEST_F(UITest, ReleasedScrollViewGlidesAndSpringsBackInsideItsBounds) {
    Canvas* canvas = MakeCanvas();
    GameObject* view = Box("Scroll View", *canvas, {270, 480}, {300, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform& content = UI::EnsureRect(*UI::Create("Content", &view->transform()));
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1200});
    scroll->SetContent(&content);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    // Six moves of 50 px leave the content far from its lower limit of 800 (1200 of content less
    // 400 of view), so there is room to glide after release.
    Drag({270, 400}, {270, 700}, 6);
    const float released = content.anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    Step(10);
    EXPECT_GT(content.anchoredPosition().y, released);  // inertia carries it on
    // Long enough for the glide to die out; the velocity must end at exactly zero, not just near
    // it.
    Step(600);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());

    // Pulled past the top, it springs back to the top.
    scroll->SetVerticalNormalizedPosition(1.0f);
    // From the top, a downward drag pulls the content past its bound, so its y goes negative until
    // the spring brings it back.
    Drag({270, 600}, {270, 300}, 6);
    EXPECT_LT(content.anchoredPosition().y, 0.0f);
    Step(300);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.5f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.anchoredPosition().y, 800.0f, 1e-3f);
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

namespace {

// Records what the event system had selected when this object's down handler ran.
class SelectionProbe : public Behaviour, public IPointerDownHandler {
public:
    GameObject* selectedAtDown = nullptr;
    void OnPointerDown(PointerEventData&) override { selectedAtDown = EventSystem::SelectedObject(); }
};

}  // namespace

TEST_F(UITest, SelectionFollowsPressesAndStaysAfterRelease) {
    ButtonScene s;
    Build(s, MakeCanvas());
    // Shares the button's object, so it gets the same press. It shows that the selection is
    // already set when the down handlers run, not only after the step.
    auto* probe = s.button->gameObject().AddComponent<SelectionProbe>();
    Panel("Backdrop", *s.canvas, {270, 100}, {540, 200});

    InputInjector::FingerDown(0, kCentre);
    Step();
    EXPECT_EQ(probe->selectedAtDown, &s.button->gameObject());
    InputInjector::FingerUp(0, kCentre);
    Step();
    EXPECT_EQ(EventSystem::SelectedObject(), &s.button->gameObject());
    EXPECT_EQ(s.button->currentSelectionState(), SelectionState::Selected);

    // Pressing something that can't be selected clears the selection, although the panel does take
    // the raycast.
    Tap({270, 100});  // a plain panel
    EXPECT_EQ(EventSystem::SelectedObject(), nullptr);

    Tap(kCentre);
    s.button->SetInteractable(false);
    // No step in between: turning off the selected control drops the selection at once.
    EXPECT_EQ(EventSystem::SelectedObject(), nullptr);
    Tap(kCentre);  // a press on a control that is not interactable selects nothing
    EXPECT_EQ(EventSystem::SelectedObject(), nullptr);
}

TEST_F(UITest, PointerOverAnswersForTheFrameOfThePressAndRelease) {
    ButtonScene s;
    Build(s, MakeCanvas());
    auto* es = UI::Create("EventSystem")->AddComponent<EventSystem>();
    ASSERT_EQ(EventSystem::current(), es);
    InputInjector::FingerDown(0, kCentre);
    Step();
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_TRUE(es->IsPointerOverGameObject());
    InputInjector::FingerUp(0, kCentre);
    Step();
    // The release frame still counts as over the button, so code that acts on release can ask. One
    // step later the finger is gone and the answer is false.
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    InputInjector::FingerDown(0, {10, 10});
    Step();
    // A press on empty canvas is seen by Input but is over no UI object, which is how game code
    // can tell the two apart.
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(UITest, DisablingTheSceneEventSystemStopsPointerEvents) {
    ButtonScene s;
    Build(s, MakeCanvas());
    auto* es = UI::Create("EventSystem")->AddComponent<EventSystem>();
    es->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(s.clicks, 0);
    es->SetEnabled(true);
    Tap(kCentre);
    EXPECT_EQ(s.clicks, 1);
}

namespace {

// Hooks itself to a button and, on a click, plays a delayed effect on itself.
class ClickEffect : public Behaviour {
public:
    Button* button = nullptr;
    int* effects = nullptr;
    // Subscribing in Start makes this component the one its listener runs as, so the delayed call
    // made inside belongs to it and not to the button. Both pointers must be set before the first
    // step.
    void Start() override {
        button->onClick.AddListener([this] { Tweens::DelayedCall(0.5f, [this] { ++*effects; }); });
    }
};

}  // namespace

TEST_F(UITest, ListenersRunAsTheirSubscriberAndSceneDataListenersAsTheControl) {
    ButtonScene s;
    Build(s, MakeCanvas());
    int effects = 0;
    auto* effect = GameObject::Create("Effect")->AddComponent<ClickEffect>();
    effect->button = s.button;
    effect->effects = &effects;
    Object* sceneDataRunsAs = nullptr;
    s.button->onClick.AddPersistentListener("Test.Seen", [&] { sceneDataRunsAs = Engine::currentComponent(); });
    // Lets Start run and subscribe; a tap before this step would find only the scene data
    // listener.
    Step();
    Tap(kCentre);
    EXPECT_EQ(sceneDataRunsAs, s.button);
    // Destroyed after the click but before the 0.5 s delay has passed, so the pending call must be
    // dropped with its owner.
    Object::Destroy(&effect->gameObject());
    Step(60);
    EXPECT_EQ(effects, 0) << "the delayed effect dies with the component whose listener made it";
}

// A button that grows in from scale 0 takes no touch until it has a size: a flat rectangle covers
// no point, so a tap there reaches what lies under it.
TEST_F(UITest, AButtonScaledFlatTakesNoTouch) {
    Canvas* canvas = MakeCanvas();
    Image* under = Panel("Under", *canvas, {270, 480}, {200, 200});
    auto* underButton = under->gameObject().AddComponent<Button>();
    // Added after the other panel at the same centre, so it lies on top and would take the tap at
    // normal scale.
    Image* flat = Panel("Flat", *canvas, {270, 480}, {100, 100});
    auto* flatButton = flat->gameObject().AddComponent<Button>();
    int underClicks = 0, flatClicks = 0;
    underButton->onClick.AddListener([&] { ++underClicks; });
    flatButton->onClick.AddListener([&] { ++flatClicks; });
    // Flat in both axes, then in x only, then in y only: one zero axis is enough to leave no area.
    // Each of the three taps reaches the button underneath.
    for (Vector3 scale : {Vector3(0, 0, 1), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        flat->transform().SetLocalScale(scale);
        Tap({270, 480});
    }
    EXPECT_EQ(flatClicks, 0);
    EXPECT_EQ(underClicks, 3);
    // Back at full scale it covers the point again, so the earlier misses came from the scale
    // alone.
    flat->transform().SetLocalScale(Vector3::one());
    Tap({270, 480});
    EXPECT_EQ(flatClicks, 1);
}
