#pragma once
// Building2048's own audio service: one-shot effects by resource path, keyed sources that are
// started and stopped by name, the background-music tracks by registration index (0-7 the ages,
// 8 the balloon tune), and the two switches: effects mute through the app-wide listener volume,
// music mute on the music sources, which ignore the listener volume.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace skorvel::building2048 {

struct BgmFadeInfo {
    int _bgmIndex = 0;
    float _duration = 0.0f;
};

class BuildingAudioManager : public engine::Behaviour {
public:
    static constexpr const char* kSfxMuteKey = "IsSfxMute";
    static constexpr const char* kBgmMuteKey = "IsBgmMute";
    static constexpr const char* kButton = "Sounds/SFX/button";
    static constexpr const char* kPopup = "Sounds/SFX/popup";

    static engine::Ref<BuildingAudioManager> _audioManager;
    static std::vector<engine::Ref<engine::AudioSource>> _bgmAudioSourceList;
    static std::map<std::string, engine::Ref<engine::AudioSource>> _audioSourceDictionary;
    float _bgmVolume = 1.0f;

    static BuildingAudioManager* GetSharedInstance();
    // The effect every button and popup plays: the shared source at volume 1.
    static void Play(const std::string& path) { GetSharedInstance()->PlaySimpleSound(path, 1.0f, false); }

    void PlaySimpleSound(const std::string& path, float volume, bool ignoreListenerVolume);
    void PlaySimpleSound(std::shared_ptr<engine::AudioClip> clip, float volume, bool ignoreListenerVolume);
    engine::AudioSource* AddBgmAudioClip(const std::string& path, bool loop);
    std::shared_ptr<engine::AudioClip> Add2DAudioClip(const std::string& path, const std::string& key, float volume,
                                                      bool loop);
    void PlayBGM(int index, float pitch);
    void StopBGM();
    void SetBgmVolume(float volume);
    void SetMute(bool muted);
    static bool IsBgmMute();
    static bool IsSfxMute();
    void SetSfxMute(bool muted);
    std::shared_ptr<engine::AudioClip> PlayAudioSource(const std::string& key);
    void StopAudioSource(const std::string& key);

    // Kept for screens that never call them.
    engine::AudioSource* PlayBgmWithFadeIn(int index, float duration);
    void PauseBGM();
    void ResumeBGM();
    int GetPlayingBgmIndex() const;
    void RemoveBgmAudioClip();
    std::shared_ptr<engine::AudioClip> ChangeBGM(const std::string& path, const std::string& key, bool loop);
    bool GetIsAudioSourcePlaying(const std::string& key);
    void SetVolume(const std::string& key, float volume);
    void SetPitch(const std::string& key, float pitch);
    void SetLoop(const std::string& key, bool loop);
    void PauseAudioSource(const std::string& key);
    void Add3DAudioClip(const std::string& path, const std::string& key, engine::Vector3 position, float volume, bool loop);
    engine::AudioSource* Add3DAudioClip(const std::string& path, const std::string& key, engine::GameObject* parent,
                                        float volume, float fadeOutDistance, bool loop);
    void Remove3DAudioClip(const std::string& key);
    void PlaySimple3DSound(const std::string& path, engine::Vector3 position);
    void SetSfxVolume(float volume);
    void SetListenerVolume(float volume);
    void SetPauseListener(bool paused);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FadeIn(BgmFadeInfo info);
    // The keyed source, when it has a clip; otherwise the log line and null.
    engine::AudioSource* Keyed(const std::string& key);
};

}  // namespace skorvel::building2048
