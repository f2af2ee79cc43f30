/*
 * Plays named clips by keeping one state per clip and moving the enabled ones forward in Advance,
 * which AnimWorld calls while the component is running. Play, Stop and Rewind only change a
 * state's enabled flag and time; sampling and events happen later, in Advance. Setting a time also
 * marks the state fresh, and Advance uses that mark to tell a restart made by a callback from
 * ordinary progress.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimWorld.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace engine {

void AnimationState::SetTime(float time) {
    _time = time;
    _fresh = true;
}

float AnimationState::normalizedTime() const {
    // Not wrapped: 3 seconds into a looping clip of 2 seconds gives 1.5. A clip of zero length
    // gives 0 instead of dividing by zero.
    return _clip.length > 0 ? static_cast<float>(_time / _clip.length) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * _clip.length); }

Animation::Animation() { detail::AnimWorld::Get().Register(this); }

Animation::Animation(const Animation& other)
    : Behaviour(other),
      _defaultClip(other._defaultClip),
      _playAutomatically(other._playAutomatically),
      _wrapMode(other._wrapMode) {
    // Clips and their settings; playback starts afresh, as on any new object.
    for (const auto& s : other._states) {
        auto copy = std::make_unique<AnimationState>(*s);
        copy->_enabled = false;
        copy->SetTime(0);
        _states.push_back(std::move(copy));
    }
    // The copy registers itself because AnimWorld tracks each object by address. The running flag
    // is not copied, so the new component is not stepped until its own OnEnable.
    detail::AnimWorld::Get().Register(this);
}

Animation::~Animation() { detail::AnimWorld::Get().Unregister(this); }

void Animation::AddClip(AnimationClip clip) {
    // Copied before the move below, which may leave clip.name empty.
    std::string name = clip.name;
    AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(AnimationClip clip, std::string newName) {
    auto state = std::make_unique<AnimationState>();
    state->_name = newName;
    state->_wrapMode = clip.wrapMode;
    state->_clip = std::move(clip);
    for (auto& s : _states)
        if (s->_name == newName) {
            // The new state takes the old one's place in the order, stopped and at speed 1. The
            // old state is destroyed here, so pointers to it from State become invalid.
            s = std::move(state);
            return;
        }
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    // The default clip's name is kept even when its clip goes; clip() then returns null and Play()
    // returns false until a clip of that name is added.
    std::erase_if(_states, [&](const auto& s) { return s->_name == name; });
}

const AnimationClip* Animation::clip() const {
    const AnimationState* s = State(_defaultClip);
    return s ? &s->_clip : nullptr;
}

void Animation::SetClip(AnimationClip clip) {
    _defaultClip = clip.name;
    // When the name is already taken, the existing clip stays and the one passed in is dropped.
    if (!State(_defaultClip)) AddClip(std::move(clip));
}

AnimationState* Animation::State(std::string_view name) {
    for (auto& s : _states)
        if (s->_name == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const {
    for (const auto& s : _states)
        if (s->_name == name) return s.get();
    return nullptr;
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = State(name);
    return s && s->_enabled;
}

bool Animation::Play() {
    // Returns false without the warning that the named Play logs, so enabling a component that has
    // no default clip stays quiet.
    if (_defaultClip.empty() || !State(_defaultClip)) return false;
    return Play(_defaultClip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = State(name);
    if (!target) {
        Debug::LogWarning("The animation state " + std::string(name) +
                          " could not be played because it couldn't be found!");
        return false;
    }
    for (auto& s : _states) {
        if (s.get() == target) continue;
        s->_enabled = false;
        s->_time = 0;
    }
    target->_enabled = true;
    target->SetTime(0);
    return true;
}

bool Animation::CrossFade(std::string_view name, float /*fadeLength*/) { return Play(name); }

void Animation::Stop() {
    for (auto& s : _states) {
        s->_enabled = false;
        s->SetTime(0);
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = State(name)) {
        s->_enabled = false;
        s->SetTime(0);
    }
}

void Animation::Rewind() {
    // Leaves the enabled flags alone: a playing clip carries on from its start, and events at time
    // 0 become due again.
    for (auto& s : _states) s->SetTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = State(name)) s->SetTime(0);
}

WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    // The state's own mode wins, then the component's, then Once. AddClip fills the state's mode
    // from the clip, so a clip set to Loop ignores a component set to Once.
    if (state._wrapMode != WrapMode::Default) return state._wrapMode;
    return _wrapMode != WrapMode::Default ? _wrapMode : WrapMode::Once;
}

void Animation::Sample() {
    for (auto& s : _states)
        if (s->_enabled && s->_clip.sampler)
            detail::Guarded([&] {
                s->_clip.sampler(gameObject(),
                                 detail::SamplerTime(s->_time, s->_clip.length, EffectiveWrap(*s)));
            });
}

void Animation::OnEnable() {
    _running = true;
    if (_playAutomatically) Play();
}

void Animation::OnDisable() {
    _running = false;
    // Rewinds as well, so enabling again never resumes midway: the default clip starts over, or
    // nothing plays if playAutomatically is off.
    Stop();
}

void Animation::Advance(float dt) {
    Ref<Animation> self(this);
    GameObject& target = gameObject();
    // By name: a callback may add, remove or restart clips.
    std::vector<std::string> playing;
    for (const auto& s : _states)
        if (s->_enabled) playing.push_back(s->_name);
    for (const std::string& name : playing) {
        AnimationState* state = State(name);
        if (!state || !state->_enabled) continue;
        const WrapMode wrap = EffectiveWrap(*state);
        const double length = state->_clip.length;
        const double t0 = state->_time;
        const double t1 = t0 + static_cast<double>(dt) * state->_speed;
        const bool fresh = state->_fresh;
        // With length 1, speed 2 and a dt of 0.1, a Once clip at 0.9 reaches 1.1 and ends. The
        // sampler is then given the length, not 1.1, so the last pose is exact.
        const bool ends = wrap == WrapMode::Once && t1 >= length - detail::kClipTimeEpsilon;
        // Stored before any callback runs, so a time set by a sampler or an event is not
        // overwritten afterwards.
        state->_time = t1;
        state->_fresh = false;
        // Copies: the calls below may replace the clip.
        const AnimationClip clip = state->_clip;
        if (clip.sampler) {
            const float at = detail::SamplerTime(ends ? length : t1, length, wrap);
            detail::Guarded([&] { clip.sampler(target, at); });
            // The sampler may have destroyed this component, after which no member can be touched.
            if (!self) return;
        }
        const bool loop = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
        if (!detail::FireEvents(clip, target, t0, t1, fresh, loop) || !self) return;
        // Looked up again because the callbacks may have removed or replaced the state. If one
        // restarted the clip, the state is fresh again and must not be stopped here.
        state = State(name);
        if (ends && state && state->_enabled && !state->_fresh) {
            state->_enabled = false;
            state->SetTime(0);
        }
    }
}

}  // namespace engine
