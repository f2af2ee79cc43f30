/*
 * Small scene components around animators and UI controls: they clear leftover triggers, force an
 * evaluation, restore a transform, copy a colour and route control events to virtual handlers.
 * Those that need a sibling component look it up in Awake and skip their work when it is absent.
 */
#include "games/coilrun/framework/AnimatorHelpers.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace skorvel::OruAnimator {

void EnhancedAnimatorController::SetTrigger(const std::string& name, bool resetOnNextFrame) {
    if (resetOnNextFrame) triggerToResetNames.push_back(name);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void EnhancedAnimatorController::SetBool(const std::string& name, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(name, value);
}

void EnhancedAnimatorController::SetFloat(const std::string& name, float value) {
    if (engine::Animator* a = animator.Get()) a->SetFloat(name, value);
}

void EnhancedAnimatorController::LateUpdate() {
    // Clears triggers no transition has consumed, so they cannot fire a later one. The list is
    // emptied even without an animator, which keeps old names from piling up.
    if (engine::Animator* a = animator.Get())
        for (const std::string& name : triggerToResetNames) a->ResetTrigger(name);
    triggerToResetNames.clear();
}

void ForceAnimatorUpdateOnEnable::Awake() { animator = GetComponent<engine::Animator>(); }

void ForceAnimatorUpdateOnEnable::OnEnable() {
    // A zero step evaluates the animator at once without advancing its time.
    if (engine::Animator* a = animator.Get()) a->Update(0.0f);
}

// The pose is captured once, in Awake; every disable returns to it and discards later local
// changes.
void ResetTransformToInitialValuesOnDisable::Awake() {
    localPosition = transform().localPosition();
    localRotation = transform().localRotation();
    localScale = transform().localScale();
}

void ResetTransformToInitialValuesOnDisable::OnDisable() {
    transform().SetLocalPosition(localPosition);
    transform().SetLocalRotation(localRotation);
    transform().SetLocalScale(localScale);
}

// The forced evaluation may enter the state again; the guard makes that re-entry do nothing.
void StateMachineBehaviour_DeactivateAnimator::OnStateEnter(engine::Animator& animator,
                                                            const engine::AnimatorStateInfo&, int) {
    if (forceUpdate) return;
    // The evaluation has to come before the disable, since a disabled animator no longer applies
    // the entered state's pose.
    if (forceUpdateBeforeDeactivation) {
        forceUpdate = true;
        animator.Update(0.0f);
        forceUpdate = false;
    }
    animator.SetEnabled(false);
}

}  // namespace skorvel::OruAnimator

namespace skorvel::OruUI {

void CanvasRendererSlave::Awake() { slave = GetComponent<engine::Graphic>(); }

// Nothing here tracks the master: its colour is copied at the moment of the call.
void CanvasRendererSlave::UpdateLink() {
    const engine::Graphic* m = master.Get();
    engine::Graphic* s = slave.Get();
    if (m && s) s->SetColor(m->color());
}

void MenuButton::Awake() {
    button = GetComponent<engine::Button>();
    // The token is kept so that OnDestroy removes this one listener and leaves the button's others
    // alone.
    if (engine::Button* b = button.Get())
        token = b->onClick.AddListener(HandlerName(), [self = engine::Ref<MenuButton>(this)] {
            if (MenuButton* m = self.Get()) m->OnClick();
        });
}

void MenuButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(token);
}

engine::Toggle* ToggleButton::Button() const { return button.Get(); }

void ToggleButton::Awake() {
    button = GetComponent<engine::Toggle>();
    if (engine::Toggle* t = button.Get())
        token = t->onValueChanged.AddListener([self = engine::Ref<ToggleButton>(this)](bool value) {
            if (ToggleButton* b = self.Get()) b->OnValueChange(value);
        });
    // Runs last, so a subclass can already use Button(), which is null when the object has no
    // toggle.
    OnAwake();
}

void ToggleButton::OnDestroy() {
    if (engine::Toggle* t = button.Get()) t->onValueChanged.RemoveListener(token);
}

}  // namespace skorvel::OruUI
