#pragma once
// The scene's own effects and music player: overlapping effects get three voices each, single
// effects one, and one music track plays at a time.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace skorvel::coilrun {

class SoundSnake : public engine::Behaviour {
public:
    static engine::Ref<SoundSnake> Instance;

    int MAXFXLOOP = 3;
    std::vector<engine::Ref<engine::GameObject>> SoundFXMulty;
    std::vector<engine::Ref<engine::GameObject>> SoundFXLoop;
    // Copy k of effect i at i * MAXFXLOOP + k.
    std::vector<engine::Ref<engine::AudioSource>> SourceFXLoop;
    std::vector<engine::Ref<engine::GameObject>> SoundFXSingle;
    std::vector<engine::Ref<engine::AudioSource>> SourceSFX;
    std::vector<engine::Ref<engine::GameObject>> SoundBG;
    bool SoundMusic = true;
    bool SoundSfx = true;

    // At most three copies of an effect sound at once.
    void PlaySoundFXLoop(int index);
    void PlaySoundFX(int index);
    engine::Routine PlaySoundFXdelay(int index, float time);
    void PlaySoundFXDelayTime(int index, float time);
    void PlaySoundBG(int index);
    void SoundBGStop(int index);
    void SoundBGALLStop();

    void Awake() override;
    void Start() override;

private:
    engine::AudioSource* Track(int index) const;
};

}  // namespace skorvel::coilrun
