/*
 * Builds the whole game scene in code and wires it to one GameScript. Small helpers turn names,
 * colours and numbers into meshes, materials, flat sprites, particle bursts and audio sources, and
 * BuildGameScene places the results and stores pointers to them in the controller's fields. Order
 * matters: the controller comes first because later steps write into it, its palette is filled
 * before the tile material and the banner read it, and the sound manager exists before the
 * particle component that needs it. The interface is built last, through a SceneUi that carries
 * the same controller.
 */
#include "games/zib/Scenes.h"

#include <cmath>

#include <string>
#include <vector>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomLocalizer.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/CustomTimer.h"
#include "games/zib/GameScript.h"
#include "games/zib/SceneUi.h"
#include "games/zib/ShopController.h"
#include "games/zib/Widgets.h"
#include "games/zib/ZibKeys.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UI.h"
#include "shell/MainAll.h"
#include "shell/ads/MyTipView.h"

namespace skorvel::zib {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// --- look ------------------------------------------------------------------------------------


constexpr int kTileCount = 10;
constexpr int kRubyCount = 6;
constexpr int kRingCount = 6;
// The main camera masks this layer out and the overlay camera draws nothing else, so an object on
// it shows up only while the overlay camera is active.
constexpr int kOverlayLayer = 9;
const std::vector<int> kGiftWaits = {60, 300, 900, 1800, 3600, 7200};

// --- meshes and materials --------------------------------------------------------------------

// A disc tile: a unit-wide cylinder one unit high, centred, so a tile scaled (s, 0.5, s) is s wide
// with its top a quarter unit above its centre.
std::shared_ptr<engine::Mesh> TileMesh() {
    // Held weakly, so the tiles own the mesh: while one of them lives each call returns the same
    // mesh, and once the last is gone the next call builds it anew.
    static std::weak_ptr<engine::Mesh> cached;
    if (auto mesh = cached.lock()) return mesh;
    constexpr int kSides = 32;
    std::vector<Vector3> v;
    std::vector<int> t;
    // Each cap is a centre vertex followed by 32 rim vertices. The top cap therefore starts at
    // index 0 and the bottom one at 33.
    for (float y : {0.5f, -0.5f}) {
        const int centre = static_cast<int>(v.size());
        v.emplace_back(0.0f, y, 0.0f);
        for (int i = 0; i < kSides; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kSides;
            v.emplace_back(0.5f * std::cos(a), y, 0.5f * std::sin(a));
        }
        for (int i = 0; i < kSides; ++i) {
            // The modulo closes the ring: for i = 31 on the top cap, a is 32 and b wraps back to
            // 1.
            const int a = centre + 1 + i, b = centre + 1 + (i + 1) % kSides;
            if (y > 0) {
                // The two caps wind in opposite directions, because the winding decides which way
                // a face looks: up for this one, down for the other. With equal winding one cap
                // would be culled from outside.
                t.insert(t.end(), {centre, b, a});
            } else {
                t.insert(t.end(), {centre, a, b});
            }
        }
    }
    // The side wall has its own vertices, so its normals point outwards.
    const int wall = static_cast<int>(v.size());
    // Wall vertices go in as pairs, the upper at an even offset from wall and the lower right
    // after it. That pairing is what lets the next loop reach the lower vertex as a + 1.
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSides;
        v.emplace_back(0.5f * std::cos(a), 0.5f, 0.5f * std::sin(a));
        v.emplace_back(0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a));
    }
    for (int i = 0; i < kSides; ++i) {
        const int a = wall + 2 * i, b = wall + 2 * ((i + 1) % kSides);
        // Two triangles for each wall segment. The wall starts at index 66, so segment 0 gives
        // (66, 68, 67) and (68, 69, 67), and segment 31 joins 128 back to 66.
        t.insert(t.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("ZibTile");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    // Normals are derived from positions and triangles, so this has to follow both setters.
    mesh->RecalculateNormals();
    cached = mesh;
    return mesh;
}

// Makes a new material at each call. Objects share a colour only when the caller passes the same
// pointer to several of them, as the tiles, gems and posts do.
std::shared_ptr<engine::Material> Lit(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetName(name);
    material->SetColor(color);
    return material;
}

// Sets the mesh and material as shared, not as private copies, so a later change to the material
// shows on each object that was given it. A null parent leaves the object at the top of the scene.
GameObject* MeshObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Sprites are made upright, so the object is pitched by 90 degrees to lie on the ground plane. A
// caller that wants an upright sprite has to reset the rotation, as the letter's bubble does.
engine::SpriteRenderer* FlatSprite(const std::string& name, engine::Transform* parent, const char* sprite, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprites::Load(sprite));
    renderer->SetColor(color);
    return renderer;
}

