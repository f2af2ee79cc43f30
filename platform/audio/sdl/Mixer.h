#pragma once
// Mixes the model's voices into interleaved stereo float frames. The model owns time and tells the
// mixer where each voice is; the mixer only reads the clips' PCM at the voice's pitch (resampled
// linearly to the device rate, backwards below zero), loops it or lets it run out, and applies gain
// and master volume.
// Not thread-safe: the SDL back end holds the device lock around every call.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine::audio {

class Mixer {
public:
    explicit Mixer(int outputRate) : _outputRate(outputRate > 0 ? outputRate : AudioClip::kToneFrequency) {}

    // The clip's PCM must already be made (pcm() read on the caller's thread).
    void Play(const AudioVoice& voice);
    void Stop(int voiceId);
    void SetPaused(int voiceId, bool paused);
    void SetGain(int voiceId, float gain);
    void SetPitch(int voiceId, float pitch);
    void SetLoop(int voiceId, bool loop);
    void Seek(int voiceId, double time);
    void SetIgnoreListenerVolume(int voiceId, bool ignore);
    void SetMasterVolume(float volume);

    // Writes frames of left/right samples, clamped to [-1, 1].
    void Mix(float* stereo, int frames);

    int voiceCount() const { return static_cast<int>(_voices.size()); }
    // Voices still sounding (not paused, not run out).
    int soundingCount() const;
    int outputRate() const { return _outputRate; }

    static constexpr int kChannels = 2;

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // in clip frames
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        bool ignoreMaster = false;
    };
    Voice* Find(int voiceId);

    int _outputRate;
    float _master = 1;
    std::vector<Voice> _voices;
};

}  // namespace engine::audio
