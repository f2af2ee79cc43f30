/*
 * Plays the game's sound effects and triggers vibration, each subject to the player's stored
 * settings. SoundPlayer owns the audio source, and both managers build on it: AudioManager plays
 * the level sounds and hands hits to AudioManager_Pitch, which varies the pitch. The managers and
 * CustomHaptic are reached through static references set in Awake, so a manager has to be awake
 * before its sounds can be heard, whereas CustomHaptic creates itself on first use.
 */
#include "games/fireball/AudioManager.h"

#include <algorithm>

#include "games/fireball/Keys.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::fireball {

engine::Ref<AudioManager> AudioManager::instance;
engine::Ref<AudioManager_Pitch> AudioManager_Pitch::instance;
engine::Ref<CustomHaptic> CustomHaptic::m_instance;
int CustomHaptic::HapticStatus = 1;

namespace {

// The variable exists for its initialiser, which registers the callback at program start. The
// static references outlive the objects they refer to, so they have to be cleared when the static
// state is reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    AudioManager::instance = nullptr;
    AudioManager_Pitch::instance = nullptr;
    CustomHaptic::m_instance = nullptr;
    CustomHaptic::HapticStatus = 1;
});

// A missing setting counts as on. The value is read on each trigger, so a change applies from the
// next hit.
bool HapticsOn() { return engine::PlayerPrefs::GetInt(keys::Haptic, 1) == 1; }

}  // namespace

// --- both players ----------------------------------------------------------------------------

void SoundPlayer::Awake() {
    // A source assigned beforehand wins, then one found on the object; a new one is added as the
    // last resort.
    if (!source) source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject().AddComponent<engine::AudioSource>();
}

void SoundPlayer::SetClip(std::shared_ptr<engine::AudioClip> clip) {
    if (source) source->SetClip(std::move(clip));
}

void SoundPlayer::PlaySingleSound(std::shared_ptr<engine::AudioClip> sound) { PlaySingleSound(std::move(sound), 1.0f); }

void SoundPlayer::PlaySingleSound(std::shared_ptr<engine::AudioClip> sound, float _volume) {
    // A clip that was never assigned is skipped silently.
    if (source && sound) source->PlayOneShot(std::move(sound), _volume);
}

void SoundPlayer::PlayMusic() {
    if (source) source->Play();
}
void SoundPlayer::StopMusic() {
    if (source) source->Stop();
}
void SoundPlayer::PauseMusic() {
    if (source) source->Pause();
}
void SoundPlayer::SetVolume(float volume) {
    // Out of range values are limited, so 1.5 plays as 1 and -0.2 as 0.
    if (source) source->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

// --- effects ---------------------------------------------------------------------------------

void AudioManager::Awake() {
    // The base call comes first so that the source exists before other code can reach this object
    // through instance.
    SoundPlayer::Awake();
    // The first manager to wake keeps the role; later ones stay alive but do not replace it.
    if (!instance) instance = this;
}

void AudioManager::PlayFireSound(int _perfectCounter) {
    // Without a pitch manager the hit is silent.
    if (keys::SoundOn() && AudioManager_Pitch::instance) AudioManager_Pitch::instance->PlayPerfectSound(_perfectCounter);
}

void AudioManager::PlayLevelFailSound() {
    if (keys::SoundOn()) PlaySingleSound(LevelFailSound, kFailVolume);
}

void AudioManager::PlayLevelClearSound() {
    if (keys::SoundOn()) PlaySingleSound(LevelClearSound, kClearVolume);
}

void AudioManager::PlayMapLevelClearSound() {
    if (keys::SoundOn()) PlaySingleSound(MapLevelClear, kClearVolume);
}

void AudioManager_Pitch::Awake() {
    SoundPlayer::Awake();
    if (!instance) instance = this;
    // Picks the clip once, at wake up, so perfectClips must be filled by then or this must be
    // called again.
    SetClipCounter();
}

void AudioManager_Pitch::SetClipCounter() {
    const int n = static_cast<int>(perfectClips.size());
    // Levels cycle through the clips from 1: with 4 clips, level 1 gives 0 and level 6 gives 1.
    // Adding n before the second remainder keeps the index valid for level 0, where -1 % 4 is -1
    // and the result is 3.
    counter = n > 0 ? ((keys::StoredLevel() - 1) % n + n) % n : 0;
}

void AudioManager_Pitch::PlayPerfectSound(int _perfectCounter) {
    if (!keys::SoundOn() || !source || perfectClips.empty()) return;
    // A counter of 1 plays at normal pitch and each further one adds a step, so 3 gives 1 plus two
    // steps. The pitch belongs to the source, so it is set before the clip starts.
    source->SetPitch(1.0f + kPitchStep * static_cast<float>(_perfectCounter - 1));
    PlaySingleSound(perfectClips[static_cast<size_t>(counter)], kHitVolume);
}

// --- haptics ---------------------------------------------------------------------------------

CustomHaptic& CustomHaptic::instance() {
    if (!m_instance) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        // Assigns the same component that Awake registers, so the two agree.
        m_instance = object->AddComponent<CustomHaptic>();
    }
    return *m_instance;
}

void CustomHaptic::Awake() {
    // A second copy removes its whole game object and returns before it touches the shared state.
    // Comparing with this lets the registered component pass.
    if (m_instance && m_instance.Get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    m_instance = this;
    // When nothing is stored, the current value is kept.
    HapticStatus = engine::PlayerPrefs::GetInt(keys::HapticStatus, HapticStatus);
}

// Players feel the hits while "Haptic" is on; the device decides how strong each kind is.
void CustomHaptic::Trigger_Light() {
    if (HapticsOn()) engine::Services::haptics().Haptic(engine::HapticKind::Light);
}
void CustomHaptic::Trigger_Medium() {
    if (HapticsOn()) engine::Services::haptics().Haptic(engine::HapticKind::Medium);
}
void CustomHaptic::Trigger_Heavy() {
    if (HapticsOn()) engine::Services::haptics().Haptic(engine::HapticKind::Heavy);
}

}  // namespace skorvel::fireball
