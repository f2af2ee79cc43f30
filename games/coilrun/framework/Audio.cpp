/*
 * Picks a clip, works out its volume and source, and plays it, either overlapping other sounds or
 * loaded into the source. Requests by asset, name or property narrow down to a Sound, whose next
 * command feeds one central PlaySound overload, and that splits into SetAndPlaySound and the
 * one-shot overloads. Controllers rewrite their source's mute, volume and pitch in LateUpdate, so
 * lasting changes go through the controller. The components at the end reach the manager through
 * its static instance, which is claimed in its Awake.
 */
#include "games/coilrun/framework/Audio.h"

#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/ComponentBuilder.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"

namespace skorvel::OruAudio {

engine::Ref<AudioManager> AudioManager::instance;

// --- commands and sequences ------------------------------------------------------------------------

void PlaySoundCommand::Clear() {
    audioClip = nullptr;
    volume = 1.0f;
    setAndPlay = false;
    audioSourceName.clear();
    loop = false;
    pitch = 1.0f;
    fallbackSoundAsset = nullptr;
}

// The entry's pitch is not carried: commands made from sequences play at pitch 1.
void PlaySoundCommand::UpdatePlaySoundCommand(PlaySoundCommand& target) const {
    // The fallback picks and fills target by itself, so none of this entry's volume, layer or
    // source name applies. When GetSound() gives null, target stays as the caller left it.
    if (!audioClip && fallbackSoundAsset) {
        if (Sound* fallback = fallbackSoundAsset->GetSound()) fallback->UpdatePlaySoundCommand(target);
        return;
    }
    target.fallbackSoundAsset = nullptr;
    target.audioClip = audioClip;
    target.volume = volume;
    target.audioSourceName = audioSourceName;
    target.setAndPlay = setAndPlay;
    target.loop = loop;
    target.soundlayer = soundlayer;
}

// Picks an entry, then lays the sequence's own values over it: source name and layer fill in only
// what is still empty, while volumes multiply, so 0.5 under a masterVolume of 0.8 gives 0.4. An
// empty sequence yields a cleared command without a clip.
void SoundSequence::UpdatePlaySoundCommand(PlaySoundCommand& command) {
    command.Clear();
    if (sounds.empty()) return;
    const int index = GetNextAudioClipIndex();
    currentIndex = index;
    sounds[static_cast<size_t>(index)].sound.UpdatePlaySoundCommand(command);
    if (!audioSourceName.empty() && command.audioSourceName.empty()) command.audioSourceName = audioSourceName;
    if (soundLayer && !command.soundlayer) command.soundlayer = soundLayer;
    command.volume *= masterVolume;
}

int SoundSequence::GetNextAudioClipIndex() {
    const int count = static_cast<int>(sounds.size());
    switch (sequenceType) {
        case ESoundSequenceType::Random: return engine::Random::Range(0, count);
        case ESoundSequenceType::Shuffle:
            // A new order is drawn when there is none, when the number of entries has changed,
            // which could leave indices out of range, or when each index has been used once.
            if (shuffledIndices.empty() || static_cast<int>(shuffledIndices.size()) != count ||
                currentShuffleIndex >= static_cast<int>(shuffledIndices.size()))
                Shuffle(count - 1);
            return shuffledIndices[static_cast<size_t>(currentShuffleIndex++)];
        case ESoundSequenceType::Sequential: break;
    }
    // Wraps at the end: with three entries, 2 is followed by (2 + 1) % 3 = 0. The count must not
    // be 0, which the caller has checked.
    return (currentIndex + 1) % count;
}

// A new cycle may begin with the entry that ended the last one.
void SoundSequence::Shuffle(int) {
    shuffledIndices.clear();
    currentShuffleIndex = 0;
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(sounds.size()); ++i) pool.push_back(i);
    // Drawing without replacement puts each index in the order once: from {0, 1, 2} the picks 1,
    // 1, 0 give 1, 2, 0. Range has to leave out its upper bound, as pick is used directly as an
    // index.
    while (!pool.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        shuffledIndices.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
}

std::string SoundProperty::ToString() const {
    if (type == EPropertyType::ByName) return "[SoundProperty] Type : ByName Sound Name : " + soundName;
    return "[SoundProperty] Type : Asset Sound Asset : " + (soundAsset ? soundAsset->name() : std::string("null"));
}

// --- controllers -----------------------------------------------------------------------------------

engine::AudioSource* AudioSourceController::AudioSource() const { return audioSource.Get(); }

void AudioSourceController::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    // The manager must be awake first. Registration is not tried again, and a controller left out
    // can be reached through the default list but not by name.
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->Register(this);
        registered = true;
    } else {
        engine::Debug::LogWarning("AudioSourceController " + gameObject().name() + ": the scene has no audio manager yet");
    }
}

