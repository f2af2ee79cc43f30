// The play scene's side panels and popups, as scene data.
#include <string>

#include "games/building2048/AgeSelectPopupUIController.h"
#include "games/building2048/BuildingArt.h"
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/BuildingInfoUIController.h"
#include "games/building2048/Constants.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/DailyBonusUIController.h"
#include "games/building2048/Leftovers.h"
#include "games/building2048/MoreGamesPopupUIController.h"
#include "games/building2048/PolaroidUIController.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/SceneKit.h"
#include "games/building2048/Scenes.h"
#include "games/building2048/SettingUIController.h"
#include "games/building2048/ShopUIController.h"
#include "games/building2048/SpecialAgePopupUIController.h"
#include "games/building2048/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/CanvasOrder.h"

namespace skorvel::building2048 {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene;
using namespace scene::palette;

namespace {

constexpr Vector2 kSideSize{406.0f, 960.0f};
// The side sits right of the screen in the play layout and slides in with it (the layout moves 406
// to the left): its centre then stands 67 right of the screen's.
constexpr Vector2 kSideCentre{67.0f, 0.0f};
// At 473 the panel's left edge is at 473 - 203 = 270, exactly the right edge of the 540-wide
// reference screen. After the slide of 406 it covers -136 to 270.
constexpr Vector2 kSideAtRest{67.0f + 406.0f, 0.0f};
// The age buttons' own frame: their rows sit 514 - 152 i above a point 134 below the centre.
constexpr Vector2 kAgeFrame{67.0f, -90.0f};

// The cover takes no raycasts, so a locked button still receives the press and its handler decides
// what happens. Call this after the button's picture and labels are made, because later children
// are drawn over earlier ones.
void Lock(GameObject& button) {
    GameObject* lock = Stretch(button, "LockImage");
    Fill(*lock, Color(0.1f, 0.1f, 0.14f, 0.72f));
    Text(*lock, "LockText", "Common_Locked", {0.0f, 0.0f}, {200.0f, 34.0f}, 20, kLight);
}

// The badge has a fixed size, so a long translation shrinks inside it instead of widening it. Like
// the lock it takes no raycasts, and presses on it go to the button.
void NewBadge(GameObject& button, const char* name, Vector2 at, Color color, const char* id) {
    GameObject* badge = Node(button, name, at, {70.0f, 28.0f});
    Fill(*badge, color);
    Text(*badge, "Text", id, {0.0f, 0.0f}, {68.0f, 26.0f}, 15, kLight);
}

// A side panel's close button, top right.
void SideBack(GameObject& panel, Vector2 at) { Button(panel, "BackButton", "Common_X", at, {40.0f, 40.0f}, kRed, 20); }

void BuildAgeSelect(GameObject& side) {
    // The subtraction turns a position measured from the screen's centre into one measured from
    // the side panel's: (67, -90) - (67, 0) = (0, -90).
    GameObject* panel = Node(side, "AgeSelectPopUp", kAgeFrame - kSideCentre, kSideSize);
    Fill(*panel, kClear);
    panel->AddComponent<AgeSelectPopupUIController>();
    for (int age = 0; age < AgeSelectPopupUIController::kAgeButtons; ++age) {
        // Rows go downward from 514 to 362, 210 and so on; with buttons 100 high this leaves 52
        // between neighbours.
        const float y = 514.0f - 152.0f * static_cast<float>(age);
        // The empty id keeps Button from adding its own centred label, since the name and count
        // below are placed to the left of the picture.
        engine::Button* button = Button(*panel, "AgeButton" + std::to_string(age), "", {25.0f, y}, {300.0f, 100.0f}, kCard);
        GameObject& node = button->gameObject();
        auto* picture = Node(node, "Picture", {100.0f, 0.0f}, {62.0f, 98.0f})->AddComponent<engine::Image>();
        // The row shows the age's final building, the one at its wonder level, which is also the
        // number written in "Count".
        picture->SetSprite(BuildingArt::BuildingName(age, Constants::WonderLevel(age)));
        picture->SetRaycastTarget(false);
        Text(node, "AgeName", "Age_" + std::to_string(age), {-40.0f, 12.0f}, {200.0f, 40.0f}, 22, kInk);
        Plain(node, "Count", std::to_string(Constants::WonderLevel(age)), {-40.0f, -26.0f}, {200.0f, 26.0f}, 16, kSlate);
        // The lock comes after the picture and labels to dim them, and the badge after the lock to
        // stay bright above it.
        Lock(node);
        NewBadge(node, "UnlockedImage", {-110.0f, 36.0f}, kRed, "Common_New");
    }
    // Starts beside row 0, at the same height of 514.
    Picture(*panel, "SelectedImage", {-150.0f, 514.0f}, {22.0f, 80.0f}, kGold);
    // Left of the rows, between the first two places of the marker.
    SideBack(*panel, {-178.0f, 438.0f});
}

void BuildSpecialAges(GameObject& side) {
    GameObject* panel = Node(side, "SpecialAgePopUp", kAgeFrame - kSideCentre, kSideSize);
    Fill(*panel, kClear);
    panel->AddComponent<SpecialAgePopupUIController>();
    Text(*panel, "Title", "Special_Title", {25.0f, 545.0f}, {300.0f, 40.0f}, 22, kLight);
    // The rows are 152 apart like the ordinary ages, but the buttons are 128 high, leaving a gap
    // of 24.
    const float rows[2] = {454.0f, 302.0f};
    for (int slot = 0; slot < 2; ++slot) {
        // The slot is an offset from kEgyptAge, so slot 0 is that age and slot 1 the one numbered
        // after it. This works only while the two ages stay neighbours in the numbering.
        const int age = Constants::kEgyptAge + slot;
        engine::Button* button = Button(*panel, "SpecialAgeButton" + std::to_string(slot), "", {25.0f, rows[slot]}, {300.0f, 128.0f}, kCard);
        GameObject& node = button->gameObject();
        auto* picture = Node(node, "Picture", {100.0f, 0.0f}, {78.0f, 124.0f})->AddComponent<engine::Image>();
        picture->SetSprite(BuildingArt::BuildingName(age, Constants::WonderLevel(age)));
        picture->SetRaycastTarget(false);
        Text(node, "AgeName", "Age_" + std::to_string(age), {-40.0f, 0.0f}, {200.0f, 40.0f}, 22, kInk);
        Lock(node);
        NewBadge(node, "UnlockedImage", {110.0f, 48.0f}, kRed, "Common_New");
        // Just the second slot has this badge; it sits at the left corner, opposite the
        // "UnlockedImage" badge, so the two can show together.
        if (slot == 1) NewBadge(node, "UpdateImage", {-110.0f, 48.0f}, kBlue, "Common_Update");
    }
    Picture(*panel, "SelectedImage", {-145.0f, 454.0f}, {22.0f, 90.0f}, kGold);
    SideBack(*panel, {-178.0f, 378.0f});
}

void BuildChinaMission(GameObject& side) {
    GameObject* panel = Node(side, "ChinaMissionPopUp", {0.0f, 0.0f}, kSideSize);
    engine::RectTransform& rect = panel->GetComponent<engine::RectTransform>() ? *panel->GetComponent<engine::RectTransform>()
                                                                                : engine::UI::EnsureRect(*panel);
    // With the pivot on the left edge, the position -203 (half of 406) puts that edge on the side
    // panel's own left edge. Scaling the panel would then keep its left edge in place.
    rect.SetPivot({0.0f, 0.5f});
    rect.SetAnchoredPosition({-203.0f, 0.0f});
    Fill(*panel, kPanel, true);
    panel->AddComponent<ChinaMissionPopupUIController>();
    Text(*panel, "Title", "Age_7", {203.0f, 390.0f}, {360.0f, 44.0f}, 28, kGold);
    GameObject* progress = Node(*panel, "MissionProgress", {203.0f, 320.0f}, {360.0f, 60.0f});
    Picture(*progress, "Image_Back", {-20.0f, 0.0f}, {260.0f, 18.0f}, kSlate);
    // Same place and size as the back bar and created after it, so the gold covers the slate from
    // one end as the fill amount rises. At 0 none of it shows.
    engine::Image* full = Picture(*progress, "Image_Full", {-20.0f, 0.0f}, {260.0f, 18.0f}, kGold);
    full->SetType(engine::Image::Type::Filled);
    full->SetFillMethod(engine::Image::FillMethod::Horizontal);
    full->SetFillAmount(0.0f);
    Plain(*progress, "Text_Count", "0/2", {140.0f, 0.0f}, {60.0f, 30.0f}, 20, kLight);
    Button(*progress, "Button_Help", "Common_Help", {-165.0f, 0.0f}, {30.0f, 30.0f}, kBlue, 14);
    const char* missionIds[2] = {"Mission_Text_1", "Mission_Text_2"};
    // One pass per mission; the count "0/2" above and the id array must change along with this
    // number.
    for (int m = 0; m < 2; ++m) {
        GameObject* mission = Node(*panel, "Mission_" + std::to_string(m), {203.0f, 200.0f - 150.0f * static_cast<float>(m)},
                                   {370.0f, 130.0f});
        Fill(*mission, kCard);
        // Left empty here, unlike the bound label below it, so its words have to be written by
        // code at run time.
        Plain(*mission, "Text", "", {0.0f, 40.0f}, {350.0f, 34.0f}, 22, kInk);
        engine::Text* about = Text(*mission, "About", missionIds[m], {0.0f, -12.0f}, {350.0f, 56.0f}, 16, kSlate, false);
        about->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        // Only the second mission carries a step counter, so code that looks for "Text_Process"
        // finds it under Mission_1 alone.
        if (m == 1) Plain(*mission, "Text_Process", "[ 0/5 ]", {120.0f, -48.0f}, {120.0f, 26.0f}, 16, kInk);
        GameObject* check = Node(*mission, "Image_Clear", {150.0f, 40.0f}, {44.0f, 44.0f});
        Fill(*check, kGreen);
        Plain(*check, "Mark", "\xE2\x9C\x93", {0.0f, 0.0f}, {44.0f, 44.0f}, 30, kLight);
        // The mark starts hidden, matching the progress count of zero.
        check->SetActive(false);
    }
    Button(*panel, "Button_Ads_Instant_Play", "Mission_Instant", {300.0f, -330.0f}, {180.0f, 70.0f}, kGreen, 18);
    Button(*panel, "Button_Buy", "Mission_Buy", {100.0f, -330.0f}, {180.0f, 70.0f}, kGold, 18, kInk);
    // This button spans 103.5 to 303.5 and overlaps the two above, which span 210 to 390 and 10 to
    // 190. Show either it or that pair, since its image would take presses meant for them.
    Button(*panel, "Button_Unlock", "Mission_Unlock", {203.5f, -330.0f}, {200.0f, 70.0f}, kBlue, 18);
    // Made after the missions and buttons so that it lies over them, and it takes raycasts so that
    // presses on the card do not reach them. It starts closed.
    GameObject* help = Node(*panel, "Help", {203.0f, 0.0f}, {380.0f, 300.0f});
    Fill(*help, kCard, true);
    engine::Text* helpText = Text(*help, "Text", "Mission_Help", {0.0f, 0.0f}, {350.0f, 280.0f}, 18, kInk, false);
    helpText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    help->SetActive(false);
    SideBack(*panel, {360.0f, 440.0f});
}

void BuildMoreGames(GameObject& side) {
    GameObject* panel = Node(side, "MoreGamesPopUp", {0.0f, 0.0f}, kSideSize);
    Fill(*panel, kPanel, true);
    panel->AddComponent<MoreGamesPopupUIController>();
    Text(*panel, "Title", "MoreGames_Title", {0.0f, 420.0f}, {360.0f, 44.0f}, 26, kGold);
    GameObject* view = Node(*panel, "Scroll View", {0.0f, -20.0f}, {380.0f, 760.0f});
    GameObject* viewport = Stretch(*view, "Viewport");
    // The mask works through a graphic on its own object, so the viewport needs this fill although
    // it has no colour. Its raycast also lets a drag begin on empty space between entries.
    Fill(*viewport, kClear, true);
    viewport->AddComponent<engine::Mask>();
    GameObject* content = Anchored(*viewport, "Content", {0.5f, 1.0f}, {0.0f, 0.0f}, {380.0f, 720.0f});
    // Anchor and pivot are both at the top edge, so the list starts at its first entry and any
    // added height extends downward.
    content->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    // Leaves vertical dragging alone, as the content is exactly as wide as the view.
    scroll->SetHorizontal(false);
    const char* entries[3] = {"0_Brackwen", "1_Tarnvale", "2_Quenmoor"};
    const char* ids[3] = {"MoreGames_Brackwen", "MoreGames_Tarnvale", "MoreGames_Quenmoor"};
    const Color colors[3] = {kBlue, kGreen, kRed};
    // The three arrays run in parallel: index e picks the object name, the label id and the icon
    // colour of the same entry. The entries are 230 apart and 210 high, which leaves 20 between
    // them.
    for (int e = 0; e < 3; ++e) {
        engine::Button* entry = Button(*content, entries[e], "", {0.0f, -120.0f - 230.0f * static_cast<float>(e)}, {360.0f, 210.0f}, kCard);
        GameObject& node = entry->gameObject();
        Picture(node, "Icon", {-110.0f, 10.0f}, {110.0f, 110.0f}, colors[e]);
        Text(node, "Name", ids[e], {60.0f, 40.0f}, {220.0f, 40.0f}, 22, kInk);
        engine::Text* about = Text(node, "About", "MoreGames_Text", {60.0f, -10.0f}, {220.0f, 60.0f}, 15, kSlate, false);
        about->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        GameObject* reward = Node(node, "Reward", {0.0f, -75.0f}, {330.0f, 40.0f});
        Fill(*reward, kGold);
        Text(*reward, "Text", "MoreGames_Reward", {0.0f, 0.0f}, {320.0f, 36.0f}, 17, kInk);
    }
}

}  // namespace

// The panels share one parent and overlap each other, and none is switched off here. Which one is
// seen is left to their controllers. Moving the layout carries the whole group, since the panels'
// positions are relative to "SidePanel".
void BuildSidePanels(GameObject& layout) {
    GameObject* side = Node(layout, "SidePanel", kSideAtRest, kSideSize);
    BuildAgeSelect(*side);
    BuildSpecialAges(*side);
    BuildChinaMission(*side);
    BuildMoreGames(*side);
}

// --- popups ---------------------------------------------------------------------------------------

namespace {

// One canvas without a parent carries the popups, so a single sorting order places them against
// other canvases and child order settles which popup covers which. The raycaster is what makes the
// buttons on this canvas respond.
GameObject* PopupCanvas() {
    GameObject* canvas = engine::UI::Create("PopupCanvas", nullptr);
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(canvas_order::kGamePopups);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Positions and sizes in the popups are written for this 540 by 960 reference and scaled to
    // the real screen.
    scaler->SetReferenceResolution({540.0f, 960.0f});
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// For running text: not bold, and broken into lines at the box width, so a longer translation uses
// the height of the box before it has to shrink.
engine::Text* Wrapped(GameObject& parent, const char* name, const std::string& id, Vector2 at, Vector2 size, int fontSize,
                      Color color) {
    engine::Text* text = Text(parent, name, id, at, size, fontSize, color, false);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return text;
}

void Switch(GameObject& card, const char* name, const char* id, Vector2 at) {
    // Given no id because the built-in label would be centred under the icon. The icon covers -90
    // to -50, and the separate label is centred at 20 to clear it.
    engine::Button* button = Button(card, name, "", at, {200.0f, 64.0f}, kSlate);
    GameObject* icon = Node(button->gameObject(), "Image", {-70.0f, 0.0f}, {40.0f, 40.0f});
    Fill(*icon, kGold);
    // The order matters, as the pictures are chosen by index: 0 shows tile 0 and 1 shows tile 2.
    icon->AddComponent<SpriteChangeController>()->_sprite = {BuildingArt::TileName(0), BuildingArt::TileName(2)};
    Text(button->gameObject(), "Text", id, {20.0f, 0.0f}, {150.0f, 56.0f}, 18, kLight);
}

void Choice(GameObject& card, const char* name, const char* id, Vector2 at) {
    engine::Button* button = Button(card, name, id, at, {180.0f, 60.0f}, kSlate, 18);
    // The strip reaches from -40 to -32 while the button ends at -30, so it appears as an
    // underline 2 below it. It is built visible on each choice, so the controller has to hide the
    // one that is not selected.
    GameObject* mark = Node(button->gameObject(), "Selected", {0.0f, -36.0f}, {160.0f, 8.0f});
    Fill(*mark, kGold);
}

void BuildSettings(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "SettingUI", {470.0f, 700.0f}, &card);
    auto* background = root->AddComponent<SpriteChangeController>();
    (void)background;
    Text(*card, "Title", "Setting_Title", {0.0f, 310.0f}, {400.0f, 50.0f}, 30, kInk);
    Switch(*card, "SFX_Button", "Setting_Sfx_Off", {-110.0f, 220.0f});
    Switch(*card, "Sound_Button", "Setting_Bgn_Off", {110.0f, 220.0f});
    Text(*card, "ControlTitle", "Setting_Control", {0.0f, 140.0f}, {400.0f, 34.0f}, 20, kSlate);
    Choice(*card, "Button_SwipeType", "Setting_Swipe", {-100.0f, 90.0f});
    Choice(*card, "Button_ButtonType", "Setting_Pad", {100.0f, 90.0f});
    Button(*card, "Language_Button", "Setting_Language", {0.0f, 0.0f}, {400.0f, 60.0f}, kBlue, 20);
    Button(*card, "Help_Button", "Setting_Help", {0.0f, -80.0f}, {400.0f, 60.0f}, kBlue, 20);
    // This button and the next are both created whatever the platform, despite their names. No
    // choice between them is made here.
    Button(*card, "Android_Achievement", "Setting_Achievement", {0.0f, -160.0f}, {400.0f, 60.0f}, kGreen, 20);
    Button(*card, "Apple_RestoreButton", "Setting_Restore", {0.0f, -240.0f}, {400.0f, 60.0f}, kSlate, 20);
    // Empty until code fills it in, which is why it is a Plain label and not bound to an id.
    Plain(*card, "Text_Ver", "", {0.0f, -320.0f}, {400.0f, 30.0f}, 16, kSlate);
    Button(*card, "CloseButton", "Common_Close", {180.0f, 310.0f}, {90.0f, 50.0f}, kRed, 16);
    // Added when the card is complete. Controllers in this game can find their parts by name path,
    // as SantaController does, so check the controller before renaming or moving a child.
    root->AddComponent<SettingUIController>();
}

void BuildLanguages(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "LanguageUI", {470.0f, 760.0f}, &card);
    root->AddComponent<SpriteChangeController>();
    Plain(*card, "Text_Title", "", {0.0f, 340.0f}, {360.0f, 50.0f}, 28, kInk);
    Button(*card, "CloseButton", "Common_Close", {180.0f, 340.0f}, {90.0f, 50.0f}, kRed, 16);
    GameObject* view = Node(*card, "Scroll View", {0.0f, -30.0f}, {440.0f, 640.0f});
    GameObject* viewport = Stretch(*view, "Viewport");
    Fill(*viewport, kClear, true);
    viewport->AddComponent<engine::Mask>();
    const float rowHeight = 80.0f;
    // The extra 10 makes the margins equal. With 10 languages the height is 810, the first row
    // starts 12 below the top, and the last, centred at -765, ends 12 above the bottom.
    GameObject* content = Anchored(*viewport, "Content", {0.5f, 1.0f}, {0.0f, 0.0f},
                                   {440.0f, rowHeight * LanguageSettingUIController::kLanguages + 10.0f});
    content->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    // Created before the rows so that it lies behind them. At 420 by 72 against their 400 by 66,
    // it shows as a gold rim around the row it is placed at.
    Picture(*content, "Image_Selected", {8.5f, -45.0f}, {420.0f, 72.0f}, kGold);
    for (int i = 0; i < LanguageSettingUIController::kLanguages; ++i) {
        // Rows are put together by hand because Button anchors to the parent's centre, whereas
        // these are measured from the top of the content and stay put when its height changes.
        GameObject* row = Anchored(*content, "LanguageButton" + std::to_string(i), {0.5f, 1.0f},
                                   {0.0f, -45.0f - rowHeight * static_cast<float>(i)}, {400.0f, 66.0f});
        engine::Image* image = Fill(*row, kSlate, true);
        auto* button = row->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        // Row i takes key i, so the key array needs at least kLanguages entries, in the same order
        // as the button numbers.
        Text(*row, "Text", Constants::_languageStringKey[static_cast<size_t>(i)], {0.0f, 0.0f}, {380.0f, 60.0f}, 24, kLight);
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    root->AddComponent<LanguageSettingUIController>();
}

void BuildCollection(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "BuildingInfoUI", {500.0f, 520.0f}, &card);
    // From here on the parts hang on the root and not on the card. The card is centred at (0, 0)
    // in the root, so the coordinates read the same, and being later children they lie above it.
    GameObject* name = Node(*root, "AgeName", {0.0f, 205.0f}, {300.0f, 50.0f});
    engine::Image* plate = Picture(*name, "Image", {0.0f, 0.0f}, {300.0f, 50.0f}, kGold);
    (void)plate;
    Text(*name, "Text", "Age_0", {0.0f, 0.0f}, {300.0f, 46.0f}, 26, kInk);
    Plain(*root, "CurrentBuildingText", "1", {-30.0f, 150.0f}, {80.0f, 40.0f}, 30, kBlue);
    Plain(*root, "TotalBuildingCountText", "/ 9", {40.0f, 150.0f}, {90.0f, 40.0f}, 24, kInk);
    GameObject* view = Node(*root, "Scroll View", {0.0f, -40.0f}, {480.0f, 300.0f});
    GameObject* viewport = Stretch(*view, "Viewport");
    Fill(*viewport, kClear, true);
    viewport->AddComponent<engine::Mask>();
    GameObject* content = Anchored(*viewport, "Content", {0.0f, 0.5f}, {0.0f, 0.0f}, {480.0f, 300.0f});
    // Anchor and pivot are on the left edge, so the strip begins at its first item and extends to
    // the right.
    content->GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    // One item is made here, covering 15 to 225 of the strip's width.
    GameObject* item = Anchored(*content, "Building0", {0.0f, 0.5f}, {120.0f, 0.0f}, {210.0f, 280.0f});
    Fill(*item, Color(1.0f, 1.0f, 1.0f, 0.6f));
    for (int age = 0; age < Constants::_ageCount; ++age) {
        // The ages' pictures are stacked on the same spot and all are active, so the controller
        // must leave just the wanted age visible.
        GameObject* picture = Node(*item, "Age" + std::to_string(age) + "_Building", {0.0f, 25.0f}, {128.0f, 208.0f});
        auto* image = picture->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        auto* pictures = picture->AddComponent<SpriteChangeController>();
        // The locked picture takes index 0, so index n is the building of level n. An age with
        // wonder level 9 therefore gets 10 entries, and the loop has to start at 1 and include the
        // last level.
        pictures->_sprite.push_back(BuildingArt::LockedName());
        for (int level = 1; level <= Constants::WonderLevel(age); ++level)
            pictures->_sprite.push_back(BuildingArt::BuildingName(age, level));
        // Matches index 0 of the list, so a building looks locked until its level is set.
        image->SetSprite(BuildingArt::LockedName());
    }
    Plain(*item, "NumberText", "2", {0.0f, -95.0f}, {200.0f, 30.0f}, 22, kInk);
    Text(*item, "LevelText", "List_Level", {0.0f, -125.0f}, {200.0f, 26.0f}, 17, kSlate, false);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    // The strip moves sideways only; the content is as high as the view.
    scroll->SetVertical(false);
    Button(*root, "CloseButton", "Common_Close", {190.0f, 225.0f}, {90.0f, 50.0f}, kRed, 16);
    root->AddComponent<BuildingInfoUIController>();
}

void BuildShop(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "ShopUI", {470.0f, 560.0f}, &card);
    Text(*card, "Title", "Shop_Title", {0.0f, 240.0f}, {400.0f, 50.0f}, 30, kInk);
    // The whole green area is one button. It gets no id because it carries two labels, a title and
    // an explanation, in place of the centred one.
    engine::Button* video = Button(*card, "VideoButton", "", {0.0f, 120.0f}, {420.0f, 140.0f}, kGreen);
    Text(video->gameObject(), "Title", "Shop_Video", {0.0f, 30.0f}, {400.0f, 44.0f}, 24, kLight);
    Wrapped(video->gameObject(), "About", "Shop_Video_Text", {0.0f, -22.0f}, {400.0f, 60.0f}, 17, kLight);
    // The order is that of the item numbers used in SantaController: 0 undo, 1 wand, 2 cleaner.
    const char* buys[3] = {"Main_Undo", "Main_Wand", "Main_Cleaner"};
    for (int i = 0; i < 3; ++i) {
        // Centres at -140, 0 and 140 with a width of 130 leave 10 between the buttons.
        engine::Button* buy = Button(*card, std::string("BuyButton") + std::to_string(i), buys[i],
                                     {-140.0f + 140.0f * static_cast<float>(i), -40.0f}, {130.0f, 100.0f}, kSlate, 18);
        // The buttons stay visible but cannot be pressed, in keeping with the "Shop_Soon" line
        // below them.
        buy->SetInteractable(false);
    }
    Text(*card, "Soon", "Shop_Soon", {0.0f, -130.0f}, {400.0f, 34.0f}, 18, kSlate);
    Button(*root, "CloseButton", "Common_Close", {180.0f, 240.0f}, {90.0f, 50.0f}, kRed, 16);
    root->AddComponent<ShopUIController>();
}

