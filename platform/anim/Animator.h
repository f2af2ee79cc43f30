#pragma once
// Plays an AnimatorController on an object. Each frame, in the animators' step, it advances its
// current state by deltaTime (unscaled with UnscaledTime) × speed × the state's speed, then calls
// the clip's sampler, fires the clip's events, and takes at most one transition per layer; state
// behaviours and the onStateEnter/onStateExit events run inside that step. Update(dt) does the
// same at once. Play and CrossFade take effect at the next step.
//
// Enabling starts the controller's default state; re-enabling after a disable starts it afresh,
// parameters back at their defaults.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {

namespace detail {
class AnimWorld;
}

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

class Animator : public Behaviour {
public:
    Animator();
    // The controller and settings; the copy starts afresh with its own behaviours and no handlers.
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return _controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // AnimatePhysics steps with the frame like Normal.
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;

    static int StringToHash(std::string_view name);

    // A trigger stays set until a transition reads it or ResetTrigger clears it. Unknown names
    // and wrong types are warned about and ignored (gets return the type's zero).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;

    bool HasState(int layer, int stateHash) const;
    // By short name or "Layer.State"; layer -1 takes the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // The switch is immediate; the duration (of the state being left, normalized) or fixed
    // seconds only keep IsInTransition true.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTime = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Evaluates one step of deltaTime seconds now (× speed); a call from inside a step is ignored.
    // It hides the per-frame Update() on purpose: the animator steps in its own phase, and the
    // frame's callback mask reads this one name (an overload set there would not resolve).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void Update(float deltaTime);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    // Back to the default states with parameters at their defaults.
    void Rebind();

    // This animator's own instance of a state behaviour.
    template <class T>
    T* GetBehaviour() {
        for (StateMachineBehaviour* b : AllBehaviours())
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }

    Event<const AnimatorStateInfo&, int> onStateEnter;
    Event<const AnimatorStateInfo&, int> onStateExit;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::AnimWorld;
    enum class ParamKind { Float, Int, BoolLike };
    enum class Callback { Enter, Update, Exit };
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        double time = 0;  // seconds of the state's clip played, speed applied; counts on past the end
        bool entered = false;
        bool fresh = true;  // the next step begins the state: events at its start time are due
        double transitionLeft = 0;
        int pendingState = -1;
        float pendingTime = 0;
        double pendingFade = 0;
    };
    using Behaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;

    void Bind();
    void ResetParams();
    void ResetLayers();
    void Sync();
    int Resolve(std::string_view name, ParamKind kind) const;
    int Resolve(int id, ParamKind kind) const;
    bool Fits(int index, ParamKind kind) const;
    Param ValueOf(int index) const;
    void Write(int index, const Param& value);
    void SetBoolAt(int index, bool value);
    void SetIntAt(int index, int value);
    void SetFloatAt(int index, float value);
    void GoTo(int stateHash, int layer, float normalizedTime, double fadeSeconds, float normalizedFade);
    int FindStateByHash(int layer, int hash) const;
    bool StepLayer(int layer, double dt, const AnimatorController* controller);
    const AnimatorStateTransition* FindTransition(int layer, double nt0, double nt1, bool fresh) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;
    int Destination(int layer, const AnimatorStateTransition& t) const;
    bool Notify(int layer, Callback callback, const AnimatorController* controller);
    AnimatorStateInfo StateInfo(int layer, int state, double time) const;
    double StateSpeed(const AnimatorState& state) const;
    Behaviours& BehavioursOf(const AnimatorState& state);
    std::vector<StateMachineBehaviour*> AllBehaviours();

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::vector<Param> _params;
    std::vector<int> _paramHashes;
    std::vector<LayerRun> _layers;
    std::unordered_map<const AnimatorState*, Behaviours> _behaviours;
    bool _running = false;
    bool _wasDisabled = false;
    bool _stepping = false;
};

}  // namespace engine
