#pragma once
// The game's sound player: one looping music source and a short-lived source per effect, all on
// the manager's own object. Music and effects follow one switch, "Option_Sound_".
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace skorvel::waterball {

class PlaySoundManager : public engine::Behaviour {
public:
    static constexpr const char* kMusicPath = "Music/";
    static engine::Ref<PlaySoundManager> Instance;

    engine::Ref<engine::GameObject> audioObj;
    engine::Ref<engine::AudioSource> Sound;
    bool isSound = true;
    bool isMusic = true;

    void Awake() override;
    void SetMusic(bool isOpen);
    void SetSound(bool isOpen);
    void PlayMusic(const std::string& audioName);
    engine::AudioSource* PlayAudio(const std::string& audioName, float volume = 1.0f);
    // None while the sound switch is off.
    engine::AudioSource* PlayAudio(std::shared_ptr<engine::AudioClip> audioClip, float volume = 1.0f);
    engine::Routine WaitDestroyAudio(float time, engine::Ref<engine::AudioSource> audioSource);
    void DestroyAudio(engine::AudioSource* audioSource);
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& audioName);
};

}  // namespace skorvel::waterball
