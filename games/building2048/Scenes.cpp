/*
 * Builds the play scene in code as a tree of named objects. BuildPlayScene is the entry: it sets
 * the run order of two controllers, prepares the art, then makes the world, the HUD and the
 * popups. The world holds the camera, sky, board, snow and manager objects; the HUD hangs under
 * one canvas, where creation order decides what lies on top. Most buttons get no listener here, so
 * node names and picture list indices matter to the controllers that work them. Swipes travel from
 * the touch area to PlaySceneManager, while the pad's arrows call ControllerManager.
 */
#include "games/building2048/Scenes.h"

#include <cmath>
#include <string>

#include "games/building2048/AgeSelectPopupUIController.h"
#include "games/building2048/BuildingArt.h"
#include "games/building2048/BuildingController.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/EffectManager.h"
#include "games/building2048/MoreGamesPopupUIController.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/SantaController.h"
#include "games/building2048/SceneKit.h"
#include "games/building2048/SpecialAgePopupUIController.h"
#include "games/building2048/Utility.h"
#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/CanvasOrder.h"
#include "shell/MainAll.h"

namespace skorvel::building2048 {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace scene;
using namespace scene::palette;

namespace {

// Orthographic size is half the view height, so the view is 13.34 units tall and its top edge lies
// at y 6.67. On a 9:16 screen that makes it about 7.5 units wide.
constexpr float kCameraSize = 6.67f;
// The board stands deep enough in front of the camera for its z order to read.
constexpr Vector3 kBoardAnchor{0.0f, 1.18f, 40.0f};
// The board fits between the top bar and the item strip.
constexpr float kBoardScale = 0.9f;
// Sorting orders decide what covers what: background -100, tiles 0, buildings 1, sparkles 2, snow
// 5. A new sprite has to be fitted into this sequence.
constexpr int kTileOrder = 0;
constexpr int kBuildingOrder = 1;
constexpr int kBackgroundOrder = -100;
const Color kCamera{0.35f, 0.5f, 0.62f, 1.0f};

// The board's touch area hands the pointer to the turn loop's swipe handlers.
class BoardTouchArea : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override {
        // The instance is looked up on each event instead of being stored, so a press that arrives
        // while no PlaySceneManager exists is dropped. The event data is not passed on: the scene
        // learns that the pointer went down, not where.
        if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->PointerDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->PointerUp();
    }
    // Nothing to forward here: the press was already reported by OnPointerDown, and the movement
    // follows through OnDrag.
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {
        if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->OnDrag();
    }
};

// Makes a root canvas with scaler and raycaster. Without the GraphicRaycaster the buttons and the
// touch area under it would receive no pointer events.
GameObject* Canvas(const std::string& name, int sortOrder) {
    GameObject* canvas = engine::UI::Create(name, nullptr);
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortOrder);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Positions and sizes in the HUD builders are in units of this 540 by 960 layout, not in
    // screen pixels. With the origin in the middle, x runs from -270 to 270 and y from -480 to
    // 480.
    scaler->SetReferenceResolution({540.0f, 960.0f});
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// Shared recipe for the wonder effect and the snow. Colour varies between the given one and white,
// and size between half and the full value, so 0.16 gives particles of 0.08 to 0.16.
engine::ParticleSystem* Sparkle(GameObject& node, Color color, float rate, float size, bool play) {
    auto* particles = node.AddComponent<engine::ParticleSystem>();
    // Taken by reference on purpose: the settings below must reach the particle system itself, not
    // a copy.
    auto& main = particles->main();
    main.startColor = engine::MinMaxGradient(color, Color(1.0f, 1.0f, 1.0f, 1.0f));
    main.startLifetime = engine::MinMaxCurve(0.6f, 1.2f);
    main.startSpeed = engine::MinMaxCurve(0.4f, 1.2f);
    main.startSize = engine::MinMaxCurve(size * 0.5f, size);
    main.playOnAwake = play;
    // A ceiling above what the callers need: 18 per second living at most 1.2 seconds is about 22
    // particles, and the snow's 2 per second for 9 seconds is 18.
    main.maxParticles = 60;
    particles->emission().rateOverTime = rate;
    // One above kBuildingOrder, so sparkles show in front of the buildings. The snow replaces this
    // value after the call.
    particles->SetSortingOrder(2);
    return particles;
}

// --- the world ------------------------------------------------------------------------------------

void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Objects have to lie at a greater z than -10 to be in front of the camera. The snow at 30,
    // the board at 40 and the sky at 90 follow in that order of depth.
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kCamera);

    // The sky behind the board, one picture per age.
    GameObject* sky = GameObject::Create("BackgroundCanvas");
    sky->transform().SetPosition({0.0f, 0.0f, 90.0f});
    GameObject* skyImage = GameObject::Create("BackgroundImage", &sky->transform());
    skyImage->transform().SetLocalScale({11.0f, 11.0f, 1.0f});
    auto* skyRenderer = skyImage->AddComponent<engine::SpriteRenderer>();
    skyRenderer->SetSortingOrder(kBackgroundOrder);
    skyRenderer->SetSprite(engine::Sprites::Load(BuildingArt::BackgroundName(0)));
    auto* skyPictures = skyImage->AddComponent<SpriteChangeController>();
    // The list index is the age number, so the pictures must be added in age order. The renderer
    // already shows picture 0.
    for (int age = 0; age < Constants::_ageCount; ++age) skyPictures->_sprite.push_back(BuildingArt::BackgroundName(age));

    GameObject* board = GameObject::Create("Board");
    board->transform().SetPosition(kBoardAnchor);
    board->transform().SetLocalScale({kBoardScale, kBoardScale, kBoardScale});

    GameObject* tileAnchor = GameObject::Create("TileAnchor", &board->transform());
    GameObject* tile = GameObject::Create("Tile", &tileAnchor->transform());
    auto* tileRenderer = tile->AddComponent<engine::SpriteRenderer>();
    tileRenderer->SetSortingOrder(kTileOrder);
    tileRenderer->SetSprite(BuildingArt::Tile(0));
    auto* tilePictures = tile->AddComponent<SpriteRendererChangeController>();
    // The index in this list equals the number given to BuildingArt::Tile, with 0 as the starting
    // picture.
    for (int picture = 0; picture < 5; ++picture) tilePictures->_sprite.push_back(BuildingArt::Tile(picture));
    auto* diamond = tile->AddComponent<engine::PolygonCollider2D>();
    const float hw = PlayBoardController::_tileWidth / 2.0f, hh = PlayBoardController::_tileHeight / 2.0f;
    // The corners run left, bottom, right, top around the diamond. They have to stay in order
    // around the outline, since swapping two neighbours would make the edges cross. Half sizes are
    // used because the tile's origin is its centre.
    diamond->SetPoints({{-hw, 0.0f}, {0.0f, -hh}, {hw, 0.0f}, {0.0f, hh}});
    tile->AddComponent<TileController>()->_tileSprite = tilePictures;

    GameObject* buildingAnchor = GameObject::Create("BuildingAnchor", &board->transform());
    GameObject* building = GameObject::Create("Building", &buildingAnchor->transform());
    // The building waits at the parked position, not on a cell of the board.
    building->transform().SetLocalPosition(PlayBoardController::kParked);
    // One child per age, each with its own renderer and picture list. They are stacked in the same
    // place, so the renderers start disabled and a look has to be enabled to be seen.
    for (int age = 0; age < Constants::_ageCount; ++age) {
        GameObject* look = GameObject::Create("Age" + std::to_string(age) + "_Building", &building->transform());
        auto* renderer = look->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingOrder(kBuildingOrder);
        renderer->SetEnabled(false);
        auto* pictures = look->AddComponent<SpriteRendererChangeController>();
        // Levels start at 1 but the list at 0, so the picture of level n sits at index n - 1:
        // level 3 is found at index 2. The wonder level is included as the last entry.
        for (int level = 1; level <= Constants::WonderLevel(age); ++level)
            pictures->_sprite.push_back(BuildingArt::Building(age, level));
    }
    GameObject* wonder = GameObject::Create("WonderEffect", &building->transform());
    wonder->transform().SetLocalPosition({0.0f, 0.9f, -0.5f});
    // Created with play off, so a new building does not sparkle until something starts the effect.
    Sparkle(*wonder, kGold, 18.0f, 0.16f, false);
    // Added after the age looks and the wonder effect, so these children already exist when the
    // controller arrives.
    building->AddComponent<BuildingController>();

    // Snow falls from a row of emitters across the top of the view.
    GameObject* snow = GameObject::Create("SnowEnvironment");
    // Height 7.0 is just above the view's top edge at 6.67, so flakes appear outside the picture
    // and drift in.
    snow->transform().SetPosition({0.0f, 7.0f, 30.0f});
    for (int i = 0; i < 7; ++i) {
        GameObject* cloud = GameObject::Create("Flakes" + std::to_string(i), &snow->transform());
        // Seven emitters 1.2 apart run from x -3.6 to 3.6, which nearly spans the 7.5 unit width
        // of a 9:16 view. Changing the count means changing the start or the spacing too.
        cloud->transform().SetLocalPosition({-3.6f + 1.2f * static_cast<float>(i), 0.0f, 0.0f});
        auto* flakes = Sparkle(*cloud, Color(1.0f, 1.0f, 1.0f, 0.9f), 2.0f, 0.1f, true);
        // Overrides Sparkle's short life of 0.6 to 1.2 seconds. At these slow speeds flakes would
        // otherwise vanish close to the top edge.
        flakes->main().startLifetime = 9.0f;
        flakes->main().startSpeed = engine::MinMaxCurve(0.2f, 0.6f);
        flakes->main().gravityModifier = 0.02f;
        flakes->SetSortingOrder(5);
    }
    // Snow is off at the start. PlayBoardController gets the pointer below, which lets it reach
    // the object although it is inactive.
    snow->SetActive(false);

    GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    auto* boardController = GameObject::Create("PlayBoardController")->AddComponent<PlayBoardController>();
    boardController->_snowEffectObj = snow;
    GameObject::Create("PlaySceneManager")->AddComponent<PlaySceneManager>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// --- the HUD --------------------------------------------------------------------------------------

