/*
 * Plays the game's sounds by number and keeps the sound switch in the preferences. PlaySound sends
 * the splat to the current splat player, sounds with a changed pitch to a pool of sources and the
 * others to the default source. PlayPiano plays one note of a song per call, with a step counter
 * shared by all songs. The splat player keeps its current instance and turn in statics, so these
 * outlive any one component. The particle component watches a burst and asks the sound manager for
 * a clink as particles die.
 */
#include "games/zib/CustomSoundManager.h"

#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::zib {

namespace {

// From pitch 1.0 in steps of 0.15, the seventh call reaches 2.05, which passes the top: the source
// goes back to 1.0 and the other one takes over.
constexpr float kSplatTopPitch = 2.0f;
constexpr float kSplatStartPitch = 1.0f;

// Indexed by the entry's number, so the order must match CustomSoundEntry. With fewer names than
// kSoundCount this would still compile and leave null pointers at the end.
constexpr std::array<const char*, kSoundCount> kSoundNames = {
    "ZIB",     "BUTTON",         "BONUS",  "COLORCHANGE",      "INTRO_2",      "FAIL",     "RUBY_CRUSH", "RUBY_COLLECT",
    "GIFT_OPEN", "GEMS",         "BUTTON_LOCKED", "BUTTON_FEATURE", "INTRO",   "BONUS_PROGRESS", "SHARE",
    "BUTTON_FEATURE_2", "TILES_GROW_1", "BUTTON_2", "LETTER_COLLECT", "CLOCK", "STAGE_COMPLETE", "SOUND_SPLAT",
};

}  // namespace

engine::Ref<ZIBAudio_PaintSplat> ZIBAudio_PaintSplat::_current;
float ZIBAudio_PaintSplat::pith = 0.15f;
int ZIBAudio_PaintSplat::indexfire = 0;

namespace {
// The variable exists only so that its initialiser registers the reset at start-up. The values
// repeat the definitions above, and both places must change together.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    ZIBAudio_PaintSplat::_current = nullptr;
    ZIBAudio_PaintSplat::pith = 0.15f;
    ZIBAudio_PaintSplat::indexfire = 0;
});
}  // namespace

const char* SoundName(CustomSoundEntry id) { return kSoundNames[static_cast<size_t>(id)]; }

// Notes count from 1: note 1 plays pianoSounds[0] and note 8 plays pianoSounds[7]. Each song needs
// at least one note, since PlayPiano reads one without checking for an empty list.
CustomSoundManager::CustomSoundManager() {
    songs[static_cast<size_t>(CustomSongEntry::DEFAULT)] = {1, 2, 3, 4, 5, 6, 7, 8};
    songs[static_cast<size_t>(CustomSongEntry::TWINKLE)] = {1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1, 5, 5, 4, 4, 3, 3};
    songs[static_cast<size_t>(CustomSongEntry::JINGLE_BELLS)] = {3, 3, 3, 3, 3, 3, 3, 5, 1, 2, 3, 4,
                                                                4, 4, 4, 4, 3, 3, 3, 2, 2, 3, 2, 5};
    songs[static_cast<size_t>(CustomSongEntry::HAPPY_BIRTHDAY)] = {1, 1, 2, 1, 4, 3, 1, 1, 2, 1, 5, 4, 1,
                                                                  1, 8, 6, 4, 3, 2, 6, 6, 6, 4, 5, 4};
    songs[static_cast<size_t>(CustomSongEntry::UNKNOWN)] = {1, 4, 6, 4, 6, 5, 4, 2, 1, 1, 4, 6, 4, 6, 5, 8};
}

