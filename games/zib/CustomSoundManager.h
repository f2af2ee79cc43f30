#pragma once
// Every Zib sound goes through here: a numbered table played on a default source, or on a small
// pool of sources whose pitch changes per sound. The landing splat is the splat player's.
#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::zib {

enum class CustomSoundEntry {
    ZIB = 0,
    BUTTON = 1,
    BONUS = 2,
    COLORCHANGE = 3,
    INTRO_2 = 4,
    FAIL = 5,
    RUBY_CRUSH = 6,
    RUBY_COLLECT = 7,
    GIFT_OPEN = 8,
    GEMS = 9,
    BUTTON_LOCKED = 10,
    BUTTON_FEATURE = 11,
    INTRO = 12,
    BONUS_PROGRESS = 13,
    SHARE = 14,
    BUTTON_FEATURE_2 = 15,
    TILES_GROW_1 = 16,
    BUTTON_2 = 17,
    LETTER_COLLECT = 18,
    CLOCK = 19,
    STAGE_COMPLETE = 20,
    SOUND_SPLAT = 21,
};
inline constexpr int kSoundCount = 22;

enum class CustomSongEntry { DEFAULT = 0, TWINKLE = 1, JINGLE_BELLS = 2, HAPPY_BIRTHDAY = 3, UNKNOWN = 4 };

// The clip names of the table, in entry order (the clips' resource names under "Zib/Sounds/").
const char* SoundName(CustomSoundEntry id);

class CustomSoundManager : public engine::Behaviour {
public:
    CustomSoundManager();

    engine::Ref<engine::AudioSource> sourceDefault;
    std::vector<engine::Ref<engine::AudioSource>> pitchSources;
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;
    int pianoStep = 0;
    std::array<std::vector<int>, 5> songs;
    std::vector<std::shared_ptr<engine::AudioClip>> pianoSounds;
    engine::Ref<engine::GameObject> soundButtonLine;
    engine::Color enabledColor = engine::Color::white();
    engine::Color disabledColor = engine::Color::gray();
    bool soundEnabled = true;

    void PlaySound(CustomSoundEntry id, float pitch = 1.0f);
    void SetSound(bool enabled);
    void ToggleSound() { SetSound(!soundEnabled); }
    void PlayPiano(CustomSongEntry songId);
    void ResetPiano() { pianoStep = 0; }
};

// The landing splat: two sources take turns, each climbing in pitch at every landing.
class ZIBAudio_PaintSplat : public engine::Behaviour {
public:
    static engine::Ref<ZIBAudio_PaintSplat> _current;
    static float pith;
    static int indexfire;

    engine::Ref<engine::AudioSource> fireSound;
    engine::Ref<engine::AudioSource> fireSound2;
    std::vector<engine::Ref<engine::AudioSource>> splatSounds;
    engine::Ref<engine::AudioSource> thudSound;
    engine::Ref<engine::AudioSource> badHitSound;
    engine::Ref<engine::AudioSource> gemCollectSound;

    void Awake() override { _current = this; }

    void PlayFire();
    void PlaySplat();
    void PlayBadHit();
    void PlayCollectGem();
    void UpdateSpeed();
};

// Beside a reward burst: each dying pair of particles clinks.
class CustomParticleSystem : public engine::Behaviour {
public:
    engine::Ref<CustomSoundManager> soundManager;
    engine::Ref<engine::ParticleSystem> ps;
    int liveCount = 0;

    void Start() override;
    void Update() override;
};

}  // namespace skorvel::zib
