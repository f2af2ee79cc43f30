/*
 * Assembles the whole playable scene in code, with no stored scene asset: BuildGameBallDown
 * creates the objects, adds their components and wires them through public fields. The helpers
 * above it each build one screen, sound or effect and return the pointer the caller wires on.
 * Order matters: UIProc exists before the windows, whose buttons bind to it, and the controller
 * comes last because it needs the ball, road, camera rig and UI. During play a touch travels from
 * PressArea through its onPress event to BallDownGame::onClick.
 */
#include "games/balldown/Scenes.h"

#include <functional>
#include <string>

#include "games/balldown/ADs.h"
#include "games/balldown/BGColor.h"
#include "games/balldown/Ball.h"
#include "games/balldown/BallDownAudio_PaintSplat.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/BallMover.h"
#include "games/balldown/CameraScaler.h"
#include "games/balldown/Effects.h"
#include "games/balldown/FireBallProc.h"
#include "games/balldown/GameUI.h"
#include "games/balldown/Inq.h"
#include "games/balldown/Prefabs.h"
#include "games/balldown/QualitySwitcher.h"
#include "games/balldown/RoadBuilder.h"
#include "games/balldown/SkinMan.h"
#include "games/balldown/SoundsMan.h"
#include "games/balldown/UIProc.h"
#include "games/balldown/Windows.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Prefabs.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"
#include "shell/CanvasOrder.h"
#include "shell/MainAll.h"
#include "shell/SceneKit.h"

namespace skorvel::balldown {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The ball sits on the tower's radius, in front of its axis; the camera looks down at it.
constexpr float kTowerTop = 0.02f;
constexpr float kTowerSpin = 1.0f;  // radians per second
// The offset is relative to the rig. Looking down 28 degrees, the view axis drops 6.2 * tan(28) =
// about 3.3 over the 6.2 units to the rig's origin, so it passes about 0.1 above that point.
// Change offset and pitch together to keep the aim.
const Vector3 kCameraOffset{0.0f, 3.4f, -6.2f};
constexpr float kCameraPitch = 28.0f;
constexpr float kFieldOfView = 60.0f;
constexpr float kBackdropDistance = 40.0f;
// At 60 degrees a plane 40 units away spans 2 * 40 * tan(30) = about 46 units, so 90 leaves wide
// margins for other screen shapes.
constexpr float kBackdropSize = 90.0f;

// Panels use this too; the 0.72 alpha keeps the scene faintly visible behind them.
const Color kPanel{0.0f, 0.0f, 0.0f, 0.72f};
const Color kButton{1.0f, 0.84f, 0.2f, 1.0f};
const Color kQuietButton{0.85f, 0.88f, 0.95f, 1.0f};
const Color kDark{0.08f, 0.08f, 0.12f, 1.0f};
const Color kWarning{1.0f, 0.35f, 0.25f, 1.0f};

// Scene lifetime of the app-wide settings this scene changes: the ring layer and its matrix.
class ScenePhysics : public engine::Behaviour {
public:
    // The ignore flag belongs to the physics world, not to this scene's objects, so it would
    // outlast them and affect whatever uses the same layer next.
    void OnDestroy() override { engine::Physics::IgnoreLayerCollision(kRingLayer, kRingLayer, false); }
};

// The play area: a press anywhere drives the ball down, a release stops it.
class PressArea : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Carries true on press and false on release; the controller is attached at the very end of
    // BuildGameBallDown.
    engine::Event<bool> onPress;
    void OnPointerDown(engine::PointerEventData&) override { onPress.Invoke(true); }
    void OnPointerUp(engine::PointerEventData&) override { onPress.Invoke(false); }
};

// Fits handlers without arguments. The mute toggle and the rating stars receive or pass a value,
// so they use their own lambdas instead.
template <class T>
std::function<void()> Bind(T* target, void (T::*handler)()) {
    return kit::Bind(target, handler);
}

