/*
 * Registers the effect templates by name, each as a function that fills in the root object it is
 * handed. The builders lean on one helper, Particles, which sets up a particle system from
 * colours, rate, size and speed. The looping effects emit at a steady rate, while the fireworks
 * have a rate of zero and emit in bursts. The helper leaves automatic playing off, so a looping
 * effect shows nothing until something starts it.
 */
#include "games/building2048/Prefabs.h"

#include "games/building2048/EffectManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace skorvel::building2048 {

using engine::Color;
using engine::GameObject;

namespace {

// Size and speed are upper limits and the lower limit is half of each: a size of 0.3 gives
// particles from 0.15 to 0.3.
engine::ParticleSystem* Particles(GameObject& go, Color from, Color to, float rate, float size, float speed, bool loop) {
    auto* particles = go.AddComponent<engine::ParticleSystem>();
    auto& main = particles->main();
    main.loop = loop;
    main.duration = loop ? 5.0f : 1.5f;
    main.startColor = engine::MinMaxGradient(from, to);
    main.startLifetime = engine::MinMaxCurve(0.6f, 1.4f);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve(size * 0.5f, size);
    main.playOnAwake = false;
    // A rate of 30 with a lifetime of at most 1.4 seconds keeps about 42 particles alive, and a
    // burst adds 60, so both stay under this cap.
    main.maxParticles = 200;
    particles->emission().rateOverTime = rate;
    particles->SetSortingOrder(3);
    return particles;
}

}  // namespace

void RegisterPrefabs() {
    engine::Prefabs::Register(EffectManager::kFireworks, [](GameObject& root) {
        root.transform().SetPosition({0.0f, 1.5f, 30.0f});
        const Color colors[3] = {Color(1.0f, 0.35f, 0.3f, 1.0f), Color(0.3f, 0.8f, 1.0f, 1.0f), Color(1.0f, 0.85f, 0.2f, 1.0f)};
        for (int i = 0; i < 3; ++i) {
            GameObject* burst = GameObject::Create("Burst" + std::to_string(i), &root.transform());
            // The bursts stand at x -2, 0 and 2, and i % 2 lifts the middle one by 0.5.
            burst->transform().SetLocalPosition({-2.0f + 2.0f * static_cast<float>(i), 0.5f * static_cast<float>(i % 2), 0.0f});
            auto* particles = Particles(*burst, colors[i], Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f, 0.25f, 3.0f, false);
            // Overrides the helper's setting, so the fireworks go off as soon as they are created.
            particles->main().playOnAwake = true;
            particles->main().gravityModifier = 0.3f;
            // With a rate of zero these bursts are the sole source of particles; they follow each
            // other at 0, 0.05 and 0.1 seconds.
            particles->emission().bursts.push_back(engine::ParticleSystem::Burst(0.05f * static_cast<float>(i), 60.0f));
        }
        root.AddComponent<FireworkController>();
    });
    engine::Prefabs::Register(EffectManager::kBlackholeInGame, [](GameObject& root) {
        Particles(root, Color(0.45f, 0.2f, 0.9f, 1.0f), Color(0.05f, 0.0f, 0.15f, 1.0f), 30.0f, 0.3f, 0.5f, true);
    });
    engine::Prefabs::Register(EffectManager::kBlackholeUI, [](GameObject& root) {
        Particles(root, Color(0.45f, 0.2f, 0.9f, 1.0f), Color(0.05f, 0.0f, 0.15f, 1.0f), 30.0f, 0.3f, 0.5f, true);
    });
    engine::Prefabs::Register(EffectManager::kPyramidInGame, [](GameObject& root) {
        for (int i = 0; i < 2; ++i) {
            GameObject* sand = GameObject::Create("Sand" + std::to_string(i), &root.transform());
            Particles(*sand, Color(0.95f, 0.8f, 0.45f, 1.0f), Color(1.0f, 0.95f, 0.7f, 1.0f), 14.0f, 0.14f, 0.6f, true);
        }
        GameObject* glow = GameObject::Create("Glow", &root.transform());
        auto* picture = glow->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite(engine::Sprites::Load("Building2048/Tile3"));
        picture->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
        // Below the 3 that Particles sets, so the glow lies behind the sand.
        picture->SetSortingOrder(0);
    });
}

}  // namespace skorvel::building2048
