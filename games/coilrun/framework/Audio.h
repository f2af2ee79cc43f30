/*
 * Carries a sound request from a component's SoundProperty through the AudioManager to a Sound,
 * which fills a PlaySoundCommand for a controller's source. Sequences keep their position between
 * requests, and the command a Sound returns is its own stored one, rewritten by the next request.
 * The manager holds raw Sound pointers while its shared asset list keeps the assets alive.
 * Controllers enter themselves in its name table, so it has to wake before they do.
 */
#pragma once
// The framework's sound layer: sounds described by data (single clips with fallbacks, sequences
// played in order, shuffled or at random) played through named audio-source controllers or the
// default ones, with volume layers and a global mute kept in the preference store.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
}  // namespace engine

namespace skorvel::OruButton {
class Button;
}

namespace skorvel::OruAudio {

enum class ESoundSequenceType { Sequential = 0, Shuffle = 1, Random = 2 };

// A volume that multiplies along its parent chain.
struct SoundLayer {
    std::shared_ptr<SoundLayer> parent;
    float volume = 1.0f;
    // The product runs up to the layer without a parent: 0.5 below 0.8 gives 0.4. Parents must not
    // form a ring, as the recursion ends only at a null parent.
    float Volume() const { return parent ? volume * parent->Volume() : volume; }
};

class SoundAsset;

// Everything needed to play one clip once.
struct PlaySoundCommand {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;
    // Load into the source and play (music, loops); otherwise an overlapping one-shot.
    bool setAndPlay = false;
    // The object name of a registered controller; empty means the manager's default.
    std::string audioSourceName;
    // Loop and pitch count only with setAndPlay; the one-shot path reads neither.
    bool loop = false;
    float pitch = 1.0f;
    std::shared_ptr<SoundLayer> soundlayer;
    std::shared_ptr<SoundAsset> fallbackSoundAsset;

    float Volume() const { return soundlayer ? soundlayer->Volume() * volume : volume; }
    // Every field back to its default but the layer.
    void Clear();
    // Fills target from this entry, or from the fallback's own choice when this has no clip.
    void UpdatePlaySoundCommand(PlaySoundCommand& target) const;
};

class Sound {
public:
    virtual ~Sound() = default;
    PlaySoundCommand playSoundCommand;
    virtual void UpdatePlaySoundCommand(PlaySoundCommand& command) = 0;
    // Does not advance the sound; before the first NextPlaySoundCommand() it is a default command
    // without a clip.
    PlaySoundCommand& LastPlaySoundCommand() { return playSoundCommand; }
    PlaySoundCommand& NextPlaySoundCommand() {
        UpdatePlaySoundCommand(playSoundCommand);
        return playSoundCommand;
    }
};

// Position and shuffle order live in the sequence itself, so components that share one asset also
// share its progress: two buttons take turns through the same list.
class SoundSequence : public Sound {
public:
    // Inside this class the name means this entry, not the SoundProperty that components use.
    struct SoundProperty {
        PlaySoundCommand sound;
    };

    ESoundSequenceType sequenceType = ESoundSequenceType::Sequential;
    // Starts with one entry that has no clip, so a sequence is silent until that entry is filled
    // or replaced.
    std::vector<SoundProperty> sounds{SoundProperty{}};
    std::string audioSourceName;
    float masterVolume = 1.0f;
    std::shared_ptr<SoundLayer> soundLayer;
    int currentIndex = 0;
    std::vector<int> shuffledIndices;
    // The -1 is not used as an index: an empty shuffledIndices triggers Shuffle() first, which
    // sets this to 0.
    int currentShuffleIndex = -1;

    void UpdatePlaySoundCommand(PlaySoundCommand& command) override;
    int GetNextAudioClipIndex();
    void Shuffle(int lastIndex);
};

class SoundAsset {
public:
    explicit SoundAsset(std::string name) : _name(std::move(name)) {}
    virtual ~SoundAsset() = default;
    const std::string& name() const { return _name; }
    virtual Sound* GetSound() = 0;

private:
    std::string _name;
};

class SoundSequenceAsset : public SoundAsset {
public:
    using SoundAsset::SoundAsset;
    SoundSequence soundSequence;
    // Points into the asset, so the pointer is good only while the asset lives.
    Sound* GetSound() override { return &soundSequence; }
};

// How a component names a sound: an asset, or a name the manager knows.
struct SoundProperty {
    enum class EPropertyType { Asset = 0, ByName = 1 };
    EPropertyType type = EPropertyType::Asset;
    std::shared_ptr<SoundAsset> soundAsset;
    std::string soundName;