// Both pointers are taken by value and moved on, so a caller can pass a freshly made mesh or
// material without keeping it.
void Draw(GameObject& go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// --- UI ----------------------------------------------------------------------------------------

engine::Text* Text(GameObject& parent, const char* name, const std::string& text, Vector2 at, Vector2 size, int fontSize,
                   Color color = kit::kInk) {
    engine::Text* label = kit::Label(parent, name, text, at, size, fontSize, color);
    label->SetFontStyle(engine::FontStyle::Bold);
    return label;
}

// The caption is added as a separate child covering the button's full size, which gives it the
// bold style and dark ink of Text. Returns the object rather than the component, since callers
// store it for showing and hiding; BuildRate fetches the Button and Image from it.
GameObject* Button(GameObject& parent, const char* name, const std::string& label, Vector2 at, Vector2 size,
                   const char* handler, std::function<void()> action, Color color = kButton) {
    engine::Button* button = kit::Button(parent, name, "", "", at, size, handler, std::move(action), color);
    Text(button->gameObject(), "Label", label, {0.0f, 0.0f}, size, 30, kDark);
    return &button->gameObject();
}

// A window: the whole screen, dimmed and taking every touch, or see-through where it shows over play.
template <class W>
W* Window(GameObject& canvas, const char* name, bool blocking) {
    GameObject* go = kit::FullScreen(canvas, name);
    // Without an Image the window has no graphic of its own to hit, so presses between its widgets
    // reach PlayArea on the canvas below. The main menu depends on this to let a press start the
    // drop.
    if (blocking) {
        auto* dim = go->AddComponent<engine::Image>();
        dim->SetColor(kPanel);
    }
    return go->AddComponent<W>();
}

// The level bar and its two numbers hang under HudCore, while the score, fire ring and warning
// hang under the HUD root. Hiding m_core therefore leaves the latter three on screen.
GameUI* BuildHud(GameObject& canvas) {
    GameObject* hud = kit::FullScreen(canvas, "Hud");
    auto* ui = hud->AddComponent<GameUI>();
    GameObject* core = kit::FullScreen(*hud, "HudCore");
    ui->m_core = core;
    // Siblings paint in creation order, so the faint back must be made before the bar of the same
    // size that fills over it.
    kit::Picture(*core, "BarBack", "", {0.0f, 440.0f}, {140.0f, 18.0f}, Color(1.0f, 1.0f, 1.0f, 0.25f));
    engine::Image* bar = kit::Picture(*core, "Bar", "", {0.0f, 440.0f}, {140.0f, 18.0f}, Color::white());
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The fill amount runs from 0 (empty) to 1 (full width); GameUI gets the image to drive it.
    bar->SetFillAmount(0.0f);
    ui->m_imgBar = bar;
    GameObject* left = &kit::Picture(*core, "LevelLeft", "", {-100.0f, 440.0f}, {56.0f, 56.0f}, kButton)->gameObject();
    ui->m_txtNumL = Text(*left, "Number", "1", {0.0f, 0.0f}, {56.0f, 56.0f}, 28, kDark);
    GameObject* right = &kit::Picture(*core, "LevelRight", "", {100.0f, 440.0f}, {56.0f, 56.0f}, kQuietButton)->gameObject();
    ui->m_txtNumR = Text(*right, "Number", "2", {0.0f, 0.0f}, {56.0f, 56.0f}, 28, kDark);
    ui->m_txtScore = Text(*hud, "Score", "0", {0.0f, 345.0f}, {300.0f, 90.0f}, 64);

    GameObject* circle = kit::Node(*hud, "FireBar", {0.0f, 245.0f}, {84.0f, 84.0f});
    kit::Picture(*circle, "Back", "", {0.0f, 0.0f}, {84.0f, 84.0f}, Color(1.0f, 1.0f, 1.0f, 0.2f));
    engine::Image* fill = kit::Picture(*circle, "Fill", "", {0.0f, 0.0f}, {84.0f, 84.0f}, Color::white());
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    // The origin is passed as an int because its meaning depends on the fill method; for Radial360
    // the ring starts filling at the top.
    fill->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    fill->SetFillAmount(0.0f);
    Text(*circle, "Label", "FIRE", {0.0f, 0.0f}, {84.0f, 84.0f}, 22, kDark);
    ui->m_circleBar = circle;
    ui->m_imgCircleBar = fill;
    engine::Text* warning = Text(*hud, "Warning", "FIRE RUNS OUT!", {0.0f, 180.0f}, {400.0f, 50.0f}, 30, kWarning);
    // Starts hidden, and the object rather than the label is handed over so that it can be
    // switched on and off.
    warning->gameObject().SetActive(false);
    ui->m_objWarning = &warning->gameObject();
    return ui;
}

// The only window left active after building, so the scene opens on it. Play goes to UIProc; the
// other buttons are handled by the menu itself.
WndMainMenu* BuildMainMenu(GameObject& canvas, UIProc* ui) {
    auto* menu = Window<WndMainMenu>(canvas, "MainMenu", false);
    GameObject& root = menu->gameObject();
    Text(root, "Title", "BALL DOWN", {0.0f, 262.0f}, {500.0f, 80.0f}, 60, kButton);
    engine::Image* hintPanel = kit::Picture(root, "HintPanel", "", {0.0f, -150.0f}, {480.0f, 112.0f}, kPanel);
    hintPanel->SetRaycastTarget(false);  // a press there drops the ball too
    GameObject* hint = &hintPanel->gameObject();
    Text(*hint, "Hint", "HOLD TO DROP THE BALL\nLET GO TO STOP IT\nMISS THE DARK WALLS", {0.0f, 0.0f}, {480.0f, 112.0f},
         26);
    Button(root, "Play", "PLAY", {0.0f, -255.0f}, {300.0f, 80.0f}, "UIProc.onClickPlayMain", Bind(ui, &UIProc::onClickPlayMain));
    Button(root, "Settings", "SETTINGS", {-175.0f, -345.0f}, {160.0f, 64.0f}, "WndMainMenu.onClickSettings",
           Bind(menu, &WndMainMenu::onClickSettings), kQuietButton);
    Button(root, "RateUs", "RATE", {0.0f, -345.0f}, {160.0f, 64.0f}, "WndMainMenu.onClickRateUS",
           Bind(menu, &WndMainMenu::onClickRateUS), kQuietButton);
    menu->m_btnNoAds = Button(root, "NoAds", "NO ADS", {175.0f, -345.0f}, {160.0f, 64.0f}, "WndMainMenu.onClickNoAds",
                              Bind(menu, &WndMainMenu::onClickNoAds), kQuietButton);
    // Occupies exactly the same rectangle as the NO ADS button, so the two overlap if both are
    // shown; the menu holds both objects to switch between them.
    menu->m_btnDubl = &Text(root, "AdsRemoved", "AD FREE", {175.0f, -345.0f}, {160.0f, 64.0f}, 26)->gameObject();

    GameObject* settings = &kit::Picture(root, "SettingsPanel", "", {0.0f, -60.0f}, {440.0f, 84.0f}, kPanel)->gameObject();
    auto* toggle = settings->AddComponent<engine::Toggle>();
    engine::Image* box = kit::Picture(*settings, "Box", "", {-160.0f, 0.0f}, {54.0f, 54.0f}, Color::white());
    engine::Image* check = kit::Picture(box->gameObject(), "Check", "", {0.0f, 0.0f}, {34.0f, 34.0f}, kDark);
    // The box is the graphic tinted by interaction, while the check mark is the one shown or
    // hidden with the toggle's value.
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(check);
    toggle->SetIsOnWithoutNotify(false);
    // onClickMute takes no argument, so the new value is dropped here and the handler has to look
    // at m_sfxMute if it needs it. The Ref is tested because the listener must not call into a
    // destroyed window.
    toggle->onValueChanged.AddPersistentListener("WndMainMenu.onClickMute", [ref = engine::Ref<WndMainMenu>(menu)](bool) {
        if (ref) ref->onClickMute();
    });
    Text(*settings, "Label", "SOUND OFF", {40.0f, 0.0f}, {300.0f, 70.0f}, 30);
    menu->m_settings = settings;
    menu->m_sfxMute = toggle;
    // Hidden until the settings button is used; being the last child, it paints over the menu's
    // other widgets when open.
    settings->SetActive(false);
    return menu;
}

// Built in full, then switched off, so every field is set before the window is first shown.
WndGameOver* BuildGameOver(GameObject& canvas, UIProc* ui) {
    auto* wnd = Window<WndGameOver>(canvas, "GameOver", true);
    GameObject& root = wnd->gameObject();
    Text(root, "Title", "GAME OVER", {0.0f, 280.0f}, {500.0f, 90.0f}, 64, kWarning);
    Text(root, "ScoreCaption", "SCORE", {0.0f, 195.0f}, {300.0f, 40.0f}, 26);
    wnd->m_txtScores = Text(root, "Scores", "0", {0.0f, 140.0f}, {400.0f, 80.0f}, 64);
    wnd->m_txtScores->gameObject().AddComponent<EffectProc>();
    Text(root, "BestCaption", "LAST RUN", {0.0f, 70.0f}, {300.0f, 40.0f}, 26);
    wnd->m_txtBest = Text(root, "Best", "0", {0.0f, 25.0f}, {400.0f, 60.0f}, 44);
    wnd->m_txtTimer = Text(root, "Timer", "", {0.0f, -70.0f}, {200.0f, 80.0f}, 60, kButton);
    wnd->m_continue = Button(root, "Continue", "CONTINUE (VIDEO)", {0.0f, -180.0f}, {360.0f, 90.0f},
                             "UIProc.onClickContinue", Bind(ui, &UIProc::onClickContinue));
    // Restart shares its place and size with Continue, so only one of them can be usefully
    // visible; both are stored so the window can choose. No Thanks sits lower and never collides
    // with either.
    wnd->m_restart = Button(root, "Restart", "RESTART", {0.0f, -180.0f}, {360.0f, 90.0f}, "UIProc.onClickRestart",
                            Bind(ui, &UIProc::onClickRestart));
    wnd->m_noThanks = Button(root, "NoThanks", "NO THANKS", {0.0f, -300.0f}, {240.0f, 60.0f},
                             "WndGameOver.onClickContinueCancel", Bind(wnd, &WndGameOver::onClickContinueCancel),
                             kQuietButton);
    root.SetActive(false);
    return wnd;
}

// Next is routed to UIProc, while Share stays with the window, which is why ui is needed here. The
// completion text is empty until someone writes to m_txtComplete.
wndGameWin* BuildWin(GameObject& canvas, UIProc* ui) {
    auto* wnd = Window<wndGameWin>(canvas, "GameWin", true);
    GameObject& root = wnd->gameObject();
    wnd->m_txtComplete = Text(root, "Complete", "", {0.0f, 150.0f}, {440.0f, 160.0f}, 46, kButton);
    Button(root, "Next", "NEXT LEVEL", {0.0f, -80.0f}, {340.0f, 90.0f}, "UIProc.onClickNext", Bind(ui, &UIProc::onClickNext));
    wnd->m_instagram = Button(root, "Share", "SHARE", {0.0f, -200.0f}, {240.0f, 64.0f}, "wndGameWin.onClickInstagram",
                              Bind(wnd, &wndGameWin::onClickInstagram), kQuietButton);
    root.SetActive(false);
    return wnd;
}

// Needs no UIProc, since each button calls back into this window.
WndRateUS* BuildRate(GameObject& canvas) {
    auto* wnd = Window<WndRateUS>(canvas, "RateUs", true);
    GameObject& root = wnd->gameObject();
    GameObject* core = &kit::Picture(root, "Core", "", {0.0f, 0.0f}, {470.0f, 430.0f}, Color(0.14f, 0.15f, 0.22f, 1.0f))
                            ->gameObject();
    wnd->m_core = core;
    Text(*core, "Title", "ENJOYING BALL DOWN?\nRATE US!", {0.0f, 130.0f}, {440.0f, 110.0f}, 32);
    // Every star below gets the same object name, so child order tells them apart: star k is child
    // k - 1.
    GameObject* stars = kit::Node(*core, "Stars", {0.0f, 20.0f}, {440.0f, 80.0f});
    wnd->m_stars = stars;
    // Star 1 lands at -176, star 3 at 0 and star 5 at 176, so the row is centred for five stars.
    // The step of 88 leaves a gap of 12 between the 76 wide buttons; another star count needs a
    // new start offset.
    for (int k = 1; k <= WndRateUS::kStars; ++k) {
        // k is captured by value, so each button reports its own number rather than the loop's
        // final one.
        GameObject* star = Button(*stars, "Star", std::to_string(k), {-176.0f + 88.0f * static_cast<float>(k - 1), 0.0f},
                                  {76.0f, 76.0f}, "WndRateUS.onClickRate", [ref = engine::Ref<WndRateUS>(wnd), k] {
                                      if (ref) ref->onClickRate(k);
                                  });
        // Replaces the yellow button colour with dimmed white, the look of a star that is not
        // chosen.
        star->GetComponent<engine::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, WndRateUS::kDimStarAlpha));
    }
    GameObject* rate = Button(*core, "Rate", "RATE", {-95.0f, -130.0f}, {170.0f, 70.0f}, "WndRateUS.onClickRateUS",
                              Bind(wnd, &WndRateUS::onClickRateUS));
    wnd->m_btnRateUs = rate->GetComponent<engine::Button>();
    // Rating cannot be confirmed until the window enables this button through m_btnRateUs.
    wnd->m_btnRateUs->SetInteractable(false);
    Button(*core, "Close", "LATER", {95.0f, -130.0f}, {170.0f, 70.0f}, "WndRateUS.onClickClose",
           Bind(wnd, &WndRateUS::onClickClose), kQuietButton);
    root.SetActive(false);
    return wnd;
}

