#pragma once
// The legacy animation component: named clips, one playing at a time. Each frame, in the
// animators' step, the playing clip advances by deltaTime × its speed, calls its sampler and fires
// its events. A Once clip stops at its end and rewinds; Loop and PingPong go on; ClampForever
// holds its end and keeps playing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace engine {

namespace detail {
class AnimWorld;
}

// One clip's playback in an Animation, as animation[name] gives it.
class AnimationState {
public:
    const std::string& name() const { return _name; }
    const AnimationClip& clip() const { return _clip; }
    float length() const { return _clip.length; }
    // Seconds played; counts on through loops.
    float time() const { return static_cast<float>(_time); }
    void SetTime(float time);
    float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime);
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Default takes the component's wrap mode.
    WrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
    // Playing.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    float weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

private:
    friend class Animation;
    std::string _name;
    AnimationClip _clip;
    double _time = 0;
    float _speed = 1;
    float _weight = 1;
    WrapMode _wrapMode = WrapMode::Default;
    bool _enabled = false;
    bool _fresh = true;  // the next step begins the clip: events at its start time are due
};

class Animation : public Behaviour {
public:
    Animation();
    // The clips and settings; the copy starts stopped.
    Animation(const Animation& other);
    ~Animation() override;

    // Under the clip's name, or newName; replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    void AddClip(AnimationClip clip, std::string newName);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }

    // The default clip, played by Play() and on enable when playAutomatically is set.
    const AnimationClip* clip() const;
    // Adds the clip if it is new.
    void SetClip(AnimationClip clip);
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }
    WrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Starts the clip from its beginning, stopping the others. False (with a warning) if unknown.
    bool Play();
    bool Play(std::string_view name);
    // No blending here: plays the clip at once.
    bool CrossFade(std::string_view name, float fadeLength = kDefaultFade);
    // Stops and rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Calls the playing clips' samplers at their current times without advancing.
    void Sample();

    // animation[name]; null if there is no such clip. Valid until clips are added or removed.
    AnimationState* State(std::string_view name);
    const AnimationState* State(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kDefaultFade = 0.3f;

private:
    friend class detail::AnimWorld;
    void Advance(float dt);
    WrapMode EffectiveWrap(const AnimationState& state) const;

    std::vector<std::unique_ptr<AnimationState>> _states;
    std::string _defaultClip;
    bool _playAutomatically = true;
    WrapMode _wrapMode = WrapMode::Default;
    bool _running = false;
};

}  // namespace engine
