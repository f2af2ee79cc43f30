// What presents or uses a logical button: renderers with their down delay, the UI bridge, the
// disabled-look watcher, dragging; and the component-building helpers.
#include <memory>

#include "CoilrunFixture.h"
#include "games/coilrun/Assets.h"
#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/ButtonPresentation.h"
#include "games/coilrun/framework/ComponentBuilder.h"
#include "games/coilrun/framework/Dragging.h"
#include "games/coilrun/framework/TouchButtonController.h"
#include "games/coilrun/framework/TouchScheduling.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace OruButton;

// Pairs a logical button with a sprite that shows its state. The look is left inactive, so a test
// can set the renderer's options, or press the button, before the renderer wakes and subscribes.
class PresentationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        button = Make("Button")->AddComponent<Button>();
        GameObject* look = Make("Look");
        look->SetActive(false);
        sprite = look->AddComponent<engine::SpriteRenderer>();
        // Half transparent on purpose: the result then shows whether the renderer wrote its own
        // alpha or kept the sprite's.
        sprite->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
        renderer = look->AddComponent<ButtonRenderer_SpriteColor>();
        renderer->button = button;
        renderer->spriteRenderer = sprite;
        renderer->colorDown = Color::red();
    }
    Button* button = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ButtonRenderer_SpriteColor* renderer = nullptr;
};

// The delay applies to the down look alone. A release before it has run out drops the pending
// change, and a release after it brings back the up look at once.
TEST_F(PresentationTest, ADownDelayHidesShortTaps) {
    renderer->downDelay = 0.2f;
    renderer->gameObject().SetActive(true);
    button->Press();
    Seconds(0.1f);
    button->Release();
    // By now 0.4 s have passed since the press, twice the delay, so a pending change that outlived
    // the release would show as red.
    Seconds(0.3f);
    EXPECT_EQ(sprite->color(), Color::white()) << "a 0.1 s tap never shows the down look";
    button->Press();
    Seconds(0.15f);
    EXPECT_EQ(sprite->color(), Color::white());
    // 0.15 + 0.1 = 0.25 s, just past the 0.2 s delay, which was counted afresh from this second
    // press.
    Seconds(0.1f);
    EXPECT_EQ(sprite->color(), Color::red());
    button->Release();
    EXPECT_EQ(sprite->color(), Color::white());
}