engine::Button* Tab(GameObject& top, const char* name, const char* id, float y) {
    engine::Button* tab = Button(top, name, "", {-226.0f, y}, {88.0f, 46.0f}, kSlate);
    GameObject& go = tab->gameObject();
    // The names are compared as std::string because comparing two char pointers would compare
    // addresses. A name that matches neither of the first two falls through to the MoreGamesButton
    // prefix, so a fourth tab needs its own case here.
    const std::string prefix = name == std::string("AgeButton") ? "AgeButton" : name == std::string("SpecialAgeButton") ? "SpecialAgeButton" : "MoreGamesButton";
    // The On and Off plates both fill the tab, for example AgeButtonOn and AgeButtonOff. Off is
    // made second and so covers On while both are showing; the label is made last to stay above
    // them.
    Fill(*Stretch(go, prefix + "On"), kGold);
    Fill(*Stretch(go, prefix + "Off"), kSlate);
    Text(go, "Label", id, {0.0f, 0.0f}, {84.0f, 40.0f}, 17, kLight);
    return tab;
}

void Badge(GameObject& parent, const char* name, Vector2 at, Color color, const std::string& text) {
    GameObject* badge = Node(parent, name, at, {30.0f, 26.0f});
    Fill(*badge, color);
    // Plain takes the characters to show, while Text takes a text id such as Main_Score. Counts
    // and numbers therefore go through Plain.
    Plain(*badge, "NotiText", text, {0.0f, 0.0f}, {30.0f, 26.0f}, 16, kLight);
}

