/*
 * Builds the two Merger13 scenes in code: a loading screen that starts the choice of art, and the
 * game itself with its board, HUD, panels and controllers. Small helpers make nodes, cards,
 * buttons and world sprites; BuildGameScene calls them and then hands the resulting objects to the
 * controllers. Buttons and EventController share one EventsList, which is how a click reaches a
 * controller. Layout uses two scales, world units for the board and reference pixels for the
 * canvas, tied together by kPixelsPerUnit.
 */
#include "games/merger13/Scenes.h"

#include <memory>
#include <string>

#include "games/merger13/AdsController.h"
#include "games/merger13/ArtNewController.h"
#include "games/merger13/ArtOldController.h"
#include "games/merger13/AutoFixUIController.h"
#include "games/merger13/BoardData.h"
#include "games/merger13/ChooseSceneLoad.h"
#include "games/merger13/DataController.h"
#include "games/merger13/DebugController.h"
#include "games/merger13/Pictures.h"
#include "games/merger13/PlayController.h"
#include "games/merger13/Prefabs.h"
#include "games/merger13/SkillController.h"
#include "games/merger13/SpawnController.h"
#include "games/merger13/UIController.h"
#include "games/merger13/framework/EventButton.h"
#include "games/merger13/framework/EventController.h"
#include "games/merger13/framework/ServicesManager.h"
#include "games/merger13/framework/_EmptyController.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/CanvasOrder.h"
#include "shell/MainAll.h"
#include "shell/SceneKit.h"

namespace skorvel::merger13 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// --- look ---------------------------------------------------------------------------------------

