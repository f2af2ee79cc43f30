// The track: tiles laid ahead of the ball, the hop and its landing, perfect combos that grow the
// tiles back, speed-ups, the track colour, rubies and the bonus letter on tiles.
#include <algorithm>
#include <cmath>

#include "games/zib/CustomSoundManager.h"
#include "games/zib/GameScript.h"
#include "games/zib/ShopController.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UITweens.h"

namespace skorvel::zib {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Random;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;

namespace {

// Drives the ball along a recycled pool of tiles. The end of a hop calls CheckGround, which starts
// the next hop and tests the landing; ProceedJump then scores it, adjusts speed and colour, and
// has SpawnTile move the oldest tile to the far end. Both sides depend on pool order: the front is
// the oldest tile, the back the newest, and the landing test picks its tile by index.
// scaleMultipler sets tile size, shrinking as tiles spawn and growing back through MakeTilesFlush
// after enough perfect landings in a row. Rubies and rings come from pools of their own and ride
// on tiles as children.
constexpr float kLiftY = 5.0f;
constexpr float kDropSeconds = 0.3f;
constexpr float kFirstTileShrink = 0.5f;
constexpr float kRandomShrink = 0.5f;
constexpr float kScaleFloor = 2.5f;
constexpr float kScaleDecay = 0.015f;
constexpr float kOpeningDifficulty = 0.07f;
constexpr float kOpeningStep = 1.5f;
constexpr float kOpeningTurnAt = 4.5f;
constexpr float kTrackEdge = 5.0f;
constexpr float kJitter = 0.25f;
constexpr float kMovingDifficulty = 0.95f;
constexpr float kMovingSeconds = 0.5f;
constexpr float kHighlightSize = 0.8f;
constexpr float kJumpHeight = 4.0f;
constexpr float kSpinDegrees = -180.0f;
// Measured in half-hops. A hop lasts 2, so the spin ends slightly before the ball comes down.
constexpr float kSpinShare = 1.8f;
constexpr float kShadowSquash = 0.5f;
constexpr float kLandBefore = 1.0f;
constexpr float kPerfectWindow = 0.35f;
constexpr Color kFlashWhite{1.0f, 1.0f, 1.0f, 0.75f};
constexpr float kHighlightFadeSeconds = 0.6f;
constexpr float kHighlightGrowSeconds = 0.5f;
constexpr float kHighlightFrom = 0.1f;
constexpr float kRingDelay = 0.1f;
constexpr float kRingDelayGrowth = 1.6f;
constexpr Vector3 kRingLocal{0.0f, -0.51f, 0.0f};
constexpr float kMarkerScale = 1.14f;
constexpr float kComboRingScale = 1.10f;
constexpr float kRingGrowTo = 2.0f;
constexpr float kRubyReach = 1.0f;
constexpr float kLetterReach = 1.0f;
constexpr float kLetterShrinkSeconds = 0.2f;
constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kBannerHoldSeconds = 0.2f;
constexpr float kFlushBrighten = 0.15f;
constexpr float kFlushSeconds = 0.4f;
constexpr float kFlushGrowth = 0.2f;
constexpr float kGrowSeconds = 1.5f;
constexpr float kColorSeconds = 0.4f;
constexpr float kSpeedStep = 0.5f;
constexpr int kSpeedUpEvery = 5;
constexpr int kLastSpeedUp = 100;
constexpr int kColorEvery = 20;
constexpr float kRubyParticleDrop = 0.2f;
constexpr float kRubySize = 1.2f;
constexpr Vector3 kRubyLocal{-0.021f, 1.7f, 0.0f};
// The ruby values are thresholds that a random roll must exceed, so a higher number means fewer
// rubies: 0.95 gives about 5%, 0.7 about 30%.
constexpr float kRubyChance = 0.95f;
constexpr float kRubyChanceBoosted = 0.7f;
constexpr float kRubyChanceCap = 0.97f;
constexpr float kRubyChanceNoBalls = 1.3f;
constexpr float kCounterPulse = 1.5f;
constexpr float kCounterPulseSeconds = 0.6f;
constexpr float kLetterHeight = 2.6f;
constexpr float kLetterBob = 0.4f;
constexpr float kLetterBobSeconds = 0.6f;
// Every track colour tween carries this id, so a new one can stop the old one.
constexpr const char* kTrackColorTween = "zib.trackColor";
constexpr const char* kNightBannerColor = "#474747ff";
constexpr const char* kDayBannerColor = "#ddddddff";

engine::SpriteRenderer* Highlight(Transform& tile) {
    // Relies on the highlight being the tile's first child. Callers must handle null.
    Transform* child = tile.childCount() > 0 ? tile.GetChild(0) : nullptr;
    return child ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A ruby belongs to a tile while it is the tile's child and shown.
Transform* RubyOn(Transform& tile, const std::vector<engine::Ref<Transform>>& pool) {
    for (const auto& ruby : pool)
        if (Transform* r = ruby.Get(); r && r->parent() == &tile && r->gameObject().activeSelf()) return r;
    return nullptr;
}

}  // namespace

// Read from the preferences on each call, with 1 as the default.
int GameScript::stage() const { return engine::PlayerPrefs::GetInt(keys::kStage, 1); }

float GameScript::Difficulty() const {
    // Not capped at 1: an endless score of 50 gives 0.5 and 250 gives 2.5. Code that uses it
    // limits the value where that matters.
    if (gameMode == GameMode::ENDLESS) return static_cast<float>(score) / 100.0f;
    return stageColors.empty() ? 0.0f : static_cast<float>(stage()) / static_cast<float>(stageColors.size());
}

Color GameScript::TrackColor() const {
    if (gameMode == GameMode::ENDLESS) {
        if (colors.empty()) return Color::white();
        // currentColor counts from 1, hence the subtraction. The clamp covers values outside the
        // list.
        return colors[static_cast<size_t>(std::clamp(currentColor - 1, 0, static_cast<int>(colors.size()) - 1))];
    }
    if (stageColors.empty()) return Color::white();
    const int n = static_cast<int>(stageColors.size());
    // Stages cycle through the colours: with five of them, stage 6 uses index 0 again. The extra +
    // n keeps the index valid even for a stage of 0 or less.
    return stageColors[static_cast<size_t>(((stage() - 1) % n + n) % n)];
}

engine::Tween GameScript::TweenTrackColor(Color target, float duration) {
    // Two tweens writing one material would fight, so the running one is stopped first.
    Tweens::Kill(kTrackColorTween);
    std::shared_ptr<engine::Material> material = tilesMaterial;
    if (!material) return {};
    // The lambdas hold shared ownership, so the material stays alive for as long as the tween
    // does.
    return Tweens::To([material] { return material->color(); }, [material](Color c) { material->SetColor(c); },
                      target, duration)
        .SetId(kTrackColorTween)
        .SetLink(this);
}

// --- tiles -----------------------------------------------------------------------------------

void GameScript::SpawnTile(float delay) {
    // The two newest tiles are both read below to find the drift.
    if (tilesPool.size() < 2) return;
    progress += 1;
    const float d = Difficulty();
    // The oldest tile is reused as the next one. This refers to the Transform itself, not the pool
    // slot, so it stays valid after the rotation below.
    Transform& tile = *tilesPool.front();
    tile.gameObject().SetActive(true);

    const Transform& newest = *tilesPool.back();
    const Transform& beforeNewest = *tilesPool[tilesPool.size() - 2];
    Vector3 p{progress == 2 ? tileGap : newest.position().x + tileGap, 0.0f, 0.0f};
    if (progress == 1) p.x += defaultBallPos.x;

    const bool finish = gameMode == GameMode::LEVELS && progress == tilesInStage;
    // Tiles past the finish are hidden but still go through the rotation, which keeps the landing
    // index correct.
    if (gameMode == GameMode::LEVELS && progress > tilesInStage) tile.gameObject().SetActive(false);

    // A recycled tile may still carry an endless sideways tween from its last use.
    engine::KillTweens(tile);
    float s = progress == 1 ? scaleMultipler - kFirstTileShrink : scaleMultipler;
    bool moving = false;
    if (progress > 1) {
        p.y = kLiftY;
        if (!tileSizeMaxed) {
            // The random part varies this tile alone, while the small decay carries over to later
            // ones. At 2.505 the multiplier still drops once, to 2.49, and then stays there.
            s -= kRandomShrink * Random::value();
            if (scaleMultipler > kScaleFloor) scaleMultipler -= kScaleDecay;
        }
        const float previousZ = newest.position().z;
        // In endless mode this covers scores up to 7.
        if (d <= kOpeningDifficulty) {
            // The opening drifts to one side and turns back only near the edge.
            const float step = kOpeningStep + 0.5f * std::min(1.0f, d / kOpeningDifficulty);
            // The last two tiles show which way the track is drifting; no drift counts as
            // positive.
            const float trend = previousZ - beforeNewest.position().z;
            float direction = trend < 0.0f ? -1.0f : 1.0f;
            // Certain to turn near the edge, even odds on the second tile, otherwise the drift
            // carries on.
            const float turnChance = std::abs(previousZ) > kOpeningTurnAt ? 1.0f : progress == 2 ? 0.5f : 0.0f;
            if (!(Random::value() > turnChance)) direction = -direction;
            p.z = std::clamp(previousZ + step * direction, -kTrackEdge, kTrackEdge);
            // Added after the clamp, so a tile may lie up to 5.25 from the centre.
            p.z += Random::Range(-kJitter, kJitter);
        } else {
            // Grows from 1 just past the opening to 2 at difficulty 1, then stops, so the sideways
            // spread is bounded.
            const float h = 1.0f + std::min(1.0f, (d - kOpeningDifficulty) / (1.0f - kOpeningDifficulty));
            // About four times in ten the offset is random. Otherwise it switches sides with each
            // tile, odd ones positive and even ones negative, at full spread.
            const float k = Random::value() > 0.6f ? Random::Range(-h, h)
                                                   : h * static_cast<float>(2 * (progress % 2) - 1);
            p.z = k * static_cast<float>(TILE_SIZE) + Random::Range(-kJitter, kJitter);
        }
        // At difficulty 1 the threshold is 0.8, so about one tile in five moves. From 2 upwards it
        // is 0.7, about three in ten. The finish tile stays still.
        if (d > kMovingDifficulty && !finish && Random::value() > 0.9f - 0.1f * std::min(2.0f, d)) {
            const float v = 1.0f + 3.0f * Random::value() + 0.5f * static_cast<float>(Random::Range(-1, 2));
            // Starts half the travel to one side, so that the movement is centred on the chosen
            // spot: with z = 3 and v = 2 it runs from 2 to 4.
            p.z -= v / 2.0f;
            moving = true;
            tile.SetPosition(p);
            engine::MoveZTween(tile, p.z + v, kMovingSeconds).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutCubic);
        }
        tile.SetPosition(p);
        // Kept by instance id so that CheckGround can finish the drop early if the ball arrives
        // first.
        _tileDrops[tile.GetInstanceID()] = engine::MoveYTween(tile, 0.0f, kDropSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    } else {
        tile.SetPosition(p);
    }

    // Must be set before a ruby is attached, because AttachRuby divides by this scale.
    tile.SetLocalScale({s, 0.5f, s});
    if (finish)
        if (engine::GameObject* sign = finishSign.Get()) {
            sign->SetActive(true);
            sign->transform().SetParent(&tile, false);
            sign->transform().SetLocalPosition(Vector3::zero());
            sign->transform().SetLocalScale(Vector3::one());
        }
    if (engine::SpriteRenderer* highlight = Highlight(tile)) {
        // Dividing by s cancels the tile's own scale: at s = 2.5 the local size is 0.32, and 0.32
        // * 2.5 is 0.8 again.
        highlight->transform().SetLocalScale(Vector3::one() * (kHighlightSize / s));
        highlight->SetColor(Color::clear());
    }
    // Moves the reused tile from front to back, making it the newest. CheckGround's indices depend
    // on this single step per spawn.
    std::rotate(tilesPool.begin(), tilesPool.begin() + 1, tilesPool.end());

    if (!gameOver && tile.gameObject().activeSelf() && !finish) {
        TrySpawnRuby(tile);
        // The letter is placed in world space and wouldn't follow a moving tile. A ruby is a
        // child, so it does.
        if (!moving) TryPlaceBonusLetter(tile);
    }
}

void GameScript::CheckGround(bool init) {
    Transform* b = ballTransform.Get();
    if (!b || tilesPool.size() < 3) return;
    engine::LocalRotateTween(*b, {0.0f, 0.0f, kSpinDegrees}, kSpinShare * tweenTime, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::InQuad);
    if (Transform* shadow = ballShadowTransform.Get())
        engine::ScaleTween(*shadow, kShadowSquash, tweenTime).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutQuad);
    // Up and down take tweenTime each. Completion calls this method again, which keeps the ball
    // hopping.
    engine::MoveYTween(*b, kJumpHeight, tweenTime)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { CheckGround(false); });
    // The first call only starts the hop, as there is no landing to test yet.
    if (init) return;

