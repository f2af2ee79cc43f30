// The shared materials and the particle effects of "GamePlay".
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/SceneParts.h"
#include "games/fireball/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::fireball {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;
using engine::Vector3;

// Makes a new material on each call, so recolouring one leaves the others alone, even those that
// start out equally white.
std::shared_ptr<engine::Material> Colored(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetName(name);
    material->SetColor(color);
    return material;
}

GameObject* Solid(const std::string& name, Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, Vector3 position, Vector3 scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Each call builds a whole new set. Objects that are to change colour together have to share one
// Materials, not call Make again.
Materials Materials::Make() {
    Materials m;
    m.base = Colored("BaseMat", Color::white());
    m.pillar = Colored("PillarMat", Color::white());
    m.stone = Colored("StoneMat", Color::gray());
    m.water = Colored("WaterMat", Color(0.25f, 0.65f, 0.85f, 1.0f));
    m.ground = Colored("GroundMat", Color(0.9f, 0.83f, 0.6f, 1.0f));
    // Colour channels run from 0 to 1, so byte values are divided by 255: 240 becomes about 0.94
    // and 44 about 0.17. The division must stay in floats, since 44 / 255 in integers is 0.
    m.barrier = Colored("ColliderMat", Color(240.0f / 255.0f, 44.0f / 255.0f, 44.0f / 255.0f, 1.0f));
    m.track = Colored("ColliderParentMat", Color::white());
    m.player = Colored("PlayerMat", Color(1.0f, 0.55f, 0.25f, 1.0f));
    m.ball = Colored("PlayerBallMat", Color(1.0f, 0.82f, 0.25f, 1.0f));
    m.mask = Colored("MaskMat", Color::white());
    m.piece = Colored("SourceMat", Color::white());
    m.arrow = Colored("ArrowMat", Color::white());
    m.chestFrame = Colored("ChestFrame", Color(0.55f, 0.35f, 0.15f, 1.0f));
    m.chestPanel = Colored("ChestPanel", Color(0.95f, 0.75f, 0.2f, 1.0f));
    m.gem = Colored("GemMat", Color(0.2f, 0.95f, 1.0f, 1.0f));
    m.white = Colored("White", Color::white());
    m.dark = Colored("Dark", Color(0.1f, 0.1f, 0.12f, 1.0f));
    m.chocolateWater = Colored("ChocolateWaterMat", Color(0.36f, 0.2f, 0.12f, 1.0f));
    return m;
}

namespace {

// BuildEffects fills this by position, so the field order matters: a new field in the middle
// shifts the values after it, and swapped floats still compile. Trailing fields that a call leaves
// out keep their defaults.
struct Look {
    float lifetime = 0.8f;
    float speed = 4.0f;
    float size = 0.25f;
    float gravity = 0.0f;
    Color color = Color::white();
    bool loop = false;
    float rate = 0.0f;
    // Particles released together at time 0; with 0 no burst is added.
    int burst = 0;
    engine::ParticleSystemSimulationSpace space = engine::ParticleSystemSimulationSpace::World;
};

ParticleSystem* Effect(const std::string& name, Transform* parent, const Look& look) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Only a looping effect with a rate starts by itself; a one-shot burst stays quiet until it is
    // played.
    ps->main().playOnAwake = look.loop && look.rate > 0.0f;
    ps->main().loop = look.loop;
    ps->main().duration = look.loop ? 1.0f : look.lifetime;
    ps->main().startLifetime = look.lifetime;
    ps->main().startSpeed = look.speed;
    ps->main().startSize = look.size;
    ps->main().gravityModifier = look.gravity;
    ps->main().startColor = look.color;
    ps->main().simulationSpace = look.space;
    // Leaves room for the looks below: steady emission levels off at rate times lifetime, at most
    // 40 * 6 = 240 for the snow, and the largest burst is 60.
    ps->main().maxParticles = 400;
    ps->emission().rateOverTime = look.rate;
    if (look.burst > 0) ps->emission().bursts.emplace_back(0.0f, static_cast<float>(look.burst));
    return ps;
}

// Switches the original off so that it neither shows nor plays. Whoever instantiates it has to
// switch the copy on.
GameObject* Template(ParticleSystem* ps) {
    ps->gameObject().SetActive(false);
    return &ps->gameObject();
}

}  // namespace

