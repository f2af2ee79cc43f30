/*
 * Plays music and effects by index from lists of audio objects. Start prepares the sources for
 * PlaySoundFX and the copies for PlaySoundFXLoop, so those two are silent before it has run; music
 * and SoundMC look their source up at each call. The two static switches are checked when a sound
 * is asked for, so turning one off does not stop what is already playing.
 */
#include "shell/Sound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"

namespace skorvel {

engine::Ref<Sound> Sound::Instance;
bool Sound::SoundMusic = true;
bool Sound::SoundSfx = true;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    Sound::Instance = nullptr;
    Sound::SoundMusic = true;
    Sound::SoundSfx = true;
});

}  // namespace

// Null for an index out of range, an object that is gone or one without a source.
engine::AudioSource* Sound::SourceOf(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    engine::GameObject* go = list[static_cast<size_t>(index)].Get();
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}

void Sound::Awake() {
    Instance = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void Sound::Start() {
    for (const auto& templ : SoundFXMulty) {
        for (int copy = 0; copy < MAXFXLOOP; ++copy) {
            // A missing template still takes its five null slots, so template 1 stays at 5 to 9.
            engine::GameObject* clone = templ ? engine::Instantiate(*templ, &transform()) : nullptr;
            SoundFXLoop.push_back(clone);
            SourceFXLoop.push_back(clone ? clone->GetComponent<engine::AudioSource>() : nullptr);
        }
    }
    for (size_t i = 0; i < SoundFX.size(); ++i) SourceSFX.push_back(SourceOf(SoundFX, static_cast<int>(i)));
}

void Sound::PlaySoundBG(int index) {
    if (!SoundMusic) return;
    engine::AudioSource* track = SourceOf(SoundBG, index);
    // Checked before SoundStop, so a bad index leaves the current music playing.
    if (!track || track->isPlaying()) return;
    SoundStop();
    track->Play();
}

void Sound::SoundStop() {
    for (size_t i = 0; i < SoundBG.size(); ++i)
        if (engine::AudioSource* track = SourceOf(SoundBG, static_cast<int>(i))) track->Stop();
}

void Sound::PlaySoundFX(int index) {
    if (!SoundSfx) return;
    if (index < 0 || index >= static_cast<int>(SourceSFX.size())) return;
    engine::AudioSource* fx = SourceSFX[static_cast<size_t>(index)].Get();
    // A repeat during playback is dropped, whereas PlaySoundMC calls Play regardless.
    if (fx && !fx->isPlaying()) fx->Play();
}

void Sound::PlaySoundMC(int index) {
    if (!SoundSfx) return;
    if (engine::AudioSource* fx = SourceOf(SoundMC, index)) fx->Play();
}

void Sound::PlaySoundFXLoop(int index) {
    if (!SoundSfx || index < 0) return;
    // Index 1 searches slots 5 to 9 for an idle copy; with all five busy the sound is dropped.
    const size_t first = static_cast<size_t>(index) * MAXFXLOOP;
    for (size_t i = first; i < first + MAXFXLOOP && i < SourceFXLoop.size(); ++i) {
        engine::AudioSource* copy = SourceFXLoop[i].Get();
        if (copy && !copy->isPlaying()) {
            copy->Play();
            return;
        }
    }
}

engine::Routine Sound::PlaySoundFXLoopdelay(int index, float time) {
    // PlaySoundFXLoop checks the switch again after the wait.
    if (!SoundSfx) co_return;
    co_await engine::WaitForSeconds(time);
    PlaySoundFXLoop(index);
}

// Waits the time it is given: a fixed half second would ignore every caller.
void Sound::PlaySoundFXLoopDelay(int index, float time) { StartRoutine(PlaySoundFXLoopdelay(index, time)); }

}  // namespace skorvel
