/*
 * Builds the whole Coilrun scene in code: game state, managers, pools, snake, camera, steering and
 * canvas, in the order BuildCoilrunScene calls them. Small helpers make the world objects and
 * canvas nodes, and the scene parts assemble these. The parts pass nothing to one another and rely
 * on objects that earlier parts created, so the calling order matters. Models are built once as
 * children of their factories, while items handed out go under the roots made in Pools. Screens
 * are switched by Activators, which hold groups of objects told apart by position.
 */
#include "games/coilrun/Scenes.h"

#include <string>
#include <vector>

#include "games/coilrun/Assets.h"
#include "games/coilrun/BallMovement.h"
#include "games/coilrun/BallSnake.h"
#include "games/coilrun/CameraControllers.h"
#include "games/coilrun/Factories.h"
#include "games/coilrun/SoundSnake.h"
#include "games/coilrun/Spawner.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/Activation.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/ApplicationSettings.h"
#include "games/coilrun/framework/Audio.h"
#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/GameScreenButton.h"
#include "games/coilrun/framework/Localisation.h"
#include "games/coilrun/framework/Menus.h"
#include "games/coilrun/framework/RateManager.h"
#include "games/coilrun/framework/RatePopUp.h"
#include "games/coilrun/framework/ScoreManager.h"
#include "games/coilrun/framework/TenjinManager.h"
#include "games/coilrun/framework/TouchButtonController.h"
#include "games/coilrun/framework/TouchScheduling.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"
#include "shell/CanvasOrder.h"
#include "shell/MainAll.h"
#include "shell/SceneKit.h"

namespace skorvel::coilrun {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace GF = GameFramework;
namespace SG = GameFramework::SimpleGame;
using OruActivation::ActivationGroup;
using OruActivation::Activator;

namespace {

// --- look --------------------------------------------------------------------------------------------

const Color kBackground{0.07f, 0.08f, 0.13f, 1.0f};
const Color kLane{0.11f, 0.13f, 0.2f, 1.0f};
const Color kBallColor{1.0f, 0.86f, 0.35f, 1.0f};
const Color kPickupColor{0.45f, 0.9f, 0.55f, 1.0f};
const Color kWallColor{0.92f, 0.94f, 1.0f, 1.0f};
const Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Color kButton{1.0f, 0.78f, 0.2f, 1.0f};
const Color kButtonDark{0.2f, 0.23f, 0.32f, 0.95f};
const Color kDarkInk{0.1f, 0.1f, 0.14f, 1.0f};
const Color kPanel{0.12f, 0.14f, 0.22f, 0.97f};

constexpr float kBallRadius = 0.35f;
constexpr float kBlockSize = 1.9f;
constexpr float kPickupRadius = 0.32f;
constexpr Vector3 kSnakeStart{0.0f, -4.0f, 0.0f};
// Paired with kSpawnerDepth: a child of the camera at local depth 10 lands at world depth -10 + 10
// = 0, where the snake starts. Change one and the other has to follow, or what rides with the
// camera leaves the track's plane.
constexpr float kCameraDepth = -10.0f;
// The spawner rides with the camera at the track's depth.
constexpr float kSpawnerDepth = 10.0f;
constexpr float kTrackWidth = 10.0f;

// Pre-warm sizes: enough for a full screen of track and the longest snakes seen in play.
constexpr int kBallPool = 60;
constexpr int kBlockPool = 30;
constexpr int kBallItemPool = 16;
constexpr int kBarPool = 16;
constexpr int kFxPool = 8;

// --- world helpers -------------------------------------------------------------------------------------

GameObject* Child(const char* name, GameObject& parent, Vector3 local = Vector3::zero()) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(local);
    return go;
}

// Sizes go on the renderer and not on the transform's scale, so a collider on the same object
// keeps its own measurements. Higher order draws in front: lanes 0, edges 1, blocks 10, bars 12,
// pick-ups 15, balls 20.
engine::SpriteRenderer* Shape(GameObject& go, std::shared_ptr<engine::Sprite> sprite, Vector2 size, Color color,
                              int order) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(size);
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

// No text is set here. Callers store the returned pointer as the valueTextComponent of a block,
// pick-up or ball counter. The offsets they pass have a negative z, which brings the digits nearer
// the camera than the shape they label.
engine::TextMesh* Number(GameObject& parent, const char* name, Vector3 local, float characterSize, Color color) {
    GameObject* go = Child(name, parent, local);
    auto* text = go->AddComponent<engine::TextMesh>();
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetFontSize(64);
    text->SetCharacterSize(characterSize);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetColor(color);
    return text;
}

// One burst of count particles at time zero, with no steady emission, and maxParticles set to the
// same count so the burst just fits. Each particle gets a speed between half and all of speed: 4
// gives 2 to 4 units a second.
engine::ParticleSystem* Burst(GameObject& go, Color color, int count, float speed) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.duration = 0.5f;
    // BlockFx depends on this: it returns to its pool when the system is no longer alive, and
    // unlike BallFx it has no Awake that turns looping off. Particles live at most 0.5 s, so the
    // burst is soon back.
    main.loop = false;
    main.startLifetime = engine::MinMaxCurve(0.25f, 0.5f);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve(0.12f, 0.3f);
    main.startColor = color;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = count;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {engine::ParticleSystem::Burst(0.0f, static_cast<float>(count))};
    return ps;
}