    // A name counts as valid even when empty or unknown; the manager warns about a name it cannot
    // find at play time.
    bool Valid() const { return type == EPropertyType::ByName || soundAsset != nullptr; }
    std::string ToString() const;
};

class AudioSourceController : public engine::Behaviour {
public:
    struct NotAnimatable {
        float baseVolume = 1.0f;
        float basePitch = 1.0f;
    };
    NotAnimatable notAnimatable;
    float animatedVolumePercent = 1.0f;
    float animatedPitchPercent = 1.0f;
    float volumeScale = 1.0f;
    float pitchScale = 1.0f;
    engine::Ref<engine::AudioSource> audioSource;

    engine::AudioSource* AudioSource() const;
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float value) { volumeScale = value; }
    float PitchScale() const { return pitchScale; }
    void SetPitchScale(float value) { pitchScale = value; }
    bool Valid() const { return isActiveAndEnabled(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Stays false when Awake() found no manager, and OnDestroy() then leaves the name table alone.
    bool registered = false;
};

class AudioManager : public engine::Behaviour {
public:
    // Changing this key would lose the mute choice players already have stored.
    static constexpr const char* lastLaunchMuteSaveKey = "Mute";

    // Searched in order, and the first active and enabled controller wins, so position is
    // priority.
    std::vector<engine::Ref<AudioSourceController>> defaultSoundAudioSources;
    std::vector<std::shared_ptr<SoundAsset>> soundAssetsCallableByName;
    // Filled once in Awake() from soundAssetsCallableByName; assets added to that list later
    // cannot be played by name. Not owned: an asset must stay alive while its Sound is here.
    std::map<std::string, Sound*> soundByName;
    std::map<std::string, engine::Ref<AudioSourceController>> audioSourceByNames;
    bool mute = false;

    static AudioManager* Instance() { return instance.Get(); }
    bool Mute() const { return mute; }
    void SetMute(bool value);
    static bool LastLaunchMute();
    static void SetLastLaunchMute(bool value);
    AudioSourceController* MainActiveAudioSourceController() const;
    void Register(AudioSourceController* controller);
    void Unregister(AudioSourceController* controller);

    void PlaySound(const std::shared_ptr<SoundAsset>& asset, float volume);
    void PlaySound(const std::string& soundName, float volume);
    void PlaySound(const SoundProperty& property, float volume);
    void PlaySound(Sound* sound, float volume);
    void PlaySound(const PlaySoundCommand& command, float volume);
    void SetAndPlaySound(AudioSourceController* controller, const std::shared_ptr<engine::AudioClip>& clip,
                         float volumeScale, bool loop, float pitch);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, AudioSourceController* controller, float volumeScale);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* audioSource, float volumeScale);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* audioSource) {
        PlaySound(clip, audioSource, 1.0f);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<AudioManager> instance;
};

class PlaySoundOnClick : public engine::Behaviour {
public:
    SoundProperty sound;
    engine::Ref<engine::Button> button;
    engine::Ref<OruButton::Button> oruButton;

    void OnClick();
    void Awake() override;
    void OnDestroy() override;

private:
    int buttonToken = 0;
};

class AnimationEvent_PlaySound : public engine::Behaviour {
public:
    enum class EPlayFilter { None = 0, DontPlayInReverse = 1, PlayOnlyInReverse = 2 };

    // Set true and held, it plays once; an Update must see it false before it can play again.
    bool playSound = false;
    SoundProperty sound;
    EPlayFilter playFilter = EPlayFilter::None;
    engine::Ref<engine::Animator> animator;
    bool soundPlayed = false;

    bool CanPlay() const;
    void PlaySound();
    void PlaySoundByName(const std::string& soundName);
    void PlaySoundByAsset(const std::shared_ptr<SoundAsset>& soundAssetObject);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

// Removes a preview object once its sound has played; for editing only.
class Editor_PreviewSoundController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> watchedAudioSource;
    static Editor_PreviewSoundController* Create(engine::AudioSource* watchedAudioSource);
    void LateUpdate() override;
};

}  // namespace skorvel::OruAudio
