/*
 * Builds the whole game scene in code: camera rig, platform, ball, level generator, managers and
 * canvas. Small helpers make blocks, texts, buttons and panels, and BuildGameScene calls them in
 * dependency order, handing the resulting pointers to the components that work with them. World
 * space is laid out with y along the track and z pointing away from the camera into the platform.
 * The managers exist before the canvas, because button handlers capture references to them and
 * UIManager receives the widgets as they are made. Popups are filled first and hidden last.
 */
#include "games/skorvel/Scenes.h"

#include <string>

#include "games/skorvel/Assets.h"
#include "games/skorvel/BorderTrigger.h"
#include "games/skorvel/BuildManager.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/EndLevelTrigger.h"
#include "games/skorvel/FPSIndicator.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/Prefabs.h"
#include "games/skorvel/QualityController.h"
#include "games/skorvel/RateManager.h"
#include "games/skorvel/SpeedLine.h"
#include "games/skorvel/TouchController.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/input/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UI.h"
#include "platform/ui/UITweens.h"
#include "shell/CanvasOrder.h"
#include "shell/SceneKit.h"
#include "shell/MainAll.h"

namespace skorvel::game {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// The platform's surface sits at the obstacles' depth; bodies fall onto it, away from the camera.
constexpr float kSurface = LevelGenerator::kObstacleDepth;
// The ball's centre sits one radius in front of the surface, so the sphere just touches the
// platform.
constexpr float kBallDepth = kSurface - kBallRadius;
constexpr float kGravity = 20.0f;
constexpr float kBallStartY = 2.0f;
// The camera leans up the track: the platform shows in depth and more of the track fits the view.
constexpr float kCameraPitch = -40.0f;
// With 20-unit tiles this makes ten of them, covering y from -40 to 160. The start lies well below
// the ball's 2.0, so there is floor behind it as well.
constexpr float kTrackLength = 200.0f;
constexpr float kTrackStart = -40.0f;
constexpr float kTileLength = 20.0f;
// The ball reaches 0.8 in front of the surface, so texts at 1.1 stay 0.3 nearer the camera than
// its closest point.
constexpr float kWorldTextDepth = kSurface - 1.1f;

const Color kPanelColor{0.08f, 0.09f, 0.12f, 1.0f};
const Color kButtonColor{0.98f, 0.78f, 0.1f, 1.0f};
const Color kDarkButton{0.22f, 0.24f, 0.3f, 1.0f};
const Color kTextDark{0.1f, 0.1f, 0.12f, 1.0f};

// Sets the platform's gravity and layers while the scene lives, and gives the app back its own.
class ScenePhysics : public engine::Behaviour {
public:
    // Gravity and layers are set through static calls and would outlast the scene's objects.
    // BuildGameScene changes both before it creates this component; a further global physics
    // change made there needs its undo here.
    void OnDestroy() override {
        engine::Physics::SetGravity({0.0f, engine::Physics::kDefaultGravityY, 0.0f});
        Assets::RestoreLayers();
    }
};

// The full-screen start panel: the first touch starts the run, so a swipe both starts and steers.
class TouchPanel : public engine::Button {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override {
        engine::Button::OnPointerDown(eventData);
        // Invoked on the press, while the finger is still down, so the same touch can go on to
        // steer. A panel that isn't interactable ignores it.
        if (IsInteractable()) onClick.Invoke();
    }
    // Left empty so that lifting the finger doesn't invoke onClick a second time through the base
    // button.
    void OnPointerClick(engine::PointerEventData&) override {}
};

// --- world -----------------------------------------------------------------------------------

GameObject* Block(const char* name, engine::Transform* parent, Vector3 position, Vector3 size, int layer,
                  const std::shared_ptr<engine::Material>& material) {
    // Builds a collider whose front face lies at the given z and whose body reaches back by
    // size.z. The position is therefore the middle of the front face, not the middle of the box.
    // Without a material the block collides but isn't drawn.
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    // Half the depth moves the box behind the pivot: a floor one unit deep is centred 0.5 behind
    // its position.
    box->SetCenter({0.0f, 0.0f, size.z / 2.0f});
    if (material) {
        // Block meshes grow towards the camera from their pivot; this one lies behind its pivot.
        GameObject* look = GameObject::Create("Look", &go->transform());
        // The mesh starts at the block's back face and grows forward by size.z, so it fills the
        // same space as the collider. Without this offset it would stand in front of it.
        look->transform().SetLocalPosition({0.0f, 0.0f, size.z});
        look->AddComponent<engine::MeshFilter>()->SetSharedMesh(BlockMesh(size));
        look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    return go;
}

engine::TextMesh* WorldText(const char* name, engine::Transform* parent, Vector3 local, const std::string& text,
                            engine::TextAnchor anchor, int fontSize, bool active) {
    // Position is local to the parent, unlike Block, which takes a world position. An inactive
    // text is still returned, so its owner can place it and switch it on later.
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(local);
    auto* mesh = go->AddComponent<engine::TextMesh>();
    mesh->SetText(text);
    mesh->SetAnchor(anchor);
    mesh->SetFontSize(fontSize);
    mesh->SetCharacterSize(0.05f);
    mesh->SetFontStyle(engine::FontStyle::Bold);
    go->SetActive(active);
    return mesh;
}

// --- UI --------------------------------------------------------------------------------------

engine::RectTransform& Rect(GameObject& go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
                            Vector2 pivot = {0.5f, 0.5f}) {
    // What size means depends on the anchors. With both anchors at one point it is the real size;
    // with the anchors apart it is added to the span between them, so zero means an exact fit.
    engine::RectTransform& rt = engine::UI::EnsureRect(go);
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
}

// Anchored to a single point of the parent, given as a fraction: {1, 1} is the top right corner,
// and a position of {-70, -70} then lies inward from it.
GameObject* Node(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = engine::UI::Create(name, &parent.transform());
    Rect(*go, anchor, anchor, position, size);
    return go;
}

// Follows the parent's size on both axes, which is why full-screen panels and button labels use it
// rather than fixed sizes.
GameObject* Stretch(const char* name, GameObject& parent) {
    GameObject* go = engine::UI::Create(name, &parent.transform());
    Rect(*go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return go;
}

engine::Image* AddImage(GameObject& go, Color color, bool raycast = false, const char* sprite = nullptr) {
    auto* image = go.AddComponent<engine::Image>();
    image->SetColor(color);
    // Off unless asked for, so that decorations don't swallow presses meant for something beneath
    // them. Buttons, input fields and panel backgrounds ask for it.
    image->SetRaycastTarget(raycast);
    if (sprite) image->SetSprite(sprite);
    return image;
}

engine::Text* AddText(GameObject& go, const std::string& text, int size, Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* label = go.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFontStyle(engine::FontStyle::Bold);
    // A press on a label has to reach the button behind it, so the text itself is no raycast
    // target.
    label->SetRaycastTarget(false);
    // Text longer than its box runs past the edges instead of being wrapped or cut. The review
    // field switches back to wrapping for its own texts.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    return label;
}

engine::Text* Label(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& text, int fontSize, Color color = Color::white()) {
    return AddText(*Node(name, parent, anchor, position, size), text, fontSize, color);
}

// A button: an image, a label child and one listener bound by its handler's name.
engine::Button* MakeButton(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
                           const std::string& label, int fontSize, Color color, const char* handler,
                           std::function<void()> action, Color labelColor = kTextDark) {
    GameObject* go = Node(name, parent, anchor, position, size);
    // The image serves twice: it receives the press and it is the graphic the button tints.
    engine::Image* image = AddImage(*go, color, true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // A null handler leaves the button without a listener. The star buttons need this, because
    // their listener takes a reference to the button that doesn't exist until this call returns.
    if (handler) button->onClick.AddPersistentListener(handler, std::move(action));
    GameObject* text = Stretch("Text", *go);
    AddText(*text, label, fontSize, labelColor);
    return button;
}

// A hidden panel looks as setActivePanel(panel, false) leaves it: controls off and see-through,
// texts of hidden parts left as they are for when those parts are shown.
void Hide(GameObject& panel) {
    // Touches only what the panel holds at the time of the call, so each popup is hidden after its
    // last control is added. Passing true reaches inactive children as well.
    for (engine::Button* b : panel.GetComponentsInChildren<engine::Button>(true)) {
        b->SetInteractable(false);
        b->SetEnabled(false);
    }
    for (engine::Slider* s : panel.GetComponentsInChildren<engine::Slider>(true)) {
        s->SetInteractable(false);
        s->SetEnabled(false);
    }
    for (engine::Graphic* g : panel.GetComponentsInChildren<engine::Image>(true)) {
        // Only alpha changes; the colour itself stays on the graphic, so showing the panel again
        // needs no more than alpha and the enabled flag.
        Color c = g->color();
        c.a = 0.0f;
        g->SetColor(c);
        g->SetEnabled(false);
    }
    // False leaves out inactive children. In the rate popup the review heading and the submit
    // label therefore keep their full alpha while their parents are switched off.
    for (engine::Text* t : panel.GetComponentsInChildren<engine::Text>(false)) {
        Color c = t->color();
        c.a = 0.0f;
        t->SetColor(c);
        t->SetEnabled(false);
    }
}

GameObject* Panel(const char* name, GameObject& canvas, Color background, bool fullScreen = true) {
    GameObject* go = Stretch(name, canvas);
    // The background is a raycast target, so presses that miss the popup's own controls stop here
    // and don't reach the start panel beneath. With fullScreen false there is no background and
    // nothing to stop them.
    if (fullScreen) AddImage(*go, background, true);
    return go;
}

// Drawn and pressed above the shell's house-ad widgets.
GameObject* AboveWidgets(GameObject& go) { return kit::RaiseToLayer(go, canvas_order::kGamePopups); }

GameObject* Popup(const char* name, GameObject& canvas, Color background) {
    return AboveWidgets(*Panel(name, canvas, background));
}

}  // namespace

// Order matters here. Layers come before the colliders that use them, the finish line and the ball
// before the generator that points to both, and the managers before the canvas whose handlers call
// them. The prefabs must already be registered, as RegisterSkorvel does before it registers this
// scene.
void BuildGameScene() {
    // Bodies rest on the platform behind the obstacles; holes let them sink away from the camera.
    engine::Physics::SetGravity({0.0f, 0.0f, kGravity});
    Assets::SetUpLayers();
    // Created straight after the two global changes, so their undo is tied to the scene's lifetime
    // from here on.
    GameObject::Create("PhysicsSettings")->AddComponent<ScenePhysics>();

    // Lower numbers run first: GameManager, then the camera, the UI and the generator, all ahead
    // of components left at the default. The components are added below in a different order, so
    // without these values their order would depend on creation.
    engine::Engine::SetExecutionOrder<GameManager>(-100);
    engine::Engine::SetExecutionOrder<CameraController>(-50);
    engine::Engine::SetExecutionOrder<UIManager>(-40);
    engine::Engine::SetExecutionOrder<LevelGenerator>(-30);

    // --- camera ---
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform().SetPosition(CameraController::kInitPos);
    auto* rigBody = rig->AddComponent<engine::Rigidbody>();
    // The scene's gravity points into the platform and would otherwise pull on the rig too. The
    // constraints leave movement along y as the only freedom, so the camera can travel up the
    // track and do nothing else.
    rigBody->SetUseGravity(false);
    rigBody->SetMass(1.0f);
    rigBody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionX |
                            engine::RigidbodyConstraints::FreezePositionZ);
    auto* cameraController = rig->AddComponent<CameraController>();
    cameraController->rigid = rigBody;

    GameObject* camObject = GameObject::Create("Main Camera", &rig->transform());
    camObject->SetTag(engine::Camera::kMainCameraTag);
    // The tilt is on the child camera, not on the rig. The rig's axes stay aligned with the track,
    // so its movement and the bottom limit attached to it aren't tilted.
    camObject->transform().SetLocalRotation(engine::Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    auto* camera = camObject->AddComponent<engine::Camera>();
    // Orthographic, so objects keep their size on screen whatever their depth, and the view's
    // width in units is the same at every depth.
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetFarClipPlane(100.0f);
    camObject->AddComponent<engine::CameraShaker>();
    cameraController->mainCam = camera;

    GameObject* bottom = GameObject::Create("BottomLimit", &rig->transform());
    // Starts far below the view; CameraController gets the transform a few lines down and can
    // place it from there. As a child of the rig it travels along with the camera.
    bottom->transform().SetLocalPosition({0.0f, -100.0f, 0.0f});
    auto* border = bottom->AddComponent<engine::BoxCollider>();
    border->SetIsTrigger(true);
    // Below the edge: the ball is out of sight by the time it leaves the zone downwards.
    border->SetSize({12.0f, 1.0f, 4.0f});
    // One unit high around -0.6, the zone spans from 0.1 to 1.1 below the object's own position.
    // It is 12 units wide, more than the 7.5-unit view, so the ball can't slip past at the sides.
    border->SetCenter({0.0f, -0.6f, 0.0f});
    bottom->AddComponent<BorderTrigger>();
    cameraController->bottomLimit = &bottom->transform();

    GameObject* speedLines = GameObject::Create("SpeedLines", &camObject->transform());
    // A child of the camera, so the lanes share its tilt and stay at the same place on the screen
    // while the rig moves.
    speedLines->transform().SetLocalPosition({0.0f, 0.0f, 6.0f});
    auto* speedLine = speedLines->AddComponent<SpeedLine>();
    // Half the view is 3.75 units, so lanes at 3.2 on either side lie just inside the screen
    // edges.
    for (float x : {-3.2f, 3.2f}) {
        GameObject* lane = GameObject::Create("Lane", &speedLines->transform());
        lane->transform().SetLocalPosition({x, 0.0f, 0.0f});
        auto* ps = lane->AddComponent<engine::ParticleSystem>();
        ps->main().startLifetime = 1.0f;
        ps->main().startSpeed = 0.0f;
        ps->main().startSize = 0.8f;
        ps->main().maxParticles = 20;
        ps->main().startColor = Color(1.0f, 1.0f, 1.0f, 0.25f);
        // Two a second, each living one second, means about two particles per lane at a time, far
        // below the cap of 20.
        ps->emission().rateOverTime = 2.0f;
        speedLine->m_Particle.emplace_back(ps);
    }

    GameObject* sun = GameObject::Create("Directional Light");
    // Turned up the track and into the platform, much as the camera is, so the light falls on the
    // faces the camera sees.
    sun->transform().SetRotation(engine::Quaternion::Euler(-50.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);

    // --- platform ---
    GameObject* platform = GameObject::Create("Platform");
    // In tiles: the physics keeps its contacts precise on boxes of moderate size.
    for (int tile = 0; tile * kTileLength < kTrackLength; ++tile) {
        // The half tile turns the lower edge into a centre: tile 0 sits at -40 + 20 * 0.5 = -30
        // and tile 9 at 150. The floors meet without a gap, the last one ending at 160.
        const float y = kTrackStart + kTileLength * (static_cast<float>(tile) + 0.5f);
        // Block measures depth from the front face. The floor fills one unit behind the surface,
        // the rails reach from three units in front back to it, and the pit floor starts two units
        // behind, which leaves a gap of one unit under the floor. The rails are one unit wide and
        // centred half a unit outside the view, so their inner faces lie exactly on its edges.
        GameObject* floor = Block("Floor", &platform->transform(), {0.0f, y, kSurface}, {8.0f, kTileLength, 1.0f},
                                  kFloorLayer, Assets::floorMaterial());
        floor->SetTag("Floor");
        // Invisible rails along the screen edges keep the ball and the blocks on the track.
        for (float side : {-1.0f, 1.0f})
            Block("Rail", &platform->transform(), {side * (CameraController::kViewWidth / 2.0f + 0.5f), y, kSurface - 3.0f},
                  {1.0f, kTileLength, 3.0f}, 0, nullptr);
        // What sinks through a hole comes to rest out of sight.
        Block("PitFloor", &platform->transform(), {0.0f, y, kSurface + 2.0f}, {12.0f, kTileLength, 1.0f}, kHoleFloorLayer,
              nullptr)
            ->SetTag("Floor");
    }

    GameObject* finishHolder = GameObject::Create("Finish");
    // At the ball's depth, so the trigger, three units deep, reaches 1.5 units to either side of
    // the ball's centre. LevelGenerator gets the child's transform, not the holder's.
    finishHolder->transform().SetPosition({0.0f, 0.0f, kBallDepth});
    GameObject* finish = GameObject::Create("FinishLine", &finishHolder->transform());
    auto* finishTrigger = finish->AddComponent<engine::BoxCollider>();
    finishTrigger->SetIsTrigger(true);
    finishTrigger->SetSize({12.0f, 0.6f, 3.0f});
    finish->AddComponent<EndLevelTrigger>();
    GameObject* finishStripe = GameObject::Create("Stripe", &finish->transform());
    // The surface is 0.4 behind this object. The stripe's pivot stops 0.01 short of it and the
    // mesh grows towards the camera, so the two faces don't coincide and flicker.
    finishStripe->transform().SetLocalPosition({0.0f, 0.0f, kBallRadius - 0.01f});
    finishStripe->AddComponent<engine::MeshFilter>()->SetSharedMesh(BlockMesh({7.5f, 0.35f, 0.02f}));
    finishStripe->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Assets::finishMaterial());

    // --- ball ---
    GameObject* holder = GameObject::Create("BallHolder");
    // The holder carries the start position and the ball sits at its local origin, so a local
    // position of zero means the start point.
    holder->transform().SetPosition({0.0f, kBallStartY, kBallDepth});
    GameObject* ball = GameObject::Create("Ball", &holder->transform());
    ball->SetTag("Player");
    ball->SetLayer(kPlayerLayer);
    ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(BallMesh());
    auto* ballRenderer = ball->AddComponent<engine::MeshRenderer>();
    ballRenderer->SetSharedMaterial(Assets::obstacleMaterial(0));
    auto* ballCollider = ball->AddComponent<engine::SphereCollider>();
    ballCollider->SetRadius(kBallRadius);
    // The ball slides where it is steered rather than rolling off its course.
    ballCollider->SetSharedMaterial(Assets::physMat(0));
    auto* ballBody = ball->AddComponent<engine::Rigidbody>();
    ballBody->SetMass(PlayerController::kWholeMass);
    // Holds the ball still against gravity and contacts until other code loosens the constraints.
    ballBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    // Sweeps the ball's path between physics steps, so at speed it doesn't pass through a thin
    // collider without touching it.
    ballBody->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    auto* touch = ball->AddComponent<TouchController>();
    // TouchController and PlayerController are given the same body. The sensitivity set next falls
    // as the pixel count rises: 0.12 at 1080 pixels across, 0.06 at 2160 and 0.24 at 540. The
    // width is read once, while the scene is built.
    touch->rb = ballBody;
    // Steering is tuned for a 1080-pixel-wide screen: the same finger movement steers alike on any.
    touch->sensitivity = 0.12f * 1080.0f / static_cast<float>(engine::Screen::width());
    auto* player = ball->AddComponent<PlayerController>();
    player->touchController = touch;
    player->rb = ballBody;
    player->ballRenderer = ballRenderer;
    player->glowMaterial = Assets::glowMaterial();
    // Loaded by the path constants that Prefabs.h declares, so RegisterPrefabs has to have run
    // first.
    player->fracturedBallPref = engine::Prefabs::Load(kFracturedBallPath);
    player->ballShellPref = engine::Prefabs::Load(kBallShellPath);
    GameObject* sparkle = GameObject::Create("EndLevelParticle", &ball->transform());
    auto* endParticle = sparkle->AddComponent<engine::ParticleSystem>();
    // Silent until played: it neither starts with the scene nor loops, and its steady rate is
    // zero. The single burst at time 0 is all it emits, 60 particles that fade out 1.2 seconds
    // later.
    endParticle->main().playOnAwake = false;
    endParticle->main().loop = false;
    endParticle->main().duration = 1.0f;
    endParticle->main().startLifetime = 1.2f;
    endParticle->main().startSpeed = 4.0f;
    endParticle->main().startSize = 0.15f;
    endParticle->emission().rateOverTime = 0.0f;
    endParticle->emission().bursts.emplace_back(0.0f, 60.0f);

    // --- level ---
    GameObject* generatorObject = GameObject::Create("LevelGenerator");
    auto* generator = generatorObject->AddComponent<LevelGenerator>();
    // Both lists are filled in step, so one shape index selects an obstacle and its broken
    // version. Skipping an entry in either list would shift every later pair, as well as the fixed
    // gate index 11 and hole index 12.
    for (int i = 0; i < kObstacleTemplateCount; ++i) {
        generator->obstacles.emplace_back(engine::Prefabs::Load(ObstaclePath(i)));
        generator->fracturedObstacles.emplace_back(engine::Prefabs::Load(FracturedPath(i)));
    }
    generator->playerController = player;
    generator->finishLine = &finish->transform();
    // Pushed in index order, so a position in this list equals the index passed to
    // Assets::obstacleMaterial. The ball starts with number 0 of the same set.
    for (int i = 0; i < Assets::kObstacleMaterialCount; ++i) generator->materials.push_back(Assets::obstacleMaterial(i));
    generator->floorMaterial = Assets::floorMaterial();
    generator->holeMaterial = Assets::holeMaterial();
    // Entry 0 is also the material on the ball's own collider.
    generator->physMats = {Assets::physMat(0), Assets::physMat(1)};

    // --- world texts beside the track ---
    GameObject* texts = GameObject::Create("WorldTexts");
    // The parent carries the depth, so the texts below give only x and y and can be moved along
    // the track without touching z.
    texts->transform().SetPosition({0.0f, 0.0f, kWorldTextDepth});
    using engine::TextAnchor;
    engine::TextMesh* welcome = WorldText("txt_welcome", &texts->transform(), {0.0f, 4.5f, 0.0f}, "", TextAnchor::MiddleCenter, 60, true);
    // These markers start inactive at the parent's origin and have no useful place yet. Their
    // right-hand anchor makes the text end at its position and grow to the left.
    engine::TextMesh* line25 = WorldText("line25", &texts->transform(), {}, "25%", TextAnchor::MiddleRight, 32, false);
    engine::TextMesh* line50 = WorldText("line50", &texts->transform(), {}, "50%", TextAnchor::MiddleRight, 32, false);
    engine::TextMesh* line75 = WorldText("line75", &texts->transform(), {}, "75%", TextAnchor::MiddleRight, 32, false);
    engine::TextMesh* bestLine = WorldText("bestLine", &texts->transform(), {}, "", TextAnchor::MiddleRight, 32, false);
    engine::TextMesh* successRate = WorldText("successRate", &texts->transform(), {0.0f, 6.0f, 0.0f}, "", TextAnchor::MiddleCenter, 40, false);
    // The hand hint under the ball: a finger swinging left and right over "swipe to start".
    GameObject* hand = GameObject::Create("handAnimation", &texts->transform());
    // One unit below the ball's centre at the start: y is 1.0, while the ball's lower edge is at
    // 1.6. The finger and the text hang from this object, so switching it off hides the whole
    // hint.
    hand->transform().SetLocalPosition({0.0f, kBallStartY - 1.0f, 0.0f});
    GameObject* finger = GameObject::Create("Hand", &hand->transform());
    finger->transform().SetLocalPosition({-0.8f, 0.0f, 0.0f});
    finger->AddComponent<engine::MeshFilter>()->SetSharedMesh(BlockMesh({0.28f, 0.5f, 0.05f}));
    finger->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Assets::finishMaterial());
    // Swings from -0.8 to 0.8 in 0.9 seconds and back again, 1.8 seconds for a full cycle, without
    // end. Only the finger is tweened, so the text under it stands still.
    engine::LocalMoveXTween(finger->transform(), 0.8f, 0.9f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    engine::TextMesh* swipeText =
        WorldText("swipeText", &hand->transform(), {0.0f, -0.6f, 0.0f}, "", TextAnchor::MiddleCenter, 40, true);

    // --- managers ---
    // The device-speed probe keeps itself for the run on a first launch and leaves otherwise.
    GameObject::Create("QualityController")->AddComponent<QualityController>();
    // The four managers share one object and are added first, then linked, so each pointer
    // assigned below already has its component.
    GameObject* managers = GameObject::Create("GameManager");
    auto* gm = managers->AddComponent<GameManager>();
    auto* ui = managers->AddComponent<UIManager>();
    auto* rate = managers->AddComponent<RateManager>();
    auto* build = managers->AddComponent<BuildManager>();
    gm->levelGenerator = generator;
    gm->uiManager = ui;
    gm->cameraController = cameraController;
    gm->rateManager = rate;
    gm->endLevelParticle = endParticle;
    ui->isEndGameShown = true;
    ui->noThanksDelay = 2.0f;
    ui->txts.txt_welcome = welcome;
    ui->txts.line25 = line25;
    ui->txts.line50 = line50;
    ui->txts.line75 = line75;
    ui->txts.bestLine = bestLine;
    ui->txts.successRate = successRate;
    ui->txts.swipeText = swipeText;
    ui->handAnimation = hand;
    // Added first and switched off afterwards; UIManager keeps the object rather than the
    // component, because the object is what has to be activated.
    GameObject* fps = GameObject::Create("FPSIndicator");
    fps->AddComponent<FPSIndicator>();
    fps->SetActive(false);
    ui->fpsIndicator = fps;

    // The handlers below capture these references by value and test them before use, since a
    // button may still be pressed after a manager is gone. A raw pointer would give no way to
    // tell.
    Ref<GameManager> gmRef = gm;
    Ref<UIManager> uiRef = ui;
    Ref<RateManager> rateRef = rate;
    Ref<BuildManager> buildRef = build;

    // --- UI ---
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = engine::UI::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Positions and sizes in the rest of this function are in these units, not in screen pixels.
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    // As the shell's canvases: other screen shapes add room at the edges, so both scale alike.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->AddComponent<engine::GraphicRaycaster>();
    const Vector2 top{0.5f, 1.0f}, center{0.5f, 0.5f}, bottomCenter{0.5f, 0.0f};

    // The start touch: under everything else, so the buttons above it stay pressable.
    GameObject* touchPanel = Stretch("pnl_touch", *canvas);
    // Fully transparent but still a raycast target: the panel needs a graphic to be pressed, and
    // alpha doesn't stop a press from landing.
    AddImage(*touchPanel, Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    auto* startButton = touchPanel->AddComponent<TouchPanel>();
    // Without a transition the button's states don't tint or swap anything, so a press or a
    // disabled state never makes the panel visible.
    startButton->SetTransition(engine::Selectable::Transition::None);
    startButton->onClick.AddPersistentListener("GameManager.startGame", [gmRef] {
        if (gmRef) gmRef->startGame();
    });
    ui->panels.pnl_touch = touchPanel;

    // In play: the progress bar between the level numbers.
    GameObject* inGame = Stretch("pnl_inGame", *canvas);
    ui->panels.pnl_inGame = inGame;
    GameObject* barHolder = Node("BarHolder", *inGame, top, {0.0f, -150.0f}, {720.0f, 44.0f});
    AddImage(*barHolder, Color(1.0f, 1.0f, 1.0f, 0.25f));
    GameObject* bar = Stretch("img_bar", *barHolder);
    engine::Image* barImage = AddImage(*bar, Color::white());
    // A filled image shows a share of itself from 0 to 1, so progress is drawn by changing the
    // fill amount and not the width. It starts empty.
    barImage->SetType(engine::Image::Type::Filled);
    barImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    barImage->SetFillAmount(0.0f);
    ui->imgs.img_bar = barImage;
    // The first pass makes the disc on the bar's left end, the second the one on its right. Both
    // are centred on the bar's edge, so half of each 110-unit disc overhangs it. The text "1" is
    // only a starting value.
    for (int i = 0; i < 2; ++i) {
        GameObject* disc = Node(i == 0 ? "LevelStart" : "LevelEnd", *barHolder, {i == 0 ? 0.0f : 1.0f, 0.5f},
                                {0.0f, 0.0f}, {110.0f, 110.0f});
        AddImage(*disc, i == 0 ? kButtonColor : Color(1.0f, 1.0f, 1.0f, 0.9f), false, "circle");
        engine::Text* number = AddText(*Stretch(i == 0 ? "txt_lvlStart" : "txt_lvlEnd", *disc), "1", 46, kTextDark);
        (i == 0 ? ui->txts.txt_lvlStart : ui->txts.txt_lvlEnd) = number;
    }



    // The menu: a title banner with the way back to the hub, the settings and the no-ads button.
    GameObject* menu = engine::UI::Create("pnl_menu", &canvas->transform());
    // The anchors span the full width of the top edge, so the zero width adds nothing to it. With
    // the pivot on the upper edge the 300 units of height hang down from the top of the screen.
    Rect(*menu, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 300.0f}, {0.5f, 1.0f});
    AddImage(*menu, kPanelColor);
    ui->panels.pnl_menu = menu;
    Label("Title", *menu, {0.5f, 0.5f}, {0.0f, 20.0f}, {600.0f, 120.0f}, "SKORVEL", 96, kButtonColor);
    MakeButton("btn_back", *menu, {0.0f, 0.5f}, {110.0f, 20.0f}, {150.0f, 150.0f}, "\u25C0", 70, kDarkButton,
               "MainAll.BackMM", [] { MainAll::BackMM(); }, Color::white());
    MakeButton("btn_settings", *menu, {1.0f, 0.5f}, {-110.0f, 20.0f}, {150.0f, 150.0f}, "\u2699", 80, kDarkButton,
               "UIManager.openSettingsPanel", [uiRef] { if (uiRef) uiRef->openSettingsPanel(); }, Color::white());
    // Anchored to the banner's lower edge with a negative offset, so the button hangs beneath the
    // banner: 150 units high around -110, it covers 35 to 185 below it.
    ui->btns.btn_noAds = MakeButton("btn_noAds", *menu, {1.0f, 0.0f}, {-110.0f, -110.0f}, {150.0f, 150.0f}, "", 36,
                                    kButtonColor, "MainAll.RemoveAds", [] { MainAll::RemoveAds(); });
    engine::Text* code = Label("txt_csvCode", *menu, {0.0f, 0.0f}, {90.0f, 40.0f}, {160.0f, 50.0f}, "", 30);
    code->SetAlignment(engine::TextAnchor::MiddleLeft);
    ui->txts.txt_csvCode = code;
    // The build and reset buttons hang below the banner like the no-ads button, on the left side.
    // Centred at 110 and 280 and 150 wide, they cover 35 to 185 and 205 to 355, with 20 units
    // between them.
    engine::Button* buildToggle = MakeButton("btn_buildMode", *menu, {0.0f, 0.0f}, {110.0f, -110.0f}, {150.0f, 90.0f},
                                             "BUILD", 34, kDarkButton, "BuildManager.BuildButtonOnClick",
                                             [buildRef] { if (buildRef) buildRef->BuildButtonOnClick(); }, Color::white());
    // Inactive rather than hidden through alpha, so it takes no space in drawing or pressing until
    // UIManager's reference to the object is used to activate it.
    buildToggle->gameObject().SetActive(false);
    ui->btns.btn_buildMode = buildToggle;
    ui->buildButton = &buildToggle->gameObject();
    engine::Button* restart = MakeButton("btn_adminRestart", *menu, {0.0f, 0.0f}, {280.0f, -110.0f}, {150.0f, 90.0f},
                                         "RESET", 34, kDarkButton, "GameManager.RestartButtonOnClick",
                                         [gmRef] { if (gmRef) gmRef->RestartButtonOnClick(); }, Color::white());
    restart->gameObject().SetActive(false);
    ui->restartButton = &restart->gameObject();

    // Settings: vibration, restore purchase and the store page.
    GameObject* settings = Popup("pnl_settings", *canvas, Color(0.0f, 0.0f, 0.0f, 1.0f));
    ui->panels.pnl_settings = settings;
    // The popup's background fills the screen, while the controls sit in this fixed box, whose
    // corner and top anchors they use.
    GameObject* settingsBox = Node("Box", *settings, center, {0.0f, 0.0f}, {800.0f, 900.0f});
    AddImage(*settingsBox, kPanelColor);
    MakeButton("btn_close", *settingsBox, {1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f}, "\u2715", 56, kDarkButton,
               "UIManager.closeSettingsPanel", [uiRef] { if (uiRef) uiRef->closeSettingsPanel(); }, Color::white());
    GameObject* vibrationIcon =
        &MakeButton("btn_vibration", *settingsBox, top, {-230.0f, -240.0f}, {130.0f, 130.0f}, "\u224B", 70, kDarkButton,
                    "UIManager.toggleVibrationWithButton", [uiRef] { if (uiRef) uiRef->toggleVibrationWithButton(); },
                    Color::white())
             ->gameObject();
    // A thin bar turned by 45 degrees to cross out the icon. It is no raycast target, so presses
    // on it still reach the button. It starts inactive, which agrees with the slider's start value
    // of 1 and the stored default.
    GameObject* strike = Node("img_vibrationLine", *vibrationIcon, center, {0.0f, 0.0f}, {150.0f, 14.0f});
    engine::UI::EnsureRect(*strike).transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
    ui->imgs.img_vibrationLine = AddImage(*strike, Color(0.95f, 0.2f, 0.2f, 1.0f));
    strike->SetActive(false);
    GameObject* sliderObject = Node("sld_vibration", *settingsBox, top, {120.0f, -240.0f}, {300.0f, 70.0f});
    AddImage(*sliderObject, Color(1.0f, 1.0f, 1.0f, 0.3f), true);
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // Whole numbers between 0 and 1 leave two positions, so the slider works as a switch.
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    GameObject* fill = Stretch("Fill", *sliderObject);
    AddImage(*fill, kButtonColor);
    slider->SetFillRect(&engine::UI::EnsureRect(*fill));
    GameObject* handle = Node("Handle", *sliderObject, {0.0f, 0.5f}, {0.0f, 0.0f}, {70.0f, 90.0f});
    AddImage(*handle, Color::white(), true);
    slider->SetHandleRect(&engine::UI::EnsureRect(*handle));
    // Moves the handle without raising the change event, so setting the initial position can't be
    // taken for the player's choice.
    slider->SetValueWithoutNotify(1.0f);
    Label("Label", *sliderObject, {0.5f, 1.0f}, {0.0f, 50.0f}, {300.0f, 50.0f}, "", 36);
    Ref<engine::Slider> sliderRef = slider;
    // The new value in the argument is ignored; UIManager gets the slider itself and can read the
    // value from it.
    slider->onValueChanged.AddPersistentListener("UIManager.toggleVibration", [uiRef, sliderRef](float) {
        if (uiRef && sliderRef) uiRef->toggleVibration(*sliderRef);
    });
    ui->slds.sld_vibration = slider;
    ui->btns.btn_restorePurchase =
        MakeButton("btn_restorePurchase", *settingsBox, top, {0.0f, -480.0f}, {600.0f, 120.0f}, "", 40, kDarkButton,
                   "MainAll.RestoreAdsIOS", [] { MainAll::RestoreAdsIOS(); }, Color::white());
    MakeButton("btn_rateUs", *settingsBox, top, {0.0f, -660.0f}, {600.0f, 120.0f}, "\u2605\u2605\u2605\u2605\u2605", 54,
               kButtonColor, "UIManager.Rating", [uiRef] { if (uiRef) uiRef->Rating(); });
    // Comes after the last control of the popup, since Hide only reaches children that already
    // exist.
    Hide(*settings);

    // Continue: the countdown ring, the video button and, a little later, the way out.
    GameObject* cont = Popup("pnl_continue", *canvas, kPanelColor);
    ui->panels.pnl_continue = cont;
    ui->txts.txt_continueStage = Label("txt_continueStage", *cont, center, {0.0f, 560.0f}, {800.0f, 100.0f}, "", 64);
    ui->txts.txt_continueQ = Label("txt_continueQ", *cont, center, {0.0f, 400.0f}, {800.0f, 120.0f}, "", 90, kButtonColor);
    GameObject* ring = Node("img_continueCountDownBar", *cont, center, {0.0f, 80.0f}, {380.0f, 380.0f});
    engine::Image* ringImage = AddImage(*ring, kButtonColor, false, "ring");
    ringImage->SetType(engine::Image::Type::Filled);
    // Filled around the full circle, so changing the fill amount opens or closes the ring. The
    // timer text is its child and stays centred in it.
    ringImage->SetFillMethod(engine::Image::FillMethod::Radial360);
    ui->imgs.img_continueCountDownBar = ringImage;
    ui->txts.txt_timer = Label("txt_timer", *ring, center, {0.0f, 0.0f}, {300.0f, 200.0f}, "10", 150);
    ui->btns.btn_continue = MakeButton("btn_continue", *cont, center, {0.0f, -280.0f}, {520.0f, 150.0f}, "\u25B6", 80,
                                       kButtonColor, "GameManager.OnContinueButtonClick",
                                       [gmRef] { if (gmRef) gmRef->OnContinueButtonClick(); });
    // The object's name comes from UIManager's constant, so the two can't drift apart. Its handler
    // passes false to closeContinuePanel, where the reward hook in Register.cpp passes true.
    ui->btns.btn_noThanks = MakeButton(UIManager::kDeclineName, *cont, center, {0.0f, -500.0f}, {520.0f, 110.0f}, "",
                                       46, kDarkButton, "UIManager.closeContinuePanel",
                                       [uiRef] { if (uiRef) uiRef->closeContinuePanel(false); }, Color::white());
    Hide(*cont);

    // Restart: tap anywhere.
    GameObject* restartPanel = Popup("pnl_restart", *canvas, kPanelColor);
    ui->panels.pnl_restart = restartPanel;
    engine::Button* tapToRestart =
        MakeButton("btn_tapToRestart", *restartPanel, center, {0.0f, 0.0f}, {1080.0f, 1920.0f}, "", 10, kPanelColor,
                   "UIManager.closeRestartPanel", [uiRef] { if (uiRef) uiRef->closeRestartPanel(); });
    // MakeButton anchors to a single point and would keep a fixed 1080 by 1920 on every screen
    // shape. Anchoring it again to all four corners lets a tap count anywhere, including the room
    // added at the edges.
    Rect(tapToRestart->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ui->txts.txt_restartStage =
        Label("txt_restartStage", tapToRestart->gameObject(), center, {0.0f, 300.0f}, {800.0f, 120.0f}, "", 80);
    ui->txts.txt_tapToRestart =
        Label("txt_tapToRestart", tapToRestart->gameObject(), center, {0.0f, -100.0f}, {900.0f, 120.0f}, "", 70, kButtonColor);
    Hide(*restartPanel);

    // The rate prompt: five stars, then the store or a feedback form.
    GameObject* ratePanel = Popup("pnl_rate", *canvas, Color(0.0f, 0.0f, 0.0f, 1.0f));
    ui->panels.pnl_rate = ratePanel;
    GameObject* rateBox = Node("Box", *ratePanel, center, {0.0f, 0.0f}, {900.0f, 1000.0f});
    AddImage(*rateBox, kPanelColor);
    MakeButton("btn_closeRate", *rateBox, {1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f}, "\u2715", 56, kDarkButton,
               "RateManager.CloseAndroidPopup", [rateRef] { if (rateRef) rateRef->CloseAndroidPopup(); }, Color::white());
    // The popup holds two pages in the same box. This heading shares its place with the review
    // heading, and the rate button shares its place with submit, so only one of each pair may be
    // active at a time.
    ui->txts.txt_rate = Label("txt_rate", *rateBox, top, {0.0f, -230.0f}, {800.0f, 200.0f}, "", 56);
    GameObject* stars = Node("starHolder", *rateBox, center, {0.0f, 40.0f}, {800.0f, 150.0f});
    // RateManager walks the children of this object by index to fill the stars, so it should hold
    // nothing but star buttons, in order.
    rate->starHolder = &stars->transform();
    // Our own star pictures (tools/skorvel_stars.py): a chosen star is gold, the others empty.
    rate->filledStar = "Skorvel/star_full";
    rate->emptyStar = "Skorvel/star_empty";
    for (int i = 0; i < 5; ++i) {
        // The digit lands at index 8 of the name, right after the eight letters of "btn_star",
        // where OnClickStarButton reads it. A changed prefix needs a matching kStarDigitAt.
        const std::string name = "btn_star" + std::to_string(i);
        // Centres run from 80 in steps of 160 up to 720. At 140 wide the stars leave 20 units
        // between them and 10 at each end of the 800-unit holder. White as the tint keeps the
        // picture's own colours, and the listener is added below, once the button exists.
        engine::Button* star = MakeButton(name.c_str(), *stars, {0.0f, 0.5f},
                                          {80.0f + 160.0f * static_cast<float>(i), 0.0f}, {140.0f, 140.0f}, "", 90,
                                          Color::white(), nullptr, nullptr);
        star->GetComponent<engine::Image>()->SetSprite(rate->emptyStar);
        Ref<engine::Button> starRef = star;
        star->onClick.AddPersistentListener("RateManager.OnClickStarButton", [rateRef, starRef] {
            if (rateRef && starRef) rateRef->OnClickStarButton(*starRef);
        });
    }
    // OnClickStarButton makes this interactable once a star is chosen, which it finds through
    // UIManager's pointer.
    ui->btns.btn_rate = MakeButton("btn_rate", *rateBox, bottomCenter, {0.0f, 160.0f}, {560.0f, 140.0f}, "", 56,
                                   kButtonColor, "RateManager.OnClickRateButton",
                                   [rateRef] { if (rateRef) rateRef->OnClickRateButton(); });
    engine::Text* reviewHeading = Label("txt_review", *rateBox, top, {0.0f, -230.0f}, {800.0f, 200.0f}, "", 56);
    // The second page starts inactive: this heading, the input field and the submit button. All
    // three are switched off before Hide runs, which is why their texts keep their alpha.
    reviewHeading->gameObject().SetActive(false);
    ui->txts.txt_review = reviewHeading;
    GameObject* reviewField = Node("inp_review", *rateBox, center, {0.0f, 20.0f}, {780.0f, 300.0f});
    AddImage(*reviewField, Color::white(), true);
    auto* input = reviewField->AddComponent<engine::InputField>();
    input->SetLineType(engine::InputField::LineType::MultiLineNewline);
    engine::Text* typed = AddText(*Stretch("Text", *reviewField), "", 36, kTextDark, engine::TextAnchor::UpperLeft);
    // AddText lets text overflow; here a long review has to break into lines within the field's
    // 780 units. The placeholder gets the same setting.
    typed->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    input->SetTextComponent(typed);
    engine::Text* placeholder =
        AddText(*Stretch("Placeholder", *reviewField), "", 36, Color(0.4f, 0.4f, 0.45f, 1.0f), engine::TextAnchor::UpperLeft);
    placeholder->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    input->SetPlaceholder(placeholder);
    Ref<engine::InputField> inputRef = input;
    // Two events with separate jobs: each change decides whether submit can be pressed, which
    // needs some text, and the end of editing copies the text into RateManager.
    input->onValueChanged.AddPersistentListener("RateManager.OnInputChangeReview", [rateRef, inputRef](const std::string&) {
        if (rateRef && inputRef) rateRef->OnInputChangeReview(*inputRef);
    });
    input->onEndEdit.AddPersistentListener("RateManager.OnInputEndReview", [rateRef, inputRef](const std::string&) {
        if (rateRef && inputRef) rateRef->OnInputEndReview(*inputRef);
    });
    reviewField->SetActive(false);
    ui->inps.inp_review = input;
    engine::Button* submit = MakeButton("btn_submit", *rateBox, bottomCenter, {0.0f, 160.0f}, {560.0f, 140.0f}, "", 56,
                                        kButtonColor, "RateManager.OnClickSubmitButton",
                                        [rateRef] { if (rateRef) rateRef->OnClickSubmitButton(); });
    submit->gameObject().SetActive(false);
    ui->btns.btn_submit = submit;
    // Runs after the second page has been switched off; the other way round, its texts would be
    // made transparent too.
    Hide(*ratePanel);

    // The end of a hundred-level cycle.
    GameObject* endPanel = Popup("pnl_gameEnd", *canvas, kPanelColor);
    ui->panels.pnl_gameEnd = endPanel;
    Label("Stars", *endPanel, center, {0.0f, 300.0f}, {900.0f, 220.0f}, "\u2605 \u2605 \u2605", 180, kButtonColor);
    Label("Trophy", *endPanel, center, {0.0f, 60.0f}, {900.0f, 200.0f}, "100", 160);
    // The panel's only button, so closeEndGamePanel is the way out of it.
    MakeButton("btn_submitEnd", *endPanel, center, {0.0f, -300.0f}, {420.0f, 150.0f}, "OK", 80, kButtonColor,
               "UIManager.closeEndGamePanel", [uiRef] { if (uiRef) uiRef->closeEndGamePanel(); });
    Hide(*endPanel);

    // The admin build panel: level number, arrows, camera speed and a skip.
    GameObject* buildPanel = Node("buildPanel", *canvas, bottomCenter, {0.0f, 330.0f}, {1000.0f, 420.0f});
    AddImage(*buildPanel, Color(0.0f, 0.0f, 0.0f, 0.75f), true);
    // Makes one input field of the panel and binds its end-of-edit event. The helper itself
    // captures by reference, which is fine as it runs only within this function. The listener
    // inside outlives the call, so it copies the manager reference, the field reference and the
    // callback.
    auto field = [&](const char* name, Vector2 position, Vector2 size, const char* handler,
                     std::function<void(BuildManager&, engine::InputField&)> onEnd) {
        GameObject* go = Node(name, *buildPanel, center, position, size);
        AddImage(*go, Color::white(), true);
        auto* inputField = go->AddComponent<engine::InputField>();
        inputField->SetTextComponent(AddText(*Stretch("Text", *go), "", 40, kTextDark));
        Ref<engine::InputField> self = inputField;
        inputField->onEndEdit.AddPersistentListener(handler, [buildRef, self, onEnd](const std::string&) {
            if (buildRef && self) onEnd(*buildRef, *self);
        });
        return inputField;
    };
    build->levelNoInput = field("inp_level", {0.0f, 120.0f}, {260.0f, 100.0f}, "BuildManager.OnLevelNoInput",
                                [](BuildManager& b, engine::InputField& f) { b.OnLevelNoInput(f); });
    // Both arrows share one handler and differ only in the step they pass, -1 or 1.
    build->prevLevelButton = MakeButton("btn_prevLevel", *buildPanel, center, {-250.0f, 120.0f}, {140.0f, 100.0f}, "<", 60,
                                        kButtonColor, "BuildManager.ArrowButtonsOnClick",
                                        [buildRef] { if (buildRef) buildRef->ArrowButtonsOnClick(-1); });
    build->nextLevelButton = MakeButton("btn_nextLevel", *buildPanel, center, {250.0f, 120.0f}, {140.0f, 100.0f}, ">", 60,
                                        kButtonColor, "BuildManager.ArrowButtonsOnClick",
                                        [buildRef] { if (buildRef) buildRef->ArrowButtonsOnClick(1); });
    // The returned field isn't kept for these two; BuildManager sees them only as the argument of
    // the handler.
    field("inp_cameraSpeed", {-250.0f, -20.0f}, {260.0f, 100.0f}, "BuildManager.OnCameraSpeedInput",
          [](BuildManager& b, engine::InputField& f) { b.OnCameraSpeedInput(f); });
    field("inp_sensitivity", {50.0f, -20.0f}, {260.0f, 100.0f}, "BuildManager.OnSensitivityInput",
          [](BuildManager& b, engine::InputField& f) { b.OnSensitivityInput(f); });
    MakeButton("btn_skipLevel", *buildPanel, center, {340.0f, -20.0f}, {200.0f, 100.0f}, "SKIP", 44, kButtonColor,
               "BuildManager.OnButtonClickNextLevel", [buildRef] { if (buildRef) buildRef->OnButtonClickNextLevel(); });
    build->appVersionText = Label("txt_version", *buildPanel, center, {0.0f, -150.0f}, {600.0f, 60.0f}, "", 32);
    build->buildPanel = buildPanel;
    AboveWidgets(*buildPanel);
    // Switched off as a whole instead of through Hide, so activating the object is enough to show
    // it with its colours and controls intact.
    buildPanel->SetActive(false);

    // The crash flash covers everything.
    GameObject* flash = AboveWidgets(*Stretch("img_flash", *canvas));
    engine::Image* flashImage = AddImage(*flash, Color::white());
    flashImage->SetEnabled(false);
    ui->imgs.img_flash = flashImage;
}

}  // namespace skorvel::game