// --- pooled models -----------------------------------------------------------------------------------

Ball* BallModel(GameObject& factory) {
    GameObject* go = Child("Ball", factory);
    Shape(*go, CircleSprite(), {kBallRadius * 2.0f, kBallRadius * 2.0f}, kBallColor, 20);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kBallRadius);
    // Without friction the ball keeps its speed along a wall or block it slides against instead of
    // being dragged.
    auto slippery = std::make_shared<engine::PhysicsMaterial2D>();
    slippery->friction = 0.0f;
    collider->SetSharedMaterial(slippery);
    collider->SetEnabled(false);
    auto* ball = go->AddComponent<Ball>();
    auto* mover = go->AddComponent<Ball_MovementController>();
    mover->ball = ball;
    // Off until the ball is made the head; enabling it builds the body.
    mover->SetEnabled(false);
    go->AddComponent<Ball_Collider>()->ball = ball;
    ball->movementController = mover;
    ball->sphereCollider = collider;
    return ball;
}

// The face is a child of its own, so whatever the animator does to its transform leaves the number
// and the collider alone; those sit under and on the root.
Block* BlockModel(GameObject& factory) {
    GameObject* go = Child("Block", factory);
    auto* block = go->AddComponent<Block>();
    GameObject* face = Child("Face", *go);
    block->colorImage = Shape(*face, RoundedSquareSprite(), {kBlockSize, kBlockSize}, Color::red(), 10);
    block->animator = face->AddComponent<engine::Animator>();
    block->animator->SetRuntimeAnimatorController(BlockAnimatorController());
    block->valueTextComponent = Number(*go, "Value", {0.0f, 0.0f, -0.1f}, 0.12f, kDarkInk);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kBlockSize, kBlockSize});
    block->boxCollider = box;
    go->AddComponent<Block_Collider>()->block = block;
    return block;
}

BallItem* BallItemModel(GameObject& factory) {
    GameObject* go = Child("BallItem", factory);
    auto* item = go->AddComponent<BallItem>();
    Shape(*Child("Dot", *go), CircleSprite(), {kPickupRadius * 2.0f, kPickupRadius * 2.0f}, kPickupColor, 15);
    item->valueTextComponent = Number(*go, "Value", {0.0f, 0.7f, -0.1f}, 0.09f, kInk);
    item->top = &Child("Top", *go, {0.0f, 0.9f, 0.0f})->transform();
    auto* trigger = go->AddComponent<engine::CircleCollider2D>();
    // The trigger reaches 0.47 while the dot shows 0.32, so a ball of radius 0.35 collects it with
    // centres 0.82 apart, 0.15 before the two pictures touch.
    trigger->SetRadius(kPickupRadius + 0.15f);
    trigger->SetIsTrigger(true);
    go->AddComponent<BallItem_Collider>()->ballItem = item;
    return item;
}

Bar* BarModel(GameObject& factory) {
    GameObject* go = Child("Bar", factory);
    auto* bar = go->AddComponent<Bar>();
    bar->imageRectTransform = Shape(*Child("Picture", *go), RoundedSquareSprite(), {bar->width, bar->height}, kWallColor, 12);
    bar->boxCollider = go->AddComponent<engine::BoxCollider2D>();
    // Comes last, once the picture and collider pointers are both set; called earlier, the bar
    // would still have one of them empty.
    bar->Resize();
    return bar;
}

// Works for a type with a particleSystemComponent, here BallFx and BlockFx. The pointer is
// assigned after AddComponent, so an Awake that runs as the component is added finds it empty, and
// BallFx::Awake tests for that.
template <class Fx>
Fx* FxModel(GameObject& factory, const char* name, Color color, int count, float speed) {
    GameObject* go = Child(name, factory);
    auto* fx = go->AddComponent<Fx>();
    fx->particleSystemComponent = Burst(*go, color, count, speed);
    return fx;
}

