// The screens of "GamePlay", on the shell's 540x960 reference: the HUD, the menu, the continue
// popup, the level-clear screen, the full-screen flash and the leftover screens.
#include <string>
#include <tuple>

#include "games/fireball/BallsManager.h"
#include "games/fireball/BlinkEffect.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Leftovers.h"
#include "games/fireball/Menu.h"
#include "games/fireball/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"
#include "shell/CanvasOrder.h"
#include "shell/MainAll.h"
#include "shell/SceneKit.h"

namespace skorvel::fireball {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {

const Color kOrange{1.0f, 0.55f, 0.15f, 1.0f};
const Color kPanel{0.09f, 0.1f, 0.16f, 0.92f};
// Black at 60 percent, laid behind popups so the scene still shows through; kPanel is nearly
// opaque and serves for the boxes and the full test pages.
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Color kButton{0.2f, 0.5f, 0.95f, 1.0f};
const Color kGrey{0.3f, 0.33f, 0.42f, 1.0f};
const Color kCyan{0.25f, 0.95f, 1.0f, 1.0f};

// Adds bold type and an optional localization key to the kit's label. Leave the key out for text
// that code rewrites, such as scores and counts. The function has the same name as the engine's
// class, so the type is written as engine::Text throughout.
engine::Text* Text(GameObject& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                   int fontSize, Color color = Color::white(), const char* key = nullptr) {
    engine::Text* label = kit::Label(parent, name, text, at, size, fontSize, color);
    label->SetFontStyle(engine::FontStyle::Bold);
    if (key) label->gameObject().AddComponent<LocalizedText>()->key = key;
    return label;
}

// The label is added only when there is text or a key. A button with a key alone still gets one,
// so its caption can come from the localization; a button with neither has no label child to look
// up.
engine::Button* Btn(GameObject& parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                    const std::string& handler, std::function<void()> onClick, Color color = kButton,
                    int fontSize = 30, const char* key = nullptr) {
    engine::Button* button = kit::Button(parent, name, "", "", at, size, handler, std::move(onClick), color);
    if (!label.empty() || key) Text(button->gameObject(), "Label", label, {0.0f, 0.0f}, size, fontSize, Color::white(), key);
    return button;
}

// Decoration does not take raycasts by default, so an icon or frame laid over a button does not
// swallow its taps. Pass blocks = true for a popup's box, or where the picture itself has to be
// tapped, as with the toggles.
engine::Image* Box(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color color, bool blocks = false) {
    engine::Image* image = kit::Picture(parent, name, "", at, size, color);
    image->SetRaycastTarget(blocks);
    return image;
}

// Makes a full-screen root and gives it a dimming image only if the colour has some alpha.
// SkinScreen passes alpha 0 and so gets no image at all. The image's raycast setting is left at
// its default, unlike in Box.
GameObject* Screen(GameObject& canvas, const std::string& name, Color dim) {
    GameObject* go = kit::FullScreen(canvas, name);
    if (dim.a > 0.0f) go->AddComponent<engine::Image>()->SetColor(dim);
    return go;
}

// T is deduced from both arguments, so the pointer's class and the method's class must be exactly
// the same; a method declared in a base class would not compile here without a cast.
template <class T>
std::function<void()> Call(T* target, void (T::*handler)()) {
    return kit::Bind(target, handler);
}

// --- HUD -------------------------------------------------------------------------------------

HUD_Manager* BuildHud(GameObject& canvas, BallsManager& balls) {
    // Creates the HUD's objects and wires them into HUD_Manager. The fever button is the exception
    // in ownership of behaviour: its tap goes to BallsManager, which also receives the button's
    // image.
    GameObject* root = kit::FullScreen(canvas, "HUD");
    auto* hud = root->AddComponent<HUD_Manager>();
    hud->LevelNumberText = Text(*root, "LevelNumberText", "LEVEL 1", {0.0f, 420.0f}, {300.0f, 44.0f}, 30);
    GameObject* dots = kit::Node(*root, "Dots", {0.0f, 386.0f}, {10.0f, 10.0f});
    // The node's scale of 3 turns each 9x9 dot into 27x27 on the reference screen. Offsets given
    // to a dot are in the node's units and are tripled as well.
    dots->transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    // The four dots start on the same spot, and their order in DotsList is their creation order.
    for (int i = 0; i < 4; ++i) hud->DotsList.emplace_back(&Box(*dots, "Dot" + std::to_string(i), {0, 0}, {9, 9}, Color::white())->gameObject());
    hud->scoreText = Text(*root, "scoreText", "0", {0.0f, 335.0f}, {400.0f, 60.0f}, 48);
    Box(*root, "GemIcon", {178.0f, 440.0f}, {22.0f, 22.0f}, kCyan)->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
    hud->gemText = Text(*root, "gemText", "0", {226.0f, 440.0f}, {70.0f, 40.0f}, 28);
    // Left-aligned, so a longer count grows away from the gem icon instead of into it.
    hud->gemText->SetAlignment(engine::TextAnchor::MiddleLeft);

    // The fever button slides in from the left edge.
    // At twice the size, so the bar's slide of 66 brings the whole button in from off the left edge.
    GameObject* holder = kit::Node(*root, "FireBallBarHolder", {-270.0f, -120.0f}, {10.0f, 10.0f});
    holder->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // The holder stands on the left edge at x = -270. At scale 2 the bar's -30 puts its centre at
    // -330, so the 120 wide button spans -390 to -270 and is just out of sight. A slide of 66
    // moves it 132 units, to between -258 and -138.
    GameObject* bar = kit::Node(*holder, "FireBallBarObj", {-30.0f, 0.0f}, {64.0f, 64.0f});
    hud->FireBallBarObj = bar;
    engine::Button* fire = Btn(*bar, "FireBallBtn", "", {0.0f, 0.0f}, {60.0f, 60.0f}, "BallsManager.FireBtnClick",
                               Call(&balls, &BallsManager::FireBtnClick), kOrange, 14, "FEVER_BUTTON");
    // The image is taken from the button's own object, so BallsManager can change the button's
    // look directly.
    balls.FireBallBtnImage = fire->GetComponent<engine::Image>();

    hud->FeverText = Text(*root, "FeverText", "FEVER!", {0.0f, 200.0f}, {400.0f, 80.0f}, 60, kOrange, "FEVER");

    GameObject* popup = kit::Node(*root, "NearMiss", {0.0f, 80.0f}, {300.0f, 100.0f});
    // Switched off before its component and texts are added, so the template itself does not show.
    // The HUD keeps it in nearMissTemplate as the pattern for the popups.
    popup->SetActive(false);
    auto* effect = popup->AddComponent<NearMissEffect>();
    // Builds a text in two layers. The shadow is created first, so it comes before the label among
    // the siblings, and is moved by (2, -2): for a label at (0, 20) it sits at (2, 18). Only the
    // label gets the key; TextOutline is given both so it can relate the shadow to its source.
    auto outlined = [&](const std::string& name, const std::string& text, Vector2 at, int size, const char* key) {
        engine::Text* shadow = Text(*popup, name + "Outline", text, at + Vector2(2.0f, -2.0f), {300.0f, 50.0f}, size);
        engine::Text* label = Text(*popup, name, text, at, {300.0f, 50.0f}, size, Color::white(), key);
        auto* outline = label->gameObject().AddComponent<TextOutline>();
        outline->source = label;
        outline->shadow = shadow;
        return std::pair{label, outline};
    };
    auto [nearText, nearOutline] = outlined("text", "NEAR MISS!", {0.0f, 20.0f}, 30, "NEAR_MISS");
    // The points are a number, so this pair has no localization key.
    auto [pointsText, pointsOutline] = outlined("scoreText", "+10", {0.0f, -20.0f}, 34, nullptr);
    effect->text = nearText;
    effect->textOutline = nearOutline;
    effect->scoreText = pointsText;
    effect->scoreTextOutline = pointsOutline;
    hud->nearMissTemplate = popup;
    // The two colours and the curve belong together: the curve eases from 0 at time 0 to 1 at time
    // 1, which suits a blend from the start colour to the end colour.
    hud->FeverTextStartColor = engine::Color32(255, 186, 8, 255);
    hud->FeverTextEndColor = engine::Color32(255, 70, 40, 255);
    hud->FeverAnimCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return hud;
}

// The energy bar of the fever, under the play area.
void BuildEnergyBar(GameObject& canvas, BallsManager& balls) {
    // Two nodes share the same place and size, and BallsManager gets both, but the bar and its
    // parts are children of V16Canvas alone. Hiding that node hides the bar, while hiding
    // V15Canvas does not.
    GameObject* v15 = kit::Node(canvas, "V15Canvas", {0.0f, -330.0f}, {300.0f, 24.0f});
    GameObject* v16 = kit::Node(canvas, "V16Canvas", {0.0f, -330.0f}, {300.0f, 24.0f});
    // The bar reaches 150 to each side and 12 up and down, and the frame strips below are placed
    // against those edges. Top, for example, is 4 high and centred at 14, so it spans 12 to 16. A
    // change of the bar's size means changing the strips too.
    engine::Image* fill = Box(*v16, "Bar", {0.0f, 0.0f}, {300.0f, 24.0f}, kOrange);
    // The fill amount only takes effect on an image of type Filled. It runs from 0 to 1 across the
    // width, so 0.5 shows 150 of the 300 units; it starts at 0, an empty bar.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    // The frame and the label ride on the bar, so they show and hide with it.
    for (const auto& [name, at, size] : {std::tuple{"Top", Vector2{0.0f, 14.0f}, Vector2{306.0f, 4.0f}},
                                         std::tuple{"Bottom", Vector2{0.0f, -14.0f}, Vector2{306.0f, 4.0f}},
                                         std::tuple{"Left", Vector2{-152.0f, 0.0f}, Vector2{4.0f, 32.0f}},
                                         std::tuple{"Right", Vector2{152.0f, 0.0f}, Vector2{4.0f, 32.0f}}})
        Box(fill->gameObject(), name, at, size, Color::white());
    // Child of the fill, but the fill amount crops only the image itself, so the text stays whole
    // at any percentage.
    engine::Text* percent = Text(fill->gameObject(), "PercentageText", "0%", {0.0f, 30.0f}, {120.0f, 30.0f}, 22);
    // Shown while input runs.
    fill->gameObject().SetActive(false);
    balls.V15Canvas = v15;
    balls.V16Canvas = v16;
    balls.BarImage = fill;
    balls.PercentageText = percent;
}

// --- menu ------------------------------------------------------------------------------------

Menu* BuildMenuOn(GameObject& canvas, bool withLevelArrows) {
    // Serves both menus: BuildScreens asks for the level arrows, BuildMapMenu does not. Apart from
    // the two arrows and the back button, the two menus are built alike, so a change here shows up
    // on the map as well.
    GameObject* root = kit::FullScreen(canvas, "Menu");
    auto* menu = root->AddComponent<Menu>();
    // This is the whole canvas and not the menu's root. In the map's case it also carries the
    // map's title and home button.
    menu->CanvasObj = &canvas;
    Text(*root, "Title", "FIRE BALL", {0.0f, 250.0f}, {500.0f, 90.0f}, 64, kOrange);
    if (withLevelArrows) {
        // The arrows stand at the height of the HUD's level number, 140 to either side of it.
        Btn(*root, "LeftBtn", "<", {-140.0f, 420.0f}, {60.0f, 50.0f}, "Menu.LeftBtnClick", Call(menu, &Menu::LeftBtnClick), kGrey, 34);
        Btn(*root, "RightBtn", ">", {140.0f, 420.0f}, {60.0f, 50.0f}, "Menu.RightBtnClick", Call(menu, &Menu::RightBtnClick), kGrey, 34);
        // Leaving the game goes through a static function, so a plain lambda is used instead of
        // Call, which needs an object.
        Btn(*root, "BackBtn", "\u25C0", {-230.0f, 440.0f}, {64.0f, 54.0f}, "MainAll.BackMM", [] { MainAll::BackMM(); }, kGrey, 28);
    }
    Btn(*root, "PlayBtn", "PLAY", {0.0f, -150.0f}, {260.0f, 96.0f}, "Menu.PlayBtn", Call(menu, &Menu::PlayBtn), kOrange, 44, "PLAY");
    Text(*root, "Hint", "HOLD TO FIRE", {0.0f, -225.0f}, {500.0f, 40.0f}, 24, Color::white(), "TAP_AND_HOLD");

    engine::Button* settings = Btn(*root, "SettingsBtn", "\u2699", {230.0f, 370.0f}, {60.0f, 56.0f}, "Menu.SettingsBtn",
                                   Call(menu, &Menu::SettingsBtn), kGrey, 34);
    // The panel is a child of the settings button, so it moves and hides with it. Its entries are
    // created on one spot, at (0, 0), with their order as siblings being sound, haptic, rate.
    GameObject* panel = kit::Node(settings->gameObject(), "SettingsPanelAB", {0.0f, 0.0f}, {60.0f, 60.0f});
    // Makes a settings entry and returns its red cross, not the button, because the cross is what
    // Menu has to show or hide. The cross is a Box without raycasts, so a tap on it still reaches
    // the button below.
    auto toggle = [&](const char* name, const char* label, const char* handler, void (Menu::*fn)()) {
        engine::Button* b = Btn(*panel, name, label, {0.0f, 0.0f}, {60.0f, 36.0f}, handler, Call(menu, fn), kButton, 16);
        engine::Image* cross = Box(b->gameObject(), "Cross", {0.0f, 0.0f}, {64.0f, 6.0f}, Color(0.95f, 0.2f, 0.2f, 1.0f));
        cross->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
        return cross;
    };
    menu->VolumeCrossAB = toggle("SoundBtn", "SOUND", "Menu.VolumeBtn", &Menu::VolumeBtn);
    menu->HapticCrossAB = toggle("HapticBtn", "BUZZ", "Menu.HapticBtn", &Menu::HapticBtn);
    Btn(*panel, "RateBtn", "RATE", {0.0f, 0.0f}, {60.0f, 36.0f}, "Menu.RateBtn", Call(menu, &Menu::RateBtn), kButton, 16);
    // The panel starts closed; Menu reaches it through SettingsPanelAB.
    panel->SetActive(false);
    menu->SettingsPanelAB = panel;

    engine::Button* skins = Btn(*root, "SkinsBtnObjAB", "", {-170.0f, -290.0f}, {130.0f, 60.0f}, "Menu.BallSkinBtn",
                                Call(menu, &Menu::BallSkinBtn), kButton, 24, "SKINS");
    // Sits near the button's upper right corner: the button's half size is 65 by 30 and the mark
    // is centred at (58, 26). It is not stored in a field, so the object name and its place under
    // the button are the way to find it.
    Box(skins->gameObject(), "ExclamationMark", {58.0f, 26.0f}, {18.0f, 18.0f}, Color(1.0f, 0.25f, 0.25f, 1.0f));
    menu->SkinsBtnObjAB = &skins->gameObject();
    menu->MapBtn = &Btn(*root, "MapBtn", "", {0.0f, -290.0f}, {130.0f, 60.0f}, "Menu.MapScreenBtn",
                        Call(menu, &Menu::MapScreenBtn), kButton, 24, "MAP")
                        ->gameObject();
    menu->CartBtnObj = &Btn(*root, "CartBtnObj", "\u2605", {170.0f, -290.0f}, {130.0f, 60.0f}, "Menu.CartBtnClick",
                            Call(menu, &Menu::CartBtnClick), kGrey, 28)
                            ->gameObject();
    menu->LeaderboardBtnObjAB = &Btn(*root, "LeaderboardBtnObjAB", "TOP", {230.0f, 300.0f}, {60.0f, 50.0f},
                                     "Menu.LeaderboardBtn", Call(menu, &Menu::LeaderboardBtn), kGrey, 18)
                                     ->gameObject();

    // Created after the buttons above, so its dimming layer lies over them. The box blocks
    // raycasts, so a tap on an empty part of it does not fall through to what is behind.
    GameObject* buy = Screen(*root, "BuyPopupObj", kDim);
    Box(*buy, "Box", {0.0f, 0.0f}, {420.0f, 260.0f}, kPanel, true);
    Text(*buy, "Offer", "NO ADS", {0.0f, 70.0f}, {400.0f, 60.0f}, 40, kOrange, "NO_ADS");
    Btn(*buy, "Buy", "", {0.0f, -20.0f}, {200.0f, 60.0f}, "Menu.BuyBtnBuyPopUp", Call(menu, &Menu::BuyBtnBuyPopUp), kOrange, 28, "BUY");
    Btn(*buy, "Cancel", "X", {180.0f, 100.0f}, {50.0f, 50.0f}, "Menu.CancelBtnBuyPopUp", Call(menu, &Menu::CancelBtnBuyPopUp), kGrey, 26);
    buy->SetActive(false);
    menu->BuyPopupObj = buy;

    // The other layout, kept hidden.
    GameObject* other = kit::Node(*root, "OtherLayout", {0.0f, 0.0f}, {10.0f, 10.0f});
    // Gives each listed field a node of its own, so code that uses these fields has an object to
    // work on. The loop goes through their addresses, which only compiles as long as the fields
    // share one type.
    for (auto* slot : {&menu->VolumeCross, &menu->HapticCross, &menu->SettingsPanel, &menu->SkinsBtnObj,
                       &menu->LeaderboardBtnObj, &menu->RemoveAdsBtnObj, &menu->HeartBtnObj})
        *slot = kit::Node(*other, "Unused", {0.0f, 0.0f}, {10.0f, 10.0f});
    // Has to follow the loop, which creates HeartBtnObj; before it there would be no parent to
    // attach the button to.
    Btn(*menu->HeartBtnObj, "HeartBtn", "\u2665", {0, 0}, {60, 50}, "Menu.HeartBtn", Call(menu, &Menu::HeartBtn), kGrey);
    return menu;
}

// --- continue and level clear ----------------------------------------------------------------

void BuildContinue(GameObject& canvas) {
    // Builds the offer to go on after a failed run: the scores, a ring over a faint disc, and two
    // ways to continue, by video or by lives, with a button to decline.
    GameObject* root = Screen(canvas, "CountinueScreen", kDim);
    auto* screen = root->AddComponent<CountinueScreen>();
    Text(*root, "Title", "CONTINUE?", {0.0f, 250.0f}, {460.0f, 70.0f}, 50, kOrange, "CONTINUE");
    screen->scoreText = Text(*root, "scoreText", "0", {0.0f, 360.0f}, {400.0f, 60.0f}, 48);
    screen->BestScoreText = Text(*root, "BestScoreText", "BEST : 0", {0.0f, 315.0f}, {400.0f, 40.0f}, 26);
    Box(*root, "CircleBack", {0.0f, 90.0f}, {180.0f, 180.0f}, Color(1.0f, 1.0f, 1.0f, 0.15f));
    // Same place and size as the faint CircleBack and created after it, so whatever part of the
    // ring is not filled shows the disc behind. Radial360 makes the fill amount sweep around the
    // circle.
    engine::Image* ring = Box(*root, "CircleFill", {0.0f, 90.0f}, {180.0f, 180.0f}, kOrange);
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    screen->CircleFill = ring;
    GameObject* buttons = kit::Node(*root, "Buttons", {0.0f, -110.0f}, {10.0f, 10.0f});
    // Positions and sizes below are multiplied by 1.9. A 110x56 button becomes about 209x106, and
    // the gap of 14 between the two becomes about 27.
    buttons->transform().SetLocalScale({1.9f, 1.9f, 1.0f});
    engine::Button* video = Btn(*buttons, "VideoAdObj", "", {-62.0f, -10.0f}, {110.0f, 56.0f}, "CountinueScreen.CountinueBtnClick",
                                Call(screen, &CountinueScreen::CountinueBtnClick), kOrange, 18, "WATCH_VIDEO");
    screen->VideoAdObj = &video->gameObject();
    GameObject* lives = &Btn(*buttons, "LivesObj", "", {62.0f, -10.0f}, {110.0f, 56.0f},
                             "CountinueScreen.CountinueLivesBtnClick",
                             Call(screen, &CountinueScreen::CountinueLivesBtnClick), Color(0.9f, 0.25f, 0.4f, 1.0f))
                             ->gameObject();
    screen->LivesObj = lives;
    // The lives button has two faces of the same size, BuyObj and UseLivesObj, of which only the
    // second is visible at first. They are swapped by activity and must not show together. Either
    // way the tap arrives at CountinueLivesBtnClick, which has to tell the cases apart.
    GameObject* buy = kit::Node(*lives, "BuyObj", {0.0f, 0.0f}, {110.0f, 56.0f});
    Text(*buy, "Label", "BUY", {0.0f, 0.0f}, {110.0f, 56.0f}, 18, Color::white(), "BUY");
    buy->SetActive(false);
    screen->BuyObj = buy;
    GameObject* use = kit::Node(*lives, "UseLivesObj", {0.0f, 0.0f}, {110.0f, 56.0f});
    Text(*use, "Heart", "\u2665", {-30.0f, 0.0f}, {40.0f, 56.0f}, 24);
    // Only the number is stored; the heart beside it is a separate, fixed text.
    screen->HeartText = Text(*use, "HeartText", "0", {16.0f, 0.0f}, {50.0f, 56.0f}, 22);
    screen->UseLivesObj = use;
    Btn(*root, "CloseBtn", "", {0.0f, -300.0f}, {260.0f, 64.0f}, "CountinueScreen.CloseBtn",
        Call(screen, &CountinueScreen::CloseBtn), kGrey, 26, "NO_THANKS");
}

void BuildLevelClear(GameObject& canvas) {
    GameObject* root = Screen(canvas, "LevelClearScreen", kDim);
    auto* screen = root->AddComponent<LevelClearScreen>();
    // Holds a level number inside the sentence, so it has no key and the whole string is set
    // through this field.
    screen->LevelClearText = Text(*root, "LevelClearText", "LEVEL 1 CLEARED!", {0.0f, 250.0f}, {520.0f, 70.0f}, 40, kOrange);
    screen->scoreText = Text(*root, "scoreText", "0", {0.0f, 150.0f}, {400.0f, 70.0f}, 60);
    screen->BestScoreText = Text(*root, "BestScoreText", "BEST : 0", {0.0f, 90.0f}, {400.0f, 40.0f}, 28);
    Btn(*root, "NextLevelBtn", "", {0.0f, -150.0f}, {280.0f, 90.0f}, "LevelClearScreen.NextLevelBtn",
        Call(screen, &LevelClearScreen::NextLevelBtn), kOrange, 40, "NEXT");
    Btn(*root, "MainMenuBtn", "", {0.0f, -260.0f}, {220.0f, 64.0f}, "LevelClearScreen.MainMenuBtn",
        Call(screen, &LevelClearScreen::MainMenuBtn), kButton, 28, "MENU");
    // The rate and leaderboard buttons are stored in fields so the screen can show or hide them.
    // The next and menu buttons are not, as nothing but their taps is needed.
    screen->RateBtn = &Btn(*root, "RateBtn", "", {0.0f, -340.0f}, {220.0f, 56.0f}, "LevelClearScreen.RateBtnClick",
                           Call(screen, &LevelClearScreen::RateBtnClick), kGrey, 24, "RATE")
                           ->gameObject();
    screen->LeaderboardBtn = &Btn(*root, "LeaderboardBtn", "TOP", {180.0f, -340.0f}, {80.0f, 56.0f}, "", nullptr, kGrey)->gameObject();
}

// --- leftovers -------------------------------------------------------------------------------

void BuildLeftovers(GameObject& canvas) {
    // The colour's alpha is 0, so Screen adds no dimming image and the scene behind stays fully
    // visible.
    GameObject* skins = Screen(canvas, "SkinScreen", Color(0, 0, 0, 0));
    auto* browser = skins->AddComponent<SkinScreen>();
    // Both arrows are kept in fields, so the browser can switch each one separately.
    browser->LeftArrow = &Btn(*skins, "LeftArrow", "<", {-200.0f, 0.0f}, {70.0f, 70.0f}, "SkinScreen.LeftBtn",
                              Call(browser, &SkinScreen::LeftBtn), kGrey, 36)
                              ->gameObject();
    browser->RightArrow = &Btn(*skins, "RightArrow", ">", {200.0f, 0.0f}, {70.0f, 70.0f}, "SkinScreen.RightBtn",
                               Call(browser, &SkinScreen::RightBtn), kGrey, 36)
                               ->gameObject();
    Btn(*skins, "BackBtn", "\u25C0", {-230.0f, 440.0f}, {64.0f, 54.0f}, "SkinScreen.BackBtn", Call(browser, &SkinScreen::BackBtn), kGrey);

    GameObject* cart = Screen(canvas, "CartScreen", kDim);
    auto* cartScreen = cart->AddComponent<CartScreen>();
    Text(*cart, "Title", "SHOP", {0.0f, 300.0f}, {400.0f, 70.0f}, 50, kOrange, "SHOP");
    Btn(*cart, "BackBtn", "\u25C0", {-230.0f, 440.0f}, {64.0f, 54.0f}, "CartScreen.BackBtnClick",
        Call(cartScreen, &CartScreen::BackBtnClick), kGrey);

    GameObject* popup = Screen(canvas, "Popup", kDim);
    auto* lives = popup->AddComponent<Popup>();
    // Makes one page of the popup. The box comes first, so what is added to the page afterwards
    // lies in front of it, and it blocks taps from passing through. The pages share the same place
    // and size, and so are meant to be shown one at a time.
    auto page = [&](const char* name) {
        GameObject* p = kit::Node(*popup, name, {0.0f, 0.0f}, {420.0f, 300.0f});
        Box(*p, "Box", {0.0f, 0.0f}, {420.0f, 300.0f}, kPanel, true);
        return p;
    };
    GameObject* buyPage = page("BuyLives");
    lives->BuyLivesText = Text(*buyPage, "BuyLivesText", "BUY 10", {0.0f, 60.0f}, {380.0f, 60.0f}, 36);
    Btn(*buyPage, "BuyLivesBtn", "\u2665", {0.0f, -40.0f}, {160.0f, 60.0f}, "Popup.BuyLivesBtn", Call(lives, &Popup::BuyLivesBtn), kOrange);
    Btn(*buyPage, "Cancel", "X", {180.0f, 120.0f}, {50.0f, 50.0f}, "Popup.CancelBuyLivesBtn", Call(lives, &Popup::CancelBuyLivesBtn), kGrey);
    GameObject* success = page("PurchaseSuccess");
    Text(*success, "Done", "\u2713", {0.0f, 40.0f}, {200.0f, 80.0f}, 60);
    Btn(*success, "OkBtn", "OK", {0.0f, -70.0f}, {160.0f, 60.0f}, "Popup.OkBtn", Call(lives, &Popup::OkBtn), kButton);
    GameObject* boss = page("ReadyForBossLevel");
    Text(*boss, "Boss", "BOSS", {0.0f, 40.0f}, {300.0f, 80.0f}, 50, kOrange);
    Btn(*boss, "BossBtn", "OK", {0.0f, -70.0f}, {160.0f, 60.0f}, "Popup.BossLevelBtnClick", Call(lives, &Popup::BossLevelBtnClick), kButton);
    // The popup switches between the pages through these three fields, and the buttons on each
    // page call the same Popup component.
    lives->BuyLivesPage = buyPage;
    lives->PurchaseSuccessPage = success;
    lives->ReadyForBossLevelPage = boss;

    GameObject* ab = Screen(canvas, "ABTestScreen", kPanel);
    auto* abScreen = ab->AddComponent<ABTestScreen>();
    const char* names[] = {"New skins", "Home button", "Map as menu", "Cloud", "First world"};
    // The bound has to match the length of names. The row's number is also its index in toggles,
    // so reordering the names changes which setting an index refers to.
    for (int i = 0; i < 5; ++i) {
        // Rows go down in steps of 70, from 200 to -80, which leaves the save button at -200 clear
        // of the last one.
        const float y = 200.0f - 70.0f * static_cast<float>(i);
        GameObject* row = kit::Node(*ab, std::string("Toggle") + std::to_string(i), {0.0f, y}, {360.0f, 56.0f});
        // Raycasts are on because the Toggle sits on this object and needs the taps. The label is
        // a child of the row and not of this square, so tapping the words does not flip the
        // toggle.
        engine::Image* back = Box(*row, "Background", {-150.0f, 0.0f}, {44.0f, 44.0f}, Color::white(), true);
        engine::Image* check = Box(back->gameObject(), "Checkmark", {0.0f, 0.0f}, {30.0f, 30.0f}, kOrange);
        Text(*row, "Label", names[i], {40.0f, 0.0f}, {260.0f, 56.0f}, 24);
        auto* t = back->gameObject().AddComponent<engine::Toggle>();
        t->SetTargetGraphic(back);
        // The check mark is the graphic that shows the on state, while the square is the target
        // that reacts to the pointer.
        t->SetGraphic(check);
        abScreen->toggles.emplace_back(t);
    }
    Btn(*ab, "SaveBtn", "SAVE", {0.0f, -200.0f}, {200.0f, 64.0f}, "ABTestScreen.SaveBtnClick",
        Call(abScreen, &ABTestScreen::SaveBtnClick), kOrange);

    GameObject* creative = Screen(canvas, "CreativeTestApp", kPanel);
    creative->AddComponent<CreativeTestApp>();
    creative->AddComponent<ActivateCreativeApp>();
    Text(*creative, "Title", "CREATIVE", {0.0f, 300.0f}, {400.0f, 60.0f}, 40);
}

}  // namespace

// Creates the canvases and fills them. Only the menu and the HUD are returned for wiring; the
// continue, level-clear and leftover screens exist solely as components in the scene. BallsManager
// must already exist, as the HUD and the energy bar store their images and texts in it.
Screens BuildScreens(BallsManager& balls) {
    Screens out;
    // The HUD is the scene's layer, under the house-ad widgets; the menu and popups are over them.
    GameObject* hudCanvas = kit::Canvas("HUDCanvas", canvas_order::kScene);
    out.hud = BuildHud(*hudCanvas, balls);
    BuildEnergyBar(*hudCanvas, balls);

    GameObject* menuCanvas = kit::Canvas("MenuCanvas", canvas_order::kGamePopups);
    out.menu = BuildMenuOn(*menuCanvas, true);

    // The second argument orders the canvases. With the map at 25 and the carousel at 35, these
    // popups lie over the map but under the carousel, the leftovers at 40 lie over both, and the
    // flash at 60 covers them all.
    GameObject* popups = kit::Canvas("PopupCanvas", 30);
    BuildContinue(*popups);
    BuildLevelClear(*popups);
    BuildLeftovers(*kit::Canvas("LeftoverCanvas", 40));

    GameObject* flashCanvas = kit::Canvas("BlinkCanvas", 60);
    GameObject* flash = kit::FullScreen(*flashCanvas, "BlinkEffect");
    auto* blink = flash->AddComponent<BlinkEffect>();
    auto* bg = flash->AddComponent<engine::Image>();
    bg->SetColor(Color::black());
    // The image covers the whole screen on the topmost of these canvases, so with raycasts on it
    // would take the taps meant for the screens below.
    bg->SetRaycastTarget(false);
    blink->BG = bg;
    return out;
}

// The map's own menu, for the variant where the map is the main menu.
Menu* BuildMapMenu(GameObject& canvas) { return BuildMenuOn(canvas, false); }

}  // namespace skorvel::fireball
