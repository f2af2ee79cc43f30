#pragma once
// The app's audio player: background music and effects from audio objects placed under it, with
// pools of copies for effects that may overlap. It makes itself persistent.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace skorvel {

class Sound : public engine::Behaviour {
public:
    static constexpr int MAXFXLOOP = 5;

    // The player; a later one replaces the reference, so the scene holding it loads once per run.
    static engine::Ref<Sound> Instance;
    static bool SoundMusic;
    static bool SoundSfx;

    // Scene data: audio objects, each with one audio source.
    std::vector<engine::Ref<engine::GameObject>> SoundBG;
    std::vector<engine::Ref<engine::GameObject>> SoundFX;
    std::vector<engine::Ref<engine::GameObject>> SoundMC;
    std::vector<engine::Ref<engine::GameObject>> SoundFXMulty;

    // Built at start: MAXFXLOOP copies per template, template i at MAXFXLOOP*i .. MAXFXLOOP*i+4.
    std::vector<engine::Ref<engine::GameObject>> SoundFXLoop;
    std::vector<engine::Ref<engine::AudioSource>> SourceFXLoop;
    std::vector<engine::Ref<engine::AudioSource>> SourceSFX;

    void Awake() override;
    void Start() override;

    void PlaySoundBG(int index);
    void SoundStop();
    void PlaySoundFX(int index);
    void PlaySoundMC(int index);
    void PlaySoundFXLoop(int index);
    engine::Routine PlaySoundFXLoopdelay(int index, float time);
    void PlaySoundFXLoopDelay(int index, float time);

private:
    static engine::AudioSource* SourceOf(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
};

// An empty component kept from the audio kit.
class SoundManager : public engine::Behaviour {};

}  // namespace skorvel