// A factory with its model as its first child; the pool parks its copies beside it.
template <class F, class Kind>
F* MakeFactory(const char* name, Kind* (*model)(GameObject&), int size) {
    // F comes from the caller and Kind is deduced from the model function. The model goes under
    // the factory, apart from the live items under the track roots. The caller still has to set
    // the root, because that field has a different name in each of these factories.
    auto* factory = GameObject::Create(name)->AddComponent<F>();
    factory->size = size;
    factory->model = model(factory->gameObject());
    return factory;
}

// --- UI helpers ----------------------------------------------------------------------------------------

GameObject* Node(const char* name, GameObject& parent, Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* go = engine::UI::Create(name, &parent.transform());
    engine::RectTransform& rt = engine::UI::EnsureRect(*go);
    // Equal minimum and maximum anchors pin the node to one point of its parent, so sizeDelta is
    // its real size and position is measured from that point. With {0, 1}, the top left corner,
    // and a centred pivot, x = 80 and a width of 140 start 10 units from the edge.
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return go;
}

// Anchors on opposite corners with a zero sizeDelta make the node exactly as large as its parent
// at any resolution. The full-screen layers, button labels and title hub are made this way.
GameObject* Stretch(const char* name, GameObject& parent) {
    GameObject* go = engine::UI::Create(name, &parent.transform());
    engine::RectTransform& rt = engine::UI::EnsureRect(*go);
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    return go;
}

