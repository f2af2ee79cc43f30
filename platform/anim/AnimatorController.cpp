/*
 * Builds controller data by appending to deques and handing back a reference to the new element,
 * so calls can be chained or the element filled in afterwards. States are linked by name rather
 * than by pointer, so a transition may name a state that is added later. The lookups scan from the
 * front, and with duplicate names the earliest entry wins.
 */
#include "platform/anim/AnimatorController.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
    conditions.push_back({mode, threshold, std::move(parameter)});
    return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    AnimatorStateTransition& t = transitions.emplace_back();
    t.destinationState = std::move(destination);
    return t;
}

AnimatorStateTransition& AnimatorState::AddExitTransition() {
    AnimatorStateTransition& t = transitions.emplace_back();
    t.isExit = true;
    return t;
}

void AnimatorState::SetSpeedParameter(std::string parameter) {
    speedParameter = std::move(parameter);
    // Tests the member, since the argument has been moved from; an empty name switches the
    // multiplier off again.
    speedParameterActive = !speedParameter.empty();
}

AnimatorState& AnimatorStateMachine::AddState(std::string name, AnimationClip motion) {
    // Has to run before name is moved into the state. A clip that already has a name keeps it.
    if (motion.name.empty()) motion.name = name;
    AnimatorState& s = states.emplace_back();
    s.name = std::move(name);
    s.motion = std::move(motion);
    if (defaultState.empty()) defaultState = s.name;
    return s;
}

AnimatorStateTransition& AnimatorStateMachine::AddAnyStateTransition(std::string destination) {
    AnimatorStateTransition& t = anyStateTransitions.emplace_back();
    t.destinationState = std::move(destination);
    return t;
}

int AnimatorStateMachine::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorStateMachine::defaultStateIndex() const {
    const int found = FindState(defaultState);
    // A defaultState that matches nothing falls back to the first state: with Idle and Run added
    // and "Walk" as the default, the result is 0.
    return found >= 0 ? found : (states.empty() ? -1 : 0);
}

// Gives stateMachine(), which reads layers.front(), a layer to return on a fresh controller.
AnimatorController::AnimatorController() { AddLayer(kBaseLayerName); }

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType type) {
    AnimatorControllerParameter& p = parameters.emplace_back();
    p.name = std::move(name);
    p.type = type;
    return p;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    AnimatorControllerLayer& layer = layers.emplace_back();
    layer.name = std::move(name);
    return layer;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
