/*
 * Plays sounds by name from a static table that Start fills from the child objects. Play,
 * PlayPitch and Stop all go through Find, which yields nothing for an unknown name or while muted,
 * and they then return false. Overlapping sounds are handled by temporary copies.
 */
#include "games/balldown/SoundsMan.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"

namespace skorvel::balldown {

engine::Ref<SoundsMan> SoundsMan::_instance;
std::unordered_map<std::string, engine::Ref<engine::AudioSource>> SoundsMan::m_clips;
bool SoundsMan::m_sfxMute = false;

namespace {
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    SoundsMan::_instance = nullptr;
    SoundsMan::m_clips.clear();
    SoundsMan::m_sfxMute = false;
});

void StartSource(engine::AudioSource& source, float delay) {
    if (delay > 0.0f) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
}
}  // namespace

void SoundsMan::Awake() { _instance = this; }

void SoundsMan::Start() {
    // Looks at direct children only; if two share a name, the later one replaces the earlier.
    for (engine::Transform* child : transform().children())
        if (auto* source = child->gameObject().GetComponent<engine::AudioSource>())
            m_clips[child->gameObject().name()] = source;
}

engine::AudioSource* SoundsMan::Find(const std::string& name) {
    if (m_sfxMute) return nullptr;
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second.Get();
}

engine::AudioSource* SoundsMan::PlayCopy(engine::AudioSource& source, float delay) {
    engine::Transform* parent = _instance ? &_instance->transform() : source.transform().parent();
    engine::GameObject* copy = engine::Instantiate(source.gameObject(), parent);
    // The countdown starts now, so the delay is added: a delay of 0.5 removes the copy after 2.5
    // seconds.
    Destroy(copy, delay + kCopyLife);
    return copy->GetComponent<engine::AudioSource>();
}

bool SoundsMan::Play(const std::string& name, float delay) {
    engine::AudioSource* source = Find(name);
    if (!source) return false;
    if (source->isPlaying()) source = PlayCopy(*source, delay);
    if (source) StartSource(*source, delay);
    return true;
}

bool SoundsMan::PlayPitch(const std::string& name, float pitch, float delay) {
    engine::AudioSource* source = Find(name);
    if (!source) return false;
    // Works on a copy even when the source is idle, so the changed pitch never sticks to the
    // registered source. The factor multiplies the source's own pitch.
    engine::AudioSource* copy = PlayCopy(*source, delay);
    if (copy) {
        copy->SetPitch(copy->pitch() * pitch);
        StartSource(*copy, delay);
    }
    return true;
}

bool SoundsMan::Stop(const std::string& name) {
    engine::AudioSource* source = Find(name);
    if (!source) return false;
    if (source->isPlaying()) source->Stop();
    return true;
}

}  // namespace skorvel::balldown