void BuildTopBar(GameObject& main) {
    GameObject* top = Stretch(main, "TopUIAnchor");
    GameObject* score = Stretch(*top, "ScoreUIAnchor");
    Button(*score, "RankingButton", "Main_Rank", {-135.0f, 405.0f}, {64.0f, 56.0f}, kGold, 16, kInk);
    Text(*score, "ScoreLabel", "Main_Score", {20.0f, 452.0f}, {200.0f, 24.0f}, 16, kLight);
    Plain(*score, "ScoreText", "0", {20.0f, 415.0f}, {210.0f, 52.0f}, 44, kLight);
    Text(*score, "BestLabel", "Main_Best", {-10.0f, 377.0f}, {120.0f, 24.0f}, 16, kLight);
    Plain(*score, "BestScoreText", "0", {75.0f, 377.0f}, {110.0f, 26.0f}, 20, kGold);

    engine::Button* noAds = Button(*top, "RemoveAdsButton", "Main_NoAds", {-232.0f, 360.0f}, {64.0f, 44.0f}, kRed, 15);
    Plain(noAds->gameObject(), "50OFF", "50%", {22.0f, 22.0f}, {36.0f, 18.0f}, 12, kGold);

    // The three line pieces match the tabs: offsets 52, 0 and -52 from y 244 give 296, 244 and
    // 192, the heights passed to Tab below. Move a tab and its piece has to move with it.
    GameObject* lines = Node(*top, "DivideLine", {-176.0f, 244.0f}, {6.0f, 160.0f});
    Picture(*lines, "If_Age_Active", {0.0f, 52.0f}, {6.0f, 40.0f}, kGold);
    Picture(*lines, "If_SpecialAge_Active", {0.0f, 0.0f}, {6.0f, 40.0f}, kGold);
    Picture(*lines, "If_Moregames_Active", {0.0f, -52.0f}, {6.0f, 40.0f}, kGold);

    engine::Button* age = Tab(*top, "AgeButton", "Main_Age", 296.0f);
    Picture(age->gameObject(), "UpdateNotiImage", {-40.0f, 18.0f}, {14.0f, 14.0f}, kRed);
    Badge(age->gameObject(), "NotiImage", {42.0f, 16.0f}, kRed, "0");
    engine::Button* special = Tab(*top, "SpecialAgeButton", "Main_SpecialAge", 244.0f);
    Picture(special->gameObject(), "UpdateNotiImage", {-40.0f, 18.0f}, {14.0f, 14.0f}, kRed);
    Picture(special->gameObject(), "Fx_Glow", {0.0f, -22.0f}, {90.0f, 4.0f}, kGold);
    Badge(special->gameObject(), "NotiImage", {42.0f, 16.0f}, kRed, "0");
    Tab(*top, "MoreGamesButton", "Main_MoreGames", 192.0f);
}

