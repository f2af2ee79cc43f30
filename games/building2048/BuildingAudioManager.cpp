/*
 * Creates the audio manager on demand and plays sound through three routes: one-shots on the
 * manager's own source, keyed sources held in a dictionary, and music tracks held in a list and
 * addressed by position. Tracks and keyed sounds must be added before they can be played, and the
 * order of adding fixes the music indices. The registries are static and hold references that are
 * checked before use, since the sources belong to scene objects that can be destroyed. Both mute
 * switches are stored in PlayerPrefs; effects are muted through the listener and music on each
 * track.
 */
#include "games/building2048/BuildingAudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/routine/Waits.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::building2048 {

using engine::AudioSource;

// These are static, so they can outlast the manager object they describe; GetSharedInstance and
// the reset hook below clear them.
engine::Ref<BuildingAudioManager> BuildingAudioManager::_audioManager;
std::vector<engine::Ref<AudioSource>> BuildingAudioManager::_bgmAudioSourceList;
std::map<std::string, engine::Ref<AudioSource>> BuildingAudioManager::_audioSourceDictionary;

namespace {

// Clears the instance and both registries together, so that a new run does not start with tracks
// or keys from the last one.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    BuildingAudioManager::_audioManager = nullptr;
    BuildingAudioManager::_bgmAudioSourceList.clear();
    BuildingAudioManager::_audioSourceDictionary.clear();
});

// One-shots use this as both minimum and maximum distance, next to a spatial blend of 0, so that
// position plays no part in their loudness.
constexpr float kFarDistance = 100000.0f;
constexpr float k3DMinDistance = 5.0f;

AudioSource* Live(const engine::Ref<AudioSource>& ref) { return ref.Get(); }

}  // namespace

// Returns the live manager or builds a new one. With the old one gone, the registries are emptied
// first: leftover tracks would shift the indices of newly added ones, and leftover keys would be
// refused as duplicates.
BuildingAudioManager* BuildingAudioManager::GetSharedInstance() {
    if (BuildingAudioManager* live = _audioManager.Get()) return live;
    _bgmAudioSourceList.clear();
    _audioSourceDictionary.clear();
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    auto* manager = go->AddComponent<BuildingAudioManager>();
    // This is the source PlaySimpleSound finds with GetComponent; without it one-shots stay
    // silent.
    go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    go->AddComponent<engine::AudioListener>();
    _audioManager = manager;
    return manager;
}

// Reapplies the stored switch, because the listener's volume has to be brought in line with the
// saved setting when the manager starts.
void BuildingAudioManager::Start() { SetSfxMute(IsSfxMute()); }

void BuildingAudioManager::OnDestroy() {
    // The check keeps a manager that is destroyed late from clearing the reference to its
    // successor.
    if (_audioManager.Get() == this) _audioManager = nullptr;
}

void BuildingAudioManager::PlaySimpleSound(const std::string& path, float volume, bool ignoreListenerVolume) {
    PlaySimpleSound(engine::AudioClips::Load(path), volume, ignoreListenerVolume);
}

void BuildingAudioManager::PlaySimpleSound(std::shared_ptr<engine::AudioClip> clip, float volume,
                                           bool ignoreListenerVolume) {
    auto* source = GetComponent<AudioSource>();
    // A path that gives no clip ends here without sound or error.
    if (!source || !clip) return;
    // One-shots share this source, so each call sets everything it relies on instead of inheriting
    // the settings of the sound before.
    source->SetVolume(volume);
    source->SetSpatialBlend(0.0f);
    source->SetMinDistance(kFarDistance);
    source->SetMaxDistance(kFarDistance);
    source->SetPitch(1.0f);
    // Passing true lets a sound be heard while effects are muted, since that mute works through
    // the listener volume.
    source->SetIgnoreListenerVolume(ignoreListenerVolume);
    source->PlayOneShot(std::move(clip));
}