constexpr Color kBackground{0.086f, 0.129f, 0.227f, 1.0f};
constexpr Color kBoardColor{0.133f, 0.188f, 0.310f, 1.0f};
constexpr Color kCard{0.169f, 0.227f, 0.361f, 0.97f};
constexpr Color kDimmer{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kGold{0.988f, 0.757f, 0.075f, 1.0f};
constexpr Color kPale{0.78f, 0.83f, 0.92f, 1.0f};
constexpr Color kDarkText{0.149f, 0.196f, 0.220f, 1.0f};
constexpr Color kGreen{0.263f, 0.627f, 0.278f, 1.0f};
constexpr Color kBlue{0.239f, 0.482f, 0.851f, 1.0f};
constexpr Color kGrey{0.38f, 0.43f, 0.52f, 1.0f};
constexpr Color kTrack{0.08f, 0.1f, 0.16f, 1.0f};

// The board's picture is 1.28 units across before scaling.
constexpr float kPictureUnits = 1.28f;
constexpr float kBoardFrame = 5.15f;
// The still board's tiles fill 3.6 units inside a 3.85 frame, leaving a rim of 0.125 on each side.
constexpr float kViewSide = 3.6f;
constexpr float kViewFrame = 3.85f;
// The board in the 540x960 reference: 96 pixels a unit.
constexpr float kPixelsPerUnit = 960.0f / (2.0f * kCameraHalfHeight);
// World height turned into canvas pixels, so the tap band lies over the board. This holds while
// the camera stays at height 0 with the half height kCameraHalfHeight, as BuildGameScene sets it.
constexpr float kBoardBandY = kBoardCentreY * kPixelsPerUnit;
constexpr float kBoardBandHeight = kBoardSide * kPixelsPerUnit;
// The game-over panel's entrance, ending by offering the star bonus.
constexpr float kGameOverEntrance = 0.3f;
// Counted from the start of the entrance, not from its end: the card is full size at 0.3 s and the
// offer follows 0.7 s later.
constexpr float kStarOfferAfter = 1.0f;

// --- UI shapes ---------------------------------------------------------------------------------

GameObject* Node(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* go = kit::Node(parent, name, position, size);
    engine::RectTransform& rect = engine::UI::EnsureRect(*go);
    rect.SetAnchors(anchor, anchor);
    // Written again once the anchors are set, so the position reads as an offset from the chosen
    // anchor rather than from the parent's centre.
    rect.SetAnchoredPosition(position);
    return go;
}

engine::Image* Card(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color = kCard,
                    Vector2 anchor = {0.5f, 0.5f}) {
    auto* image = Node(parent, name, position, size, anchor)->AddComponent<engine::Image>();
    image->SetSprite(pictures::kPanel);
    image->SetColor(color);
    return image;
}

engine::Image* Dim(GameObject& parent, Color color = kDimmer) {
    // Has to be made before the card it sits behind: siblings draw in order, and a later dimmer
    // would darken the card too.
    auto* image = kit::FullScreen(parent, "Dim")->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 size, int fontSize, Color color = kit::kInk, bool bold = false) {
    engine::Text* label = kit::Label(parent, name, text, position, size, fontSize, color);
    if (bold) label->SetFontStyle(engine::FontStyle::Bold);
    return label;
}

// The label is made here, not by kit::Button, so its font follows the button: a height of 84 gives
// size 35 (35.28 cut down). With empty text no label is made and the caller adds its own, as Undo
// and BreakOne do.
engine::Button* Button(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                       Vector2 size, Color color, Vector2 anchor = {0.5f, 0.5f}) {
    engine::Button* button =
        kit::Button(parent, name, pictures::kPanel, "", position, size, "", nullptr, color);
    engine::RectTransform& rect = engine::UI::EnsureRect(button->gameObject());
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    if (!text.empty())
        Label(button->gameObject(), "Label", text, {0.0f, 0.0f}, size - Vector2(16.0f, 8.0f),
              static_cast<int>(size.y * 0.42f), kit::kInk, true);
    return button;
}

// A button that raises a game event when clicked.
engine::Button* EventBtn(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                         Vector2 size, const std::shared_ptr<EventObject>& event, Color color,
                         Vector2 anchor = {0.5f, 0.5f}) {
    engine::Button* button = Button(parent, name, text, position, size, color, anchor);
    // The event object is shared with the controllers' list; the button carries no handler of its
    // own.
    button->gameObject().AddComponent<EventButton>()->m_EventObj = event;
    return button;
}

// A button bound by handler name, as scene data binds one.
engine::Button* HandlerBtn(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                           Vector2 size, const std::string& handler, std::function<void()> onClick, Color color,
                           Vector2 anchor = {0.5f, 0.5f}) {
    engine::Button* button = Button(parent, name, text, position, size, color, anchor);
    button->onClick.AddPersistentListener(handler, std::move(onClick));
    return button;
}

engine::Image* Icon(GameObject& parent, const std::string& name, const char* sprite, Vector2 position, float side,
                    Color color = Color::white(), Vector2 anchor = {0.5f, 0.5f}) {
    auto* image = Node(parent, name, position, {side, side}, anchor)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // An icon on a button must not take the click meant for the button under it.
    image->SetRaycastTarget(false);
    return image;
}

// HOME, RATE and SHARE under a panel's main button.
void PanelFooter(GameObject& parent, const EventsList& events, float y, Vector2 anchor) {
    // Buttons 150 wide at a spacing of 170 leave gaps of 20 and span 490 of the 540 pixel width.
    HandlerBtn(parent, "Home", "HOME", {-170.0f, y}, {150.0f, 60.0f}, "MainAll.BackMM", &MainAll::BackMM, kGrey, anchor);
    EventBtn(parent, "Rate", "RATE", {0.0f, y}, {150.0f, 60.0f}, events.UI_RATE, kGrey, anchor);
    EventBtn(parent, "Share", "SHARE", {170.0f, y}, {150.0f, 60.0f}, events.UI_SHARE, kGrey, anchor);
}

// The panel pops in, then offers the star bonus.
void Entrance(GameObject& panel, GameObject& card, std::function<void()> offerStars) {
    // The animation sits on the panel, while its sampler scales only the card, so buttons placed
    // directly on the panel keep their size.
    auto* animation = panel.AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = "GameOverShow";
    // Runs 0.1 s past the offer so that the event falls inside the clip.
    clip.length = kStarOfferAfter + 0.1f;
    // Held as a Ref and checked on each sample, so the clip does not touch a card that is gone.
    engine::Ref<engine::Transform> cardRef(&card.transform());
    clip.sampler = [cardRef](GameObject&, float t) {
        // Here t is the played fraction of the clip, hence the multiplication by its 1.1 s length.
        // At t = 0.1 that is 0.11 s of 0.3, a grow of 0.37 and a scale of about 0.87; from about t
        // = 0.27 on, the minimum holds grow at 1.
        const float grow = std::min(1.0f, t * (kStarOfferAfter + 0.1f) / kGameOverEntrance);
        if (engine::Transform* c = cardRef.Get()) c->SetLocalScale(Vector3::one() * (0.8f + 0.2f * grow));
    };
    engine::AnimationEvent offer;
    offer.time = kStarOfferAfter;
    offer.functionName = "ShowGetStar";
    offer.callback = [offerStars = std::move(offerStars)](GameObject&) { offerStars(); };
    clip.AddEvent(std::move(offer));
    animation->SetClip(std::move(clip));
    animation->SetPlayAutomatically(true);
}

// The offer's countdown: a gold bar draining over a dark track.
engine::Image* CountDownBar(GameObject& parent, Vector2 position) {
    // Track and bar have the same place and size; the track comes first so that the bar draws over
    // it and uncovers it while draining. Only the bar is returned, as it is the part that changes.
    Card(parent, "Track", position, {360.0f, 20.0f}, kTrack);
    engine::Image* bar = Card(parent, "CountDown", position, {360.0f, 20.0f}, kGold);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(1.0f);
    return bar;
}

// --- world shapes --------------------------------------------------------------------------------

engine::SpriteRenderer* WorldPicture(const std::string& name, engine::Transform* parent, const char* sprite,
                                     Vector3 position, float side, Color color, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    // Divides by the picture's own width: the 5.15 board frame gets a scale of about 4.02. The
    // result is a true world size only under unscaled parents, as the board's are here.
    go->transform().SetLocalScale({side / kPictureUnits, side / kPictureUnits, 1.0f});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprites::Load(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

// An undrawn square that tells SpawnController where a board lies. Its object is left unscaled, so
// the collider's size is also its size in world units.
engine::BoxCollider2D* Area(const std::string& name, engine::Transform* parent, Vector3 position, float side) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({side, side});
    return box;
}

// Loads the templates by name, so RegisterPrefabs has to have run before. The caller hands the one
// result to several controllers; calling this again would make a separate object that they do not
// see.
std::shared_ptr<BoardData> Tuning() {
    auto data = std::make_shared<BoardData>();
    data->prefabTile = engine::Prefabs::Load(kPrefabTile);
    data->prefabTileFill = engine::Prefabs::Load(kPrefabTileFill);
    data->prefabTileGameOver = engine::Prefabs::Load(kPrefabTileGameOver);
    data->colorNumbers = pictures::TileFaces();
    // Mind the names: colorFills takes the fills between vertical neighbours and colorFillsV the
    // ones between horizontal neighbours.
    data->colorFills = pictures::UpDownFills();
    data->colorFillsV = pictures::LeftRightFills();
    data->colorNumbersInside = pictures::LabelColors();
    data->sortOrderFillLeftRight = data->sortOrderFillUpDown = kSortFill;
    data->sortOrderTile = kSortTile;
    data->sortOrderTileText = kSortTileText;
    data->sortOrderTileTop = kSortTileTop;
    data->sortOrderTileTextTop = kSortTileTextTop;
    return data;
}

// The art picker's A/B configuration is an asset: a value forced in one visit stays for the run.
std::shared_ptr<ABTestConfig>& ArtTestConfig() {
    // Returned by reference, so BuildFirstScene can fill it once and later visits find the same
    // object.
    static std::shared_ptr<ABTestConfig> config;
    return config;
}
// Exists for its initialiser, which registers the reset; after a reset there is no config and
// BuildFirstScene makes a new one.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { ArtTestConfig().reset(); });

}  // namespace

void BuildFirstScene() {
    kit::MainCamera(kBackground);
    engine::Camera::main()->transform().SetPosition({0.0f, 0.0f, -10.0f});
    GameObject* canvas = kit::Canvas("Canvas", 0);
    Label(*canvas, "Title", "MERGER 13", {0.0f, 60.0f}, {480.0f, 90.0f}, 64, kGold, true);
    Label(*canvas, "Loading", "LOADING...", {0.0f, -40.0f}, {400.0f, 50.0f}, 28, kPale);
    auto& config = ArtTestConfig();
    if (!config) {
        config = std::make_shared<ABTestConfig>();
        config->KeyName = "ArtTest";
        config->IsActive = true;
        config->ListEventsAB = {"ArtOld", "ArtNew"};
        config->ListRandomRatio = {1, 1};
        config->DefaultValue = 1;
    }
    // The picker gets the shared config itself, so what it stores there outlives this scene.
    GameObject::Create("ChooseSceneLoad")->AddComponent<ChooseSceneLoad>()->m_TestArtConfig = config;
}

// Builds the panels and controllers of both arts whichever is asked for; the argument decides just
// which of the two art controllers is switched off near the end. Panels have to exist before the
// controllers that receive them, and buttons need the events list, so the order is pictures and
// events, world, canvas, wiring.
void BuildGameScene(ArtVariant art) {
    pictures::Register();
    // One list for the whole scene: the buttons raise its events, and EventController, given the
    // same list further down, lets controllers listen to them. A second list would leave clicks
    // unheard.
    auto events = std::make_shared<EventsList>();
    const EventsList& ev = *events;
    std::shared_ptr<BoardData> tuning = Tuning();

    // Camera, input and services.
    kit::MainCamera(kBackground);
    engine::Camera* camera = engine::Camera::main();
    camera->SetOrthographicSize(kCameraHalfHeight);
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    kit::EventSystem();
    auto config = std::make_shared<ServicesConfig>();
    config->bundleVersion = 1;
    GameObject::Create("ServicesManager")->AddComponent<ServicesManager>()->m_Config = config;

    // The board in the world.
    GameObject* boardRoot = GameObject::Create("Board");
    // Everything of the running game hangs under BoardPlay, so the HUD can hide background, play
    // area and tiles in one step and show BoardView instead.
    GameObject* boardPlay = GameObject::Create("BoardPlay", &boardRoot->transform());
    const Vector3 centre(0.0f, kBoardCentreY, 0.0f);
    WorldPicture("Background", &boardPlay->transform(), pictures::kBoard, centre, kBoardFrame, kBoardColor, 0);
    engine::BoxCollider2D* playArea = Area("PlayArea", &boardPlay->transform(), centre, kBoardSide);
    GameObject* tilesRoot = GameObject::Create("Tiles", &boardPlay->transform());
    // A child of the board root rather than of BoardView, so it stays active while BoardView is
    // hidden.
    engine::BoxCollider2D* viewArea = Area("ViewAreaGameOver", &boardRoot->transform(), centre, kViewSide);
    GameObject* boardView = GameObject::Create("BoardView", &boardRoot->transform());
    WorldPicture("Frame", &boardView->transform(), pictures::kBoard, centre, kViewFrame, kBoardColor, 0);
    GameObject* tilesGameOverRoot = GameObject::Create("TilesGameOver", &boardView->transform());
    boardView->SetActive(false);
    GameObject* particlesGo = GameObject::Create("CongratParticle", &boardRoot->transform());
    particlesGo->transform().SetPosition({0.0f, 3.6f, 0.0f});
    auto* particles = particlesGo->AddComponent<engine::ParticleSystem>();
    // Stays quiet until played. With a rate of 0 and no loop, each play is one burst of 60
    // particles at time 0, gone after 1.2 s.
    particles->main().playOnAwake = false;
    particles->main().loop = false;
    particles->main().duration = 1.0f;
    particles->main().startLifetime = 1.2f;
    particles->main().startSpeed = 3.5f;
    particles->main().startSize = 0.18f;
    particles->main().startColor = kGold;
    particles->main().gravityModifier = 0.6f;
    particles->emission().rateOverTime = 0.0f;
    particles->emission().bursts.emplace_back(0.0f, 60.0f);

    // The HUD.
    GameObject* canvas = kit::Canvas("Canvas", 0);
    GameObject* root = kit::FullScreen(*canvas, "Root");
    root->AddComponent<PotraitUI>();

    GameObject* inGame = kit::FullScreen(*root, "InGame");
    Label(*inGame, "Title", "MERGER 13", {0.0f, -46.0f}, {360.0f, 60.0f}, 40, kGold, true);
    // Clear of the house-ad widget at the top right.
    Label(*inGame, "BestCaption", "BEST", {-170.0f, -108.0f}, {140.0f, 30.0f}, 20, kPale);
    engine::Text* bestNumber = Label(*inGame, "BestNumber", "0", {-170.0f, -148.0f}, {140.0f, 54.0f}, 44, kit::kInk, true);
    Label(*inGame, "StarCaption", "STARS", {0.0f, -108.0f}, {140.0f, 30.0f}, 20, kPale);
    Icon(*inGame, "StarIcon", pictures::kStar, {-38.0f, -148.0f}, 44.0f, Color::white(), kit::kTop);
    engine::Text* stars = Label(*inGame, "Stars", "0", {25.0f, -148.0f}, {100.0f, 54.0f}, 40, kit::kInk, true);
    // Label takes no anchor, so these are tied to the top edge afterwards; each offset is read
    // before the anchors change and then written back. The names must match those given above,
    // since Find goes by name. StarIcon is left out because Icon has already anchored it.
    for (const char* name : {"Title", "BestCaption", "BestNumber", "StarCaption", "Stars"}) {
        engine::RectTransform& rect = engine::UI::EnsureRect(inGame->transform().Find(name)->gameObject());
        const Vector2 at = rect.anchoredPosition();
        rect.SetAnchors(kit::kTop, kit::kTop);
        rect.SetAnchoredPosition(at);
    }
    EventBtn(*inGame, "Pause", "II", {-50.0f, -50.0f}, {72.0f, 72.0f}, ev.UI_PAUSE, kGrey, kit::kTopRight);

    // Empty text, since the button carries two lines of its own. The CanvasGroup added next acts
    // on those lines together with the face, so the whole button can be faded at once.
    engine::Button* undo = EventBtn(*inGame, "Undo", "", {-130.0f, 152.0f}, {210.0f, 84.0f}, ev.PLAY_UNDO, kBlue,
                                    kit::kBottom);
    undo->gameObject().AddComponent<engine::CanvasGroup>();
    Label(undo->gameObject(), "Label", "UNDO", {0.0f, 12.0f}, {190.0f, 40.0f}, 34, kit::kInk, true);
    Label(undo->gameObject(), "Hint", "watch a video", {0.0f, -24.0f}, {190.0f, 26.0f}, 18, kPale);
    engine::Button* breakOne = EventBtn(*inGame, "BreakOne", "", {130.0f, 152.0f}, {210.0f, 84.0f}, ev.PLAY_BREAK_ONE,
                                        kGreen, kit::kBottom);
    breakOne->gameObject().AddComponent<engine::CanvasGroup>();
    Label(breakOne->gameObject(), "Label", "BREAK", {0.0f, 12.0f}, {190.0f, 40.0f}, 34, kit::kInk, true);
    Icon(breakOne->gameObject(), "StarIcon", pictures::kStar, {-20.0f, -24.0f}, 26.0f);
    engine::Text* price = Label(breakOne->gameObject(), "Price", "0", {20.0f, -24.0f}, {60.0f, 28.0f}, 22);

    // Same centre and height as the board in the world, converted to pixels; the tap area starts
    // out filling this band.
    GameObject* band = Node(*root, "PlayBand", {0.0f, kBoardBandY}, {kit::kReference.x, kBoardBandHeight});
    GameObject* playAreaUI = kit::FullScreen(*band, "PlayAreaUI");
    auto* tapImage = playAreaUI->AddComponent<engine::Image>();
    // Fully transparent, yet the Image still takes part in hit tests; the button has no other
    // graphic to be clicked on.
    tapImage->SetColor(Color::clear());
    auto* tap = playAreaUI->AddComponent<engine::Button>();
    tap->SetTargetGraphic(tapImage);
    // The click tells only that the board was tapped. PlayController works out the cell from the
    // pointer position, not from this rectangle.
    playAreaUI->AddComponent<EventButton>()->m_EventObj = ev.PLAY_CLICK;
    playAreaUI->AddComponent<engine::BoxCollider2D>();
    playAreaUI->AddComponent<SquareBoxUI>()->isSquareToSmaller = true;

    // The still board's frame in pixels: 3.85 units at 96 each is 369.6, so the caption sits at
    // 184.8 + 24 = 208.8, just above the frame.
    GameObject* boardUI = Node(*root, "BoardUI", {0.0f, kBoardBandY}, {kViewFrame * kPixelsPerUnit, kViewFrame * kPixelsPerUnit});
    Label(*boardUI, "Caption", "YOUR BOARD", {0.0f, kViewFrame * kPixelsPerUnit / 2.0f + 24.0f}, {300.0f, 36.0f}, 24, kPale);
    boardUI->SetActive(false);

    // Panels above the house-ad widgets.
    GameObject* popups = kit::Layer(*root, "Popups", canvas_order::kGamePopups);
    // First child of Popups: the panels made after it draw above it and stay clickable, while its
    // clear image swallows clicks meant for the HUD below.
    GameObject* block = kit::FullScreen(*popups, "Block");
    block->AddComponent<engine::Image>()->SetColor(Color::clear());
    block->SetActive(false);

    // The new art's game over and star offer.
    GameObject* overNew = kit::FullScreen(*popups, "GameOverNew");
    engine::Image* overNewCard = Card(*overNew, "Card", {0.0f, -140.0f}, {480.0f, 210.0f}, kCard, kit::kTop);
    engine::Text* normalNew = Label(overNewCard->gameObject(), "Normal", "GAME OVER", {0.0f, 60.0f}, {440.0f, 60.0f}, 44, kit::kInk, true);
    // Lies exactly over the GAME OVER label, so only one of the two can be shown at a time; this
    // one starts hidden.
    engine::Text* bestNew = Label(overNewCard->gameObject(), "NewBest", "NEW BEST!", {0.0f, 60.0f}, {440.0f, 60.0f}, 44, kGold, true);
    Label(overNewCard->gameObject(), "MaxCaption", "MAX", {-110.0f, 8.0f}, {160.0f, 28.0f}, 20, kPale);
    engine::Text* scoreNew = Label(overNewCard->gameObject(), "Max", "0", {-110.0f, -45.0f}, {160.0f, 64.0f}, 52, kit::kInk, true);
    Label(overNewCard->gameObject(), "BestCaption", "BEST", {110.0f, 8.0f}, {160.0f, 28.0f}, 20, kPale);
    engine::Text* bestNumberNew = Label(overNewCard->gameObject(), "Best", "0", {110.0f, -45.0f}, {160.0f, 64.0f}, 52, kGold, true);
    engine::Button* restartNew = EventBtn(*overNew, "Restart", "RESTART", {0.0f, 150.0f}, {250.0f, 84.0f}, ev.UI_RESTART, kGreen, kit::kBottom);
    PanelFooter(*overNew, ev, 60.0f, kit::kBottom);
    bestNew->gameObject().SetActive(false);

    GameObject* moreNew = kit::FullScreen(*popups, "MoreStarNew");
    Dim(*moreNew);
    engine::Image* moreNewCard = Card(*moreNew, "Card", {0.0f, 30.0f}, {440.0f, 470.0f});
    GameObject& mn = moreNewCard->gameObject();
    Label(mn, "Title", "BONUS STARS", {0.0f, 190.0f}, {400.0f, 56.0f}, 40, kGold, true);
    Label(mn, "Caption", "Collect this game's stars once more", {0.0f, 135.0f}, {400.0f, 34.0f}, 22, kPale);
    engine::Image* swingingStar = Icon(mn, "Star", pictures::kStar, {-70.0f, 30.0f}, 120.0f);
    engine::Text* starAddNew = Label(mn, "Stars", "0", {70.0f, 30.0f}, {160.0f, 90.0f}, 64, kit::kInk, true);
    engine::Image* countNew = CountDownBar(mn, {0.0f, -65.0f});
    EventBtn(mn, "Collect", "COLLECT", {0.0f, -130.0f}, {250.0f, 76.0f}, ev.UI_MORE_STAR_YES, kGreen);
    EventBtn(mn, "NoThanks", "NO THANKS", {0.0f, -200.0f}, {200.0f, 50.0f}, ev.UI_MORE_STAR_NO, kGrey);

    // The old art's game over (with the still board) and star offer.
    GameObject* overOld = kit::FullScreen(*popups, "GameOverOld");
    engine::Image* overOldCard = Card(*overOld, "Card", {0.0f, -130.0f}, {480.0f, 190.0f}, kCard, kit::kTop);
    engine::Text* normalOld = Label(overOldCard->gameObject(), "Normal", "GAME OVER", {0.0f, 48.0f}, {440.0f, 56.0f}, 42, kit::kInk, true);
    engine::Text* bestOld = Label(overOldCard->gameObject(), "NewBest", "NEW BEST!", {0.0f, 48.0f}, {440.0f, 56.0f}, 42, kGold, true);
    Label(overOldCard->gameObject(), "MaxCaption", "MAX TILE", {0.0f, -5.0f}, {200.0f, 28.0f}, 20, kPale);
    // The old panel shows a single number where the new one shows two, so ArtOldController is
    // given no label for the best.
    engine::Text* numberOld = Label(overOldCard->gameObject(), "Max", "0", {0.0f, -52.0f}, {200.0f, 60.0f}, 50, kGold, true);
    engine::Button* restartOld = EventBtn(*overOld, "Restart", "RESTART", {0.0f, 150.0f}, {250.0f, 84.0f}, ev.UI_RESTART, kGreen, kit::kBottom);
    PanelFooter(*overOld, ev, 60.0f, kit::kBottom);
    bestOld->gameObject().SetActive(false);

    GameObject* moreOld = kit::FullScreen(*popups, "MoreStarOld");
    engine::Image* moreOldCard = Card(*moreOld, "Card", {0.0f, 20.0f}, {420.0f, 380.0f});
    GameObject& mo = moreOldCard->gameObject();
    Label(mo, "Title", "BONUS STARS", {0.0f, 140.0f}, {380.0f, 56.0f}, 38, kGold, true);
    Icon(mo, "Star", pictures::kStar, {-70.0f, 50.0f}, 90.0f);
    engine::Text* starAddOld = Label(mo, "Stars", "+0", {60.0f, 50.0f}, {180.0f, 80.0f}, 58, kit::kInk, true);
    engine::Image* countOld = CountDownBar(mo, {0.0f, -30.0f});
    EventBtn(mo, "Collect", "COLLECT", {0.0f, -95.0f}, {240.0f, 72.0f}, ev.UI_MORE_STAR_YES, kGreen);
    EventBtn(mo, "NoThanks", "NO THANKS", {0.0f, -160.0f}, {200.0f, 48.0f}, ev.UI_MORE_STAR_NO, kGrey);

    // Pause, with the way back to the hub.
    GameObject* pause = kit::FullScreen(*popups, "Pause");
    Dim(*pause);
    engine::Image* pauseCard = Card(*pause, "Card", {0.0f, 0.0f}, {400.0f, 560.0f});
    GameObject& pc = pauseCard->gameObject();
    Label(pc, "Title", "PAUSED", {0.0f, 220.0f}, {360.0f, 60.0f}, 46, kit::kInk, true);
    EventBtn(pc, "Resume", "RESUME", {0.0f, 125.0f}, {280.0f, 76.0f}, ev.UI_RESUME, kGreen);
    engine::Button* restartPause = EventBtn(pc, "Restart", "RESTART", {0.0f, 35.0f}, {280.0f, 76.0f}, ev.UI_RESTART, kBlue);
    HandlerBtn(pc, "Home", "HOME", {0.0f, -55.0f}, {280.0f, 76.0f}, "MainAll.BackMM", &MainAll::BackMM, kGrey);
    EventBtn(pc, "Rate", "RATE", {-72.0f, -150.0f}, {134.0f, 60.0f}, ev.UI_RATE, kGrey);
    EventBtn(pc, "Share", "SHARE", {72.0f, -150.0f}, {134.0f, 60.0f}, ev.UI_SHARE, kGrey);
    // Both labels share one spot and both start active; the HUD gets them as a pair, and showing
    // one means hiding the other.
    engine::Text* soundOn = Label(pc, "SoundOn", "SOUND ON", {0.0f, -228.0f}, {300.0f, 30.0f}, 20, kPale);
    engine::Text* soundOff = Label(pc, "SoundOff", "SOUND OFF", {0.0f, -228.0f}, {300.0f, 30.0f}, 20, kPale);

    // The new goal.
    GameObject* getTarget = kit::FullScreen(*popups, "GetTarget");
    Dim(*getTarget, {0.0f, 0.0f, 0.0f, 0.45f});
    engine::Image* targetCard = Card(*getTarget, "Card", {0.0f, 20.0f}, {440.0f, 380.0f});
    GameObject& tc = targetCard->gameObject();
    // The disc is made before the number so that the number draws on top.
    Icon(tc, "Disc", pictures::kRoundButton, {0.0f, 95.0f}, 130.0f, kGold);
    engine::Text* targetMade = Label(tc, "Made", "0", {0.0f, 95.0f}, {120.0f, 90.0f}, 64, kDarkText, true);
    engine::Text* nextTarget = Label(tc, "NextGoal", "", {0.0f, -30.0f}, {400.0f, 100.0f}, 28);
    // Long text wraps within the 400 pixel width at font size 28 instead of being shrunk to fit.
    nextTarget->SetResizeTextForBestFit(false);
    nextTarget->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    EventBtn(tc, "Ok", "OK", {0.0f, -130.0f}, {200.0f, 70.0f}, ev.UI_NEW_TARGET_OK, kGreen);

    // Test switches, shown in test mode only.
    GameObject* tests = kit::FullScreen(*popups, "Tests");

    // The controllers, in the order the game needs: the save before the board (its start step loads
    // the board the first GAME_INIT builds, its restart handler drops it first), the HUD after the
    // board (it refreshes the undo button once the new board emptied the stack).
    GameObject* eventGo = GameObject::Create("EventController");
    auto* eventController = eventGo->AddComponent<EventController>();
    eventController->m_EventsList = events;
    // Children keep the order in which they are created, so the place of a child call is what sets
    // the order described above; a new controller goes where its handlers have to run.
    auto child = [&](const char* name) { return GameObject::Create(name, &eventGo->transform()); };

    auto* data = child("DataController")->AddComponent<DataController>();
    data->m_BoardData = tuning;
    data->m_SoundPathData = std::make_shared<SoundPathData>();

    auto* spawn = child("SpawnController")->AddComponent<SpawnController>();
    spawn->m_BoardData = tuning;
    // Two squares and two parents follow: the running board uses the first of each, the still
    // board of the game over the second.
    spawn->m_PlayArea = playArea;
    spawn->m_ViewAreaGameOver = viewArea;
    spawn->m_TilesRoot = &tilesRoot->transform();
    spawn->m_TilesGameOverRoot = &tilesGameOverRoot->transform();

    // PlayController needs no wiring: it reads the board from Components and Systems and finds the
    // skill and spawn controllers through Controllers.
    child("PlayController")->AddComponent<PlayController>();
    child("SkillController")->AddComponent<SkillController>();

    auto* hud = child("UIController")->AddComponent<UIController>();
    hud->m_TextBestNumber = bestNumber;
    hud->m_TextStar = stars;
    hud->m_SkillBreakValue = price;
    hud->m_TextTarget = targetMade;
    hud->m_TextNextTarget = nextTarget;
    hud->m_Block = block;
    hud->m_Pause = pause;
    // World and canvas parts go in pairs, BoardView with BoardUI and BoardPlay with PlayAreaUI.
    // Switching only one of a pair would leave a caption without a board, or a tap area over a
    // hidden one.
    hud->m_BoardView = boardView;
    hud->m_BoardUI = boardUI;
    hud->m_BoardPlay = boardPlay;
    hud->m_PlayAreaUI = playAreaUI;
    hud->m_InGameUI = inGame;
    hud->m_GetTarget = getTarget;
    hud->m_SoundOn = &soundOn->gameObject();
    hud->m_SoundOff = &soundOff->gameObject();
    hud->m_ButtonRestartAtPause = &restartPause->gameObject();
    hud->m_BtnSkillBreak = breakOne;
    hud->m_BtnSkillUndo = undo;
    hud->m_CongratParticle = particles;

    // Wired completely even when the old art is chosen; afterwards the object of the controller
    // not in use is deactivated, so ArtVariant::New turns off ArtOldController.
    GameObject* artNewGo = child("ArtNewController");
    auto* artNew = artNewGo->AddComponent<ArtNewController>();
    artNew->m_GameOver = overNew;
    artNew->m_Score = scoreNew;
    artNew->m_Best = bestNumberNew;
    artNew->m_NormalLabel = &normalNew->gameObject();
    artNew->m_BestLabel = &bestNew->gameObject();
    artNew->m_ButtonRestartGameOver = &restartNew->gameObject();
    artNew->m_GetMoreStar = moreNew;
    artNew->m_TextGetStar = starAddNew;
    artNew->m_CountDown = countNew;
    artNew->m_StarTrans = &swingingStar->transform();
    // Added here rather than where the panel is built, because the callback needs the controller.
    Entrance(*overNew, overNewCard->gameObject(), kit::Bind<ArtNewController>(artNew, &ArtNewController::ShowGetStar));

    GameObject* artOldGo = child("ArtOldController");
    auto* artOld = artOldGo->AddComponent<ArtOldController>();
    artOld->m_GameOver = overOld;
    artOld->m_NormalGameOver = &normalOld->gameObject();
    artOld->m_NewBestGameOver = &bestOld->gameObject();
    artOld->m_ButtonRestartAtGameOver = &restartOld->gameObject();
    artOld->m_TextNumberGameOver = numberOld;
    artOld->m_GetMoreStar = moreOld;
    artOld->m_TextGetStar = starAddOld;
    artOld->m_CountDown = countOld;
    Entrance(*overOld, overOldCard->gameObject(), kit::Bind<ArtOldController>(artOld, &ArtOldController::ShowGetStar));
    (art == ArtVariant::New ? artOldGo : artNewGo)->SetActive(false);

    child("AdsController")->AddComponent<AdsController>();
    auto* debug = child("DebugController")->AddComponent<DebugController>();
    // Anchored to the top left corner, 70 to the right and 230 down. The second switch sits 50
    // lower, which leaves a gap of 10 between buttons 40 high. Both call SpawnController directly,
    // without an event.
    debug->m_TestGameOver = &HandlerBtn(*tests, "TestGameOver", "GAME OVER", {70.0f, -230.0f}, {120.0f, 40.0f},
                                        "SpawnController.GameOver", kit::Bind(spawn, &SpawnController::GameOver), kGrey,
                                        {0.0f, 1.0f})->gameObject();
    debug->m_TestGetTarget = &HandlerBtn(*tests, "TestGetTarget", "TARGET", {70.0f, -280.0f}, {120.0f, 40.0f},
                                         "SpawnController.GetTargetNumber",
                                         kit::Bind(spawn, &SpawnController::GetTargetNumber), kGrey, {0.0f, 1.0f})
                               ->gameObject();
    child("AutoFixUIController")->AddComponent<AutoFixUIController>();
    child("_EmptyController")->AddComponent<_EmptyController>();

    // Every panel starts hidden; the game shows them.
    for (GameObject* panel : {overNew, moreNew, overOld, moreOld, pause, getTarget}) panel->SetActive(false);
}

}  // namespace skorvel::merger13