void BuildItems(GameObject& main) {
    // The items and the cancel button share this parent, so one movement of the strip shifts them
    // together. The cancel button sits at x kAway, and moving the strip by -kAway brings it to the
    // middle.
    GameObject* strip = Stretch(main, "ItemButtonAnchor");
    const char* ids[4] = {"Main_Undo", "Main_Wand", "Main_Cleaner", "Main_Sort"};
    const Color colors[4] = {kBlue, kGold, kGreen, kSlate};
    for (int i = 0; i < 4; ++i) {
        // Centres fall at x -195, -65, 65 and 195; with a width of 118 this leaves 12 units
        // between neighbours. The index in the node name follows the order of ids and colors, so
        // these must be kept in step.
        engine::Button* item = Button(*strip, "ItemButton" + std::to_string(i), ids[i],
                                      {-195.0f + 130.0f * static_cast<float>(i), -240.0f}, {118.0f, 62.0f}, colors[i], 19);
        GameObject* badge = Node(item->gameObject(), "ItemCountBackgroundImage", {44.0f, 28.0f}, {38.0f, 28.0f});
        // The sort item has no count. Its badge is still built, but clear and empty, so the four
        // buttons keep the same child nodes.
        Fill(*badge, i == 3 ? kClear : kCard);
        Plain(*badge, "CountText", i == 3 ? "" : "0", {0.0f, 0.0f}, {36.0f, 26.0f}, 18, kInk);
    }
    // Seen when the strip has slid out for the wand.
    Button(*strip, "CancelButton", "Main_Cancel", {PlaySceneUIController::kAway, -240.0f}, {300.0f, 62.0f}, kRed, 22);
}

void BuildHelp(GameObject& main) {
    GameObject* help = Stretch(main, "HelpUIAnchor");
    GameObject* hint = Node(*help, "HelpUIAnchor_Temp", {-45.0f, -178.0f}, {430.0f, 44.0f});
    Fill(*hint, Color(0.0f, 0.0f, 0.0f, 0.35f));
    GameObject* icon = Node(*hint, "GameHelpIconImage", {-195.0f, 0.0f}, {36.0f, 36.0f});
    Fill(*icon, kLight)->SetSprite(BuildingArt::ItemIconName(0));
    auto* icons = icon->AddComponent<SpriteChangeController>();
    // List positions are not item numbers here: index 0 holds icon 0 and index 1 holds icon 2.
    icons->_sprite = {BuildingArt::ItemIconName(0), BuildingArt::ItemIconName(2)};
    engine::Text* text = Text(*hint, "GameHelpText", "Main_Text", {20.0f, 0.0f}, {380.0f, 42.0f}, 16, kLight, false);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // A short nudge whenever the hint changes.
    auto* animation = hint->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    engine::AnimationClip nudge;
    nudge.name = "Help_Test";
    nudge.length = 0.3f;
    // Scale rises and falls in a straight line: 1.0 at t 0, 1.04 at 0.25, 1.08 at 0.5 and back to
    // 1.0 at t 1. Ending at exactly 1.0 keeps repeated nudges from leaving the hint enlarged.
    nudge.sampler = [](GameObject& go, float t) {
        const float s = 1.0f + 0.08f * (1.0f - std::abs(2.0f * t - 1.0f));
        go.transform().SetLocalScale({s, s, 1.0f});
    };
    animation->AddClip(nudge);
}

