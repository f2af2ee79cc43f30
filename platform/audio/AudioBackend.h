#pragma once
// What the audio model tells a device. The model owns time: it starts, seeks, pauses and stops
// each voice, and a back end only follows (the null one does nothing; the SDL mixer plays the
// clips' PCM). Voices are one per playing clip: a source's main clip and each of its one-shots.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    int id = 0;
    std::shared_ptr<AudioClip> clip;
    double time = 0;  // seconds into the clip
    float gain = 1;   // source volume × one-shot scale; 0 while muted
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    // Music that the listener's volume leaves alone.
    bool ignoreListenerVolume = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Play(const AudioVoice& /*voice*/) {}
    virtual void Stop(int /*voiceId*/) {}
    virtual void SetPaused(int /*voiceId*/, bool /*paused*/) {}
    virtual void SetGain(int /*voiceId*/, float /*gain*/) {}
    virtual void SetPitch(int /*voiceId*/, float /*pitch*/) {}
    virtual void SetLoop(int /*voiceId*/, bool /*loop*/) {}
    virtual void Seek(int /*voiceId*/, double /*time*/) {}
    virtual void SetIgnoreListenerVolume(int /*voiceId*/, bool /*ignore*/) {}
    // The listener's volume, applied over every voice.
    virtual void SetMasterVolume(float /*volume*/) {}

    // Swaps the back end; null installs the null one. The new one is told every live voice, so a
    // swap mid-sound carries on where the model is.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Current();
};

class NullAudioBackend final : public AudioBackend {};

}  // namespace engine