    // No tile spawns on the first landing, so the pool hasn't turned: the target is index 1, then
    // index 2. From the second landing on, each one turns the pool by one, and index 2 stays the
    // next target.
    Transform& tile = *tilesPool[score == 0 ? 1 : 2];
    Vector3 p = b->position();
    // Snaps the ball to a fixed distance before the tile's centre, so small errors in its forward
    // motion don't build up from hop to hop.
    p.x = tile.position().x - kLandBefore;
    b->SetPosition(p);
    const float e = std::abs(tile.position().z - p.z);
    // The extra 1 widens the tile's reach by half a unit on each side: a scale of 2.5 accepts
    // offsets below 1.75. The negated test also treats a NaN as a miss.
    if (!(e < (tile.lossyScale().z + 1.0f) * 0.5f)) {
        ProceedJump(false);
        return;
    }

    // A tile still dropping in counts as landed.
    if (auto it = _tileDrops.find(tile.GetInstanceID()); it != _tileDrops.end()) it->second.Complete();
    Vector3 t = tile.position();
    t.y = 0.0f;
    tile.SetPosition(t);
    // May rotate the pool, but tile still refers to the one just landed on.
    ProceedJump(true);
    if (engine::SpriteRenderer* marker = perfect.Get()) ShowPerfectRing(*marker, tile, 0.0f, 0);
    Play(CustomSoundEntry::SOUND_SPLAT);

