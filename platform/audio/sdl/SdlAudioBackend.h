#pragma once
// The model's voices played on an SDL audio device through the mixer. Every call from the model
// takes the device lock, so the callback never sees a voice half changed.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/sdl/Mixer.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output (44.1 kHz stereo float asked for, whatever the device gives taken).
    // Null, with the reason, when there is no audio device.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    void Play(const AudioVoice& voice) override;
    void Stop(int voiceId) override;
    void SetPaused(int voiceId, bool paused) override;
    void SetGain(int voiceId, float gain) override;
    void SetPitch(int voiceId, float pitch) override;
    void SetLoop(int voiceId, bool loop) override;
    void SetIgnoreListenerVolume(int voiceId, bool ignore) override;
    void Seek(int voiceId, double time) override;
    void SetMasterVolume(float volume) override;

    int outputRate() const { return _mixer.outputRate(); }
    int voiceCount() const;

private:
    SdlAudioBackend(unsigned device, int rate) : _device(device), _mixer(rate) {}
    static void Callback(void* self, unsigned char* stream, int bytes);
    template <class Fn>
    void Locked(Fn fn);

    unsigned _device;
    audio::Mixer _mixer;
};

}  // namespace engine