wndMessage* BuildMessage(GameObject& canvas) {
    auto* wnd = Window<wndMessage>(canvas, "Message", true);
    GameObject& root = wnd->gameObject();
    wnd->m_text = Text(root, "Text", "", {0.0f, 60.0f}, {480.0f, 160.0f}, 34);
    Button(root, "Ok", "OK", {0.0f, -100.0f}, {200.0f, 80.0f}, "wndMessage.onClickOK", Bind(wnd, &wndMessage::onClickOK));
    root.SetActive(false);
    return wnd;
}

// --- world -------------------------------------------------------------------------------------

engine::AudioSource* Sound(GameObject& parent, const char* name, bool loop = false) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClips::Load(std::string("BallDown/") + name));
    // Sources must stay silent until asked. This setting also carries over to the copies SoundsMan
    // makes, which would otherwise start at once and ignore their delay.
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    return source;
}

// Makes a looping flame that waits for Ball to start it. At 60 particles per second living 0.2 to
// 0.45 seconds, about 20 are alive at a time.
engine::ParticleSystem* Flames(GameObject& parent) {
    GameObject* go = GameObject::Create("Fire", &parent.transform());
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().loop = true;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = engine::MinMaxCurve(0.2f, 0.45f);
    // Particles get no launch speed; the velocity ranges below drift them sideways and upward.
    ps->main().startSpeed = 0.0f;
    ps->main().startSize = engine::MinMaxCurve(0.08f, 0.2f);
    ps->main().startColor = engine::MinMaxGradient(Color(1.0f, 0.85f, 0.2f), Color(1.0f, 0.25f, 0.05f));
    // World space leaves emitted particles where they were, so they trail above the falling ball
    // instead of moving with it.
    ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main().playOnAwake = false;
    ps->emission().rateOverTime = 60.0f;
    ps->velocityOverLifetime().enabled = true;
    ps->velocityOverLifetime().x = engine::MinMaxCurve(-0.3f, 0.3f);
    ps->velocityOverLifetime().y = engine::MinMaxCurve(0.8f, 2.0f);
    ps->velocityOverLifetime().z = engine::MinMaxCurve(-0.3f, 0.3f);
    return ps;
}

}  // namespace