    if (e < kPerfectWindow) {
        // By now the landed tile sits at index 1 whether or not the pool turned, so the flash
        // covers it and those ahead and skips the one left behind.
        for (size_t i = 1; i < tilesPool.size(); ++i) {
            Transform& each = *tilesPool[i];
            if (engine::SpriteRenderer* highlight = Highlight(each)) {
                engine::KillTweens(*highlight);
                engine::KillTweens(highlight->transform());
                highlight->SetColor(kFlashWhite);
                engine::FadeTween(*highlight, 0.0f, kHighlightFadeSeconds).SetEase(Ease::InCubic);
                highlight->transform().SetLocalScale(Vector3::one() * kHighlightFrom);
                engine::ScaleTween(highlight->transform(), kHighlightSize / each.localScale().x, kHighlightGrowSeconds)
                    .SetEase(Ease::OutBack);
            }
        }
        // Pitched before the counter rises, so the first perfect landing plays at 1.0 and the
        // fourth at 1.3.
        Play(CustomSoundEntry::BONUS_PROGRESS, 1.0f + 0.1f * static_cast<float>(comboCounter));
        comboCounter += 1;
        if (!tileSizeMaxed) {
            // The number of rings follows the combo: none at 2, one at 3, two at 4, until
            // bonusComboCount caps it.
            for (int i = 2; i <= std::min(comboCounter, bonusComboCount) - 1; ++i) {
                engine::SpriteRenderer* ring = nullptr;
                for (const auto& candidate : perfectRings)
                    if (engine::SpriteRenderer* r = candidate.Get(); r && !r->gameObject().activeSelf()) {
                        ring = r;
                        break;
                    }
                if (!ring) continue;
                // Waits lengthen from ring to ring: 0, 0.1, 0.16, 0.256 seconds.
                const float delay = i == 2 ? 0.0f : kRingDelay * std::pow(kRingDelayGrowth, static_cast<float>(i - 3));
                ShowPerfectRing(*ring, tile, delay, i - 1);
            }
        }
        // The combo isn't reset here, so each further perfect landing grows the tiles again until
        // they reach full size.
        if (comboCounter >= bonusComboCount) {
            if (tileSizeMaxed) {
                scaleMultipler = defaultStartScale;
            } else {
                MakeTilesFlush();
            }
        }
    } else {
        comboCounter = 0;
        // One imperfect landing ends full size, and new tiles start shrinking again.
        tileSizeMaxed = false;
    }
    Play(CustomSoundEntry::ZIB);

