/*
 * Builds the game's object trees in code and registers the builders under template paths, each
 * builder filling in the root object it is given. BuildMain wires the central components, two
 * extra cameras and the start-screen pour; BuildDrop makes both kinds of particle, and a lambda
 * makes the flower. Shared materials come from functions that create one object on the first call
 * and return that same object afterwards, so a change to it shows wherever it is used. Sprite and
 * Block are the small helpers the builders draw with.
 */
#include "games/waterball/Prefabs.h"

#include "games/waterball/DrawLineManager.h"
#include "games/waterball/FlowObject.h"
#include "games/waterball/FlowObjectGenerator.h"
#include "games/waterball/GameApp.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/MainCoffeeAni.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/TipsView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/kit/TweenComponents.h"

namespace skorvel::waterball {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCameraDistance = -10.0f;
constexpr float kParticleFriction = 0.02f;
// The drop's picture is drawn this much wider than its collider, so neighbours merge into water.
constexpr float kPictureSpread = 1.5f;
constexpr float kPourCameraSize = 2.0f;
constexpr const char* kWhite = "Texture/white";
constexpr const char* kBall = "Texture/ball";

// The static is filled on the first call, so the drops' colliders all point at one asset instead
// of carrying a copy each.
std::shared_ptr<engine::PhysicsMaterial2D> ParticlePhysics() {
    static const auto material = [] {
        auto m = std::make_shared<engine::PhysicsMaterial2D>();
        m->name = "Drop";
        m->friction = kParticleFriction;
        m->bounciness = 0.0f;
        return m;
    }();
    return material;
}

engine::SpriteRenderer* Sprite(GameObject& go, const char* sprite, Color color, int order) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprites::Load(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

// One state's picture of a drop: off until the drop takes that state.
GameObject* DropPicture(GameObject& root, const char* name, Color color, std::shared_ptr<engine::Material> material) {
    GameObject* picture = GameObject::Create(name, &root.transform());
    picture->transform().SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
    GameObject* disc = GameObject::Create("disc", &picture->transform());
    // The disc sprite is 0.64 units wide; the picture's own scale (0.3) is what the stretch animates.
    const float scale = kPictureSpread * 2.0f * kParticleRadius / (0.64f * 0.3f);
    // The scale works out to 1.5 * 0.18 / 0.192 = 1.40625, which gives a disc 0.64 * 0.3 * 1.40625
    // = 0.27 units wide over a collider 0.18 across.
    disc->transform().SetLocalScale({scale, scale, 1.0f});
    auto* renderer = Sprite(*disc, kBall, color, 1);
    if (material) renderer->SetSharedMaterial(std::move(material));
    picture->SetActive(false);
    return picture;
}

// Both kinds of drop get the same tag, body, collider and pictures; flowObject only picks the
// component that goes on top.
void BuildDrop(GameObject& root, bool flowObject) {
    root.SetTag(DynamicParticle::kTag);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetMass(kParticleMass);
    body->SetAngularDrag(0.5f);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kParticleRadius);
    circle->SetSharedMaterial(ParticlePhysics());
    // White leaves the tint to the shared water material, so recolouring that one material
    // recolours the water drops together. Gas and lava carry their colour on the renderer instead.
    GameObject* water = DropPicture(root, "water", Color::white(), WaterMaterial());
    GameObject* gas = DropPicture(root, "gas", palette::kGas, nullptr);
    GameObject* lava = DropPicture(root, "lava", palette::kLava, nullptr);
    if (flowObject) {
        auto* drop = root.AddComponent<FlowObject>();
        drop->particleImages = {water, gas, lava};
    } else {
        auto* drop = root.AddComponent<DynamicParticle>();
        drop->particleImages = {water, gas, lava};
    }
}

// A camera looking at x, with the main camera's height of world.
engine::Camera* FieldCamera(GameObject& parent, const std::string& name, Vector2 at, float size, int depth) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetPosition({at.x, at.y, kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetDepth(static_cast<float>(depth));
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    return camera;
}

// The start screen's pour: a spout over a glass with a flower, behind its own camera.
MainCoffeeAni* BuildPour(GameObject& main, engine::Camera*& camera) {
    GameObject* pour = GameObject::Create("Pour", &main.transform());
    pour->transform().SetPosition({kPourX, 0.0f, 0.0f});
    auto* ani = pour->AddComponent<MainCoffeeAni>();
    GameObject* spout = GameObject::Create("Spout", &pour->transform());
    // Spout and glass share x = -0.6, so drops leaving Point at height 1.3 fall straight down to
    // the glass at -1.2.
    spout->transform().SetLocalPosition({-0.6f, 1.4f, 0.0f});
    Block(*spout, "pipe", {0.0f, 0.2f}, {0.36f, 0.5f}, palette::kWall);
    GameObject* point = GameObject::Create("Point", &spout->transform());
    point->transform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    GameObject* glass = GameObject::Create("Glass", &pour->transform());
    glass->transform().SetLocalPosition({-0.6f, -1.2f, 0.0f});
    // The bottom spans -0.65 to 0.65, out to the outer faces of the side walls, so no gap is left
    // at the corners for drops to slip through.
    for (auto [name, at, size] : {std::tuple{"bottom", Vector2(0.0f, -0.55f), Vector2(1.3f, 0.1f)},
                                  std::tuple{"left", Vector2(-0.6f, 0.0f), Vector2(0.1f, 1.2f)},
                                  std::tuple{"right", Vector2(0.6f, 0.0f), Vector2(0.1f, 1.2f)}}) {
        engine::SpriteRenderer* wall = Block(*glass, name, at, size, palette::kGlass);
        // The collider's size is in the block's own space: 1 by 1 is scaled by the block's
        // transform, so the bottom's collider comes out 1.3 by 0.1, like its picture.
        wall->gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    }
    GameObject* flower = GameObject::Create("flower", &pour->transform());
    flower->transform().SetLocalPosition({0.9f, -1.7f, 0.0f});
    Block(*flower, "stem", {0.0f, 0.6f}, {0.08f, 1.2f}, {0.30f, 0.70f, 0.30f, 1.0f});
    GameObject* head = GameObject::Create("hua", &flower->transform());
    head->transform().SetLocalPosition({0.0f, 1.35f, 0.0f});
    head->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    ani->picFlowerIcon = Sprite(*head, kBall, Color::white(), 2);
    // The flower's origin is at the foot of its stem, so scaling the whole flower makes it rise
    // from the ground. The sway sits on the head alone, so the two tweens do not share a
    // transform.
    auto* grow = flower->AddComponent<engine::KitScaleTween>();
    grow->from = {0.2f, 0.2f, 1.0f};
    grow->to = Vector3::one();
    grow->duration = 1.2f;
    grow->method = engine::Ease::OutBack;
    auto* sway = head->AddComponent<engine::KitRotationTween>();
    sway->from = {0.0f, 0.0f, -8.0f};
    sway->to = {0.0f, 0.0f, 8.0f};
    sway->duration = 1.6f;
    sway->style = engine::KitTween::Style::PingPong;

    FlowEmissionInfo& e = *ani->emission;
    e.spawnNum = 40;
    e.spawn_interval = 0.05f;
    e.emissPoint = &point->transform();
    ani->particlesParent = &pour->transform();
    ani->waterMaterial = WaterMaterial();

    // An orthographic size of 2 is half the visible height, so around y = -0.3 the camera sees
    // from -2.3 to 1.7: below the flower's foot at -1.7 and above the spout's point at 1.3.
    camera = FieldCamera(main, "PourCamera", {kPourX - 0.2f, -0.3f}, kPourCameraSize, 2);
    // Replaces the depth-only clear that FieldCamera sets: this camera paints its own background,
    // and only within the rectangle below, 70% of the screen's width and 30% of its height.
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.98f, 0.95f, 0.88f, 1.0f});
    camera->SetRect({0.15f, 0.36f, 0.7f, 0.3f});
    return ani;
}

