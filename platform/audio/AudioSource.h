#pragma once
// A sound player on an object. The model keeps every voice's time itself, advancing it by
// unscaled time × pitch in the audio step, so isPlaying and time read as on a device at any time
// scale and with any back end. Spatial settings are kept and the mix is 2D.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace detail {
class AudioWorld;
}

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Behaviour {
public:
    AudioSource();
    // Settings only: a copy starts silent (and plays on awake if it says so).
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A new clip stops the one playing; it sounds at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);  // clamped to [-kMaxPitch, kMaxPitch]; below 0 plays backwards
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    // Silences without stopping: time goes on.
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore);
    // The listener's volume (the app-wide sound switch) does not reach this source.
    bool ignoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore);
    int priority() const { return _priority; }
    void SetPriority(int priority);  // clamped to [0, 256]

    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }

    // Seconds into the main clip; while stopped, where the next Play starts. Clamped to the clip.
    float time() const { return static_cast<float>(_voice.time); }
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // True while the main clip or a one-shot sounds, or waits out a PlayDelayed; false once
    // paused by Pause. The listener's or the app's pause holds time but leaves it true.
    bool isPlaying() const;

    // Restarts the clip (from a time set while stopped); resumes it if paused by Pause.
    void Play();
    void PlayDelayed(float delay);
    // Overlapping plays of any clip at volume × volumeScale; each ends on its own.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip, its one-shots and any delayed start.
    void Stop();
    void Pause();
    void UnPause();

    // A temporary object at position that plays the clip once and is destroyed when it ends.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kMaxPitch = 3.0f;
    static constexpr int kMaxPriority = 256;
    static constexpr int kDefaultPriority = 128;

private:
    friend class detail::AudioWorld;

    struct Voice {
        int id = 0;  // 0: nothing playing
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        double delay = 0;  // seconds still to wait before it sounds
        float volumeScale = 1;
        bool loop = false;
        bool told = false;  // the back end has been asked to play it
        AudioVoice last;    // what the back end was last told
    };

    void Advance(double dt);
    bool AdvanceVoice(Voice& voice, double dt);
    void SyncVoices();
    void Tell(Voice& voice);
    void Silence(Voice& voice);
    void StopAll();
    void RetellVoices();
    AudioVoice Describe(const Voice& voice) const;
    bool hasVoices() const { return _voice.id != 0 || !_oneShots.empty(); }
    void TraceOp(const char* op, const AudioClip& clip) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
    int _priority = kDefaultPriority;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;

    Voice _voice;  // the main clip; its time is kept while stopped
    std::vector<Voice> _oneShots;
    bool _paused = false;
    bool _destroyWhenDone = false;
};

}  // namespace engine