// Two popups share this layout and differ in their controller, so the root is returned for the
// caller to add its own.
GameObject* BuildNotice(GameObject& canvas, const char* name, const char* confirm) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, name, {420.0f, 380.0f}, &card);
    Text(*card, "Title", "Item_Title", {0.0f, 140.0f}, {380.0f, 44.0f}, 28, kInk);
    GameObject* icon = Node(*card, "IconImage", {0.0f, 40.0f}, {100.0f, 100.0f});
    Fill(*icon, kLight);
    // Index i holds the icon of item number i, so an item type can serve directly as the picture
    // index.
    icon->AddComponent<SpriteChangeController>()->_sprite = {BuildingArt::ItemIconName(0), BuildingArt::ItemIconName(1),
                                                             BuildingArt::ItemIconName(2)};
    // Bound to the raw "Next_Text", the text into which GetItemUIController::GiftText puts an item
    // name and a count. The finished sentence has to be written over it before the notice is read.
    Wrapped(*card, "ScriptText", "Next_Text", {0.0f, -50.0f}, {380.0f, 70.0f}, 20, kInk);
    Button(*card, confirm, "Common_Ok", {0.0f, -140.0f}, {200.0f, 60.0f}, kBlue, 22);
    return root;
}

void BuildWonder(GameObject& canvas) {
    GameObject* root = Stretch(canvas, "UnlockNewAgeUI");
    Fill(*root, kDim, true);
    // The card is a plain backdrop: the title, picture and buttons are its siblings on the root,
    // made later and so drawn over it. Moving the card alone would leave them behind.
    GameObject* card = Node(*root, "Card", {0.0f, 0.0f}, {480.0f, 640.0f});
    Fill(*card, kCard, true);
    root->AddComponent<UnlockNewAgeUIController>();
    Text(*root, "TitleText", "Wonder_Title", {0.0f, 270.0f}, {360.0f, 50.0f}, 32, kGold);
    Text(*root, "CongText", "Wonder_Cong", {0.0f, 225.0f}, {360.0f, 36.0f}, 20, kInk);
    Picture(*root, "Image_Ribbon_Left", {-200.0f, 270.0f}, {40.0f, 50.0f}, kRed);
    Picture(*root, "Image_Ribbon_Right", {200.0f, 270.0f}, {40.0f, 50.0f}, kRed);
    GameObject* wonder = Node(*root, "WonderImage", {0.0f, 40.0f}, {128.0f, 208.0f});
    wonder->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* pictures = wonder->AddComponent<SpriteChangeController>();
    // One picture per age, at its wonder level, so here the index is the age, unlike the
    // collection's lists, where it is the level.
    for (int age = 0; age < Constants::_ageCount; ++age)
        pictures->_sprite.push_back(BuildingArt::BuildingName(age, Constants::WonderLevel(age)));
    // Has no graphic of its own; it marks a spot at the centre of the wonder picture.
    Node(*root, "EffectImage", {0.0f, 40.0f}, {10.0f, 10.0f});
    Wrapped(*root, "ScriptText", "Wonder_Text01", {0.0f, -120.0f}, {420.0f, 80.0f}, 20, kInk);
    Button(*root, "ResumeButton", "Wonder_Resume", {-110.0f, -240.0f}, {190.0f, 64.0f}, kBlue, 20);
    Button(*root, "NextAgeButton", "Wonder_NextAge", {110.0f, -240.0f}, {190.0f, 64.0f}, kGold, 20, kInk);
    // Parked far above the 960-high reference screen while still active, so it is out of sight
    // without being switched off. To show it, the position must be brought back; activating it is
    // not enough.
    root->transform().SetLocalPosition({0.0f, 5000.0f, 0.0f});
}