void BuildMain(GameObject& root) {
    root.AddComponent<GameApp>();
    auto* control = root.AddComponent<GameControl>();
    auto* draw = root.AddComponent<DrawLineManager>();
    auto* generator = root.AddComponent<FlowObjectGenerator>();
    root.AddComponent<MapControl>();

    // The same size as the main camera's keeps a world unit equally tall in both; depth 1 draws
    // the field before the pour camera, which has 2.
    FieldCamera(root, "FieldCamera", {kFieldX, 0.0f}, GameApp::kBaseOrthographicSize, 1);
    GameObject* particles = GameObject::Create("Particles", &root.transform());
    generator->particlesParent = &particles->transform();

    GameObject* surface = GameObject::Create("WaterSurface", &root.transform());
    auto* plane = surface->AddComponent<engine::SpriteRenderer>();
    plane->SetSharedMaterial(WaterMaterial());
    control->metaballPlane = plane;

    GameObject* tip = GameObject::Create("LineFX", &root.transform());
    tip->transform().SetLocalScale({0.18f, 0.18f, 1.0f});
    Sprite(*tip, kBall, {1.0f, 1.0f, 1.0f, 0.8f}, 3);
    tip->SetActive(false);
    draw->lineFX = tip;
    draw->linePhy = LinePhysics();
    // Both fields get the same object, since LineMaterial returns its one instance. Drawn line and
    // hint differ by the two colours below, so a colour set on the material itself would reach
    // both.
    draw->lineMaterial = LineMaterial();
    draw->virturMaterual = LineMaterial();
    draw->lineColor = palette::kInk;
    draw->promptColor = palette::kHint;

    engine::Camera* pourCamera = nullptr;
    control->mainCoffeeAni = BuildPour(root, pourCamera);
    control->coffeeAniCamera = pourCamera;
}

}  // namespace