// raycast decides whether the image takes presses, whatever its colour: a fully transparent fill
// with it on still catches a tap.
engine::Image* Fill(GameObject& go, Color color, bool raycast) {
    auto* image = go.AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(const char* name, GameObject& parent, Vector2 position, Vector2 size, const std::string& text,
                    int fontSize, Color color = kInk, Vector2 anchor = {0.5f, 0.5f}) {
    auto* label = Node(name, parent, position, size, anchor)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontStyle(engine::FontStyle::Bold);
    // Text takes no presses, so a tap on a caption reaches the button or tap area behind it.
    label->SetRaycastTarget(false);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return label;
}

// A label whose text comes from the string table when it is made.
engine::Text* Localised(const char* name, GameObject& parent, Vector2 position, Vector2 size, const char* id,
                        int fontSize, Color color = kInk, Vector2 anchor = {0.5f, 0.5f}) {
    engine::Text* label = Label(name, parent, position, size, "", fontSize, color, anchor);
    label->gameObject().AddComponent<OruLocalisation::LocalisedUIText>()->localisedText.localisationID = id;
    return label;
}

// Every button clicks through the framework's sound layer.
void ClickSound(GameObject& go) {
    auto* click = go.AddComponent<OruAudio::PlaySoundOnClick>();
    click->sound.type = OruAudio::SoundProperty::EPropertyType::ByName;
    // Has to match the name given to the sequence in Sounds, since the type above selects lookup
    // by name; renaming one alone breaks the link.
    click->sound.soundName = "Click";
}

// The fill is both the button's target graphic and the area that takes presses; the stretched
// label has its raycast off so it can't intercept them. The click sound is already attached, so
// callers add only the action.
engine::Button* MakeButton(const char* name, GameObject& parent, Vector2 position, Vector2 size, const char* labelId,
                           int fontSize, Color color, Color labelColor, Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* go = Node(name, parent, position, size, anchor);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(Fill(*go, color, true));
    GameObject* text = Stretch("Label", *go);
    auto* label = text->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetColor(labelColor);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetRaycastTarget(false);
    text->AddComponent<OruLocalisation::LocalisedUIText>()->localisedText.localisationID = labelId;
    ClickSound(*go);
    return button;
}

// Objects listed in one call go on and off together. An empty ActivationGroup, which the options
// and rating popups use as their first state, shows nothing.
ActivationGroup Group(std::vector<GameObject*> objects) {
    ActivationGroup group;
    for (GameObject* go : objects) group.gameObjects.emplace_back(go);
    return group;
}

// --- scene parts ---------------------------------------------------------------------------------------

void Settings() {
    GameObject* go = GameObject::Create("ApplicationSettings");
    go->AddComponent<OruApplication::SetApplicationTargetFramerate>();
    go->AddComponent<OruApplication::SetScreenResolution>();
}

void Localisation() {
    auto* language = GameObject::Create("Language")->AddComponent<OruLocalisation::Language>();
    language->supportedLanguages = {{engine::SystemLanguage::English, "en"}, {engine::SystemLanguage::French, "fr"}};
}

// Sets up two separate sound paths. Button clicks go through AudioManager, by name, on a layer at
// volume 0.6; block hits, pick-ups and music are plain audio sources held by SoundSnake. The
// options toggle addresses only the AudioManager.
void Sounds() {
    auto ui = std::make_shared<OruAudio::SoundLayer>();
    ui->volume = 0.6f;
    auto click = std::make_shared<OruAudio::SoundSequenceAsset>("Click");
    OruAudio::SoundSequence& sequence = click->soundSequence;
    sequence.sequenceType = OruAudio::ESoundSequenceType::Shuffle;
    sequence.soundLayer = ui;
    sequence.sounds.clear();
    for (const char* clip : {"Coilrun/Click1", "Coilrun/Click2", "Coilrun/Click3"}) {
        OruAudio::SoundSequence::SoundProperty entry;
        entry.sound.audioClip = engine::AudioClips::Load(clip);
        sequence.sounds.push_back(entry);
    }

    GameObject* go = GameObject::Create("AudioManager");
    auto* manager = go->AddComponent<OruAudio::AudioManager>();
    manager->soundAssetsCallableByName = {click};
    GameObject* source = Child("UISounds", *go);
    source->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    manager->defaultSoundAudioSources = {source->AddComponent<OruAudio::AudioSourceController>()};

    auto* player = GameObject::Create("SoundSnake")->AddComponent<SoundSnake>();
    // Effect 0 is a block hit, 1 a pickup.
    for (auto [name, clip] : {std::pair{"Hit", "Coilrun/Hit"}, std::pair{"Pickup", "Coilrun/Pickup"}}) {
        GameObject* effect = Child(name, player->gameObject());
        auto* s = effect->AddComponent<engine::AudioSource>();
        s->SetClip(engine::AudioClips::Load(clip));
        s->SetPlayOnAwake(false);
        // The place in the list is the effect's number, so swapping the pairs in the loop header
        // would swap the two sounds.
        player->SoundFXMulty.emplace_back(effect);
    }
    GameObject* music = Child("Music", player->gameObject());
    auto* track = music->AddComponent<engine::AudioSource>();
    track->SetClip(MusicLoop());
    track->SetLoop(true);
    track->SetVolume(0.5f);
    player->SoundBG.emplace_back(music);
}

void Managers() {
    GameObject* go = GameObject::Create("Managers");
    go->AddComponent<BallManager>();
    auto* movement = go->AddComponent<BallMovementManager>();
    // 0.12 s after the first hit on a block, down to 0.05 s from the tenth: a big block breaks
    // quickly enough to be fun, and the first hits still read one by one.
    movement->delayBetweenHitByHitCountCurve = engine::AnimationCurve::Linear(1.0f, 0.12f, 10.0f, 0.05f);
    go->AddComponent<SpawnManager>();
    go->AddComponent<BlockColorManager>();
    go->AddComponent<SG::ScoreManager>();
    go->AddComponent<SG::MoneyManager>();
    go->AddComponent<SG::ContinueManager>();
    go->AddComponent<OruAds::RemoveAdsManager>();
    go->AddComponent<OruAds::AdsManager>();
    go->AddComponent<OruAds::AdsCallManager>();
    go->AddComponent<OruRate::SnakeRateManager>();
    go->AddComponent<SG::Rate::RateOpportunityOnGameOverConfirmed>();
    go->AddComponent<OruRate::Ads::InterstitialPlacementAfterRateOpportunity>();
    go->AddComponent<OruTenjin::TenjinManager>();
    go->AddComponent<OruButton::TouchControllerScheduler>();
    go->AddComponent<OruButton::TouchUsageManager>();
}

void Pools() {
    // These roots hold what is in play. HandOut moves each item here without preserving its world
    // position, so the item keeps its local one; with the roots left at the origin the two are the
    // same.
    GameObject* roots = GameObject::Create("Track");
    GameObject* balls = Child("Balls", *roots);
    GameObject* blocks = Child("Blocks", *roots);
    GameObject* items = Child("BallItems", *roots);
    GameObject* bars = Child("Bars", *roots);
    GameObject* fxs = Child("Fxs", *roots);

    auto* ballFactory = MakeFactory<BallFactory>("BallFactory", &BallModel, kBallPool);
    ballFactory->ballsRoot = &balls->transform();
    // The two burst factories are put together by hand, because FxModel also takes a name, colour,
    // count and speed and so doesn't fit the one-argument function MakeFactory expects. Both hand
    // out under the same Fxs root.
    auto* ballFx = GameObject::Create("BallFxFactory")->AddComponent<BallFxFactory>();
    ballFx->size = kFxPool;
    ballFx->model = FxModel<BallFx>(ballFx->gameObject(), "BallFx", kBallColor, 14, 4.0f);
    ballFx->blockFxsRoot = &fxs->transform();
    auto* itemFactory = MakeFactory<BallItemFactory>("BallItemFactory", &BallItemModel, kBallItemPool);
    itemFactory->ballItemsRoot = &items->transform();
    auto* barFactory = MakeFactory<BarFactory>("BarFactory", &BarModel, kBarPool);
    barFactory->barsRoot = &bars->transform();
    auto* blockFactory = MakeFactory<BlockFactory>("BlockFactory", &BlockModel, kBlockPool);
    blockFactory->blocksRoot = &blocks->transform();
    auto* blockFx = GameObject::Create("BlockFxFactory")->AddComponent<BlockFxFactory>();
    blockFx->size = kFxPool;
    blockFx->model = FxModel<BlockFx>(blockFx->gameObject(), "BlockFx", Color(1.0f, 0.55f, 0.3f, 1.0f), 24, 6.0f);
    blockFx->blockFxsRoot = &fxs->transform();
}

BallSnake* Snake() {
    GameObject* go = GameObject::Create("BallSnake");
    go->transform().SetPosition(kSnakeStart);
    auto* snake = go->AddComponent<BallSnake>();
    // The counter is an object of its own, not a child of the snake, so it knows the snake only
    // through ballSnake. Its number hangs 0.8 below the counter's position, clear of a ball's 0.35
    // radius.
    auto* counter = GameObject::Create("BallCounter")->AddComponent<BallSnake_BallCounter>();
    counter->ballSnake = snake;
    counter->valueTextComponent = Number(counter->gameObject(), "Count", {0.0f, -0.8f, -0.2f}, 0.07f, kInk);
    return snake;
}

void CameraAndTrack() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform().SetPosition({0.0f, 0.0f, kCameraDepth});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
    go->AddComponent<CameraAdaptSizeToKeepSameWidth>()->cameraComponent = camera;
    go->AddComponent<CameraFollowController>();
    // The lanes ride with the camera, so the track never ends.
    for (int c = 0; c < 5; c += 2)
        Shape(*Child("Lane", *go, {-4.0f + 2.0f * static_cast<float>(c), 0.0f, kSpawnerDepth + 1.0f}),
              RoundedSquareSprite(), {2.0f, 40.0f}, kLane, 0);
    // Centred at -5.05 and 0.1 wide, so its inner face lies on -5, the track's edge; the right one
    // mirrors it. The lanes above fill columns 0, 2 and 4, at x = -4, 0 and 4, and leave the
    // background showing between them. All of this is picture only: no colliders are added.
    Shape(*Child("EdgeLeft", *go, {-kTrackWidth / 2.0f - 0.05f, 0.0f, kSpawnerDepth}), RoundedSquareSprite(),
          {0.1f, 40.0f}, kWallColor, 1);
    Shape(*Child("EdgeRight", *go, {kTrackWidth / 2.0f + 0.05f, 0.0f, kSpawnerDepth}), RoundedSquareSprite(),
          {0.1f, 40.0f}, kWallColor, 1);
    Child("Spawner", *go, {0.0f, 0.0f, kSpawnerDepth})->AddComponent<Spawner>();
}