void BuildBottomBar(GameObject& main) {
    GameObject* bottom = Stretch(main, "BottomUIAnchor");
    // The button's own label is left empty because the age name, count and gauge below fill its
    // face.
    engine::Button* info = Button(*bottom, "BuildingInfoButton", "", {-118.0f, -322.0f}, {276.0f, 80.0f}, kPanel);
    GameObject& infoNode = info->gameObject();
    Text(infoNode, "TextAgeName", "Age_0", {-20.0f, 24.0f}, {220.0f, 28.0f}, 19, kLight);
    Plain(infoNode, "CountText", "1", {-30.0f, -6.0f}, {60.0f, 28.0f}, 22, kGold);
    Plain(infoNode, "MaxCountText", " / 9", {30.0f, -6.0f}, {70.0f, 28.0f}, 20, kLight);
    Picture(infoNode, "Image_Guage_bar_back", {0.0f, -30.0f}, {240.0f, 10.0f}, kSlate);
    engine::Image* gauge = Picture(infoNode, "Image_Guage_bar", {0.0f, -30.0f}, {240.0f, 10.0f}, kGold);
    // A filled image shows progress through its fill amount, so the bar keeps its size and stays
    // aligned with the equally large back bar behind it.
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    GameObject* fresh = Node(infoNode, "Image", {126.0f, 34.0f}, {34.0f, 30.0f});
    Fill(*fresh, kRed);
    Plain(*fresh, "Text", "0", {0.0f, 0.0f}, {32.0f, 28.0f}, 16, kLight);
    Button(*bottom, "RestartButton", "Main_Restart", {68.0f, -322.0f}, {84.0f, 72.0f}, kSlate, 15);
    Button(*bottom, "SettingButton", "Main_Setting", {154.0f, -322.0f}, {84.0f, 72.0f}, kSlate, 15);
    Button(*bottom, "CaptureButton", "Main_Capture", {236.0f, -322.0f}, {64.0f, 72.0f}, kSlate, 13);
    // Anchored to the bottom centre and placed 260 units lower, the sort offer starts outside the
    // view and has to be moved up to be seen.
    GameObject* sort = Anchored(*bottom, "SortUI", {0.5f, 0.0f}, {0.0f, -260.0f}, {380.0f, 90.0f});
    Fill(*sort, kPanel, true);
    Text(*sort, "SortText", "Main_Sort_Offer", {-60.0f, 0.0f}, {240.0f, 80.0f}, 17, kLight, false);
    Button(*sort, "SortButton", "Main_Sort", {120.0f, 0.0f}, {120.0f, 60.0f}, kGold, 20, kInk);
}

void BuildResult(GameObject& main) {
    GameObject* result = Stretch(main, "ResultUIAnchor");
    // The whole panel starts 600 units too high. The plate's lower edge, 370 - 105 = 265, then
    // lies at 865, well beyond the top of the layout at 480.
    result->transform().SetLocalPosition({0.0f, 600.0f, 0.0f});
    GameObject* plate = Node(*result, "Plate", {0.0f, 370.0f}, {500.0f, 210.0f});
    Fill(*plate, kPanel);
    Text(*result, "ScoreLabel", "Result_Score", {0.0f, 445.0f}, {300.0f, 30.0f}, 20, kGold);
    Plain(*result, "ScoreText", "0", {0.0f, 395.0f}, {400.0f, 64.0f}, 56, kLight);
    // Restart and next share one spot far to the right, at x 1200, where the layout ends at 270.
    // Bringing the panel down does not reveal them; they need a sideways move of their own.
    engine::Button* restart = Button(*result, "RestartButton", "Result_Restart", {1200.0f, 310.0f}, {200.0f, 60.0f}, kBlue, 22);
    engine::Button* next = Button(*result, "GoNextButton", "Result_NextAge", {1200.0f, 310.0f}, {200.0f, 60.0f}, kGold, 22, kInk);
    (void)restart;
    (void)next;
    GameObject* share = Node(*result, "SHARE", {250.0f, 300.0f}, {80.0f, 80.0f});
    Button(*share, "ShareInstagramButton", "Result_Save", {-28.0f, 16.0f}, {60.0f, 40.0f}, kGreen, 14);
    Button(*share, "ShareOtherButton_Android", "Result_Share", {-28.0f, -28.0f}, {60.0f, 40.0f}, kSlate, 14);
}