void BuildDialog(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "PopupUI", {440.0f, 360.0f}, &card);
    // Title and text are Plain because SetOnPopupUI receives finished strings for them, while its
    // button captions come as ids.
    Plain(*card, "TitleText", "", {0.0f, 130.0f}, {400.0f, 50.0f}, 28, kInk);
    engine::Text* script = Plain(*card, "ScriptText", "", {0.0f, 20.0f}, {400.0f, 120.0f}, 20, kSlate);
    script->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // The buttons have the card's own colour, so the blue and red ink and the dividing line
    // between them are what set them apart. The confirming one is on the right.
    engine::Button* yes = Button(*card, "YesButton", "Pop_Restart_Yes", {133.0f, -122.0f}, {180.0f, 64.0f}, kCard, 22, kBlue);
    engine::Button* no = Button(*card, "NoButton", "Pop_Restart_No", {-133.0f, -122.0f}, {180.0f, 64.0f}, kCard, 22, kRed);
    (void)yes;
    (void)no;
    Picture(*card, "DivideLine_V", {0.0f, -122.0f}, {3.0f, 60.0f}, kSlate);
    root->AddComponent<PopupUIController>();
}

void BuildTutorial(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "TutorialUI", {460.0f, 600.0f}, &card);
    Text(*card, "Title", "Tutorial_Title", {0.0f, 250.0f}, {400.0f, 50.0f}, 30, kInk);
    Wrapped(*card, "Text01", "Tutorial_Text01", {0.0f, 130.0f}, {400.0f, 140.0f}, 20, kInk);
    Wrapped(*card, "Text02", "Tutorial_Text02", {0.0f, -20.0f}, {400.0f, 140.0f}, 20, kInk);
    engine::Button* controls = Button(*card, "ControlButton", "Setting_Control", {0.0f, -150.0f}, {300.0f, 56.0f}, kSlate, 18);
    // The chooser is looked up when the button is pressed, because BuildPopups creates it after
    // this popup and it does not exist yet at this point. If it is missing the press has no
    // effect.
    controls->onClick.AddPersistentListener("SwipeSelectController.SetOnSettingUI", [] {
        if (SwipeSelectController* chooser = SwipeSelectController::_sharedInstance.Get()) chooser->SetOnSettingUI();
    });
    Button(*card, "OKButton", "Common_Ok", {0.0f, -240.0f}, {200.0f, 60.0f}, kBlue, 22);
    root->AddComponent<TutorialUIController>();
}