// The new track's index is the list's size before the call: the first added is 0. The same path
// added twice gives two tracks. Volume and mute are set later, when PlayBGM starts the track.
AudioSource* BuildingAudioManager::AddBgmAudioClip(const std::string& path, bool loop) {
    engine::GameObject* track = engine::GameObject::Create(path, &transform());
    auto* source = track->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(engine::AudioClips::Load(path));
    source->SetLoop(loop);
    // Music keeps going while the listener is paused, and the effects mute, which sets the
    // listener volume to 0, does not reach it.
    source->SetIgnoreListenerPause(true);
    source->SetIgnoreListenerVolume(true);
    source->SetSpatialBlend(0.0f);
    _bgmAudioSourceList.emplace_back(source);
    return source;
}

std::shared_ptr<engine::AudioClip> BuildingAudioManager::Add2DAudioClip(const std::string& path,
                                                                        const std::string& key, float /*volume*/,
                                                                        bool loop) {
    // A key is taken as long as it is in the dictionary. The existing source stays as it is, and
    // the null result tells the caller that nothing was added.
    if (_audioSourceDictionary.count(key)) {
        engine::Debug::LogError("key : " + key + " is registered already");
        return nullptr;
    }
    engine::GameObject* holder = engine::GameObject::Create(key, &transform());
    auto* source = holder->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    auto clip = engine::AudioClips::Load(path);
    source->SetClip(clip);
    source->SetLoop(loop);
    // Plays without regard to position. Unlike a music track, this source does not opt out of the
    // listener volume, so the effects mute silences it.
    source->SetSpatialBlend(0.0f);
    _audioSourceDictionary[key] = source;
    return clip;
}

// Starts one track and stops the others; an index outside the list does nothing.
void BuildingAudioManager::PlayBGM(int index, float pitch) {
    if (index < 0 || index >= static_cast<int>(_bgmAudioSourceList.size())) return;
    AudioSource* track = Live(_bgmAudioSourceList[static_cast<size_t>(index)]);
    // Asking for the track that is already playing leaves it running instead of restarting it. The
    // new pitch is not applied in that case.
    if (!track || track->isPlaying()) return;
    StopBGM();
    track->SetPitch(pitch);
    track->SetVolume(_bgmVolume);
    // Read from the stored switch at each start, so a track added after SetMute still obeys it.
    track->SetMute(IsBgmMute());
    track->Play();
}

void BuildingAudioManager::StopBGM() {
    for (const auto& ref : _bgmAudioSourceList)
        if (AudioSource* track = Live(ref)) track->Stop();
}

// Remembers the level for tracks started later and applies it to the present ones at once. A
// running FadeIn reads the same field each frame, so it heads for the new level.
void BuildingAudioManager::SetBgmVolume(float volume) {
    _bgmVolume = volume;
    for (const auto& ref : _bgmAudioSourceList)
        if (AudioSource* track = Live(ref)) track->SetVolume(volume);
}

// Mutes the tracks without stopping them, so unmuting needs no restart.
void BuildingAudioManager::SetMute(bool muted) {
    engine::PlayerPrefs::SetInt(kBgmMuteKey, muted ? 1 : 0);
    for (const auto& ref : _bgmAudioSourceList)
        if (AudioSource* track = Live(ref)) track->SetMute(muted);
}

// A switch that was never stored reads as 0, so sound is on by default.
bool BuildingAudioManager::IsBgmMute() { return engine::PlayerPrefs::GetInt(kBgmMuteKey, 0) != 0; }
bool BuildingAudioManager::IsSfxMute() { return engine::PlayerPrefs::GetInt(kSfxMuteKey, 0) != 0; }

void BuildingAudioManager::SetSfxMute(bool muted) {
    engine::PlayerPrefs::SetInt(kSfxMuteKey, muted ? 1 : 0);
    // Unmuting sets full volume, replacing any level given through SetSfxVolume or
    // SetListenerVolume.
    engine::AudioListener::SetVolume(muted ? 0.0f : 1.0f);
}

