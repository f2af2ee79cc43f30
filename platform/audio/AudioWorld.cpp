#include "platform/audio/AudioWorld.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"

namespace engine::detail {

namespace {
// After the device poll, before the event system dispatches: a sound started by a click this
// frame starts at time 0 and first moves in the next frame.
constexpr int kAudioStepOrder = -500;
}  // namespace

AudioWorld& AudioWorld::Get() {
    static AudioWorld world;
    static const bool registered = [] {
        Engine::AddSystem(
            Phase::Input, [] { AudioWorld::Get().Step(Time::unscaledDeltaTime()); }, kAudioStepOrder);
        // The event is constant-initialised, so subscribing before main is safe.
        Engine::pauseChanged.Add([](bool paused) { AudioWorld::Get().SetAppPaused(paused); });
        StaticState::Register([] { AudioWorld::Get().ResetState(); });
        return true;
    }();
    (void)registered;
    return world;
}

// Registered before main so no frame ever adds the step while it runs the input phase.
[[maybe_unused]] const bool kAudioReady = (AudioWorld::Get(), true);

AudioWorld::AudioWorld() : _backend(std::make_unique<NullAudioBackend>()) {}

void AudioWorld::Unregister(AudioSource* source) { std::erase(_sources, source); }

void AudioWorld::Install(std::unique_ptr<AudioBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    _backend->SetMasterVolume(_listenerVolume);
    for (AudioSource* s : _sources) s->RetellVoices();
}

void AudioWorld::SetListenerVolume(float volume) {
    _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    _backend->SetMasterVolume(_listenerVolume);
}

void AudioWorld::SetListenerPaused(bool paused) {
    _listenerPaused = paused;
    SyncAll();
}

void AudioWorld::SetAppPaused(bool paused) {
    _appPaused = paused;
    SyncAll();
}

void AudioWorld::SyncAll() {
    for (AudioSource* s : _sources) s->SyncVoices();
}

void AudioWorld::Step(double dt) {
    // Index loop: nothing in a step adds sources, but finishing one may mark its object for
    // destruction, which only takes effect at the end of the frame.
    for (size_t i = 0; i < _sources.size(); ++i) _sources[i]->Advance(dt);
}

void AudioWorld::ResetState() {
    _listenerVolume = 1;
    _listenerPaused = false;
    _appPaused = false;
    _nextVoiceId = 1;
    _backend->SetMasterVolume(_listenerVolume);
}

}  // namespace engine::detail

namespace engine {

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    detail::AudioWorld::Get().Install(std::move(backend));
}
AudioBackend& AudioBackend::Current() { return detail::AudioWorld::Get().backend(); }

}  // namespace engine
