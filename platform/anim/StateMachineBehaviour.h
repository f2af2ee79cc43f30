#pragma once
// Code attached to an animator state. The controller keeps a prototype; every animator that uses
// the controller gets its own copy, so fields are per animator.
namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;
    virtual ~StateMachineBehaviour() = default;

    // Enter on the step that makes the state current; update on each later step in it; exit on
    // the step that leaves it.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {
    }
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
};

}  // namespace engine
