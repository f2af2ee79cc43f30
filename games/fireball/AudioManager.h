#pragma once
// FireBall's sounds: the hit sound, whose clip changes per level and whose pitch rises with every
// shot of a burst, and the fail, clear and map jingles. Effects stay silent while "Sound" is 0.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace skorvel::fireball {

// Clip, play and volume operations shared by both players; these ignore "Sound".
class SoundPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;

    void Awake() override;
    void SetClip(std::shared_ptr<engine::AudioClip> clip);
    void PlaySingleSound(std::shared_ptr<engine::AudioClip> sound);
    void PlaySingleSound(std::shared_ptr<engine::AudioClip> sound, float _volume);
    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    void SetVolume(float volume);
};

class AudioManager : public SoundPlayer {
public:
    static engine::Ref<AudioManager> instance;
    static constexpr float kFailVolume = 0.7f;
    static constexpr float kClearVolume = 1.0f;

    std::shared_ptr<engine::AudioClip> LevelFailSound, LevelClearSound, MapLevelClear;

    void Awake() override;
    void PlayFireSound(int _perfectCounter);
    void PlayLevelFailSound();
    void PlayLevelClearSound();
    void PlayMapLevelClearSound();
};

class AudioManager_Pitch : public SoundPlayer {
public:
    static engine::Ref<AudioManager_Pitch> instance;
    static constexpr float kPitchStep = 0.1f;
    static constexpr float kHitVolume = 0.08f;

    std::vector<std::shared_ptr<engine::AudioClip>> perfectClips;
    int counter = 0;

    void Awake() override;
    void PlayPerfectSound(int _perfectCounter);
    void SetClipCounter();
};

// The haptic triggers: each reads "Haptic" and, while it is 1, asks the device for that strength.
class CustomHaptic : public engine::Behaviour {
public:
    static engine::Ref<CustomHaptic> m_instance;
    static int HapticStatus;
    static constexpr const char* kObjectName = "CustomHaptic";

    static CustomHaptic& instance();
    void Awake() override;
    void Trigger_Light();
    void Trigger_Medium();
    void Trigger_Heavy();
};

}  // namespace skorvel::fireball
