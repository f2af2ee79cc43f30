/*
 * Plays effects and music through audio sources placed in the scene. Start collects the effect
 * sources once, so effect requests made before it find empty lists and do nothing. Overlapping
 * effects take the first idle copy in a flat list, single effects have one source, and music goes
 * through Track, which checks the index and the reference. The two switches are read when a sound
 * is requested, so turning one off does not stop what is already playing.
 */
#include "games/coilrun/SoundSnake.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/routine/Waits.h"

namespace skorvel::coilrun {

engine::Ref<SoundSnake> SoundSnake::Instance;

namespace {
constexpr float kDelayTime = 0.5f;
}

void SoundSnake::Awake() { Instance = this; }

void SoundSnake::Start() {
    MAXFXLOOP = 3;
    SoundFXLoop.clear();
    SourceFXLoop.clear();
    // A missing model still adds its empty slots, so later effects keep their place: effect 2
    // starts at slot 6 even if effect 1 is null.
    for (const auto& ref : SoundFXMulty) {
        engine::GameObject* model = ref.Get();
        for (int k = 0; k < MAXFXLOOP; ++k) {
            engine::GameObject* copy = model ? engine::Instantiate(*model, &transform()) : nullptr;
            SoundFXLoop.emplace_back(copy);
            SourceFXLoop.emplace_back(copy ? copy->GetComponent<engine::AudioSource>() : nullptr);
        }
    }
    SourceSFX.clear();
    for (const auto& ref : SoundFXSingle)
        SourceSFX.emplace_back(ref ? ref->GetComponent<engine::AudioSource>() : nullptr);
}

void SoundSnake::PlaySoundFXLoop(int index) {
    if (!SoundSfx || index < 0) return;
    // Effect 1 tries slots 3, 4 and 5. With those busy the request is dropped, and no playing copy
    // is cut off.
    for (int k = 0; k < MAXFXLOOP; ++k) {
        const size_t slot = static_cast<size_t>(index * MAXFXLOOP + k);
        if (slot >= SourceFXLoop.size()) return;
        engine::AudioSource* source = SourceFXLoop[slot].Get();
        if (source && !source->isPlaying()) {
            source->Play();
            return;
        }
    }
}

void SoundSnake::PlaySoundFX(int index) {
    if (!SoundSfx || index < 0 || static_cast<size_t>(index) >= SourceSFX.size()) return;
    if (engine::AudioSource* source = SourceSFX[static_cast<size_t>(index)].Get(); source && !source->isPlaying())
        source->Play();
}

engine::Routine SoundSnake::PlaySoundFXdelay(int index, float time) {
    if (!SoundSfx) co_return;
    co_await engine::WaitForSeconds(time);
    // The switch is read again in here, so turning effects off during the wait silences the sound.
    PlaySoundFX(index);
}

void SoundSnake::PlaySoundFXDelayTime(int index, float) { StartRoutine(PlaySoundFXdelay(index, kDelayTime)); }

engine::AudioSource* SoundSnake::Track(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= SoundBG.size()) return nullptr;
    const engine::GameObject* track = SoundBG[static_cast<size_t>(index)].Get();
    return track ? track->GetComponent<engine::AudioSource>() : nullptr;
}

void SoundSnake::PlaySoundBG(int index) {
    engine::AudioSource* track = Track(index);
    if (!SoundMusic || !track || track->isPlaying()) return;
    // Comes after the checks, so a refused request leaves the current music running.
    SoundBGALLStop();
    track->Play();
}

void SoundSnake::SoundBGStop(int index) {
    if (engine::AudioSource* track = Track(index)) track->Stop();
}

void SoundSnake::SoundBGALLStop() {
    for (size_t i = 0; i < SoundBG.size(); ++i) SoundBGStop(static_cast<int>(i));
}

}  // namespace skorvel::coilrun