void Steering() {
    GameObject* go = GameObject::Create("Steering");
    auto* button = go->AddComponent<OruButton::Button>();
    auto* controller = go->AddComponent<OruButton::TouchButtonController>();
    controller->controlledButton = button;
    // The whole screen steers: no zone means every point.
    controller->touchUsageMode = OruButton::ETouchUsageMode::DontUseTouchExclusively;
    // Stick and swipe share one controller, so its zone and touch mode apply to both.
    go->AddComponent<GameStick>()->touchButtonController = controller;
    go->AddComponent<GameSwipe>()->touchButtonController = controller;
}

// A hub with one play-and-reverse child: the title grows in on game over and shrinks away. The hub
// sits on the always-active canvas, so it is awake before its first show.
OruActivation::ActivationControllerHub* PoppingTitle(GameObject& parent, const char* labelId) {
    GameObject* hubObject = Stretch("TitleHub", parent);
    auto* hub = hubObject->AddComponent<OruActivation::ActivationControllerHub>();
    GameObject* title = Node("Title", *hubObject, {0.0f, 205.0f}, {500.0f, 100.0f});
    auto* animator = title->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PopInAnimatorController());
    auto* pop = title->AddComponent<OruActivation::ActivationController_Animator_PlayAndReverse>();
    pop->animator = animator;
    // Must be the name of a state in the controller from PopInAnimatorController.
    pop->stateName = "Show";
    auto* text = title->AddComponent<engine::Text>();
    text->SetFontSize(64);
    text->SetColor(Color(1.0f, 0.45f, 0.4f, 1.0f));
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetRaycastTarget(false);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    title->AddComponent<OruLocalisation::LocalisedUIText>()->localisedText.localisationID = labelId;
    hub->controllers = {pop};
    return hub;
}