    // Tighter than the landing test, so the ball can land near a tile's edge and still miss the
    // ruby.
    if (Transform* ruby = RubyOn(tile, rubiesPool); ruby && e < kRubyReach) CollectRuby(*ruby);

    engine::GameObject* letter = bonusWordLetter.Get();
    // Only the forward distance counts, so any valid landing on the letter's tile collects it. The
    // progress check also keeps an empty word from reaching the division below.
    if (letter && letter->activeSelf() && std::abs(tile.position().x - letter->transform().position().x) < kLetterReach &&
        currentBonusWordProgress < static_cast<int>(currentBonusWord.size())) {
        currentBonusWordProgress += 1;
        engine::PlayerPrefs::SetInt(keys::kCurrentBonusWordProgress, currentBonusWordProgress);
        engine::KillTweens(*letter);
        // The letter stays active until it has shrunk away, and TryPlaceBonusLetter won't place
        // another before then.
        engine::ScaleTween(letter->transform(), 0.0f, kLetterShrinkSeconds).OnComplete([this] {
            if (engine::GameObject* l = bonusWordLetter.Get()) l->SetActive(false);
        });
        ShowLetterBanner();
        // Pitch rises through the word and ends at 2.0: the third of five letters plays at 1.6.
        Play(CustomSoundEntry::LETTER_COLLECT,
             1.0f + static_cast<float>(currentBonusWordProgress) / static_cast<float>(currentBonusWord.size()));
    }
}

