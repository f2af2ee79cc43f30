#pragma once
// Parts of a scene switched on and off as a unit. An Activator keeps exactly the group at its
// selected index on; a group switches objects, components and activation controllers, and a
// controller turns an on/off request into an animated show or hide that reports when it ends, so
// an object is switched off only once its hide has played.
#include <string>
#include <vector>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
}

namespace skorvel::OruActivation {

class ActivationControllerBase;

struct ActivationGroup {
    std::vector<engine::Ref<ActivationControllerBase>> activationControllers;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    std::vector<engine::Ref<engine::Behaviour>> components;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToDeactivate;
    std::vector<engine::Ref<engine::Behaviour>> componentsToDeactivate;

    // With a selected group given, what this group shares with it is left as the selection wants.
    void Activate(bool activate, const ActivationGroup* selected);
    bool Contains(const ActivationControllerBase* controller) const;
    bool Contains(const engine::Behaviour* component) const;
    bool Contains(const engine::GameObject* gameObject) const;
};

class Activator : public engine::Behaviour {
public:
    int selectedIndex = 0;
    bool animateIndex = false;
    float animatedIndex = 0.0f;
    std::vector<ActivationGroup> activationGroups;

    int SelectedIndex() const { return selectedIndex; }
    // Clamped before it is stored: an index past the groups selects the last one, never none.
    void SetSelectedIndex(int index);
    void UpdateActivation() { UpdateActivation(selectedIndex); }
    void UpdateActivation(int index);
    int ClampIndex(int index) const;
    void ForceActive(int index);
    void ForceReset();
    void ForceUpdate() { UpdateAnimatedActivation(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void UpdateAnimatedActivation();
};

class ActivationControllerHub;

class ActivationControllerBase : public engine::Behaviour {
public:
    engine::Event<ActivationControllerBase*> onActiveChange;
    engine::Event<ActivationControllerBase*> onDeactivationEnd;
    engine::Event<ActivationControllerBase*> onActivationEnd;
    bool active = false;
    float activeDelay = 0.0f;
    float deactiveDelay = 0.0f;
    bool activationInProgress = false;
    bool firstActive = true;
    engine::Ref<ActivationControllerHub> activationControllerHub;

    bool Active() const { return active; }
    void SetActive(bool value);
    bool ActivationInProgress() const { return activationInProgress; }
    void SetActivationControllerHub(ActivationControllerHub* hub) { activationControllerHub = hub; }

    void RuntimeActive();
    void RuntimeDeactive();
    void DoRuntimeActive();
    void DoRuntimeDeactive();
    void NotifyRuntimeActivationEnd();
    void NotifyRuntimeDeactivationEnd();

    virtual void OnActiveChange() = 0;
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationEnd() {}
    virtual void OnAwake() {}

    void Awake() override;
};

class ActivationControllerHub : public ActivationControllerBase {
public:
    bool controlGameObjectActivation = true;
    std::vector<engine::Ref<ActivationControllerBase>> controllers;
    int activatedChildrenCount = 0;

    void NotifyChildrenOfActiveChange();
    void NotifyRuntimeChildDeactivationEnd();

    void OnAwake() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;
};

class ActivationController_Animator : public ActivationControllerBase {
public:
    bool controlAnimatorActivation = true;
    bool controlGameObjectActivation = true;
    std::string deactiveTriggerName = "deactive";
    engine::Ref<engine::Animator> animator;

    // Called by an animation event at the end of the hide animation.
    void DeactivateAnimationEnd() { NotifyRuntimeDeactivationEnd(); }
    void UpdateControlledObjectActivation();

    void OnActiveChange() override;
    void OnDeactivationEnd() override;
};

// Shows by playing a state forwards and hides by playing it backwards from where it stands.
class ActivationController_Animator_PlayAndReverse : public ActivationControllerBase {
public:
    bool controlGameObjectActivation = true;
    engine::Ref<engine::Animator> animator;
    bool reverse = false;
    float speed = 1.0f;
    std::string speedParameterName = "speed";
    std::string stateName;
    float enableTime = 0.0f;
    bool firstPlay = true;

    float CurrentNormalizedTime_Raw() const;
    float CurrentNormalizedTime() const;
    void Play();
    void PlayReverse();
    void PlayState(float direction);
    void UpdateControlledObjectActivation();

    void OnActiveChange() override;
    void OnDeactivationEnd() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool Initialised() const;
    // The end of a hide is reported once per hide, not on every frame it stays hidden.
    bool deactivationEndReported = false;
};

class ActivationController_Animator_Slave : public ActivationControllerBase {
public:
    engine::Ref<ActivationControllerBase> master;

    void Awake() override;
    void OnDestroy() override;
    void OnActiveChange() override;
    void OnMasterActivationEnd(ActivationControllerBase* master);
};

class ActivateAnimatorOnEnable : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    void OnEnable() override;
};

// Animation-state behaviours.
class DeactivateAnimatorOnStateEnter : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

class ActivationController_Animator_DeactivateAnimationEnd : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace skorvel::OruActivation