void CustomSoundManager::PlaySound(CustomSoundEntry id, float pitch) {
    if (!soundEnabled) return;
    if (id == CustomSoundEntry::SOUND_SPLAT) {
        // The splat player manages its own pitch, so the pitch argument has no effect here.
        if (ZIBAudio_PaintSplat* splat = ZIBAudio_PaintSplat::_current.Get()) splat->PlayFire();
        return;
    }
    const auto index = static_cast<size_t>(id);
    if (index >= sounds.size()) return;
    // Pitch is set on the source, not on the clip. The default source is therefore kept out of
    // this branch, or later plain sounds would inherit the change.
    if (pitch != 1.0f) {
        engine::AudioSource* source = nullptr;
        for (const auto& candidate : pitchSources)
            if (engine::AudioSource* s = candidate.Get(); s && !s->isPlaying()) {
                source = s;
                break;
            }
        // With the whole pool busy, the first source is taken over.
        if (!source && !pitchSources.empty()) source = pitchSources.front().Get();
        if (!source) return;
        source->SetPitch(pitch);
        source->PlayOneShot(sounds[index]);
    } else if (engine::AudioSource* source = sourceDefault.Get()) {
        source->PlayOneShot(sounds[index]);
    }
}

void CustomSoundManager::SetSound(bool enabled) {
    soundEnabled = enabled;
    engine::PlayerPrefs::SetInt(keys::kSound, enabled ? 1 : 0);
    if (engine::GameObject* line = soundButtonLine.Get()) line->SetActive(!enabled);
}

void CustomSoundManager::PlayPiano(CustomSongEntry songId) {
    const std::vector<int>& song = songs[static_cast<size_t>(songId)];
    // Checked before reading, because the step may come from a longer song. After eight DEFAULT
    // notes the step is 8, so the ninth call starts again at note 1.
    if (pianoStep >= static_cast<int>(song.size())) pianoStep = 0;
    const int note = song[static_cast<size_t>(pianoStep)];
    if (note > 0 && note - 1 < static_cast<int>(pianoSounds.size()))
        if (engine::AudioSource* source = sourceDefault.Get()) source->PlayOneShot(pianoSounds[static_cast<size_t>(note - 1)]);
    // Advances even when no clip was found for the note, so the melody keeps its place.
    pianoStep += 1;
}

void ZIBAudio_PaintSplat::PlayFire() {
    engine::AudioSource* source = (indexfire == 0 ? fireSound : fireSound2).Get();
    if (!source) return;
    source->Play();
    source->SetPitch(source->pitch() + pith);
    if (source->pitch() >= kSplatTopPitch) {
        source->SetPitch(kSplatStartPitch);
        indexfire = indexfire == 0 ? 1 : 0;
    }
}

void ZIBAudio_PaintSplat::PlaySplat() {
    if (splatSounds.empty()) return;
    if (engine::AudioSource* s = splatSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(splatSounds.size())))].Get())
        s->Play();
}

void ZIBAudio_PaintSplat::PlayBadHit() {
    if (engine::AudioSource* s = badHitSound.Get()) s->Play();
}

void ZIBAudio_PaintSplat::PlayCollectGem() {
    if (engine::AudioSource* s = gemCollectSound.Get()) s->Play();
}

// Sets the pitch outright to the time scale, which replaces any climb PlayFire has built up on
// fireSound.
void ZIBAudio_PaintSplat::UpdateSpeed() {
    const float pitch = engine::Time::timeScale();
    if (!splatSounds.empty())
        if (engine::AudioSource* s = splatSounds.front().Get()) s->SetPitch(pitch);
    for (const auto* source : {&fireSound, &thudSound, &badHitSound, &gemCollectSound})
        if (engine::AudioSource* s = source->Get()) s->SetPitch(pitch);
}

void CustomParticleSystem::Start() { ps = GetComponent<engine::ParticleSystem>(); }

void CustomParticleSystem::Update() {
    engine::ParticleSystem* system = ps.Get();
    if (!system || !system->IsAlive()) return;
    const int count = system->particleCount();
    // Sounds when the count has fallen since the last update and is now even: 6 to 5 is silent, 5
    // to 4 clinks, and 6 to 4 in one frame clinks once.
    if (count < liveCount && count % 2 == 0)
        if (CustomSoundManager* sound = soundManager.Get()) sound->PlaySound(CustomSoundEntry::RUBY_COLLECT);
    liveCount = count;
}

}  // namespace skorvel::zib