void BuildHud() {
    GameObject* hud = Canvas("PlayUI", canvas_order::kScene);
    // Made first so it lies beneath the other widgets: a button above it takes the press, and the
    // rest of the screen counts as board.
    GameObject* touch = Stretch(*hud, "TouchArea");
    // The clear image is not seen, but it gives the raycaster something to hit. Without it swipes
    // would not arrive.
    Fill(*touch, kClear, true);
    touch->AddComponent<BoardTouchArea>();

    GameObject* main = Stretch(*hud, "MainUIAnchor");
    BuildItems(*main);
    BuildHelp(*main);
    BuildBottomBar(*main);
    Button(*main, "ShopButton", "Main_Shop", {215.0f, -178.0f}, {90.0f, 44.0f}, kGreen, 18);
    BuildResult(*main);
    // Its place in the sequence matters: the cover lies over the items, help, bottom bar, shop and
    // result built before it, while the top bar and side panels built after it stay above it and
    // can still be pressed.
    engine::Button* cover = Button(*main, "CoverButton", "", {0.0f, 0.0f}, {0.0f, 0.0f}, Color(0.0f, 0.0f, 0.0f, 0.35f));
    engine::RectTransform& coverRect = cover->rectTransform();
    // With the anchors at opposite corners, the size of zero given above means no difference from
    // the parent, so the cover fills it.
    coverRect.SetAnchorMin({0.0f, 0.0f});
    coverRect.SetAnchorMax({1.0f, 1.0f});
    cover->gameObject().SetActive(false);
    BuildTopBar(*main);
    BuildSidePanels(*main);
    GameObject* flash = Stretch(*main, "FX_CameraFlash");
    GameObject* set = Stretch(*flash, "Set");
    engine::Image* white = Fill(*set, Color(1.0f, 1.0f, 1.0f, 0.0f));
    (void)white;
    auto* flashAnimation = set->AddComponent<engine::Animation>();
    flashAnimation->SetPlayAutomatically(false);
    engine::AnimationClip burst;
    burst.name = "CameraFlash";
    burst.length = 0.5f;
    // The flash starts fully white and fades evenly: alpha is 1 at t 0, 0.4 at 0.6 and 0 at t 1.
    // It ends transparent, so no white is left over the screen.
    burst.sampler = [](GameObject& go, float t) {
        if (auto* image = go.GetComponent<engine::Image>()) image->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f - t));
    };
    flashAnimation->AddClip(burst);
    // The flash is both parked far above the view and inactive, so showing it takes a move back as
    // well as activation.
    flash->transform().SetLocalPosition({0.0f, 5000.0f, 0.0f});
    flash->SetActive(false);

    GameObject* rate = Anchored(*hud, "RateUI", {0.5f, 0.0f}, {0.0f, -340.0f}, {460.0f, 110.0f});
    Fill(*rate, kCard, true);
    Text(*rate, "RateText", "Rate_Text", {-70.0f, 0.0f}, {280.0f, 90.0f}, 18, kInk, false);
    Button(*rate, "Button_Rate", "Rate_Button", {150.0f, 0.0f}, {130.0f, 60.0f}, kGold, 20, kInk);
    rate->SetActive(false);

    // The way back to the hub.
    engine::Button* back = Button(*hud, "BackButton", "Main_Back", {-232.0f, 440.0f}, {64.0f, 44.0f}, kSlate, 15);
    back->onClick.AddPersistentListener("MainAll.BackMM", [] { MainAll::BackMM(); });

    // Added after the panels under MainUIAnchor. The pad and the Santa come later, so a node the
    // controller needs at the moment it is added has to be built above this line.
    hud->AddComponent<PlaySceneUIController>();
    BuildPad(*hud);
    BuildSanta(*hud);
}

}  // namespace

// --- the direction pad and the Santa --------------------------------------------------------------