void BuildControlChooser(GameObject& canvas) {
    // Made without Popup, so the card here is called "Card" and not "BackgroundImage". The title
    // and choices are children of the root, which matters for paths that lead to them.
    GameObject* root = Stretch(canvas, "SwipeSelectUI");
    Fill(*root, kDim, true);
    GameObject* card = Node(*root, "Card", {0.0f, 0.0f}, {440.0f, 340.0f});
    Fill(*card, kCard, true);
    Text(*root, "Title", "Setting_Control", {0.0f, 120.0f}, {400.0f, 44.0f}, 26, kInk);
    Choice(*root, "Button_SwipeType", "Setting_Swipe", {-100.0f, 30.0f});
    Choice(*root, "Button_ButtonType", "Setting_Pad", {100.0f, 30.0f});
    Button(*root, "Button_OK", "Common_Ok", {0.0f, -110.0f}, {200.0f, 60.0f}, kBlue, 22);
    root->AddComponent<SwipeSelectController>();
}

void BuildPolaroid(GameObject& canvas) {
    GameObject* card = nullptr;
    GameObject* root = Popup(canvas, "PolaroidUI", {480.0f, 720.0f}, &card);
    GameObject* photo = Node(*card, "Image_Mask", {0.0f, 60.0f}, {440.0f, 503.0f});
    // Created without a sprite; the picture is supplied later, into a frame of 440 by 503.
    photo->AddComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject* label = Node(*card, "AgeLabel", {0.0f, -230.0f}, {300.0f, 50.0f});
    Fill(*label, kGold);
    Text(*label, "Text", "Age_0", {0.0f, 0.0f}, {290.0f, 46.0f}, 24, kInk);
    // The caption comes from the id "Result_Save", so that, and not the object's name, is what the
    // player reads.
    Button(*card, "ShareInstagramButton", "Result_Save", {-110.0f, -310.0f}, {180.0f, 56.0f}, kGreen, 18);
    Button(*card, "ShareOtherButton_Android", "Result_Share", {110.0f, -310.0f}, {180.0f, 56.0f}, kSlate, 18);
    Button(*card, "CloseButton", "Common_Close", {190.0f, 330.0f}, {90.0f, 50.0f}, kRed, 16);
    root->AddComponent<PolaroidUIController>();
}