void GameScript::ShowLetterBanner() {
    engine::Text* banner = bonusWordGameplay.Get();
    if (!banner) return;
    const float width = whitePanel ? whitePanel->rectTransform().rect().width : 540.0f;
    engine::RectTransform& rect = banner->rectTransform();
    // Stops a banner still on its way, whose closing callback would otherwise hide the new one.
    // This works because the sequence names rect as its target.
    engine::KillTweens(rect);
    banner->gameObject().SetActive(true);
    rect.SetAnchoredPosition({-width, rect.anchoredPosition().y});
    banner->SetText(GetBonusTextProgressFormatted(useNightTheme ? kNightBannerColor : kDayBannerColor));
    engine::Sequence slide = Tweens::Sequence();
    // Enters from the left, pauses in the middle and leaves to the right, 1.2 seconds in all.
    slide.Append(engine::AnchorPosXTween(rect, 0.0f, kBannerSlideSeconds).SetEase(Ease::OutCubic))
        .AppendInterval(kBannerHoldSeconds)
        .Append(engine::AnchorPosXTween(rect, width, kBannerSlideSeconds).SetEase(Ease::InCubic))
        .AppendCallback([this] {
            if (engine::Text* b = bonusWordGameplay.Get()) b->gameObject().SetActive(false);
        })
        .SetTarget(&rect);
}

void GameScript::ProceedJump(bool success) {
    if (!success) FinishGame();
    // Read after FinishGame, so a landing isn't scored once the game is over.
    if (gameOver) return;
    score += 1;
    UpdateScore();
    if (tilesToSpeedChange > 0) {
        // Comes before the block that sets the countdown, so a value set on this landing takes
        // effect on the next.
        tilesToSpeedChange -= 1;
        if (tilesToSpeedChange == 0) ballSpeed += kSpeedStep;
    }
    if (progress % kSpeedUpEvery == 0 && progress <= kLastSpeedUp) {
        // The half-hop shortens now for the speed that comes one landing later, so a hop keeps its length.
        tweenTime = defaultTweenTime / ((ballSpeed + kSpeedStep) / defaultBallSpeed);
        tilesToSpeedChange = 1;
    }
    if (gameMode == GameMode::ENDLESS && score % kColorEvery == 0 && !colors.empty()) {
        currentColor += 1;
        // Wraps to 1, not 0, because the colours are numbered from 1.
        if (currentColor > static_cast<int>(colors.size())) currentColor = 1;
        ChangeGlobalColor(false);
    }
    // The first landing spawns nothing, which CheckGround's choice of index allows for.
    if (score >= 2) SpawnTile(0.0f);
    // The starting tile counts towards the stage but earns no point: a stage of 30 tiles ends at
    // score 29.
    if (gameMode == GameMode::LEVELS && score + 1 == tilesInStage) {
        stageComplete = true;
        FinishGame();
    }
}