// Effects under root are used in place; those under templates are switched-off originals to copy.
// Intended for one call per manager: a second would create another set of objects and append four
// more confetti systems, while the single slots would be overwritten.
void BuildEffects(Particles_Manager& particles, Transform& templates) {
    Transform* root = &particles.transform();
    // Not passed through Template, so it stays active, yet it is silent at first because a look
    // that does not loop has playOnAwake off.
    ParticleSystem* burst = Effect("MeshBurst", root, {0.7f, 5.0f, 0.35f, 1.5f, Color::white(), false, 0.0f, 14});
    burst->gameObject().AddComponent<MeshBurst>();
    particles.meshBurstTemplate = &burst->gameObject();

    GameObject* cube = Solid("CubeParticleRef", root, shapes::Cube(), Colored("Cube", Color::white()), Vector3::zero());
    cube->SetActive(false);
    particles.CubeParticleRef = cube;

    particles.DiamondCollectParticle =
        Effect("DiamondCollect", root, {0.9f, 3.5f, 0.3f, -0.2f, Color(0.3f, 1.0f, 1.0f, 1.0f), false, 0.0f, 24});
    const Color confetti[] = {Color(1.0f, 0.35f, 0.35f, 1.0f), Color(1.0f, 0.85f, 0.25f, 1.0f),
                              Color(0.35f, 0.8f, 0.45f, 1.0f), Color(0.3f, 0.6f, 1.0f, 1.0f)};
    // One system per colour, as a Look holds a single colour. Playing all four releases 4 * 40 =
    // 160 pieces.
    for (const Color& c : confetti)
        particles.ConfettiParticles.emplace_back(Effect("Confetti", root, {1.6f, 7.0f, 0.22f, 1.0f, c, false, 0.0f, 40}));

    // World space leaves particles where they were emitted, so a moving emitter draws a trail.
    // About 60 * 0.3 = 18 of them are alive at a time.
    particles.FireBallParticle = Template(Effect("FireBallTrail", &templates,
                                                 {0.3f, 0.4f, 0.7f, 0.0f, Color(1.0f, 0.5f, 0.1f, 1.0f), true, 60.0f, 0,
                                                  engine::ParticleSystemSimulationSpace::World}));
    particles.FeverFireParticle = Template(Effect("FeverFireTrail", &templates,
                                                  {0.35f, 0.6f, 0.9f, 0.0f, Color(1.0f, 0.3f, 0.05f, 1.0f), true, 80.0f,
                                                   0, engine::ParticleSystemSimulationSpace::World}));
    // A copy of this one has to be played as well as switched on, since a burst does not start by
    // itself.
    particles.FeverExplosionParticle =
        Template(Effect("FeverExplosion", &templates, {0.45f, 6.0f, 0.45f, 0.0f, Color(1.0f, 0.45f, 0.1f, 1.0f), false, 0.0f, 30}));
    particles.TankDestroyParticle =
        Effect("TankDestroy", root, {1.0f, 6.0f, 0.3f, 2.0f, Color(0.35f, 0.35f, 0.4f, 1.0f), false, 0.0f, 36});
    particles.CharacterDestroyParticle = Effect("CharacterDestroy", root, {1.0f, 6.0f, 0.3f, 2.0f, Color::white(), false, 0.0f, 36});

    // The holder is the switch: its looping child has playOnAwake set, so activating the holder
    // starts the effect. The ring boost and gather holders below work the same way.
    GameObject* fever = GameObject::Create("FeverModeParticle", root);
    Effect("Embers", &fever->transform(), {1.2f, 1.0f, 0.2f, -0.3f, Color(1.0f, 0.55f, 0.1f, 0.8f), true, 20.0f, 0});
    fever->SetActive(false);
    particles.FeverModeParticle = fever;
    GameObject* ringBoost = GameObject::Create("RingBoostParticle", root);
    Effect("Glow", &ringBoost->transform(), {0.8f, 2.0f, 0.35f, 0.0f, Color(1.0f, 0.7f, 0.2f, 0.8f), true, 30.0f, 0});
    ringBoost->SetActive(false);
    particles.RingBoostParticle = ringBoost;
    GameObject* gather = GameObject::Create("FeverModeGatherParticle", root);
    // The negative speed sends particles against their emission direction, inwards, over 3 * 0.5 =
    // 1.5 units in a lifetime. Local space makes them follow the holder when it moves.
    Effect("Gather", &gather->transform(), {0.5f, -3.0f, 0.25f, 0.0f, Color(1.0f, 0.9f, 0.3f, 1.0f), true, 50.0f, 0,
                                            engine::ParticleSystemSimulationSpace::Local});
    gather->SetActive(false);
    particles.FeverModeGatherParticle = gather;

    GameObject* splashParent = GameObject::Create("SplashHolder", root);
    particles.SplashParticle_Long =
        Effect("SplashLong", &splashParent->transform(), {0.9f, 3.0f, 0.22f, 1.2f, Color(1.0f, 1.0f, 1.0f, 0.9f), false, 0.0f, 12});
    particles.TNTParticle = Effect("TNTBlast", root, {0.8f, 9.0f, 0.6f, 0.5f, Color(1.0f, 0.4f, 0.1f, 1.0f), false, 0.0f, 60});
    ParticleSystem* snow = Effect("SnowFall", root, {6.0f, 1.0f, 0.18f, 0.3f, Color::white(), true, 40.0f, 0});
    // Overrides what Effect chose for a looping look, so activating the snow is not enough: it
    // must also be played.
    snow->main().playOnAwake = false;
    snow->transform().SetLocalPosition({0.0f, 14.0f, 30.0f});
    snow->gameObject().SetActive(false);
    particles.SnowFallParticle = snow;
}

}  // namespace skorvel::fireball