TEST_F(PresentationTest, AlphaCanStayTheTargetsAndReEnablingSubscribesOnce) {
    // Colour comes from the renderer and alpha from the sprite: red with alpha 1 over a sprite at
    // 0.5 gives (1, 0, 0, 0.5).
    renderer->dontControlAlpha = true;
    // Pressed while the renderer is still off, so it never hears the down event and has to read
    // the button's state when it is enabled.
    button->Press();
    renderer->gameObject().SetActive(true);
    EXPECT_EQ(sprite->color(), Color(1.0f, 0.0f, 0.0f, 0.5f)) << "enabled while held: down at once";
    // Enabling must be matched by an unsubscribe on disabling. Without it the listener counts
    // below would grow by one with each round.
    for (int i = 0; i < 3; ++i) {
        renderer->SetEnabled(false);
        renderer->SetEnabled(true);
    }
    button->Release();
    EXPECT_EQ(sprite->color(), Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(button->onUp.size(), 1u) << "one subscription after several enables";
    EXPECT_EQ(button->onDown.size(), 1u);
}

TEST_F(PresentationTest, TheBridgeMakesTheUIButtonClickAndTheTriggerRunsItsCalls) {
    GameObject* ui = engine::UI::Create("UIButton");
    auto* uiButton = ui->AddComponent<engine::Button>();
    ui->AddComponent<engine::Image>();
    int uiClicks = 0;
    uiButton->onClick.AddPersistentListener("Test.Click", [&] { ++uiClicks; });
    GameObject* bridgeObject = Make("Bridge");
    // Both components find their button when the object is switched on, so the references are
    // filled in first.
    bridgeObject->SetActive(false);
    auto* bridge = bridgeObject->AddComponent<ControlUIButtonWithOruButton>();
    bridge->button = button;
    bridge->uiButton = uiButton;
    auto* trigger = bridgeObject->AddComponent<ButtonActionTrigger_OnHold>();
    trigger->button = button;
    int holds = 0;
    trigger->onEvent.AddPersistentListener("Test.Hold", [&] { ++holds; });
    bridgeObject->SetActive(true);
    button->Press();
    // Long enough for the hold to fire. The button's cancel on hold is left off, so the release
    // still clicks and both calls run once.
    Seconds(0.6f);
    button->Release();
    EXPECT_EQ(uiClicks, 1);
    EXPECT_EQ(holds, 1);
}

// The watcher is what brings the animator to the disabled state; the check comes without another
// frame in between.
TEST_F(PresentationTest, ANonInteractableButtonShowsItsDisabledStateInTheSameFrame) {
    GameObject* ui = engine::UI::Create("UIButton");
    auto* uiButton = ui->AddComponent<engine::Button>();
    auto* animator = ui->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Disabled", engine::AnimatorControllerParameterType::Trigger);
    auto& machine = controller->stateMachine();
    machine.AddState("Normal");
    machine.AddState("Disabled");
    // Reachable from any state, so the animator need not be in Normal when the trigger is set.
    machine.AddAnyStateTransition("Disabled").AddCondition(engine::AnimatorConditionMode::If, 0, "Disabled");
    animator->SetRuntimeAnimatorController(controller);
    auto* watcher = Make("Watcher")->AddComponent<EnforceDeactivateStateWhenButtonNotInteractable>();
    watcher->uiButton = uiButton;
    // A frame with the button still interactable, so that the call below sees a change.
    Step();
    uiButton->SetInteractable(false);
    // No Step follows, so the animator must have entered its new state by the time this call
    // returns.
    watcher->UpdateState();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Disabled"));
}

TEST_F(FrameworkTest, ADragStartsWithTheSwipeAndKeepsTheFingersOffset) {
    // The pixel positions below depend on this size: 960 pixels over a view 2 x 4.8 = 9.6 units
    // high.
    engine::Screen::SetInitialResolution(540, 960);
    GameObject* cameraObject = Make("Main Camera");
    // The handle and mover are not given a camera; the tag marks this one as the main camera.
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.8f);  // 100 pixels a unit
    GameObject* go = Make("Handle");
    auto* button = go->AddComponent<Button>();
    auto* controller = go->AddComponent<TouchButtonController>();
    controller->controlledButton = button;
    auto* handle = go->AddComponent<DraggingHandle>();
    handle->button = button;
    // The handle needs both: the button for the pressed state and the touch controller for the
    // finger behind it.
    handle->touchButtonController = controller;
    GameObject* dragged = Make("Dragged");
    auto* mover = dragged->AddComponent<DraggingMover>();
    mover->draggingHandle = handle;
    mover->transformToDrag = &dragged->transform();
    Step();
    // The object sits at the screen centre (270, 480); the finger starts 50 px to its right.
    engine::InputInjector::FingerDown(0, {320.0f, 480.0f});
    Step();
    // 3 px from the start, a move the handle must not yet take for a drag.
    engine::InputInjector::FingerMove(0, {323.0f, 480.0f});
    Step();
    EXPECT_FALSE(handle->IsDragging()) << "under the 5 px swipe threshold";
    EXPECT_EQ(dragged->transform().position(), Vector3::zero());
    engine::InputInjector::FingerMove(0, {420.0f, 580.0f});
    Step();
    EXPECT_TRUE(handle->IsDragging());
    // The finger is 420 - 320 = 100 px right of its start, which is 1 unit. An object that jumped
    // to the finger would be at 1.5, and one that left out the pixels moved before the swipe would
    // fall short of 1.
    EXPECT_NEAR(dragged->transform().position().x, 1.0f, 1e-3f) << "it keeps the offset from where the finger began";
    EXPECT_NEAR(dragged->transform().position().y, 1.0f, 1e-3f);
    // The camera stands at z = -10; moving between screen and world must not pull the object out
    // of its own plane.
    EXPECT_NEAR(dragged->transform().position().z, 0.0f, 1e-3f);
    engine::InputInjector::FingerUp(0, {420.0f, 580.0f});
    Step();
    EXPECT_FALSE(handle->IsDragging());
}

TEST_F(FrameworkTest, ComponentsAreStrippedByTypeAndItsDescendants) {
    GameObject* go = Make("Thing");
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<Button>();
    go->AddComponent<engine::Camera>();
    // The list names what to keep, not what to destroy. A base type covers its descendants, so
    // naming Renderer spares the SpriteRenderer.
    OruEditor::ComponentBuilderUtility::DestroyComponents(*go, {OruEditor::TypeOf<engine::Renderer>()}, true, true);
    EXPECT_TRUE(go->GetComponent<engine::SpriteRenderer>()) << "a renderer is kept";
    EXPECT_FALSE(go->GetComponent<Button>());
    EXPECT_FALSE(go->GetComponent<engine::Camera>());
    EXPECT_EQ(go->components().size(), 2u) << "the transform always stays";

    auto* built = OruEditor::ComponentBuilderUtility::BuildComponent<Button>("Built", go);
    EXPECT_EQ(built->transform().parent(), &go->transform());
    // Looks for an existing component first and returns the one built just above, so a repeated
    // call makes no second button.
    EXPECT_EQ(OruEditor::ComponentBuilderUtility::BuildComponentIfDoesntExist<Button>(), built);
    // Without a name the new object is called after the component's type.
    EXPECT_EQ(OruEditor::ComponentBuilderUtility::BuildComponent<DraggingHandle>()->gameObject().name(), "DraggingHandle");

    oru::MultiValueDictionary<int, int> map;
    EXPECT_EQ(map.GetValues(1), nullptr);
    // The flag asks for an empty set in place of null when the key is missing. That set is not
    // tied to the map, so the value added next does not appear in it.
    auto empty = map.GetValues(1, true);
    map.Add(1, 5);
    EXPECT_TRUE(empty && empty->empty()) << "the empty set handed out is not the stored one";
    map.Remove(1, 5);
    EXPECT_FALSE(map.ContainsKey(1)) << "the last value takes its key with it";
}

}  // namespace
}  // namespace skorvel::coilrun::testing