AudioSource* BuildingAudioManager::Keyed(const std::string& key) {
    // Uses find because operator[] would insert an empty entry for an unknown key, and a later
    // Add2DAudioClip would then refuse that key.
    const auto it = _audioSourceDictionary.find(key);
    AudioSource* source = it == _audioSourceDictionary.end() ? nullptr : Live(it->second);
    // An unknown key, a destroyed source and a source without a clip are treated alike, so callers
    // need a single null check.
    if (!source || !source->clip()) {
        engine::Debug::Log("key : " + key + "\tAudioClip is null");
        return nullptr;
    }
    return source;
}

// Returns the clip that was started, or null when nothing could be played.
std::shared_ptr<engine::AudioClip> BuildingAudioManager::PlayAudioSource(const std::string& key) {
    AudioSource* source = Keyed(key);
    if (!source) return nullptr;
    source->Play();
    return source->clip();
}

void BuildingAudioManager::StopAudioSource(const std::string& key) {
    if (AudioSource* source = Keyed(key)) source->Stop();
}

// Unlike PlayBGM this does not stop other tracks, so call StopBGM first for a clean change. The
// index is checked here because FadeIn uses it unchecked.
AudioSource* BuildingAudioManager::PlayBgmWithFadeIn(int index, float duration) {
    if (index < 0 || index >= static_cast<int>(_bgmAudioSourceList.size())) return nullptr;
    AudioSource* track = Live(_bgmAudioSourceList[static_cast<size_t>(index)]);
    if (!track) return nullptr;
    StartRoutine("FadeIn", FadeIn({index, duration}));
    return track;
}

// The info is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
engine::Routine BuildingAudioManager::FadeIn(BgmFadeInfo info) {
    // Holds its own copy of the reference, since the list may be cleared while the routine waits.
    engine::Ref<AudioSource> ref = _bgmAudioSourceList[static_cast<size_t>(info._bgmIndex)];
    if (!ref) co_return;
    float time = 0.0f;
    ref->SetVolume(0.0f);
    ref->Play();
    ref->SetMute(engine::PlayerPrefs::GetInt(kBgmMuteKey, 0) == 1);
    // With volume 1 and a duration of 2 seconds, 0.5 seconds in gives 0.25. A duration of 0 skips
    // the loop, which also avoids the division by zero.
    while (time < info._duration) {
        ref->SetVolume(engine::Mathf::Lerp(0.0f, _bgmVolume, time / info._duration));
        co_await engine::NextFrame{};
        // The track may have been destroyed during the wait, so it is checked again before the
        // next use.
        if (!ref) co_return;
        time += engine::Time::deltaTime();
    }
    // The loop ends before its ramp reaches the full level, so the exact volume is set here.
    ref->SetVolume(_bgmVolume);
}

// Holds the music by setting the pitch to 0 rather than calling Pause; ResumeBGM is the
// counterpart and returns the tracks to normal speed.
void BuildingAudioManager::PauseBGM() {
    for (const auto& ref : _bgmAudioSourceList)
        if (AudioSource* track = Live(ref)) track->SetPitch(0.0f);
}

void BuildingAudioManager::ResumeBGM() {
    for (const auto& ref : _bgmAudioSourceList)
        if (AudioSource* track = Live(ref)) track->SetPitch(1.0f);
}

// The lowest index wins if several tracks are playing, as can happen during a fade-in; -1 means
// none is.
int BuildingAudioManager::GetPlayingBgmIndex() const {
    for (size_t i = 0; i < _bgmAudioSourceList.size(); ++i)
        if (AudioSource* track = Live(_bgmAudioSourceList[i]); track && track->isPlaying()) return static_cast<int>(i);
    return -1;
}

// Destroys the tracks' whole objects, not just their sources. Numbering starts again at 0, so
// indices kept from before are no longer valid.
void BuildingAudioManager::RemoveBgmAudioClip() {
    for (auto it = _bgmAudioSourceList.rbegin(); it != _bgmAudioSourceList.rend(); ++it)
        if (AudioSource* track = Live(*it)) engine::Object::Destroy(&track->gameObject());
    _bgmAudioSourceList.clear();
}

