/*
 * Switches sets of objects on and off in two ways. An Activator keeps one group of its list
 * selected and turns the others off, sparing what the selected group shares with them. Activation
 * controllers carry an `active` state: SetActive waits out a delay, flips the state, calls
 * OnActiveChange and raises an event, and a later end notification completes the show or hide.
 * Hubs pass the state to child controllers and end their own hide when the children have ended.
 * Animator versions take the end from state entry or playback time, and a slave times its hiding
 * by its master.
 */
#include "games/coilrun/framework/Activation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace skorvel::OruActivation {

namespace {

template <class T, class U>
bool Holds(const std::vector<engine::Ref<T>>& list, const U* item) {
    // An empty reference in the list also yields null, so without this test a null item could be
    // reported as held.
    if (!item) return false;
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

}  // namespace

// --- ActivationGroup ---------------------------------------------------------------------------

void ActivationGroup::Activate(bool activate, const ActivationGroup* selected) {
    // When group B is turned off after A was turned on, an object listed by both stays on; without
    // this B would switch it off again.
    const bool protect = selected && !activate;
    const bool protectInverse = selected && activate;
    for (const auto& ref : activationControllers)
        if (ActivationControllerBase* c = ref.Get(); c && !(protect && selected->Contains(c))) c->SetActive(activate);
    for (const auto& ref : components)
        if (engine::Behaviour* c = ref.Get(); c && !(protect && selected->Contains(c))) c->SetEnabled(activate);
    for (const auto& ref : gameObjects)
        if (engine::GameObject* go = ref.Get(); go && !(protect && selected->Contains(go))) go->SetActive(activate);
    for (const auto& ref : componentsToDeactivate)
        if (engine::Behaviour* c = ref.Get(); c && !(protectInverse && selected->Contains(c))) c->SetEnabled(!activate);
    for (const auto& ref : gameObjectsToDeactivate)
        if (engine::GameObject* go = ref.Get(); go && !(protectInverse && selected->Contains(go)))
            go->SetActive(!activate);
}

bool ActivationGroup::Contains(const ActivationControllerBase* controller) const {
    return Holds(activationControllers, controller);
}
bool ActivationGroup::Contains(const engine::Behaviour* component) const { return Holds(components, component); }
bool ActivationGroup::Contains(const engine::GameObject* gameObject) const { return Holds(gameObjects, gameObject); }

// --- Activator ---------------------------------------------------------------------------------

int Activator::ClampIndex(int index) const {
    // With three groups, 7 becomes 2 and -1 becomes 0. An empty list gives 0, which
    // UpdateActivation's range check then rejects.
    const int count = static_cast<int>(activationGroups.size());
    return count == 0 ? 0 : std::clamp(index, 0, count - 1);
}

void Activator::SetSelectedIndex(int index) {
    const int clamped = ClampIndex(index);
    // Compared after clamping, so asking for 9 while the last group is selected changes nothing.
    // Setting the index already held does not apply the groups; ForceReset does.
    if (clamped == selectedIndex) return;
    selectedIndex = clamped;
    UpdateActivation(selectedIndex);
}

void Activator::UpdateActivation(int index) {
    const int count = static_cast<int>(activationGroups.size());
    const ActivationGroup* selected = nullptr;
    if (index >= 0 && index < count) {
        selected = &activationGroups[static_cast<size_t>(index)];
        // The chosen group goes on first, then the others go off with it as their exception list.
        // Callers pass selectedIndex, which is also the index the loop skips.
        activationGroups[static_cast<size_t>(index)].Activate(true, nullptr);
    }
    for (int i = 0; i < count; ++i)
        if (i != selectedIndex) activationGroups[static_cast<size_t>(i)].Activate(false, selected);
}

void Activator::ForceActive(int index) {
    if (index >= 0 && index < static_cast<int>(activationGroups.size()))
        activationGroups[static_cast<size_t>(index)].Activate(true, nullptr);
}

void Activator::ForceReset() {
    // No exceptions here: shared items go off too, and the selected group is then switched on
    // afresh.
    for (ActivationGroup& group : activationGroups) group.Activate(false, nullptr);
    UpdateActivation(selectedIndex);
}

// In play the groups keep their scene state until the index is set; only an animated index acts.
void Activator::UpdateAnimatedActivation() {
    // 1.9 selects group 1, and -0.2 floors to -1, which clamps to 0.
    if (animateIndex) SetSelectedIndex(engine::Mathf::FloorToInt(animatedIndex));
}

void Activator::Awake() {
    selectedIndex = ClampIndex(selectedIndex);
    UpdateAnimatedActivation();
}

void Activator::Start() { UpdateAnimatedActivation(); }

void Activator::LateUpdate() { UpdateAnimatedActivation(); }

// --- ActivationControllerBase ------------------------------------------------------------------

void ActivationControllerBase::Awake() {
    // OnAwake comes first because a hub links its children there, and SetActive may already reach
    // them.
    OnAwake();
    SetActive(active);
}

void ActivationControllerBase::SetActive(bool value) {
    // While firstActive is set an unchanged value still passes, so the initial state gets applied.
    // `active` flips only when the delay is over, so repeating a request during the delay passes
    // too and restarts the wait.
    if (value == active && !firstActive) return;
    firstActive = false;
    if (value)
        RuntimeActive();
    else
        RuntimeDeactive();
}

void ActivationControllerBase::RuntimeActive() {
    CancelInvoke("DoRuntimeActive");
    if (activeDelay <= 0.0f)
        DoRuntimeActive();
    else
        Invoke("DoRuntimeActive", [this] { DoRuntimeActive(); }, activeDelay);
}

void ActivationControllerBase::RuntimeDeactive() {
    CancelInvoke("DoRuntimeDeactive");
    if (deactiveDelay <= 0.0f)
        DoRuntimeDeactive();
    else
        Invoke("DoRuntimeDeactive", [this] { DoRuntimeDeactive(); }, deactiveDelay);
}

void ActivationControllerBase::DoRuntimeActive() {
    // Set before the callbacks, because the OnActiveChange overrides read it. activationInProgress
    // then stays true until NotifyRuntimeActivationEnd.
    active = true;
    activationInProgress = true;
    OnActiveChange();
    onActiveChange(this);
}

void ActivationControllerBase::DoRuntimeDeactive() {
    active = false;
    OnActiveChange();
    onActiveChange(this);
}

void ActivationControllerBase::NotifyRuntimeActivationEnd() {
    activationInProgress = false;
    OnActivationEnd();
    onActivationEnd(this);
}

void ActivationControllerBase::NotifyRuntimeDeactivationEnd() {
    if (ActivationControllerHub* hub = activationControllerHub.Get()) {
        // The last child to finish ends the hub's hide, before that child's own handlers run;
        // three children count 3, 2, 1, 0. A hub inside another hub passes the end further up the
        // same way.
        if (--hub->activatedChildrenCount <= 0) hub->NotifyRuntimeDeactivationEnd();
    }
    OnDeactivationEnd();
    onDeactivationEnd(this);
}

// --- hub -----------------------------------------------------------------------------------------

void ActivationControllerHub::OnAwake() {
    for (const auto& ref : controllers)
        if (ActivationControllerBase* child = ref.Get()) child->SetActivationControllerHub(this);
}

void ActivationControllerHub::OnActiveChange() {
    // The hub's object goes on before its children, and goes off only in OnDeactivationEnd, so the
    // children's hides can play out.
    if (active && controlGameObjectActivation) gameObject().SetActive(true);
    NotifyChildrenOfActiveChange();
}

void ActivationControllerHub::OnDeactivationEnd() {
    if (controlGameObjectActivation) gameObject().SetActive(false);
}

void ActivationControllerHub::NotifyChildrenOfActiveChange() {
    activatedChildrenCount = 0;
    for (const auto& ref : controllers)
        if (ActivationControllerBase* child = ref.Get()) {
            // Null entries are not counted, since they could never report an end.
            ++activatedChildrenCount;
            child->SetActive(active);
        }
}

void ActivationControllerHub::NotifyRuntimeChildDeactivationEnd() {
    if (--activatedChildrenCount <= 0) NotifyRuntimeDeactivationEnd();
}

// --- animator controllers --------------------------------------------------------------------------

void ActivationController_Animator::UpdateControlledObjectActivation() {
    if (controlAnimatorActivation)
        if (engine::Animator* a = animator.Get()) a->SetEnabled(active);
    if (controlGameObjectActivation) gameObject().SetActive(active);
}

// A show acts at once, but a hide just fires the trigger and leaves the object on so the animation
// can play. OnDeactivationEnd switches it off once the end is reported, as
// ActivationController_Animator_DeactivateAnimationEnd does on entering its state.
void ActivationController_Animator::OnActiveChange() {
    if (active) {
        UpdateControlledObjectActivation();
        return;
    }
    // Without a running animator no hide plays, so none ever ends.
    if (engine::Animator* a = animator.Get(); a && a->isActiveAndEnabled()) a->SetTrigger(deactiveTriggerName);
}

void ActivationController_Animator::OnDeactivationEnd() { UpdateControlledObjectActivation(); }

bool ActivationController_Animator_PlayAndReverse::Initialised() const {
    const engine::Animator* a = animator.Get();
    return a && a->runtimeAnimatorController() && a->isActiveAndEnabled();
}

float ActivationController_Animator_PlayAndReverse::CurrentNormalizedTime_Raw() const {
    if (!Initialised()) return 0.0f;
    // Playback that goes on past the clip's ends can leave the 0 to 1 range; the clamp gives
    // LateUpdate firm end values.
    return engine::Mathf::Clamp01(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

float ActivationController_Animator_PlayAndReverse::CurrentNormalizedTime() const {
    const float raw = CurrentNormalizedTime_Raw();
    return reverse ? 1.0f - raw : raw;
}

void ActivationController_Animator_PlayAndReverse::Play() {
    if (Initialised()) PlayState(1.0f);
}

void ActivationController_Animator_PlayAndReverse::PlayReverse() {
    if (Initialised()) PlayState(-1.0f);
}

void ActivationController_Animator_PlayAndReverse::PlayState(float direction) {
    if (reverse) direction = -direction;
    float start;
    if (firstPlay) {
        firstPlay = false;
        start = direction >= 0.0f ? 0.0f : 1.0f;
    } else {
        // Later plays continue from the current pose: a hide that interrupts a show at 0.4 runs
        // back from 0.4.
        start = CurrentNormalizedTime_Raw();
    }
    engine::Animator& a = *animator;
    if (stateName.empty())
        a.Play(a.GetCurrentAnimatorStateInfo(0).fullPathHash, 0, start);
    else
        a.Play(stateName, 0, start);
    // The sign sets the direction, so the state's speed must be driven by this parameter;
    // direction -1 with speed 2 gives -2.
    a.SetFloat(speedParameterName, direction * speed);
}

void ActivationController_Animator_PlayAndReverse::UpdateControlledObjectActivation() {
    // Enabled even when `active` is false, because a hide is the same clip played backwards.
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
    if (controlGameObjectActivation) gameObject().SetActive(active);
}

void ActivationController_Animator_PlayAndReverse::OnActiveChange() {
    if (active) {
        // Must precede Play, which does nothing unless the animator is enabled and its object
        // active.
        UpdateControlledObjectActivation();
        Play();
    } else {
        deactivationEndReported = false;
        PlayReverse();
    }
}

void ActivationController_Animator_PlayAndReverse::OnDeactivationEnd() { UpdateControlledObjectActivation(); }

void ActivationController_Animator_PlayAndReverse::OnEnable() {
    if (engine::Animator* a = animator.Get(); a && a->runtimeAnimatorController()) {
        a->Play(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, enableTime);
        a->SetFloat(speedParameterName, 0.0f);
        // A zero step applies the pose at enableTime now instead of at the next animation step.
        a->Update(0.0f);
    }
    // The clip was just moved to enableTime, so the next play starts from the proper end for its
    // direction instead of from there.
    firstPlay = true;
    UpdateControlledObjectActivation();
}

void ActivationController_Animator_PlayAndReverse::LateUpdate() {
    if (!active && !deactivationEndReported && CurrentNormalizedTime() <= 0.0f) {
        // Allows one report per hide; a second would lower the hub's child count twice.
        // OnActiveChange clears the flag for the next hide.
        deactivationEndReported = true;
        NotifyRuntimeDeactivationEnd();
    }
    if (activationInProgress && CurrentNormalizedTime() >= 1.0f) NotifyRuntimeActivationEnd();
}

void ActivationController_Animator_Slave::Awake() {
    // Its initial state waits for the master's first show to end.
    OnAwake();
    if (ActivationControllerBase* m = master.Get())
        m->onActivationEnd.Add(this, &ActivationController_Animator_Slave::OnMasterActivationEnd);
}

void ActivationController_Animator_Slave::OnDestroy() {
    if (ActivationControllerBase* m = master.Get())
        m->onActivationEnd.Remove(this, &ActivationController_Animator_Slave::OnMasterActivationEnd);
}

void ActivationController_Animator_Slave::OnActiveChange() {
    if (active) {
        gameObject().SetActive(true);
        return;
    }
    // During the master's show the hide is put off; OnMasterActivationEnd then applies whatever
    // state is held at that time.
    if (ActivationControllerBase* m = master.Get(); m && m->activationInProgress) return;
    gameObject().SetActive(false);
}

void ActivationController_Animator_Slave::OnMasterActivationEnd(ActivationControllerBase*) {
    gameObject().SetActive(active);
}

// --- small components ------------------------------------------------------------------------------

void ActivateAnimatorOnEnable::OnEnable() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}

void DeactivateAnimatorOnStateEnter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Stops the animator once the state is entered; ActivateAnimatorOnEnable can switch it on
    // again.
    animator.SetEnabled(false);
}

void ActivationController_Animator_DeactivateAnimationEnd::OnStateEnter(engine::Animator& animator,
                                                                        const engine::AnimatorStateInfo&, int) {
    // The controller must sit on the animator's own object; otherwise this reports nothing.
    if (auto* controller = animator.GetComponent<ActivationController_Animator>())
        controller->NotifyRuntimeDeactivationEnd();
}

}  // namespace skorvel::OruActivation