// Canvas children are built back to front: a later sibling draws over an earlier one and gets the
// press first. Controllers that must work while their screen is hidden go on the canvas itself,
// which stays on. Positions and sizes are in the 540 by 960 reference units that the scaler fits
// to the real screen.
void Interface() {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = engine::UI::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(0);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540.0f, 960.0f});
    canvas->AddComponent<engine::GraphicRaycaster>();

    // Bottom of the canvas: the whole screen is the tap that starts and restarts.
    GameObject* tapArea = Stretch("GameScreen", *canvas);
    Fill(*tapArea, Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    tapArea->AddComponent<GF::GameScreenButton>()->handleRestart = true;

    // Cover, play and game-over screens.
    GameObject* cover = Stretch("Cover", *canvas);
    Localised("Title", *cover, {0.0f, 250.0f}, {500.0f, 100.0f}, "title", 76, kButton);
    GameObject* bestRoot = Node("Best", *cover, {0.0f, 140.0f}, {300.0f, 80.0f});
    Localised("BestLabel", *bestRoot, {0.0f, 18.0f}, {300.0f, 40.0f}, "best", 24, Color(0.7f, 0.75f, 0.9f, 1.0f));
    bestRoot->AddComponent<SG::BestScoreCounter>()->textComponent =
        Label("BestValue", *bestRoot, {0.0f, -20.0f}, {300.0f, 50.0f}, "0", 40);
    // Placed on the cover and not on bestRoot, so that it keeps running while bestRoot is hidden
    // and can show it again.
    cover->AddComponent<SG::ActivateOnlyWhenHaveABestScore>()->activationRoot = bestRoot;
    Localised("TapToPlay", *cover, {0.0f, -170.0f}, {520.0f, 60.0f}, "tap_to_play", 40);
    Localised("HowToPlay", *cover, {0.0f, -230.0f}, {520.0f, 40.0f}, "how_to_play", 22, Color(0.75f, 0.8f, 0.95f, 1.0f));

    GameObject* play = Stretch("Play", *canvas);
    auto* score = play->AddComponent<SG::ScoreCounter>();
    // A run opens with no number on screen, and the label below starts empty to match; the final
    // score's label starts at 0 instead.
    score->hideZeroScore = true;
    score->textComponent = Label("Score", *play, {0.0f, -80.0f}, {300.0f, 90.0f}, "", 72, kInk, {0.5f, 1.0f});

    GameObject* over = Stretch("GameOver", *canvas);
    // Presses pass through this tint to GameScreen, which is what lets a tap restart. The continue
    // panel below does take them, so a near miss around the video button isn't read as a restart.
    Fill(*over, Color(0.0f, 0.0f, 0.0f, 0.45f), false);
    auto* finalScore = over->AddComponent<SG::ScoreCounter>();
    finalScore->textComponent = Label("FinalScore", *over, {0.0f, 115.0f}, {300.0f, 90.0f}, "0", 72);
    GameObject* overBest = Node("Best", *over, {0.0f, 45.0f}, {300.0f, 50.0f});
    Localised("BestLabel", *overBest, {-45.0f, 0.0f}, {160.0f, 50.0f}, "best", 26, Color(0.7f, 0.75f, 0.9f, 1.0f));
    overBest->AddComponent<SG::BestScoreCounter>()->textComponent =
        Label("BestValue", *overBest, {55.0f, 0.0f}, {100.0f, 50.0f}, "0", 30);
    GameObject* restart = Stretch("Restart", *over);
    Localised("TapToRestart", *restart, {0.0f, -300.0f}, {520.0f, 60.0f}, "tap_to_restart", 34);
    GameObject* offer = Stretch("ContinueOffer", *over);
    Fill(*Node("Panel", *offer, {0.0f, -110.0f}, {420.0f, 250.0f}), kPanel, true);
    Localised("Continue", *offer, {0.0f, -30.0f}, {400.0f, 50.0f}, "continue", 38);
    offer->AddComponent<SG::CountdownCounter>()->textComponent =
        Label("Countdown", *offer, {0.0f, -90.0f}, {200.0f, 60.0f}, "5", 48, kButton);
    engine::Button* watch = MakeButton("WatchVideo", *offer, {0.0f, -170.0f}, {320.0f, 80.0f}, "watch_video", 30,
                                       kButton, kDarkInk);
    watch->gameObject().AddComponent<SG::ContinueButton>();
    // On the canvas, which is always on: the offer opens in the same call that shows this screen.
    auto* continueScreens = canvas->AddComponent<Activator>();
    // Two alternatives by position: 0 shows the restart hint, 1 the continue offer.
    continueScreens->activationGroups = {Group({restart}), Group({offer})};
    canvas->AddComponent<SG::ActivatorController_Continue>()->activator = continueScreens;

    OruActivation::ActivationControllerHub* titleHub = PoppingTitle(*canvas, "game_over");
    auto* states = canvas->AddComponent<Activator>();
    // Game over switches the screen object directly and the title through its hub, so the title
    // can play its way in and out instead of vanishing with the screen. That works because the
    // title hangs from the canvas and not from over.
    ActivationGroup overGroup = Group({over});
    overGroup.activationControllers.emplace_back(titleHub);
    // Position is the only thing that tells the groups apart: 0 cover, 1 play, 2 game over.
    // Reordering them changes which screen a state brings up.
    states->activationGroups = {Group({cover}), Group({play}), overGroup};
    // Screens start as the cover shows them; the activators switch them from then on.
    play->SetActive(false);
    over->SetActive(false);
    offer->SetActive(false);
    canvas->AddComponent<SG::ActivatorController_GameState>()->activator = states;

    // Always there: back to the hub, and the options.
    engine::Button* back =
        MakeButton("Back", *canvas, {80.0f, -45.0f}, {140.0f, 60.0f}, "back", 26, kButtonDark, kInk, {0.0f, 1.0f});
    back->onClick.AddPersistentListener("MainAll.BackMM", &MainAll::BackMM);
    engine::Button* openOptions =
        MakeButton("OpenOptions", *canvas, {80.0f, -115.0f}, {140.0f, 56.0f}, "options", 20, kButtonDark, kInk, {0.0f, 1.0f});

    // Options: the framework's button sounds on or off.
    GameObject* optionsRoot = Stretch("Options", *canvas);
    // Takes presses so that none reach the game while the options are open; the panel drawn on it
    // needn't, as this layer already covers the full screen.
    Fill(*optionsRoot, kDim, true);
    Fill(*Node("Panel", *optionsRoot, {0.0f, 0.0f}, {420.0f, 300.0f}), kPanel, false);
    Localised("Heading", *optionsRoot, {0.0f, 100.0f}, {400.0f, 50.0f}, "options", 36);
    GameObject* soundToggle = Node("ButtonSounds", *optionsRoot, {0.0f, 10.0f}, {360.0f, 70.0f});
    auto* toggle = soundToggle->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(Fill(*soundToggle, kButtonDark, true));
    Localised("Label", *soundToggle, {-30.0f, 0.0f}, {280.0f, 60.0f}, "button_sounds", 24);
    GameObject* check = Node("Check", *soundToggle, {145.0f, 0.0f}, {40.0f, 40.0f});
    toggle->SetGraphic(Fill(*check, kButton, false));
    // The toggle means sounds on, so it is the opposite of mute both here and in the listener.
    // Setting it without notifying makes this a display of the stored state, not a change to it.
    toggle->SetIsOnWithoutNotify(!OruAudio::AudioManager::LastLaunchMute());
    toggle->onValueChanged.AddPersistentListener("AudioManager.Mute", [](bool on) {
        if (OruAudio::AudioManager* manager = OruAudio::AudioManager::Instance()) manager->SetMute(!on);
    });
    ClickSound(*soundToggle);
    auto* optionsMenu = canvas->AddComponent<SG::OptionsMenu>();
    engine::Button* close = MakeButton("Close", *optionsRoot, {0.0f, -90.0f}, {220.0f, 70.0f}, "close", 28, kButton, kDarkInk);
    close->onClick.AddPersistentListener("OptionsMenu.Close", [menu = engine::Ref<SG::OptionsMenu>(optionsMenu)] {
        if (SG::OptionsMenu* m = menu.Get()) m->Close();
    });
    auto* optionsScreens = optionsRoot->AddComponent<Activator>();
    // Group 0 is empty and stands for closed, group 1 shows the menu. The rating popup uses the
    // same pair.
    optionsScreens->activationGroups = {ActivationGroup{}, Group({optionsRoot})};
    optionsMenu->activator = optionsScreens;
    optionsRoot->SetActive(false);
    openOptions->gameObject().AddComponent<SG::OpenOptionsMenu>()->optionsMenu = optionsMenu;

    // The in-game rate popup.
    GameObject* rateRoot = Stretch("RatePopUp", *canvas);
    Fill(*rateRoot, kDim, true);
    Fill(*Node("Panel", *rateRoot, {0.0f, 0.0f}, {460.0f, 330.0f}), kPanel, false);
    Localised("Heading", *rateRoot, {0.0f, 110.0f}, {440.0f, 50.0f}, "rate_title", 34);
    Localised("Hint", *rateRoot, {0.0f, 60.0f}, {440.0f, 40.0f}, "rate_hint", 22, Color(0.75f, 0.8f, 0.95f, 1.0f));
    auto* popUp = canvas->AddComponent<SG::Rate::RatePopUp>();
    auto* rateScreens = rateRoot->AddComponent<Activator>();
    rateScreens->activationGroups = {ActivationGroup{}, Group({rateRoot})};
    popUp->activator = rateScreens;
    auto* stars = rateRoot->AddComponent<SG::Rate::Stars>();
    stars->popUp = popUp;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        // Five stars 80 apart run from -160 to 160 around the centre; at 64 wide that leaves 16
        // between them.
        GameObject* starObject = Node(name.c_str(), *rateRoot, {-160.0f + 80.0f * static_cast<float>(i), -10.0f}, {64.0f, 64.0f});
        auto* starToggle = starObject->AddComponent<engine::Toggle>();
        starToggle->SetTargetGraphic(Fill(*starObject, kButtonDark, true));
        starToggle->SetGraphic(Fill(*Node("Lit", *starObject, {0.0f, 0.0f}, {48.0f, 48.0f}), kButton, false));
        Label("Number", *starObject, {0.0f, 0.0f}, {64.0f, 64.0f}, std::to_string(i + 1), 26, kInk);
        ClickSound(*starObject);
        auto* star = starObject->AddComponent<SG::Rate::Star>();
        // Star, button and row are linked by hand: the star to its button and row, the button to
        // its star, the row to each star. The order of pushing makes entry 0 the one-star choice
        // and entry 4 the five-star one.
        auto* select = starObject->AddComponent<SG::Rate::SelectStarButton>();
        select->star = star;
        star->stars = stars;
        star->selectStarButton = select;
        stars->stars.emplace_back(star);
    }
    engine::Button* later = MakeButton("Later", *rateRoot, {0.0f, -110.0f}, {220.0f, 64.0f}, "later", 26, kButtonDark, kInk);
    later->gameObject().AddComponent<SG::Rate::CloseRatePopUp>()->popUp = popUp;
    canvas->AddComponent<SG::Rate::OpenRatePopUp>()->popUp = popUp;
    rateRoot->SetActive(false);

    // Game over, its title, the two corner buttons and the popups draw, and take presses, over the
    // shell's house-ad widgets, stacked as built.
    int layer = canvas_order::kGamePopups;
    // Each entry gets the next layer, so six in a row from kGamePopups are used: game over at the
    // base, then its title, Back, the options button, the options and, at +5, the rating popup. An
    // open popup therefore covers both corner buttons. Adding an entry shifts everything after it.
    for (GameObject* raised : {over, &titleHub->gameObject(), &back->gameObject(), &openOptions->gameObject(),
                               optionsRoot, rateRoot})
        kit::RaiseToLayer(*raised, layer++);
}

}  // namespace

// Localisation has to come before Interface, because labels read the string table as they are
// made. Sounds precedes it too, so the click sequence exists when buttons are built. Pools are in
// place before CameraAndTrack adds the Spawner.
void BuildCoilrunScene() {
    // The game state comes first: every listener registers with it when it is made.
    auto* game = GameObject::Create("Game")->AddComponent<GF::Game>();
    game->gameObject().AddComponent<GF::CallFirstLoadGame_OnStart>();
    Settings();
    Localisation();
    Sounds();
    Managers();
    Pools();
    // The snake joins before the camera, which takes its offset from the head at the first load.
    Snake();
    CameraAndTrack();
    Steering();
    Interface();
}

}  // namespace skorvel::coilrun
