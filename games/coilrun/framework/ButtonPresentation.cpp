/*
 * Makes looks, configured calls and UI buttons follow a logical button. Renderers subscribe to its
 * down and up events while enabled and route both through virtual SetUp and SetDown, so a subclass
 * only says how one look is applied, while the base class handles the optional wait before the
 * down look. Action triggers, the UI bridge and the click logger instead subscribe in Awake and
 * unsubscribe in OnDestroy. The disabled look is not event driven: it compares the UI button with
 * its animator state on each late update.
 */
#include "games/coilrun/framework/ButtonPresentation.h"

#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/ComponentBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::OruButton {

// --- renderers -------------------------------------------------------------------------------------

void ButtonRenderer::Initialize() {
    Button* b = button.Get();
    if (!b) return;
    // Brings the look in line with the button's present state, since the events only report later
    // changes. A button that is already pressed waits the full downDelay from here; the time it
    // has been held so far is not counted. While the button is disabled the look is left as it is.
    if (b->enabled()) {
        if (b->Pressed()) {
            if (downDelay > 0.0f) {
                waitForDown = true;
                waitTimeRemainingBeforeDown = downDelay;
            } else {
                waitForDown = false;
                SetDown();
            }
        } else {
            waitForDown = false;
            SetUp();
        }
    }
    // Initialize can run more than once, from OnEnable and from AfterRuntimeCreation. The flag
    // keeps the handlers from being added twice and tells Terminate whether there is anything to
    // remove.
    if (!subscribed) {
        b->onUp.Add(this, &ButtonRenderer::OnUp);
        b->onDown.Add(this, &ButtonRenderer::OnDown);
        subscribed = true;
    }
}

void ButtonRenderer::Terminate() {
    Button* b = button.Get();
    if (!b || !subscribed) return;
    b->onUp.Remove(this, &ButtonRenderer::OnUp);
    b->onDown.Remove(this, &ButtonRenderer::OnDown);
    subscribed = false;
}

// A positive downDelay only arms the countdown that Update runs; zero or less shows the down look
// at once, within the event.
void ButtonRenderer::OnDown() {
    if (downDelay > 0.0f) {
        waitForDown = true;
        waitTimeRemainingBeforeDown = downDelay;
    } else {
        waitForDown = false;
        SetDown();
    }
}

void ButtonRenderer::OnUp() {
    // Dropping the wait first means a press shorter than downDelay never shows the down look;
    // otherwise Update would apply it after the release.
    waitForDown = false;
    SetUp();
}

void ButtonRenderer::OnEnable() { Initialize(); }
void ButtonRenderer::OnDisable() { Terminate(); }

void ButtonRenderer::Update() {
    if (!waitForDown) return;
    // With downDelay 0.1 and frames of 0.04 the remainder goes 0.06, 0.02, -0.02, so the down look
    // appears on the third frame. The flag is then cleared so that SetDown runs once per press.
    waitTimeRemainingBeforeDown -= engine::Time::deltaTime();
    if (waitTimeRemainingBeforeDown <= 0.0f) {
        waitForDown = false;
        SetDown();
    }
}

void ButtonRenderer_ObjectActivation::SetUp() {
    // Deactivation comes before activation, so an object listed in both activateOnUp and
    // activateOnDown ends up active in either state. Empty references in the lists are skipped.
    for (const auto& go : activateOnDown)
        if (go) go->SetActive(false);
    for (const auto& go : activateOnUp)
        if (go) go->SetActive(true);
}

void ButtonRenderer_ObjectActivation::SetDown() {
    for (const auto& go : activateOnUp)
        if (go) go->SetActive(false);
    for (const auto& go : activateOnDown)
        if (go) go->SetActive(true);
}

void ButtonRenderer_Material::SetUp() {
    if (engine::Renderer* r = buttonRenderer.Get()) r->SetMaterial(up);
}

void ButtonRenderer_Material::SetDown() {
    if (engine::Renderer* r = buttonRenderer.Get()) r->SetMaterial(down);
}

void ButtonRenderer_MaterialColor::Start() {
    // A renderer assigned beforehand wins; the one on this object is only a fallback.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::Renderer>();
}

void ButtonRenderer_MaterialColor::Apply(engine::Color color) {
    engine::Renderer* r = spriteRenderer.Get();
    if (!r) return;
    const std::shared_ptr<engine::Material> material = r->material();
    // The current colour is passed in so Tint can keep its alpha: with dontControlAlpha, a colour
    // of alpha 1 applied over a material at alpha 0.4 keeps 0.4. Without it the configured alpha
    // is used.
    material->SetColor(Tint(color, material->color()));
}


void ButtonRenderer_SpriteColor::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ButtonRenderer_SpriteColor::Apply(engine::Color color) {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetColor(Tint(color, r->color()));
}


void ButtonRenderer_SpriteTexture::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ButtonRenderer_SpriteTexture::SetUp() {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetSprite(spriteUp);
}

void ButtonRenderer_SpriteTexture::SetDown() {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetSprite(spriteDown);
}

void ButtonRenderer_TextColor::Start() {
    if (!textMesh) textMesh = GetComponent<engine::TextMesh>();
}

void ButtonRenderer_TextColor::Apply(engine::Color color) {
    if (engine::TextMesh* t = textMesh.Get()) t->SetColor(Tint(color, t->color()));
}


void ButtonRenderer_Texture::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::Renderer>();
}

void ButtonRenderer_Texture::SetUp() {
    // Changes the main texture on the renderer's material, where ButtonRenderer_Material swaps the
    // whole material.
    if (engine::Renderer* r = spriteRenderer.Get()) r->material()->SetMainTexture(spriteUp);
}

