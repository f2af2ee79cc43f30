#pragma once
// The audio model's insides: every source, the listener's app-wide volume and pause, the app's
// pause, the installed back end and the per-frame step. Only audio's own files include this.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class AudioSource;

namespace detail {

class AudioWorld {
public:
    static AudioWorld& Get();

    void Register(AudioSource* source) { _sources.push_back(source); }
    void Unregister(AudioSource* source);

    AudioBackend& backend() { return *_backend; }
    void Install(std::unique_ptr<AudioBackend> backend);
    int NextVoiceId() { return _nextVoiceId++; }

    float listenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return _listenerPaused; }
    void SetListenerPaused(bool paused);
    void SetAppPaused(bool paused);
    // Whether a source's time stands still for reasons outside it.
    bool Holds(bool ignoreListenerPause) const {
        return _appPaused || (_listenerPaused && !ignoreListenerPause);
    }

    // Advances every source by dt unscaled seconds.
    void Step(double dt);
    void ResetState();

private:
    AudioWorld();
    void SyncAll();

    std::vector<AudioSource*> _sources;  // construction order
    std::unique_ptr<AudioBackend> _backend;
    int _nextVoiceId = 1;
    float _listenerVolume = 1;
    bool _listenerPaused = false;
    bool _appPaused = false;
};

}  // namespace detail
}  // namespace engine