void GameScript::ShowPerfectRing(engine::SpriteRenderer& ring, Transform& tile, float delay, int step) {
    ring.gameObject().SetActive(true);
    // A reused ring may still have an old fade whose completion would hide it again.
    engine::KillTweens(ring.gameObject());
    Transform& t = ring.transform();
    t.SetParent(&tile, false);
    t.SetLocalPosition(kRingLocal);
    t.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    t.SetLocalScale(Vector3::one() * (step <= 1 ? kMarkerScale : kComboRingScale));
    // Also restores the opacity that the previous fade took away.
    ring.SetColor(colors.empty() ? Color::white()
                                 : colors[static_cast<size_t>(std::clamp(currentColor - 1, 0, static_cast<int>(colors.size()) - 1))]);
    // Two half-hops, so the ring fades over one full hop.
    const float fade = 2.0f * tweenTime;
    // Step 0 is the marker for an ordinary landing. It fades without growing and stays active,
    // while combo rings grow and are then switched off.
    if (step == 0) {
        engine::FadeTween(ring, 0.0f, fade).SetEase(Ease::InSine).SetDelay(delay);
        return;
    }
    engine::ScaleTween(t, kRingGrowTo, fade).SetEase(Ease::OutCubic).SetDelay(delay);
    engine::SpriteRenderer* r = &ring;
    // Switching the ring off hands it back to the pool that CheckGround searches.
    engine::FadeTween(ring, 0.0f, fade).SetEase(Ease::InSine).SetDelay(delay).OnComplete([r] { r->gameObject().SetActive(false); });
}

void GameScript::MakeTilesFlush() {
    // The first growth of a combo plays at normal pitch, and each one after it 0.1 higher.
    const float pitch = 1.0f + 0.1f * static_cast<float>(comboCounter - bonusComboCount);
    Play(CustomSoundEntry::TILES_GROW_1, pitch);
    Play(CustomSoundEntry::BONUS, pitch);
    if (tilesMaterial) {
        Color bright = tilesMaterial->color();
        bright.r += kFlushBrighten;
        bright.g += kFlushBrighten;
        bright.b += kFlushBrighten;
        // Stopped first, or a running colour tween would overwrite the flash.
        Tweens::Kill(kTrackColorTween);
        tilesMaterial->SetColor(bright);
        TweenTrackColor(TrackColor(), kFlushSeconds).SetEase(Ease::InOutQuad);
    }
    scaleMultipler += kFlushGrowth;
    // Growing from 2.5 gives 2.7. Only passing the starting size sets the flag, so landing exactly
    // on it leaves the tiles free to shrink.
    if (scaleMultipler > defaultStartScale) {
        scaleMultipler = defaultStartScale;
        tileSizeMaxed = true;
    }
    const float m = scaleMultipler;
    for (const auto& each : tilesPool) {
        Transform* tile = each.Get();
        if (!tile) continue;
        // All tiles go to the same size, which also wipes out the random differences from
        // spawning.
        engine::ScaleTween(*tile, Vector3(m, 0.5f, m), kGrowSeconds).SetEase(Ease::OutElastic);
        if (engine::SpriteRenderer* highlight = Highlight(*tile))
            engine::ScaleTween(highlight->transform(), kHighlightSize / m, kGrowSeconds).SetEase(Ease::OutElastic);
        // Children inherit the tile's scale, so the ruby is scaled the opposite way to end at its
        // usual size. The 0.5 is the tile's fixed height.
        if (Transform* ruby = RubyOn(*tile, rubiesPool))
            engine::ScaleTween(*ruby, Vector3(kRubySize / m, kRubySize / 0.5f, kRubySize / m), kGrowSeconds)
                .SetEase(Ease::OutElastic);
    }
}

void GameScript::ChangeGlobalColor(bool init) {
    // The initial colour is set without the sound.
    if (!init) Play(CustomSoundEntry::COLORCHANGE);
    TweenTrackColor(TrackColor(), kColorSeconds).SetEase(Ease::OutSine);
}

void GameScript::UpdateScore() {
    // Level mode shows the stage number instead of the score.
    if (engine::Text* counter = scoreCounter.Get())
        counter->SetText(std::to_string(gameMode == GameMode::ENDLESS ? score : stage()));
}

// --- rubies ----------------------------------------------------------------------------------