// The drops, the pour and the WaterSurface plane all hold this one object, so setting its colour
// changes them together.
std::shared_ptr<engine::Material> WaterMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Sprites/Default");
        m->SetName("Water");
        m->SetColor(palette::kWater);
        return m;
    }();
    return material;
}

std::shared_ptr<engine::Material> LineMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Sprites/Default");
        m->SetName("Ink");
        return m;
    }();
    return material;
}

std::shared_ptr<engine::PhysicsMaterial2D> LinePhysics() {
    static const auto material = [] {
        auto m = std::make_shared<engine::PhysicsMaterial2D>();
        m->name = "Line";
        m->friction = 0.8f;
        return m;
    }();
    return material;
}

// Gives other files the drop material, whose maker is hidden in the unnamed namespace.
std::shared_ptr<engine::PhysicsMaterial2D> DropPhysics() { return ParticlePhysics(); }

engine::SpriteRenderer* Block(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
                              int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(Vector3(position));
    // The size is carried by the scale, so a child put under a block would be stretched by it as
    // well.
    go->transform().SetLocalScale({size.x, size.y, 1.0f});
    return Sprite(*go, kWhite, color, order);
}

void RegisterGamePrefabs() {
    engine::Prefabs::Register("Prefabs/Game/Main", BuildMain);
    engine::Prefabs::Register(FlowObject::kTemplate, [](GameObject& root) { BuildDrop(root, true); });
    engine::Prefabs::Register(DynamicParticle::kTemplate, [](GameObject& root) { BuildDrop(root, false); });
    engine::Prefabs::Register(FlowerInfo::kTemplate, [](GameObject& root) {
        // The flower starts at scale zero and its tween is left disabled, so it cannot be seen
        // until other code enables the tween, which then grows it to full size in 0.8 seconds.
        root.transform().SetLocalScale(Vector3::zero());
        Block(root, "stem", {0.0f, 0.75f}, {0.07f, 0.9f}, {0.30f, 0.70f, 0.30f, 1.0f}, 3);
        GameObject* head = GameObject::Create(FlowerInfo::kIconNode, &root.transform());
        head->transform().SetLocalPosition({0.0f, 1.25f, 0.0f});
        head->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
        Sprite(*head, kBall, Color::white(), 4);
        auto* grow = root.AddComponent<engine::KitScaleTween>();
        grow->from = Vector3::zero();
        grow->to = Vector3::one();
        grow->duration = 0.8f;
        grow->method = engine::Ease::OutBack;
        grow->SetEnabled(false);
    });
}

}  // namespace skorvel::waterball
