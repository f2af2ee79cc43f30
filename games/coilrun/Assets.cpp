/*
 * Builds the game's shapes, music and animations in code. Each public function fills a
 * function-local static on its first call and returns the same shared object afterwards, so a
 * change made to a returned object reaches all its users. The two sprites pass a distance function
 * to Draw, which turns it into a white texture with the shape in its alpha.
 */
#include "games/coilrun/Assets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace skorvel::coilrun {

namespace {

constexpr int kTextureSize = 64;

// Coverage of each pixel by a shape given as a signed distance (negative inside), antialiased
// over one pixel.
template <class Distance>
std::shared_ptr<engine::Texture2D> Draw(Distance distance) {
    auto texture = std::make_shared<engine::Texture2D>(kTextureSize, kTextureSize);
    std::vector<engine::Color> pixels;
    pixels.reserve(kTextureSize * kTextureSize);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            // The half added to each coordinate samples the pixel at its centre, which keeps the
            // shapes symmetric about the middle of the texture.
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Alpha is 1 from half a pixel inside the edge, 0.5 on the edge and 0 from half a
            // pixel outside. The colour stays white, so a tint shows unchanged.
            pixels.emplace_back(1.0f, 1.0f, 1.0f, engine::Mathf::Clamp01(0.5f - d));
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<engine::Sprite> CircleSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        const float c = kTextureSize / 2.0f;
        // The radius is 31 in a texture of 64, leaving a pixel free on each side so that the soft
        // rim is not cut off.
        auto texture = Draw([c](float x, float y) { return std::hypot(x - c, y - c) - (c - 1.0f); });
        auto s = engine::Sprite::Create(texture, {0, 0, kTextureSize, kTextureSize}, {0.5f, 0.5f}, kTextureSize);
        s->SetName("Circle");
        return s;
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> RoundedSquareSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        // With c = 32 the half extent of the inner square is 17, and 17 + 14 = 31 again leaves one
        // free pixel around the shape.
        const float c = kTextureSize / 2.0f, radius = 14.0f, half = c - 1.0f - radius;
        auto texture = Draw([=](float x, float y) {
            // Distance beyond the inner square, zero within it. Taking the radius off the combined
            // length rounds the corners and leaves the sides straight.
            const float dx = std::max(std::abs(x - c) - half, 0.0f), dy = std::max(std::abs(y - c) - half, 0.0f);
            return std::hypot(dx, dy) - radius;
        });
        // Sixteen pixels hold the free pixel, the 14-pixel corner and one more, so the curve lies
        // wholly in the unstretched part of a sliced drawing. A larger radius needs a larger
        // border, which this sum provides.
        const float border = radius + 2.0f;
        auto s = engine::Sprite::Create(texture, {0, 0, kTextureSize, kTextureSize}, {0.5f, 0.5f}, kTextureSize,
                                        {border, border, border, border});
        s->SetName("RoundedSquare");
        return s;
    }();
    return sprite;
}

std::shared_ptr<engine::AudioClip> MusicLoop() {
    static const std::shared_ptr<engine::AudioClip> clip = [] {
        // A soft arpeggio of eight notes, each fading in and out, looped.
        constexpr int kRate = engine::AudioClip::kToneFrequency;
        constexpr float kNote = 0.25f;
        const float notes[] = {261.63f, 329.63f, 392.0f, 523.25f, 392.0f, 329.63f, 293.66f, 349.23f};
        const int perNote = static_cast<int>(kNote * kRate);
        const int samples = perNote * static_cast<int>(std::size(notes));
        // The generator captures by value, including the note table, so it can still run after
        // this scope has ended.
        return std::make_shared<engine::AudioClip>("CoilrunMusic", samples, 1, kRate, [=] {
            std::vector<float> pcm(static_cast<size_t>(samples));
            for (int n = 0; n < static_cast<int>(std::size(notes)); ++n)
                for (int i = 0; i < perNote; ++i) {
                    const float t = static_cast<float>(i) / kRate;
                    // Half a sine wave: zero at the start of the note, full in the middle and near
                    // zero at the end. Neighbouring notes, and the end and start of the loop, join
                    // without a click.
                    const float envelope = std::sin(engine::Mathf::PI * static_cast<float>(i) / perNote);
                    pcm[static_cast<size_t>(n * perNote + i)] =
                        0.12f * envelope * std::sin(2.0f * engine::Mathf::PI * notes[n] * t);
                }
            return pcm;
        });
    }();
    return clip;
}

std::shared_ptr<engine::AnimatorController> BlockAnimatorController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Block";
        // The default of 1 plays the clip at its own pace until someone sets the parameter.
        c->AddParameter("speed", engine::AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
        auto& machine = c->stateMachine();
        machine.AddState("Idle");
        engine::AnimationClip squash;
        squash.name = "Hit";
        squash.length = 1.0f;
        squash.sampler = [](engine::GameObject& go, float t) {
            // Traced: t = 0 gives scale 1, t = 0.5 gives 0.88 and t = 1 gives 1 again, so the
            // block ends at the size it began with.
            const float s = 1.0f - 0.12f * std::sin(engine::Mathf::PI * t);
            go.transform().SetLocalScale({s, s, 1.0f});
        };
        auto& hit = machine.AddState("Hit", squash);
        hit.SetSpeedParameter("speed");
        // Leaves only at exit time 1, after the squash has played through, so the scale is back to
        // 1 when Idle, which has no clip, takes over.
        hit.AddTransition("Idle").hasExitTime = true;
        hit.transitions.back().exitTime = 1.0f;
        machine.defaultState = "Idle";
        return c;
    }();
    return controller;
}

std::shared_ptr<engine::AnimatorController> PopInAnimatorController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "PopIn";
        c->AddParameter("speed", engine::AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
        engine::AnimationClip grow;
        grow.name = "Show";
        grow.length = 0.3f;
        grow.sampler = [](engine::GameObject& go, float t) {
            // The scale is t itself, held between 0 and 1 so that the object neither overshoots
            // nor turns inside out.
            const float s = engine::Mathf::Clamp01(t);
            go.transform().SetLocalScale({s, s, 1.0f});
        };
        c->stateMachine().AddState("Show", grow).SetSpeedParameter("speed");
        return c;
    }();
    return controller;
}

}  // namespace skorvel::coilrun