void BuildPad(GameObject& hud) {
    GameObject* holder = Stretch(hud, "DirectionPad");
    // The manager sits on the holder, not on the pad. The pad is switched off at the end, and a
    // component on it would go inactive with it.
    auto* manager = holder->AddComponent<ControllerManager>();
    GameObject* pad = Node(*holder, "VirtualPad", {150.0f, -150.0f}, {180.0f, 180.0f});
    pad->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
    manager->_virtualPad = pad;
    // Member pointers let one loop wire the four arrows: press names the method to call and
    // highlight the field that receives the picture.
    struct Arrow {
        const char* name;
        Vector2 at;
        void (ControllerManager::*press)();
        engine::Ref<engine::Image> ControllerManager::*highlight;
    };
    // The directions are diagonal: Upper sits top left, Right top right, Left bottom left and
    // Lower bottom right. The signs of x and y also choose the arrow character below, so position
    // and symbol cannot drift apart.
    const Arrow arrows[4] = {{"UpperButton", {-45.0f, 45.0f}, &ControllerManager::PressUpperButton, &ControllerManager::_upperButtonImage},
                             {"RightButton", {45.0f, 45.0f}, &ControllerManager::PressRightButton, &ControllerManager::_rightButtonImage},
                             {"LeftButton", {-45.0f, -45.0f}, &ControllerManager::PressLeftButton, &ControllerManager::_leftButtonImage},
                             {"LowerButton", {45.0f, -45.0f}, &ControllerManager::PressLowerButton, &ControllerManager::_LowerButtonImage}};
    for (const Arrow& arrow : arrows) {
        GameObject* button = Node(*pad, arrow.name, arrow.at, {80.0f, 80.0f});
        Fill(*button, Color(0.13f, 0.17f, 0.26f, 0.8f), true);
        // Starts with alpha 0 and so is unseen. The long click button and the manager are both
        // given this same image, which means a colour set by one is seen by the other.
        engine::Image* light = Picture(*button, "Highlight", {0.0f, 0.0f}, {72.0f, 72.0f}, Color(1.0f, 0.85f, 0.3f, 0.0f));
        Plain(*button, "Arrow", arrow.at.x < 0 ? (arrow.at.y > 0 ? "\xE2\x86\x96" : "\xE2\x86\x99") : (arrow.at.y > 0 ? "\xE2\x86\x97" : "\xE2\x86\x98"),
              {0.0f, 0.0f}, {70.0f, 70.0f}, 40, kLight);
        auto* longClick = button->AddComponent<LongClickButton>();
        longClick->_buttonImage = light;
        (manager->*arrow.highlight) = light;
        // Joins to a different key per arrow, such as ControllerManager.PressUpperButton.
        const std::string handler = std::string("ControllerManager.Press") + arrow.name;
        // The reference and the method pointer are captured by value because arrow is a local that
        // is gone once the pad is built. The Ref is tested before the call, so a click after the
        // manager's end does nothing.
        longClick->_onLongClick.Add(handler, [ref = engine::Ref<ControllerManager>(manager), press = arrow.press] {
            if (ref) (ref.Get()->*press)();
        });
    }
    pad->SetActive(false);
}

void BuildSanta(GameObject& hud) {
    GameObject* santa = Stretch(hud, "Santa");
    santa->AddComponent<SantaController>();
    GameObject* anchor = Stretch(*santa, "GiftAnchor");
    GameObject* box = Node(*anchor, "SantaGiftBox", {-170.0f, -160.0f}, {110.0f, 110.0f});
    // A plain stretched node despite its name: no Canvas component is added here, so the gift
    // belongs to the HUD canvas.
    GameObject* canvas = Stretch(*box, "Canvas");
    engine::Button* gift = Button(*canvas, "GiftButton", "Santa_Gift", {0.0f, 0.0f}, {110.0f, 110.0f}, kRed, 18);
    Picture(gift->gameObject(), "Ribbon", {0.0f, 0.0f}, {14.0f, 110.0f}, kGold);
}

void BuildPlayScene() {
    // Lower numbers run first: PlaySceneManager at -100, then PlaySceneUIController at -50, then
    // components left at the default 0. Both are set before the builders create these components.
    engine::Engine::SetExecutionOrder<PlaySceneManager>(-100);
    engine::Engine::SetExecutionOrder<PlaySceneUIController>(-50);
    // Has to come before BuildWorld and BuildHud, which ask BuildingArt for tiles, buildings and
    // icons while they build.
    BuildingArt::Prepare();
    BuildWorld();
    BuildHud();
    BuildPopups();
}

}  // namespace skorvel::building2048
