#pragma once
// Small animator and interface helpers attached by scene data: triggers that reset themselves a
// frame later, an animator forced to evaluate when enabled, a transform restored when switched
// off, an animator switched off from a state, a colour follower and two button bases.
#include <string>
#include <vector>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class Toggle;
}  // namespace engine

namespace skorvel::OruAnimator {

class EnhancedAnimatorController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<std::string> triggerToResetNames;

    // A trigger no state took in its frame does not linger.
    void SetTrigger(const std::string& name, bool resetOnNextFrame);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void LateUpdate() override;
};

class ForceAnimatorUpdateOnEnable : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    void Awake() override;
    void OnEnable() override;
};

class ResetTransformToInitialValuesOnDisable : public engine::Behaviour {
public:
    engine::Vector3 localPosition;
    engine::Quaternion localRotation;
    engine::Vector3 localScale;
    void Awake() override;
    void OnDisable() override;
};

class StateMachineBehaviour_DeactivateAnimator : public engine::StateMachineBehaviour {
public:
    bool forceUpdateBeforeDeactivation = false;
    bool forceUpdate = false;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace skorvel::OruAnimator

namespace skorvel::OruUI {

class CanvasRendererSlave : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> master;
    engine::Ref<engine::Graphic> slave;
    void UpdateLink();
    void Awake() override;
    void LateUpdate() override { UpdateLink(); }
};

// The click listener carries HandlerName(), so a script can press the button by it.
class MenuButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    virtual void OnClick() {}
    virtual std::string HandlerName() const { return "MenuButton.OnClick"; }
    void Awake() override;
    void OnDestroy() override;

private:
    int token = 0;
};

class ToggleButton : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> button;
    engine::Toggle* Button() const;
    virtual void OnValueChange(bool /*value*/) {}
    virtual void OnAwake() {}
    void Awake() override;
    void OnDestroy() override;

private:
    int token = 0;
};

}  // namespace skorvel::OruUI