// Works on a keyed source, not on the list PlayBGM uses. The key must already have a clip, as
// Keyed rejects it otherwise. It does not start playback itself.
std::shared_ptr<engine::AudioClip> BuildingAudioManager::ChangeBGM(const std::string& path, const std::string& key,
                                                                   bool loop) {
    AudioSource* source = Keyed(key);
    if (!source) return nullptr;
    auto clip = engine::AudioClips::Load(path);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->gameObject().SetName(key);
    source->SetSpatialBlend(0.0f);
    return clip;
}

// False covers both a silent source and an unknown key; the latter also writes Keyed's log line.
bool BuildingAudioManager::GetIsAudioSourcePlaying(const std::string& key) {
    AudioSource* source = Keyed(key);
    return source && source->isPlaying();
}

void BuildingAudioManager::SetVolume(const std::string& key, float volume) {
    if (AudioSource* source = Keyed(key)) source->SetVolume(volume);
}
void BuildingAudioManager::SetPitch(const std::string& key, float pitch) {
    if (AudioSource* source = Keyed(key)) source->SetPitch(pitch);
}
void BuildingAudioManager::SetLoop(const std::string& key, bool loop) {
    if (AudioSource* source = Keyed(key)) source->SetLoop(loop);
}
void BuildingAudioManager::PauseAudioSource(const std::string& key) {
    if (AudioSource* source = Keyed(key)) source->Pause();
}

// Places the source at a fixed world position under the manager. A key already in use is ignored
// without a log entry.
void BuildingAudioManager::Add3DAudioClip(const std::string& path, const std::string& key, engine::Vector3 position,
                                          float /*volume*/, bool loop) {
    if (_audioSourceDictionary.count(key)) return;
    engine::GameObject* holder = engine::GameObject::Create(key, &transform());
    holder->transform().SetPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(engine::AudioClips::Load(path));
    source->SetLoop(loop);
    _audioSourceDictionary[key] = source;
}

// Attaches the source to the given object, so the sound moves with it and goes when it is
// destroyed. A null parent or a key in use gives null.
AudioSource* BuildingAudioManager::Add3DAudioClip(const std::string& path, const std::string& key,
                                                  engine::GameObject* parent, float /*volume*/, float fadeOutDistance,
                                                  bool loop) {
    if (_audioSourceDictionary.count(key) || !parent) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create(key, &parent->transform());
    holder->transform().SetLocalPosition(engine::Vector3::zero());
    auto* source = holder->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(engine::AudioClips::Load(path));
    source->SetLoop(loop);
    // Fully positional with linear falloff: full volume up to 5 units, silence at fadeOutDistance.
    // With a fade-out of 25, a listener 15 units away hears half.
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(k3DMinDistance);
    source->SetMaxDistance(fadeOutDistance);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    _audioSourceDictionary[key] = source;
    return source;
}

// Frees the key for reuse. The object and its source are left in place and are no longer reachable
// by key.
void BuildingAudioManager::Remove3DAudioClip(const std::string& key) { _audioSourceDictionary.erase(key); }

// Uses a throwaway object that is in neither registry, so the sound cannot be stopped by key.
void BuildingAudioManager::PlaySimple3DSound(const std::string& path, engine::Vector3 position) {
    auto clip = engine::AudioClips::Load(path);
    engine::GameObject* holder = engine::GameObject::Create("Simple3DSound");
    holder->transform().SetPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->SetLoop(false);
    source->SetClip(clip);
    source->Play();
    // The extra second lets the clip finish before its object goes: a clip of 2.5 seconds is
    // removed after 3.5.
    engine::Object::Destroy(holder, clip->length() + 1.0f);
}

// Sets the same app-wide level as SetListenerVolume. It is not stored, and music tracks ignore it.
void BuildingAudioManager::SetSfxVolume(float volume) { engine::AudioListener::SetVolume(volume); }
void BuildingAudioManager::SetListenerVolume(float volume) { engine::AudioListener::SetVolume(volume); }
// Music tracks play on through this pause, because AddBgmAudioClip makes them ignore it.
void BuildingAudioManager::SetPauseListener(bool paused) { engine::AudioListener::SetPause(paused); }

}  // namespace skorvel::building2048
