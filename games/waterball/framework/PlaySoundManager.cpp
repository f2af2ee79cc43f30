/*
 * Turns clip names into playing sources through ResourceManager's cache and removes each effect
 * source once its clip's length has passed. Awake must run first: it publishes Instance and
 * creates the source that PlayMusic and SetMusic work on. A named effect goes through GetClip to
 * the other PlayAudio, which starts WaitDestroyAudio for the clean-up.
 */
#include "games/waterball/framework/PlaySoundManager.h"

#include "games/waterball/framework/PlayerPrefsTools.h"
#include "games/waterball/framework/ResourceManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/StaticState.h"

namespace skorvel::waterball {

engine::Ref<PlaySoundManager> PlaySoundManager::Instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { PlaySoundManager::Instance = nullptr; });
}

void PlaySoundManager::Awake() {
    Instance = this;
    audioObj = &gameObject();
    Sound = gameObject().AddComponent<engine::AudioSource>();
    // One stored switch sets both flags; with nothing stored, both start on.
    const bool on = PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true);
    isSound = on;
    SetMusic(on);
}

void PlaySoundManager::SetMusic(bool isOpen) {
    isMusic = isOpen;
    // Music is silenced by volume, not stopped, so it can be heard again without a restart.
    if (Sound) Sound->SetVolume(isOpen ? 1.0f : 0.0f);
}

void PlaySoundManager::SetSound(bool isOpen) { isSound = isOpen; }

void PlaySoundManager::PlayMusic(const std::string& audioName) {
    if (!Sound) return;
    Sound->SetClip(GetClip(audioName));
    Sound->SetLoop(true);
    Sound->SetVolume(1.0f);
    Sound->Play();
}

engine::AudioSource* PlaySoundManager::PlayAudio(const std::string& audioName, float volume) {
    return PlayAudio(GetClip(audioName), volume);
}

engine::AudioSource* PlaySoundManager::PlayAudio(std::shared_ptr<engine::AudioClip> audioClip, float volume) {
    if (!isSound || !audioObj || !audioClip) return nullptr;
    auto* source = audioObj->AddComponent<engine::AudioSource>();
    // Read before the move below empties audioClip.
    const float length = audioClip->length();
    source->SetClip(std::move(audioClip));
    source->SetVolume(volume);
    source->Play();
    StartRoutine(WaitDestroyAudio(length, source));
    return source;
}

engine::Routine PlaySoundManager::WaitDestroyAudio(float time, engine::Ref<engine::AudioSource> audioSource) {
    // The source is held by Ref across the wait and fetched again afterwards; DestroyAudio skips
    // it if none is left.
    co_await engine::WaitForSeconds(time);
    DestroyAudio(audioSource.Get());
}

void PlaySoundManager::DestroyAudio(engine::AudioSource* audioSource) {
    if (audioSource) engine::Object::Destroy(audioSource);
}

std::shared_ptr<engine::AudioClip> PlaySoundManager::GetClip(const std::string& audioName) {
    return ResourceManager::Load<engine::AudioClip>(kMusicPath + audioName);
}

}  // namespace skorvel::waterball
