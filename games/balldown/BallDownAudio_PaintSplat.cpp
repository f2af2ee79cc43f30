/*
 * Plays the game's sounds through audio sources set in the scene and can match several of their
 * pitches to the game speed. The climbing pitch of the bounce tap is stored in the sources
 * themselves. The pitch step and the choice of source are static, so they outlive one instance and
 * need the registered callback to restore them.
 */
#include "games/balldown/BallDownAudio_PaintSplat.h"

#include "games/balldown/SoundsMan.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"

namespace skorvel::balldown {

engine::Ref<BallDownAudio_PaintSplat> BallDownAudio_PaintSplat::_current;
float BallDownAudio_PaintSplat::pith = 0.15f;
int BallDownAudio_PaintSplat::indexfire = 0;

namespace {
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    BallDownAudio_PaintSplat::_current = nullptr;
    BallDownAudio_PaintSplat::pith = 0.15f;
    BallDownAudio_PaintSplat::indexfire = 0;
});

void PlayOn(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}
}  // namespace

void BallDownAudio_PaintSplat::PlayFire() {
    if (SoundsMan::IsMuted()) return;
    engine::AudioSource* source = (indexfire == 0 ? fireSound : fireSound2).Get();
    if (!source) return;
    source->Play();
    // The raised pitch waits for this source's next tap. From 1.0 in steps of 0.15, the seventh
    // tap leaves it at 2.05, so it returns to 1.0 and the other source takes the eighth.
    source->SetPitch(source->pitch() + pith);
    if (source->pitch() >= kTopPitch) {
        source->SetPitch(kBottomPitch);
        indexfire = 1 - indexfire;
    }
}

void BallDownAudio_PaintSplat::PlaySplat() {
    if (splatSounds.empty()) return;
    PlayOn(splatSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(splatSounds.size())))]);
}

void BallDownAudio_PaintSplat::PlayBadHit() { PlayOn(badHitSound); }
void BallDownAudio_PaintSplat::PlayCollectGem() { PlayOn(gemCollectSound); }

void BallDownAudio_PaintSplat::UpdateSpeed() {
    const float scale = engine::Time::timeScale();
    // This overwrites any climb fireSound had reached.
    if (!splatSounds.empty() && splatSounds.front()) splatSounds.front()->SetPitch(scale);
    for (const auto* source : {&fireSound, &thudSound, &badHitSound, &gemCollectSound})
        if (*source) (*source)->SetPitch(scale);
}

}  // namespace skorvel::balldown