void BuildLoading(GameObject& canvas) {
    GameObject* root = Stretch(canvas, "LoadingUI");
    // The cover takes raycasts across the whole canvas, so nothing beneath it can be pressed while
    // it is up. There is no button to close it; that is left to code.
    Fill(*root, Color(0.0f, 0.0f, 0.0f, 0.6f), true);
    Text(*root, "Text", "Common_Loading", {0.0f, 0.0f}, {400.0f, 60.0f}, 30, kLight);
    root->AddComponent<LoadingUIController>();
}

}  // namespace

// The order of these calls is the stacking order on the shared canvas. The dialog comes near the
// end so that a question can appear above the popup that asked it, and the loading cover comes
// last to lie over everything else here. The control chooser follows the tutorial for the same
// reason, since it is opened from there.
void BuildPopups() {
    GameObject* canvas = PopupCanvas();
    BuildSettings(*canvas);
    BuildLanguages(*canvas);
    BuildCollection(*canvas);
    BuildShop(*canvas);
    // The same notice layout is built twice under different root names, and the controller added
    // here decides which of the two it becomes.
    BuildNotice(*canvas, "DailyBonusUI", "ConfirmButton")->AddComponent<DailyBonusUIController>();
    BuildNotice(*canvas, "GetItemUI", "ConfirmButton")->AddComponent<GetItemUIController>();
    BuildPolaroid(*canvas);
    BuildWonder(*canvas);
    BuildTutorial(*canvas);
    BuildControlChooser(*canvas);
    BuildLeftovers(*canvas);
    BuildDialog(*canvas);
    BuildLoading(*canvas);
}

}  // namespace skorvel::building2048