void BuildGameBallDown() {
    engine::LayerMask::SetLayerName(kRingLayer, kRingLayerName);
    // Rings never collide with each other, while the ball, which is not put on this layer here,
    // still hits them. The next line creates the object whose destruction undoes this.
    engine::Physics::IgnoreLayerCollision(kRingLayer, kRingLayer, true);
    GameObject::Create("PhysicsSettings")->AddComponent<ScenePhysics>();
    // The score is cleared and the sounds are known before anyone shows or plays them.
    engine::Engine::SetExecutionOrder<QualitySwitcher>(-20);
    // Lower numbers run first, so SoundsMan::Start has filled its name table before components of
    // default order look up a sound in their own Start.
    engine::Engine::SetExecutionOrder<SoundsMan>(-10);

    // --- camera and light ---
    GameObject* rig = GameObject::Create("CameraRig");
    // The camera hangs under the rig, and the controller is given the rig. Moving the rig down
    // follows the ball while the offset and pitch stay fixed.
    GameObject* camObject = GameObject::Create("Main Camera", &rig->transform());
    camObject->SetTag(engine::Camera::kMainCameraTag);
    camObject->transform().SetLocalPosition(kCameraOffset);
    camObject->transform().SetLocalRotation(engine::Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kFieldOfView);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kDark);
    // Must exceed the backdrop's distance: the plane ends at 50 and the backdrop stands at 40,
    // otherwise it would be clipped away.
    camera->SetFarClipPlane(kBackdropDistance + 10.0f);
    camObject->AddComponent<CameraScaler>();
    // As a child of the camera the backdrop keeps filling the view however far the camera
    // descends.
    GameObject* backdrop = GameObject::Create("Background", &camObject->transform());
    backdrop->transform().SetLocalPosition({0.0f, 0.0f, kBackdropDistance});
    Draw(*backdrop, ScaledPrimitive(engine::PrimitiveType::Quad, {kBackdropSize, kBackdropSize, 1.0f}),
         MakeMaterial("BallDownBackground", "Unlit/Color", Color::white()));
    auto* bg = backdrop->AddComponent<BGColor>();
    backdrop->AddComponent<BGGradient>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetRotation(engine::Quaternion::Euler(55.0f, -35.0f, 0.0f));
    sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);

    // --- tower ---
    GameObject* tower = GameObject::Create("Tower");
    // The ball stays at x = z = 0, so pushing the axis back by kTowerRadius places the ball over
    // the ring's near side, facing the camera.
    tower->transform().SetPosition({0.0f, kTowerTop, kTowerRadius});
    // At 1 radian per second a full turn takes about 6.3 seconds.
    tower->AddComponent<RotateSpin>()->m_speed = kTowerSpin;
    // Core and column are separate children so the road builder can treat rings and shaft
    // differently, yet both turn with the tower.
    GameObject* core = GameObject::Create("Core", &tower->transform());
    GameObject* column = GameObject::Create("Column", &tower->transform());
    Draw(*column, engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cylinder),
         MakeMaterial("BallDownColumn", "Standard", Color(0.92f, 0.92f, 0.96f)));

    // The shipped data is shared and const; the lists assigned from it below are copies, so
    // changes made during play do not reach the next load of the scene.
    const RoadData& data = ShippedRoadData();
    GameObject* roadObject = GameObject::Create("Road");
    auto* road = roadObject->AddComponent<RoadBuilder>();
    road->m_objCore = core;
    road->m_objCylinder = column;
    road->m_prefFinish = engine::Prefabs::Load(kFinishPath);
    road->m_settings = data.settings;
    road->m_seetingsLoop = data.loop;
    GameObject::Create("Skins")->AddComponent<SkinMan>()->m_list = data.skins;
    auto* shapes = GameObject::Create("Shapes")->AddComponent<ShapeMan>();
    // The order of kShapePaths decides which level gets which ring, since ShapeMan picks by level
    // number modulo the list size.
    for (const char* path : kShapePaths) shapes->m_list.emplace_back(engine::Prefabs::Load(path));

    // --- ball ---
    GameObject* ballObject = GameObject::Create("Ball");
    auto* body = ballObject->AddComponent<engine::Rigidbody>();
    // Without gravity, the vertical motion has to come from the ball's own components.
    body->SetUseGravity(false);
    // Never steered: it moves only up and down.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionX |
                         engine::RigidbodyConstraints::FreezePositionZ);
    // The ball covers a ring's spacing in under three steps: its contacts are swept.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    ballObject->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
    ballObject->AddComponent<EffectProc>();
    ballObject->AddComponent<Inq>()->m_prefInq = engine::Prefabs::Load(kSplashDotPath);
    auto* ball = ballObject->AddComponent<Ball>();
    auto* mover = ballObject->AddComponent<BallMover>();
    GameObject* sphere = GameObject::Create("Sphere", &ballObject->transform());
    // The primitive sphere has a diameter of 1, so scaling by twice the radius makes the drawn
    // ball match its collider.
    Draw(*sphere, ScaledPrimitive(engine::PrimitiveType::Sphere, Vector3::one() * (2.0f * kBallRadius)),
         MakeMaterial("BallDownBall", "Standard", Color::white()));
    GameObject* trailObject = GameObject::Create("Trail", &ballObject->transform());
    auto* trail = trailObject->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.25f);
    // The trail starts as wide as the ball, then narrows to nothing and fades to transparent over
    // a quarter of a second.
    trail->SetStartWidth(2.0f * kBallRadius);
    trail->SetEndWidth(0.0f);
    trail->SetEndColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    trail->SetSharedMaterial(MakeMaterial("BallDownTrail", "Unlit/Transparent", Color::white()));
    GameObject* splash = GameObject::Create("Splash", &ballObject->transform());
    ball->m_particles = Burst(*splash, 0.35f, 1.4f, 0.07f, 10, Color::white());
    ball->m_particles->SetSharedMaterial(MakeMaterial("BallDownSplash", "Particles/Standard Unlit", Color::white()));
    ball->m_partsFire = Flames(*ballObject);
    GameObject* fireStart = GameObject::Create("FireStart", &ballObject->transform());
    ball->m_partsFireStart = Burst(*fireStart, 0.5f, 2.5f, 0.12f, 30, Color(1.0f, 0.5f, 0.1f));
    ball->m_prefBallParts = engine::Prefabs::Load(kBallPartsPath);
    // The visible sphere and trail are children handed over separately, so they can be hidden
    // while the body, collider and scripts on the root stay active.
    ball->m_coreSphere = sphere;
    ball->m_trail = trailObject;

    // --- sounds ---
    GameObject* sounds = GameObject::Create("Sounds");
    sounds->AddComponent<SoundsMan>();
    // These must be direct children of the SoundsMan object, the only ones it registers, and the
    // names are what callers pass to SoundsMan::Play.
    for (const char* name : {"brick", "ball_brick", "game_over", "game_compl", "fire_start"}) Sound(*sounds, name);
    // Looped, so it sounds until it is stopped by name.
    Sound(*sounds, "fire_loop", true);
    // These sources sit under their own object, outside the name table; the splat component
    // reaches them through its fields.
    GameObject* taps = GameObject::Create("BounceAudio");
    auto* splat = taps->AddComponent<BallDownAudio_PaintSplat>();
    splat->fireSound = Sound(*taps, "tap");
    splat->fireSound2 = Sound(*taps, "tap_high");
    splat->thudSound = Sound(*taps, "thud");
    splat->badHitSound = Sound(*taps, "bad_hit");
    splat->gemCollectSound = Sound(*taps, "gem");
    splat->splatSounds.emplace_back(Sound(*taps, "splat"));

    GameObject::Create("Quality")->AddComponent<QualitySwitcher>();

    // --- screens ---
    kit::EventSystem();
    GameObject* hudCanvas = kit::Canvas("HudCanvas", canvas_order::kScene);
    GameObject* area = kit::FullScreen(*hudCanvas, "PlayArea");
    // Invisible, but the Image is needed: without a graphic the area would receive no pointer
    // events. It is created before the HUD, which therefore paints over it.
    area->AddComponent<engine::Image>()->SetColor(Color::clear());
    auto* press = area->AddComponent<PressArea>();
    GameUI* hud = BuildHud(*hudCanvas);

    GameObject* uiObject = GameObject::Create("UI");
    auto* ui = uiObject->AddComponent<UIProc>();
    // The windows are popups: over the house-ad widgets, which they cover while open.
    GameObject* windows = kit::Canvas("WindowCanvas", canvas_order::kGamePopups);
    ui->m_gameUI = hud;
    // Creation order is also paint order, so a later window covers an earlier one: the message box
    // comes above the rating window, and that above the win screen.
    ui->m_mainMenu = BuildMainMenu(*windows, ui);
    ui->m_wndGameOver = BuildGameOver(*windows, ui);
    ui->m_wndGameWin = BuildWin(*windows, ui);
    ui->m_wndRateUS = BuildRate(*windows);
    ui->m_msg = BuildMessage(*windows);
    // Spans y from -480 to -380 across the full 540 width. The menu's lowest buttons end at -345 -
    // 32 = -377, just clear of it.
    engine::Image* cover = kit::Picture(*windows, "BannerCover", "", {0.0f, -430.0f}, {540.0f, 100.0f}, kDark);
    // Only the image is disabled; the object stays active so that its BannerCover component keeps
    // running and can show it.
    cover->SetEnabled(false);
    auto* bannerCover = cover->gameObject().AddComponent<BannerCover>();
    bannerCover->m_canvas = windows->GetComponent<engine::Canvas>();
    ui->m_bannerCover = bannerCover;
    ui->m_txtDebug = kit::Label(*windows, "Debug", "", {0.0f, -470.0f}, {540.0f, 20.0f}, 14);

    // The way back stays on top of every window.
    GameObject* top = kit::Canvas("BackCanvas", canvas_order::kGamePopups + 1);
    // BackMM is passed as a plain function pointer, so there is no target object to bind or
    // outlive.
    Button(*top, "Back", "BACK", {-205.0f, 440.0f}, {110.0f, 56.0f}, "MainAll.BackMM", &MainAll::BackMM, kQuietButton);

    // --- controller ---
    GameObject* gameObject = GameObject::Create("Game");
    auto* game = gameObject->AddComponent<BallDownGame>();
    gameObject->AddComponent<FireBallProc>();
    game->m_ui = ui;
    // The rig, not the camera, so that following the ball does not overwrite the camera's local
    // offset.
    game->m_camera = rig;
    game->m_ballMover = mover;
    game->m_roadBuilder = road;
    game->m_bg = bg;
    // Closes the loop between the two: the controller drives the UI, and the UI's buttons reach
    // the controller through this field.
    ui->m_game = game;
    // Attached only now because PressArea was built long before the controller existed. The
    // pressed flag passes through unchanged, and the Ref keeps a late event from reaching a
    // destroyed controller.
    press->onPress.AddPersistentListener("BallDownGame.onClick", [ref = engine::Ref<BallDownGame>(game)](bool pressed) {
        if (ref) ref->onClick(pressed);
    });
}

}  // namespace skorvel::balldown
