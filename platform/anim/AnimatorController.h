#pragma once
// An animator controller as data built in code, as the editor would have saved it: parameters,
// layers, and in each layer a state machine of states (clip, speed, behaviours) and transitions.
// Shared by the animators that use it; each animator keeps its own parameter values and state.
// Containers are deques so references handed out while building stay valid.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If/IfNot read a bool or trigger; Greater/Less/Equals/NotEqual compare an int or float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    std::string parameter;
};

// Fires when all its conditions hold and, with an exit time, once the source state reaches it: in
// a looping state an exit time below 1 comes round once per loop (the step that passes it), and
// otherwise it stays reached. A transition with neither conditions nor exit time never fires.
// Firing consumes the triggers its conditions read. The switch is immediate; duration only keeps
// IsInTransition true for that many seconds.
struct AnimatorStateTransition {
    static constexpr float kDefaultExitTime = 0.75f;

    std::string destinationState;
    bool isExit = false;  // back to the state machine's default state
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = kDefaultExitTime;  // normalized time of the source state
    float duration = 0;                 // seconds
    float offset = 0;                   // normalized time the destination starts at
    bool canTransitionToSelf = true;    // read by any-state transitions only

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
};

struct AnimatorState {
    std::string name;
    std::string tag;
    AnimationClip motion;  // length, wrap, events, sampler
    float speed = 1;
    bool speedParameterActive = false;
    std::string speedParameter;  // a float parameter multiplying speed
    std::deque<AnimatorStateTransition> transitions;
    // Makes one behaviour instance per animator.
    std::vector<std::function<std::shared_ptr<StateMachineBehaviour>()>> behaviours;

    AnimatorStateTransition& AddTransition(std::string destination);
    AnimatorStateTransition& AddTransition(const AnimatorState& destination) {
        return AddTransition(destination.name);
    }
    AnimatorStateTransition& AddExitTransition();
    void SetSpeedParameter(std::string parameter);

    // Returns the prototype to configure; each animator copies it.
    template <class T, class... Args>
    T& AddStateMachineBehaviour(Args&&... args) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        static_assert(std::is_copy_constructible_v<T>, "each animator gets a copy");
        auto prototype = std::make_shared<T>(std::forward<Args>(args)...);
        behaviours.push_back([prototype] { return std::make_shared<T>(*prototype); });
        return *prototype;
    }
};

struct AnimatorStateMachine {
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;  // tried before the current state's
    std::string defaultState;                                 // the first state added unless set

    AnimatorState& AddState(std::string name, AnimationClip motion = {});
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    AnimatorStateTransition& AddAnyStateTransition(const AnimatorState& destination) {
        return AddAnyStateTransition(destination.name);
    }
    int FindState(std::string_view name) const;  // index, or -1
    int defaultStateIndex() const;               // -1 with no states
};

struct AnimatorControllerLayer {
    std::string name;
    AnimatorStateMachine stateMachine;
};

struct AnimatorController {
    static constexpr const char* kBaseLayerName = "Base Layer";

    // Starts with one layer, kBaseLayerName.
    AnimatorController();

    std::string name;
    std::deque<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string name);
    int FindParameter(std::string_view name) const;  // index, or -1
    // The first layer's state machine, where most controllers keep everything.
    AnimatorStateMachine& stateMachine() { return layers.front().stateMachine; }
};

}  // namespace engine