void GameScript::PulseRubiesCounter() {
    engine::RectTransform* rect = rubiesCounterTransform.Get();
    if (!rect) return;
    // Without this, an earlier pulse would keep pulling the scale while the new one starts.
    engine::KillTweens(*rect);
    rect->transform().SetLocalScale(Vector3::one() * kCounterPulse);
    engine::ScaleTween(rect->transform(), 1.0f, kCounterPulseSeconds).SetEase(Ease::OutBack);
}

void GameScript::ApplyRuby(int count) {
    rubies += count;
    if (engine::Text* counter = rubiesCounter.Get()) counter->SetText(std::to_string(rubies));
    // Saved on every change, so the stored total matches the counter. A count of zero or less
    // updates both without the collecting sound.
    engine::PlayerPrefs::SetInt(keys::kRubies, rubies);
    PulseRubiesCounter();
    if (count > 0) Play(CustomSoundEntry::RUBY_COLLECT);
}

void GameScript::CollectRuby(Transform& ruby) {
    if (engine::ParticleSystem* burst = ingameRubiesParticles.Get()) {
        // The burst takes the ruby's world position before the ruby is detached from its tile.
        burst->transform().SetPosition(ruby.position() - Vector3(0.0f, kRubyParticleDrop, 0.0f));
        burst->Play();
    }
    engine::KillTweens(ruby);
    // Hidden and detached, the ruby no longer belongs to a tile and can be picked by TrySpawnRuby
    // again.
    ruby.gameObject().SetActive(false);
    ruby.SetParent(nullptr);
    Play(CustomSoundEntry::RUBY_CRUSH);
    ApplyRuby(1);
}

void GameScript::TrySpawnRuby(Transform& tile) {
    const engine::ParticleSystem* boost = ballPerfectParticles.Get();
    float c = boost && boost->isPlaying() ? kRubyChanceBoosted : kRubyChance;
    if (const ShopController* balls = shopBallsController.Get(); balls && !balls->HasAvailableLockedItems())
        c = std::min(kRubyChanceCap, kRubyChanceNoBalls * c);
    // A ruby the player missed comes back with its recycled tile. It is kept without a roll and
    // refitted to the tile's new size.
    if (Transform* carried = RubyOn(tile, rubiesPool)) {
        AttachRuby(*carried, tile);
        return;
    }
    if (!(Random::value() > c)) return;
    for (const auto& each : rubiesPool)
        if (Transform* ruby = each.Get(); ruby && !ruby->gameObject().activeSelf()) {
            ruby->gameObject().SetActive(true);
            AttachRuby(*ruby, tile);
            return;
        }
}

void GameScript::AttachRuby(Transform& ruby, Transform& to) {
    ruby.SetParent(&to, false);
    const Vector3 s = to.localScale();
    // Undoes the tile's scale on each axis: on a tile of 2.5 by 0.5 by 2.5 the ruby gets 0.48, 2.4
    // and 0.48. The tile's scale must not be zero.
    ruby.SetLocalScale({kRubySize / s.x, kRubySize / s.y, kRubySize / s.z});
    ruby.SetLocalPosition(kRubyLocal);
}

// --- the bonus letter ------------------------------------------------------------------------

void GameScript::TryPlaceBonusLetter(Transform& tile) {
    engine::GameObject* letter = bonusWordLetter.Get();
    // The zero check has to come before the remainder. With a value of 15, tiles 15, 30 and 45 are
    // candidates, provided no letter is already out.
    if (!letter || letter->activeSelf() || tilesPerBonusLetter <= 0 || progress % tilesPerBonusLetter != 0) return;
    // A finished word has no next letter, and the index further down would run past its end.
    if (currentBonusWordProgress >= static_cast<int>(currentBonusWord.size())) return;
    const Vector3 at = tile.position();
    letter->SetActive(true);
    engine::KillTweens(*letter);
    // Uses a fixed height, because the tile may still be lifted for its drop at this point.
    letter->transform().SetPosition({at.x, kLetterHeight, at.z});
    letter->transform().SetLocalScale(Vector3::one());
    if (auto* text = letter->GetComponent<engine::TextMesh>())
        text->SetText(std::string(1, currentBonusWord[static_cast<size_t>(currentBonusWordProgress)]));
    engine::MoveYTween(letter->transform(), kLetterHeight + kLetterBob, kLetterBobSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
}

}  // namespace skorvel::zib
