#pragma once
// A clip here is timing data: a length, how it wraps, events at times, and optionally a sampler
// through which a scene builder authors simple motion in code (a scale pulse, a slide).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    // When set, called instead of sending the event to the object's receivers.
    std::function<void(GameObject&)> callback;
};

// An event without a callback goes to every component on the animated object that implements
// this, as a method named after the event would be called; the receiver picks by functionName.
// A receiver lives on each object, so clones receive their own events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
    // Called at each animator or animation step with the clip's normalized time: the fraction of
    // the current loop for looping clips, clamped to [0, 1] otherwise.
    std::function<void(GameObject&, float normalizedTime)> sampler;

    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    AnimationClip& AddEvent(float time, std::string functionName);
    AnimationClip& AddEvent(AnimationEvent event);
};

}  // namespace engine