void ButtonRenderer_Texture::SetDown() {
    if (engine::Renderer* r = spriteRenderer.Get()) r->material()->SetMainTexture(spriteDown);
}

// --- action triggers -------------------------------------------------------------------------------

namespace {

// Selects the event at compile time and returns the button's own event by reference, so Awake and
// OnDestroy are sure to work on the same one.
template <ButtonEvent kEvent>
engine::Event<>& EventOf(Button& b) {
    if constexpr (kEvent == ButtonEvent::Click) return b.onClick;
    if constexpr (kEvent == ButtonEvent::Down) return b.onDown;
    if constexpr (kEvent == ButtonEvent::Hold) return b.onHold;
    if constexpr (kEvent == ButtonEvent::Up) return b.onUp;
}

}  // namespace

template <ButtonEvent kEvent>
void ButtonActionTrigger<kEvent>::Awake() {
    // A lambda cannot be named again for removal, so the token returned by Add is kept for
    // OnDestroy.
    if (Button* b = button.Get()) token = EventOf<kEvent>(*b).Add([this] { OnEvent(); });
}

template <ButtonEvent kEvent>
void ButtonActionTrigger<kEvent>::OnDestroy() {
    if (Button* b = button.Get()) EventOf<kEvent>(*b).Remove(token);
}

// The member definitions live in this source file, so each event kind must be instantiated here
// for other files to link against it. A new ButtonEvent value needs a line here and a branch in
// EventOf.
template class ButtonActionTrigger<ButtonEvent::Click>;
template class ButtonActionTrigger<ButtonEvent::Down>;
template class ButtonActionTrigger<ButtonEvent::Hold>;
template class ButtonActionTrigger<ButtonEvent::Up>;

// --- UI bridge -------------------------------------------------------------------------------------

engine::PointerEventData& ControlUIButtonWithOruButton::EventData() {
    // Created on first use, then the same object is passed to the enter, down, up and click
    // handlers.
    if (!eventData) eventData = std::make_shared<engine::PointerEventData>();
    return *eventData;
}

void ControlUIButtonWithOruButton::Awake() {
    if (Button* b = button.Get()) {
        b->onDown.Add(this, &ControlUIButtonWithOruButton::OnDown);
        b->onUp.Add(this, &ControlUIButtonWithOruButton::OnUp);
        b->onClick.Add(this, &ControlUIButtonWithOruButton::OnClick);
    }
}

void ControlUIButtonWithOruButton::OnDestroy() {
    if (Button* b = button.Get()) {
        b->onDown.Remove(this, &ControlUIButtonWithOruButton::OnDown);
        b->onUp.Remove(this, &ControlUIButtonWithOruButton::OnUp);
        b->onClick.Remove(this, &ControlUIButtonWithOruButton::OnClick);
    }
}

void ControlUIButtonWithOruButton::OnDown() {
    engine::Button* ui = uiButton.Get();
    if (!ui) return;
    engine::PointerEventData& data = EventData();
    // Enter goes before down, the order in which a real pointer would arrive over the button and
    // press it.
    engine::ExecuteEvents::Execute<engine::IPointerEnterHandler>(&ui->gameObject(), data,
                                                                 &engine::IPointerEnterHandler::OnPointerEnter);
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(&ui->gameObject(), data,
                                                                &engine::IPointerDownHandler::OnPointerDown);
}

void ControlUIButtonWithOruButton::OnUp() {
    if (engine::Button* ui = uiButton.Get())
        engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(&ui->gameObject(), EventData(),
                                                                  &engine::IPointerUpHandler::OnPointerUp);
}

void ControlUIButtonWithOruButton::OnClick() {
    if (engine::Button* ui = uiButton.Get())
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(&ui->gameObject(), EventData(),
                                                                     &engine::IPointerClickHandler::OnPointerClick);
}

// --- disabled look ---------------------------------------------------------------------------------

void EnforceDeactivateStateWhenButtonNotInteractable::UpdateState() {
    engine::Button* ui = uiButton.Get();
    engine::Animator* animator = ui ? ui->GetComponent<engine::Animator>() : nullptr;
    // A missing UI button also leaves animator null, so this one test covers both and ui can be
    // used freely below.
    if (!animator || !animator->runtimeAnimatorController()) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // Testing the current state avoids setting the trigger again on every late update once the
    // animator is in the disabled state.
    if (!ui->IsInteractable() && !state.IsName(kDisabledTrigger)) {
        animator->SetTrigger(kDisabledTrigger);
        // A zero time step makes the animator evaluate the trigger now without advancing any
        // animation.
        animator->Update(0.0f);
    } else if (ui->IsInteractable() && !state.IsName(kNormalTrigger)) {
        animator->Update(0.0f);
    }
}

// --- debug -----------------------------------------------------------------------------------------

void oruButton_Debug_OnClick::Awake() {
    // Looks on its own object and replaces whatever was assigned to the button field.
    button = GetComponent<Button>();
    if (Button* b = button.Get()) b->onClick.Add(this, &oruButton_Debug_OnClick::OnEvent);
}

void oruButton_Debug_OnClick::OnDestroy() {
    if (Button* b = button.Get()) b->onClick.Remove(this, &oruButton_Debug_OnClick::OnEvent);
}

void oruButton_Debug_OnClick::OnEvent() { engine::Debug::Log("On Click : " + OruEditor::Describe(*this)); }

}  // namespace skorvel::OruButton
