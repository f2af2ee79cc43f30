#pragma once
// The bounce tap: two sources take turns, each rising in pitch bounce by bounce until it passes
// an octave, then the other takes over from the bottom.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace skorvel::balldown {

class BallDownAudio_PaintSplat : public engine::Behaviour {
public:
    static constexpr float kTopPitch = 2.0f;
    static constexpr float kBottomPitch = 1.0f;

    static engine::Ref<BallDownAudio_PaintSplat> _current;
    static float pith;
    static int indexfire;

    // Scene data.
    std::vector<engine::Ref<engine::AudioSource>> splatSounds;
    engine::Ref<engine::AudioSource> fireSound;
    engine::Ref<engine::AudioSource> fireSound2;
    engine::Ref<engine::AudioSource> thudSound;
    engine::Ref<engine::AudioSource> badHitSound;
    engine::Ref<engine::AudioSource> gemCollectSound;
    float whooshSkip = 0.1f;
    float thudskip = 0.2f;

    void Awake() override { _current = this; }

    void PlayFire();
    void PlaySplat();
    void PlayBadHit();
    void PlayCollectGem();
    void UpdateSpeed();
};

}  // namespace skorvel::balldown