// Makes a system that stays silent until played and then emits its whole count at time 0, as the
// continuous rate is zero. A count of 0 adds no burst at all, so playing such a system emits
// nothing until something else supplies particles. Counts above the cap of 200 would be cut off.
engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, Color color, float count, float speed,
                              float lifetime, float size, int layer = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = lifetime;
    ps->main().startSpeed = speed;
    ps->main().startSize = size;
    ps->main().startColor = color;
    ps->main().maxParticles = 200;
    ps->emission().rateOverTime = 0.0f;
    if (count > 0.0f) ps->emission().bursts.emplace_back(0.0f, count);
    return ps;
}

// Adds a further source at each call, even on the same host. Play on awake is turned off so that a
// source with a clip doesn't sound as the scene loads.
engine::AudioSource* Source(GameObject& host) {
    auto* source = host.AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

}  // namespace

void BuildGameScene() {
    // The negative order runs GameScript ahead of components left at the default, so they find its
    // state already updated in the same frame.
    engine::Engine::SetExecutionOrder<GameScript>(-100);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    engine::RenderSettings::SetFogStartDistance(40.0f);
    // Linear fog is half dense at 75, midway between start and end, and complete at 110. The
    // camera's far plane lies beyond that at 150, so objects are already lost in fog before they
    // are clipped.
    engine::RenderSettings::SetFogEndDistance(110.0f);

    GameObject* root = GameObject::Create("Game");
    auto* gs = root->AddComponent<GameScript>();
    SceneUi ui{gs};
    gs->giftsTime = kGiftWaits;
    gs->defaultDarkColor = kNightBackground;
    gs->defaultBlueDarkColor = kDarkText;
    gs->defaultDarkColor2 = kDarkButton;
    gs->day = "Zib/sun";
    gs->night = "Zib/moon";
    // Overshoots on purpose: the value climbs to 1.15 at 0.6 of the time and then settles at 1.
    gs->customEase = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.6f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The first entry serves as the current tile colour, and ApplyTile swaps the chosen one to the
    // front. It looks colours up by exact equality, so the palette has to come from the shop's own
    // table.
    for (const ShopItem& tile : TileItems()) gs->colors.push_back(tile.color);

    // --- cameras and light ---
    GameObject* holder = GameObject::Create("CamHolder");
    gs->camHolder = holder;
    gs->camHolderTransform = &holder->transform();
    GameObject* camObject = GameObject::Create("Main Camera", &holder->transform());
    camObject->SetTag(engine::Camera::kMainCameraTag);
    // The offset is relative to the holder, so turning or moving the holder swings the camera with
    // it. From a height of 14.5 and pitched down by 36 degrees, the view centre meets height 0
    // about 20 units ahead, near x = 8.5.
    camObject->transform().SetLocalPosition({-11.5f, 14.5f, 0.0f});
    camObject->transform().SetLocalEulerAngles({36.0f, 90.0f, 0.0f});
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(GameScript::designFOV);
    camera->SetFarClipPlane(150.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetCullingMask(engine::LayerMask::kEverything & ~(1u << kOverlayLayer));
    camObject->AddComponent<engine::AudioListener>();
    gs->cam = camera;

    GameObject* overlay = GameObject::Create("OverlayCamera");
    // Far from the track on z; the effects parented to it sit 20 units ahead, at z = -180.
    overlay->transform().SetPosition({0.0f, 0.0f, -200.0f});
    auto* overlayCamera = overlay->AddComponent<engine::Camera>();
    // Clears depth only and draws after the main camera, so its layer lands on top of the finished
    // picture and doesn't wipe it.
    overlayCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    overlayCamera->SetDepth(1.0f);
    overlayCamera->SetCullingMask(1u << kOverlayLayer);
    // Starts switched off, and its child particle systems are inactive with it. Whoever plays
    // those effects has to activate this object first.
    overlay->SetActive(false);
    gs->overlayCam = overlay;

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetEulerAngles({55.0f, 60.0f, 0.0f});
    sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);

    // --- ball and shadow ---
    auto ballMaterial = Lit("Ball", BallItems().front().color);
    GameObject* ball = MeshObject("Ball", nullptr, engine::Mesh::CreatePrimitive(engine::PrimitiveType::Sphere), ballMaterial);
    ball->transform().SetLocalScale(Vector3::one() * 1.5f);
    // The sphere is one unit wide before scaling, so its radius is 0.75 and its lowest point is at
    // 0.25. That is also the top of a tile centred at height 0, so the ball rests on it.
    gs->defaultBallPos = {0.0f, 1.0f, 0.0f};
    ball->transform().SetPosition(gs->defaultBallPos);
    gs->ball = ball->GetComponent<engine::MeshRenderer>();
    gs->ballTransform = &ball->transform();
    gs->ballPerfectParticles = Burst("BallPerfectParticles", &ball->transform(), Color::white(), 24.0f, 3.0f, 0.6f, 0.15f);
    engine::SpriteRenderer* shadow = FlatSprite("BallShadow", nullptr, "Zib/shadow", Color(0.0f, 0.0f, 0.0f, 0.8f));
    shadow->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    gs->ballShadow = shadow;
    gs->ballShadowTransform = &shadow->transform();

    // --- track ---
    gs->tilesMaterial = Lit("Tiles", gs->colors.front());
    GameObject* track = GameObject::Create("Track");
    for (int i = 0; i < kTileCount; ++i) {
        GameObject* tile = MeshObject("Tile", &track->transform(), TileMesh(), gs->tilesMaterial);
        engine::SpriteRenderer* highlight = FlatSprite("Highlight", &tile->transform(), "Zib/disc", Color::clear());
        // The tile's top is at 0.5 in its own space; the extra 0.02 keeps the disc from flickering
        // against the surface.
        highlight->transform().SetLocalPosition({0.0f, 0.52f, 0.0f});
        gs->tilesPool.emplace_back(&tile->transform());
    }
    auto rubyMaterial = Lit("Ruby", kRubyRed);
    for (int i = 0; i < kRubyCount; ++i) {
        GameObject* ruby = GameObject::Create("Ruby", &track->transform());
        GameObject* gem = MeshObject("Gem", &ruby->transform(), engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube),
                                     rubyMaterial);
        gem->transform().SetLocalScale({0.35f, 0.35f, 0.35f});
        // The tilt is on the child, so code that moves or turns the pooled parent doesn't disturb
        // it.
        gem->transform().SetLocalEulerAngles({45.0f, 0.0f, 45.0f});
        ruby->SetActive(false);
        gs->rubiesPool.emplace_back(&ruby->transform());
    }
    gs->perfect = FlatSprite("Perfect", nullptr, "Zib/ring", Color::white());
    for (int i = 0; i < kRingCount; ++i) {
        engine::SpriteRenderer* ring = FlatSprite("PerfectRing", nullptr, "Zib/ring", Color::white());
        ring->gameObject().SetActive(false);
        gs->perfectRings.emplace_back(ring);
    }
    // The finish: a banner between two posts, its colours stepping through the palette.
    GameObject* sign = GameObject::Create("FinishSign", &track->transform());
    auto postMaterial = Lit("FinishPost", Color::white());
    for (float z : {-0.45f, 0.45f}) {
        GameObject* post = MeshObject("Post", &sign->transform(), engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube),
                                      postMaterial);
        // Each post is 8 high and centred at 4, so it stands from 0 to 8.
        post->transform().SetLocalPosition({0.0f, 4.0f, z});
        post->transform().SetLocalScale({0.04f, 8.0f, 0.04f});
    }
    GameObject* banner = MeshObject("Banner", &sign->transform(), engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube),
                                    Lit("FinishBanner", Color::white()));
    // Spans heights 6 to 8, flush with the post tops, and its width of 0.9 reaches from one post's
    // centre to the other's.
    banner->transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
    banner->transform().SetLocalScale({0.02f, 2.0f, 0.9f});
    auto* cycler = banner->AddComponent<CustomColorChanger>();
    cycler->colors = gs->colors;
    banner->AddComponent<FlagAnimController>();
    sign->SetActive(false);
    gs->finishSign = sign;

    GameObject* letter = GameObject::Create("BonusWordLetter");
    auto* letterText = letter->AddComponent<engine::TextMesh>();
    letterText->SetText("B");
    letterText->SetAnchor(engine::TextAnchor::MiddleCenter);
    letterText->SetFontSize(64);
    letterText->SetCharacterSize(0.06f);
    letterText->SetFontStyle(engine::FontStyle::Bold);
    letterText->SetOffsetZ(-0.05f);
    // Turned the same way as the camera, which looks along x, so that the text reads straight on.
    letter->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine::SpriteRenderer* bubble = FlatSprite("Bubble", &letter->transform(), "Zib/disc", kWordPink);
    // Undoes the flat pose from FlatSprite, so the disc stands parallel to the letter. The disc is
    // then set 0.05 back and the text 0.05 forward, which keeps the letter in front.
    bubble->transform().SetLocalEulerAngles(Vector3::zero());
    bubble->transform().SetLocalScale(Vector3::one() * 1.6f);
    bubble->transform().SetLocalPosition({0.0f, 0.0f, 0.05f});
    letter->SetActive(false);
    gs->bonusWordLetter = letter;

    gs->ingameRubiesParticles = Burst("IngameRubiesParticles", nullptr, kRubyRed, 20.0f, 4.0f, 0.5f, 0.2f);
    gs->stageFinishedParticles = Burst("StageFinishedParticles", nullptr, Color::white(), 80.0f, 8.0f, 1.4f, 0.3f);
    // Built with a count of 0, so it has no burst of its own.
    gs->receiveRubiesParticles = Burst("ReceiveRubiesParticles", &overlay->transform(), kRubyRed, 0.0f, 6.0f, 0.8f, 0.3f,
                                       kOverlayLayer);
    gs->receiveRubiesParticles->transform().SetLocalPosition({0.0f, 0.0f, 20.0f});
    gs->receiveRubiesParticles->gameObject().AddComponent<CustomParticleSystem>();
    gs->confettiParticles = Burst("ConfettiParticles", &overlay->transform(), Color(1.0f, 0.8f, 0.3f, 1.0f), 120.0f, 9.0f,
                                  2.0f, 0.35f, kOverlayLayer);
    gs->confettiParticles->transform().SetLocalPosition({0.0f, 6.0f, 20.0f});

    // --- sounds ---
    GameObject* soundObject = GameObject::Create("Sound");
    auto* sound = soundObject->AddComponent<CustomSoundManager>();
    sound->sourceDefault = Source(*soundObject);
    // Pitch belongs to the source, so notes that overlap at different pitches each need a source
    // of their own.
    for (int i = 0; i < 3; ++i) sound->pitchSources.emplace_back(Source(*soundObject));
    // Clips are stored in enum order, so an entry's value is its index in the list. Something is
    // pushed for each entry, which keeps later ones from shifting; a new sound has to keep the
    // values running from 0 without gaps.
    for (int i = 0; i < kSoundCount; ++i)
        sound->sounds.push_back(engine::AudioClips::Load(std::string("Zib/Sounds/") + SoundName(static_cast<CustomSoundEntry>(i))));
    // File names count from 1 but the list from 0: Piano1 is at index 0 and Piano8 at index 7.
    for (int i = 1; i <= 8; ++i) sound->pianoSounds.push_back(engine::AudioClips::Load("Zib/Sounds/Piano" + std::to_string(i)));
    gs->soundManager = sound;
    // Set only here because the sound manager didn't exist yet when the particle component was
    // added.
    gs->receiveRubiesParticles->GetComponent<CustomParticleSystem>()->soundManager = sound;
    auto* splat = soundObject->AddComponent<ZIBAudio_PaintSplat>();
    const auto splatClip = engine::AudioClips::Load("Zib/Sounds/Splat");
    // Walks over the addresses of the fields, so each one receives a separate source, all playing
    // the same clip.
    for (auto* slot : {&splat->fireSound, &splat->fireSound2, &splat->thudSound, &splat->badHitSound, &splat->gemCollectSound}) {
        engine::AudioSource* source = Source(*soundObject);
        source->SetClip(splatClip);
        *slot = source;
    }
    // Has to follow the loop: it copies the two fields, which hold their sources only from then
    // on.
    splat->splatSounds = {splat->fireSound, splat->fireSound2};

    // --- servants ---
    auto* localizer = root->AddComponent<CustomLocalizer>();
    localizer->fallbackFont = "Noto Sans CJK SC";
    gs->localizer = localizer;
    auto* giftTimer = root->AddComponent<CustomTimer>();
    // Both timers are the same component on the same object; the key is what keeps their stored
    // state apart, so it must differ between them.
    giftTimer->timerKey = keys::kGiftTimer;
    giftTimer->readyCallback.AddPersistentListener("GameScript.GiftReady", Bind(gs, &GameScript::GiftReady));
    auto* wordTimer = root->AddComponent<CustomTimer>();
    wordTimer->timerKey = keys::kWordTimer;
    wordTimer->readyCallback.AddPersistentListener("GameScript.WordReady", Bind(gs, &GameScript::WordReady));
    gs->giftTimer = giftTimer;
    gs->wordTimer = wordTimer;

    // --- interface ---
    BuildScreens(ui);
}

}  // namespace skorvel::zib
