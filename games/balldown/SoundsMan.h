#pragma once
// Named sounds: every audio source among the player's children is known by its object's name.
// A sound already playing plays again as a copy beside it, removed once it is surely over.
#include <string>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace skorvel::balldown {

class SoundsMan : public engine::Behaviour {
public:
    // A copy goes this long after its delay.
    static constexpr float kCopyLife = 2.0f;

    static engine::Ref<SoundsMan> _instance;
    static std::unordered_map<std::string, engine::Ref<engine::AudioSource>> m_clips;
    static bool m_sfxMute;

    void Awake() override;
    void Start() override;

    static bool Play(const std::string& name, float delay);
    static bool PlayPitch(const std::string& name, float pitch, float delay);
    static bool Stop(const std::string& name);
    static void MuteSFX(bool mute) { m_sfxMute = mute; }
    static bool IsMuted() { return m_sfxMute; }

private:
    static engine::AudioSource* Find(const std::string& name);
    static engine::AudioSource* PlayCopy(engine::AudioSource& source, float delay);
};

}  // namespace skorvel::balldown