void AudioSourceController::LateUpdate() {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    const AudioManager* manager = AudioManager::Instance();
    source->SetMute(manager && manager->Mute());
    // Three independent factors: 0.5 animated, 0.8 base and 0.5 scale give 0.2.
    source->SetVolume(animatedVolumePercent * notAnimatable.baseVolume * volumeScale);
    source->SetPitch(animatedPitchPercent * notAnimatable.basePitch * pitchScale);
}

void AudioSourceController::OnDestroy() {
    if (AudioManager* manager = AudioManager::Instance(); manager && registered) manager->Unregister(this);
}

// --- manager ---------------------------------------------------------------------------------------

void AudioManager::Awake() {
    if (!oru::ClaimInstance(instance, this)) return;
    for (const auto& asset : soundAssetsCallableByName) {
        if (!asset) continue;
        // emplace keeps the first sound of a name, so list order decides between duplicates. A
        // null from GetSound() is stored too, and playing that name then does nothing.
        if (!soundByName.emplace(asset->name(), asset->GetSound()).second)
            engine::Debug::LogWarning("AudioManager: two sounds are named " + asset->name());
    }
    mute = LastLaunchMute();
    // Writing the value back makes sure the key exists after a first launch, when the read fell
    // back to 0.
    SetLastLaunchMute(mute);
}

void AudioManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

void AudioManager::SetMute(bool value) {
    mute = value;
    SetLastLaunchMute(value);
}

bool AudioManager::LastLaunchMute() { return engine::PlayerPrefs::GetInt(lastLaunchMuteSaveKey, 0) != 0; }
void AudioManager::SetLastLaunchMute(bool value) { engine::PlayerPrefs::SetInt(lastLaunchMuteSaveKey, value ? 1 : 0); }

AudioSourceController* AudioManager::MainActiveAudioSourceController() const {
    for (const auto& ref : defaultSoundAudioSources)
        if (AudioSourceController* c = ref.Get(); c && c->Valid()) return c;
    engine::Debug::LogWarning("No Audio Source Controller Available!");
    return nullptr;
}

void AudioManager::Register(AudioSourceController* controller) {
    const std::string& name = controller->gameObject().name();
    // Keyed by the object's name at this moment. The name must not change while registered,
    // because Unregister() looks the entry up by the current one.
    if (!audioSourceByNames.emplace(name, controller).second)
        engine::Debug::LogWarning("AudioManager: two audio source controllers are named " + name);
}

void AudioManager::Unregister(AudioSourceController* controller) {
    auto it = audioSourceByNames.find(controller->gameObject().name());
    // The pointer check protects a namesake: a duplicate that lost the emplace in Register() still
    // counts itself as registered and must not erase the winner's entry.
    if (it != audioSourceByNames.end() && it->second.Get() == controller) audioSourceByNames.erase(it);
}

void AudioManager::PlaySound(const std::shared_ptr<SoundAsset>& asset, float volume) {
    if (!asset) {
        engine::Debug::LogWarning("SoundAsset null");
        return;
    }
    PlaySound(asset->GetSound(), volume);
}

void AudioManager::PlaySound(const std::string& soundName, float volume) {
    auto it = soundByName.find(soundName);
    if (it == soundByName.end()) {
        engine::Debug::LogWarning("Sound not found : " + soundName);
        return;
    }
    PlaySound(it->second, volume);
}

void AudioManager::PlaySound(const SoundProperty& property, float volume) {
    if (property.type == SoundProperty::EPropertyType::ByName)
        PlaySound(property.soundName, volume);
    else
        PlaySound(property.soundAsset, volume);
}

void AudioManager::PlaySound(Sound* sound, float volume) {
    if (!sound) return;
    // Taking the next command advances the sequence even when muted, since mute is tested only
    // further down, on the one-shot path.
    PlaySound(sound->NextPlaySoundCommand(), volume);
}

void AudioManager::PlaySound(const PlaySoundCommand& command, float volume) {
    const float v = command.Volume() * volume;
    AudioSourceController* controller = nullptr;
    // An unknown name, or a reference that has gone null, leaves controller null, and the play
    // methods then take the default one.
    if (!command.audioSourceName.empty()) {
        auto it = audioSourceByNames.find(command.audioSourceName);
        if (it != audioSourceByNames.end())
            controller = it->second.Get();
        else
            engine::Debug::LogWarning("Audio source controller : " + command.audioSourceName + " not found.");
    }
    if (command.setAndPlay)
        SetAndPlaySound(controller, command.audioClip, v, command.loop, command.pitch);
    else
        PlaySound(command.audioClip, controller, v);
}

// Not muted here: the controller keeps its source muted instead, so it is heard once unmuted.
void AudioManager::SetAndPlaySound(AudioSourceController* controller, const std::shared_ptr<engine::AudioClip>& clip,
                                   float volumeScale, bool loop, float pitch) {
    if (!controller) controller = MainActiveAudioSourceController();
    if (!controller) return;
    engine::AudioSource* source = controller->AudioSource();
    if (!source) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    // The scales go to the controller because its LateUpdate would overwrite values set on the
    // source. They stay in force until the next call here or to the setters.
    controller->SetVolumeScale(volumeScale);
    controller->SetPitchScale(pitch);
    if (source->isActiveAndEnabled())
        source->Play();
    else
        source->SetPlayOnAwake(true);
}

void AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, AudioSourceController* controller,
                             float volumeScale) {
    if (mute) return;
    if (!controller) controller = MainActiveAudioSourceController();
    if (!controller) return;
    PlaySound(clip, controller->AudioSource(), volumeScale);
}

void AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source,
                             float volumeScale) {
    if (mute) return;
    if (!source) {
        PlaySound(clip, volumeScale);
        return;
    }
    // A chosen source that is inactive drops the sound; only a null source falls back to the
    // default controller.
    if (source->isActiveAndEnabled() && clip) source->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale) {
    if (mute) return;
    // Plays on the source directly instead of calling the overload above, which comes back here
    // for a null source and would loop.
    if (AudioSourceController* controller = MainActiveAudioSourceController())
        if (engine::AudioSource* source = controller->AudioSource(); source && clip) source->PlayOneShot(clip, volumeScale);
}

// --- components ------------------------------------------------------------------------------------

void PlaySoundOnClick::Awake() {
    button = GetComponent<engine::Button>();
    oruButton = GetComponent<OruButton::Button>();
    // Both kinds of button may sit on the object, and each gets its own subscription. The lambda
    // holds a Ref, so a click after this component is gone finds null and does nothing.
    if (engine::Button* b = button.Get())
        buttonToken = b->onClick.AddListener([self = engine::Ref<PlaySoundOnClick>(this)] {
            if (PlaySoundOnClick* p = self.Get()) p->OnClick();
        });
    if (OruButton::Button* b = oruButton.Get()) b->onClick.Add(this, &PlaySoundOnClick::OnClick);
}

void PlaySoundOnClick::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(buttonToken);
    if (OruButton::Button* b = oruButton.Get()) b->onClick.Remove(this, &PlaySoundOnClick::OnClick);
}

void PlaySoundOnClick::OnClick() {
    if (!sound.Valid()) {
        engine::Debug::LogWarning("Sound not valid : " + sound.ToString() + " Played by " + OruEditor::Describe(*this));
        return;
    }
    if (AudioManager* manager = AudioManager::Instance())
        manager->PlaySound(sound, 1.0f);
    else
        engine::Debug::LogWarning("PlaySoundOnClick: the scene has no audio manager");
}

void AnimationEvent_PlaySound::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimationEvent_PlaySound::OnEnable() {
    soundPlayed = false;
    playSound = false;
}

void AnimationEvent_PlaySound::Update() {
    if (!playSound) {
        soundPlayed = false;
        return;
    }
    // Plays once for each stretch during which playSound stays true: true for three frames, false,
    // then true again makes two sounds. While the filter refuses, soundPlayed stays false and each
    // Update tries again.
    if (!soundPlayed && CanPlay()) {
        soundPlayed = true;
        if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound, 1.0f);
    }
}

bool AnimationEvent_PlaySound::CanPlay() const {
    if (playFilter == EPlayFilter::None) return true;
    const engine::Animator* a = animator.Get();
    if (!a) return false;
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // The sign gives the direction: speed 1 with multiplier -1 is -1, which DontPlayInReverse
    // refuses and PlayOnlyInReverse accepts. A product of 0 passes both.
    const float direction = info.speed * info.speedMultiplier;
    return playFilter == EPlayFilter::DontPlayInReverse ? direction >= 0.0f : direction <= 0.0f;
}

void AnimationEvent_PlaySound::PlaySound() {
    if (!CanPlay()) return;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound, 1.0f);
}

void AnimationEvent_PlaySound::PlaySoundByName(const std::string& soundName) {
    if (!CanPlay()) return;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(soundName, 1.0f);
}

void AnimationEvent_PlaySound::PlaySoundByAsset(const std::shared_ptr<SoundAsset>& soundAssetObject) {
    if (!soundAssetObject || !CanPlay()) return;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(soundAssetObject, 1.0f);
}

Editor_PreviewSoundController* Editor_PreviewSoundController::Create(engine::AudioSource* source) {
    if (!source) return nullptr;
    // The watcher goes on the source's own object, and LateUpdate() destroys that whole object, so
    // the source should sit on one made for the preview and be playing before the next
    // LateUpdate().
    auto* preview = source->gameObject().AddComponent<Editor_PreviewSoundController>();
    preview->watchedAudioSource = source;
    return preview;
}

void Editor_PreviewSoundController::LateUpdate() {
    const engine::AudioSource* source = watchedAudioSource.Get();
    if (source && !source->isPlaying()) engine::Object::Destroy(&gameObject());
}

}  // namespace skorvel::OruAudio
