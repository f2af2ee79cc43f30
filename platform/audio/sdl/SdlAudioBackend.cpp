#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include "platform/audio/sdl/SdlStart.h"

namespace engine {

namespace {
// About 23 ms at 44.1 kHz: short enough that a click's sound follows the click.
constexpr int kBufferFrames = 1024;

// ALSA prints every failed probe of a missing card on stderr itself (eight lines on a machine
// without sound). Its error handler is replaced by a silent one, through the library SDL loads
// anyway, so no build depends on it; the one line that matters comes from SDL's own error.
extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&SilentAlsaError);
        // Kept loaded: the handler lives in it for the run.
        return true;
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    SilenceAlsa();
    {
        const SdlStart starting;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0, AudioClip::kToneFrequency));
    SDL_AudioSpec want{};
    want.freq = AudioClip::kToneFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = audio::Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device opens paused, so the rate is settled before the first callback.
    backend->_device = device;
    backend->_mixer = audio::Mixer(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * audio::Mixer::kChannels);
    static_cast<SdlAudioBackend*>(self)->_mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

template <class Fn>
void SdlAudioBackend::Locked(Fn fn) {
    SDL_LockAudioDevice(_device);
    fn(_mixer);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioBackend::Play(const AudioVoice& voice) {
    // Made here, outside the lock: decoding a long clip must not starve the device.
    if (voice.clip) (void)voice.clip->pcm();
    Locked([&](audio::Mixer& m) { m.Play(voice); });
}
void SdlAudioBackend::Stop(int id) {
    Locked([&](audio::Mixer& m) { m.Stop(id); });
}
void SdlAudioBackend::SetPaused(int id, bool paused) {
    Locked([&](audio::Mixer& m) { m.SetPaused(id, paused); });
}
void SdlAudioBackend::SetGain(int id, float gain) {
    Locked([&](audio::Mixer& m) { m.SetGain(id, gain); });
}
void SdlAudioBackend::SetPitch(int id, float pitch) {
    Locked([&](audio::Mixer& m) { m.SetPitch(id, pitch); });
}
void SdlAudioBackend::SetIgnoreListenerVolume(int id, bool ignore) {
    Locked([&](audio::Mixer& m) { m.SetIgnoreListenerVolume(id, ignore); });
}
void SdlAudioBackend::SetLoop(int id, bool loop) {
    Locked([&](audio::Mixer& m) { m.SetLoop(id, loop); });
}
void SdlAudioBackend::Seek(int id, double time) {
    Locked([&](audio::Mixer& m) { m.Seek(id, time); });
}
void SdlAudioBackend::SetMasterVolume(float volume) {
    Locked([&](audio::Mixer& m) { m.SetMasterVolume(volume); });
}

int SdlAudioBackend::voiceCount() const {
    SDL_LockAudioDevice(_device);
    const int n = _mixer.voiceCount();
    SDL_UnlockAudioDevice(_device);
    return n;
}

}  // namespace engine
