// The view templates under "Prefabs/UI/" and the overlays, built as scene data. Positions and
// sizes are canvas units of the 800 x 1920 reference (the canvas matches its height), relative to
// the parent's centre.
#include <cmath>

#include "games/waterball/ControlCountReWard.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/OfferViews.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/Prefabs.h"
#include "games/waterball/ScoreView.h"
#include "games/waterball/ShopView.h"
#include "games/waterball/StartView.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/TurntableView.h"
#include "games/waterball/framework/UIAdaptive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/kit/TweenComponents.h"
#include "shell/SceneKit.h"

namespace skorvel::waterball {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

namespace {

// One plain texture serves for rectangles and one for round shapes; the colour passed along with
// them does the rest. Placeholders for prizes and icons use them too, until a view sets another
// sprite.
constexpr const char* kWhite = "Texture/white";
constexpr const char* kBall = "Texture/ball";
constexpr int kTitle = 96;
constexpr int kBig = 64;
constexpr int kNormal = 48;
constexpr int kSmall = 36;
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kGrey{0.55f, 0.58f, 0.64f, 1.0f};
constexpr Color kGreen{0.30f, 0.75f, 0.35f, 1.0f};
constexpr Color kOrange{0.96f, 0.55f, 0.18f, 1.0f};
constexpr Color kLocked{0.10f, 0.10f, 0.15f, 0.75f};

GameObject* Node(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    return skorvel::kit::Node(parent, name, at, size);
}

// Pictures ignore touches unless asked otherwise, so a decoration lying over a button doesn't
// swallow its taps. Pass touch = true for anything that has to be hit itself, as Btn and the list
// frames do.
Image* Pic(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color color,
           const char* sprite = kWhite, bool touch = false) {
    Image* image = skorvel::kit::Picture(parent, name, sprite, at, size, color);
    image->SetRaycastTarget(touch);
    return image;
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
            int fontSize = kNormal, Color color = palette::kText) {
    return skorvel::kit::Label(parent, name, text, at, size, fontSize, color);
}

// A button the view binds in code when it binds its elements.
engine::Button* Btn(GameObject& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                    Color color = palette::kButton, int fontSize = kNormal) {
    // The button sits on the picture's own object, so a lookup by name finds the Button component
    // right there. The text is a child called "Label", and an empty text creates no child at all,
    // as with the sound button.
    Image* image = Pic(parent, name, at, size, color, kWhite, true);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    if (!text.empty()) Label(image->gameObject(), "Label", text, {0.0f, 0.0f}, size, fontSize);
    return button;
}

GameObject* Stretched(GameObject& parent, const std::string& name) { return skorvel::kit::FullScreen(parent, name); }

// A full-view dark backdrop that takes the touches behind a screen.
void Backdrop(GameObject& root, Color color = palette::kPanel) {
    // Doesn't go through Pic, which would switch touches off. Builders call it before adding their
    // content, because later siblings lie on top; called last, it would cover the screen.
    Image* image = Stretched(root, "Backdrop")->AddComponent<Image>();
    image->SetSprite(kWhite);
    image->SetColor(color);
}

void ViewRoot(GameObject& root) { engine::UI::EnsureRect(root).SetSizeDelta({1080.0f, 1920.0f}); }

// Only describes the tween; whether it runs by itself depends on its enabled state. Callers
// disable it where the view has to choose the moment. OutBack overshoots the end value slightly
// before settling, so a pop to 1 is briefly larger than 1.
engine::KitScaleTween* Pop(GameObject& go, Vector3 from, Vector3 to, float duration, float delay = 0.0f) {
    auto* tween = go.AddComponent<engine::KitScaleTween>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->delay = delay;
    tween->method = engine::Ease::OutBack;
    return tween;
}

// Places icon and number around one point. The icon reaches to 38 left of it (-70 + 32) and the
// left-aligned text begins 30 left of it (70 - 100), which leaves a gap of 8. The optional button
// spans 190 to 270 on the right, clear of the label's end at 170. Views look the number up as
// "lblGoldValue", so the name has to stay.
void Gold(GameObject& root, Vector2 at, bool addButton) {
    Pic(root, "picGoldIcon", at + Vector2(-70.0f, 0.0f), {64.0f, 64.0f}, palette::kGold, kBall);
    Text* gold = Label(root, "lblGoldValue", "0", at + Vector2(70.0f, 0.0f), {200.0f, 80.0f}, kNormal, palette::kGold);
    gold->SetAlignment(engine::TextAnchor::MiddleLeft);
    if (addButton) Btn(root, "AddGold", "+", at + Vector2(230.0f, 0.0f), {80.0f, 80.0f}, kOrange, kBig);
}

// Three crowns in a row, each a grey slot with its gold icon.
void Crowns(GameObject& parent, Vector2 at, float gap, float size, const char* bgPrefix, const char* iconPrefix) {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The middle crown sits on the given point: with a gap of 230 the three lie at -230, 0 and
        // 230. Node names count from 1.
        GameObject* item = Node(parent, "CrownItem" + n, at + Vector2(gap * static_cast<float>(i - 1), 0.0f), {size, size});
        // A null bgPrefix leaves out the grey slots, as on the play screen.
        if (bgPrefix) Pic(*item, bgPrefix + n, {0.0f, 0.0f}, {size, size}, kGrey, kBall);
        // At 86 percent of the slot's size, the gold icon leaves a grey rim visible; a slot of 190
        // holds an icon of about 163.
        Pic(*item, iconPrefix + n, {0.0f, 0.0f}, {size * 0.86f, size * 0.86f}, palette::kGold, kBall);
    }
}

// --- the start screen ---

void BuildStartView(GameObject& root) {
    ViewRoot(root);
    Pic(root, "topBand", {0.0f, 720.0f}, {1400.0f, 520.0f}, {0.25f, 0.55f, 0.90f, 1.0f});
    Label(root, "title", "WATER BALL", {0.0f, 640.0f}, {900.0f, 160.0f}, kTitle);
    Label(root, "subtitle", "Draw lines, fill the cups", {0.0f, 520.0f}, {900.0f, 80.0f}, kSmall);
    Gold(root, {-120.0f, 860.0f}, true);
    // White tint leaves a sprite in its own colours, and no text is given because this button
    // speaks through its picture.
    Btn(root, "btnSound", "", {-420.0f, 860.0f}, {110.0f, 110.0f}, Color::white());
    Btn(root, "btnStartGame", "PLAY", {0.0f, -380.0f}, {540.0f, 160.0f}, kGreen, kTitle);
    Btn(root, "btnLevel", "LEVELS", {-190.0f, -550.0f}, {340.0f, 120.0f});
    Btn(root, "btnShop", "SHOP", {190.0f, -550.0f}, {340.0f, 120.0f}, kOrange);
    Btn(root, "btnBack", "BACK", {-190.0f, -690.0f}, {340.0f, 100.0f}, kGrey);
    Btn(root, "btnRating", "RATE", {190.0f, -690.0f}, {340.0f, 100.0f}, kGrey);
}

// --- the play screen ---

void BuildPlayView(GameObject& root) {
    ViewRoot(root);
    Pic(root, "topBar", {0.0f, 850.0f}, {1400.0f, 220.0f}, {0.10f, 0.14f, 0.22f, 0.55f});
    Text* level = Label(root, "lblLevel", "Level 1", {-250.0f, 900.0f}, {300.0f, 80.0f}, kNormal);
    level->SetAlignment(engine::TextAnchor::MiddleLeft);
    Gold(root, {60.0f, 900.0f}, false);

    GameObject* bar = Node(root, "LineSlider", {-100.0f, 810.0f}, {560.0f, 40.0f});
    Pic(*bar, "bg", {0.0f, 0.0f}, {560.0f, 40.0f}, {0.2f, 0.2f, 0.28f, 1.0f});
    GameObject* fill = Stretched(*bar, "Fill");
    Image* fillImage = fill->AddComponent<Image>();
    fillImage->SetSprite(kWhite);
    fillImage->SetColor(palette::kWater);
    fillImage->SetRaycastTarget(false);
    // Used purely as a gauge: it is not interactable, so the player can't drag it, and its range
    // of 0 to 1 makes the value a fraction. The start value is set without notifying listeners,
    // since nothing has changed yet.
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(&engine::UI::EnsureRect(*fill));
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetInteractable(false);
    slider->SetValueWithoutNotify(1.0f);
    for (const char* mark : {"picCrown2Node", "picCrown3Node"}) {
        GameObject* node = Node(*bar, mark, {0.0f, 0.0f}, {12.0f, 64.0f});
        engine::RectTransform& rect = engine::UI::EnsureRect(*node);
        // Anchored to the middle of the bar's left edge, so that x counts from the start of the
        // bar and not from its centre. On a bar 560 wide, a mark for 50 percent belongs at x =
        // 280.
        rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        Pic(*node, "mark", {0.0f, 0.0f}, {10.0f, 64.0f}, palette::kGold);
    }
    Label(root, "lblSliderValue", "100%", {250.0f, 810.0f}, {140.0f, 60.0f}, kSmall);
    Crowns(root, {-100.0f, 745.0f}, 90.0f, 64.0f, nullptr, "picCrownIcon");

    Btn(root, "BtnHome", "HOME", {-340.0f, -690.0f}, {240.0f, 110.0f}, kGrey);
    Btn(root, "BtnRestart", "RETRY", {340.0f, -690.0f}, {240.0f, 110.0f}, kOrange);
    engine::Button* hint = Btn(root, "BtnPrompt", "HINT", {0.0f, -690.0f}, {300.0f, 110.0f}, kGreen);
    // The counter gets its parts by direct assignment here, not by a lookup of names. The
    // free-count badge and the video badge share the same corner of the hint button, so showing
    // both at once would draw one over the other.
    auto* counter = hint->gameObject().AddComponent<ControlCountReWard>();
    GameObject* free = Node(hint->gameObject(), "_CountReward", {130.0f, 50.0f}, {70.0f, 70.0f});
    Pic(*free, "badge", {0.0f, 0.0f}, {70.0f, 70.0f}, {0.9f, 0.2f, 0.2f, 1.0f}, kBall);
    counter->txt = Label(*free, "lblCount", "3", {0.0f, 0.0f}, {70.0f, 70.0f}, kSmall);
    counter->_CountReward = free;
    GameObject* video = Node(hint->gameObject(), "_VideoReward", {130.0f, 50.0f}, {90.0f, 60.0f});
    Pic(*video, "badge", {0.0f, 0.0f}, {90.0f, 60.0f}, {0.9f, 0.2f, 0.2f, 1.0f});
    Label(*video, "lblVideo", "AD", {0.0f, 0.0f}, {90.0f, 60.0f}, kSmall);
    counter->_VideoReward = video;
    // Lies almost exactly over the hint button and therefore starts inactive; activating it covers
    // HINT.
    Btn(root, "BtnSavePromptLine", "SAVE", {0.0f, -700.0f}, {240.0f, 100.0f}, kGrey)->gameObject().SetActive(false);

    GameObject* pen = Node(root, "GroupPaintBrush", {0.0f, 0.0f}, {40.0f, 40.0f});
    // The picture is 200 tall and centred 110 above the node, so its lower end is just 10 above
    // the node's origin. Turning the node, not the picture, tilts the pen by 30 degrees around
    // that tip, and moving the node moves the tip.
    pen->transform().SetLocalEulerAngles({0.0f, 0.0f, 330.0f});
    Pic(*pen, "picPen", {0.0f, 110.0f}, {44.0f, 200.0f}, Color::white());
    pen->SetActive(false);

    GameObject* countdown = Node(root, "GroupOutTime", {0.0f, 200.0f}, {300.0f, 300.0f});
    Pic(*countdown, "bg", {0.0f, 0.0f}, {260.0f, 260.0f}, kDim, kBall);
    Label(*countdown, "lblOutTime", "3", {0.0f, 0.0f}, {260.0f, 260.0f}, 160);
    // Starts hidden, like the pen and the finger, until the view needs it.
    countdown->SetActive(false);

    GameObject* finger = Node(root, "picFinger", {0.0f, -300.0f}, {120.0f, 120.0f});
    Pic(*finger, "tip", {0.0f, 0.0f}, {110.0f, 110.0f}, {1.0f, 1.0f, 1.0f, 0.85f}, kBall);
    Label(*finger, "lblDraw", "DRAW!", {0.0f, -110.0f}, {300.0f, 70.0f}, kNormal, palette::kInk);
    // The only pop in these templates that stays enabled, so it needs no call to start it.
    // PingPong swings the scale between 0.8 and 1.1, and the sine easing replaces the overshoot,
    // which would make an endless pulse jerk.
    auto* pulse = Pop(*finger, Vector3(0.8f, 0.8f, 1.0f), Vector3(1.1f, 1.1f, 1.0f), 0.6f);
    pulse->style = engine::KitTween::Style::PingPong;
    pulse->method = engine::Ease::InOutSine;
    finger->SetActive(false);

    GameObject* opening = Node(root, "MashHeartView", {0.0f, 0.0f}, {10.0f, 10.0f});
    // The tween sits on the parent and the hidden drop below it, so the drop scales along: its 220
    // units go from 44 at scale 0.2 to 660 at scale 3. Playing the effect takes both steps,
    // activating the child and enabling the tween.
    GameObject* splash = Node(*opening, "Mask", {0.0f, 0.0f}, {220.0f, 220.0f});
    Pic(*splash, "drop", {0.0f, 0.0f}, {220.0f, 220.0f}, {1.0f, 1.0f, 1.0f, 0.35f}, kBall);
    splash->SetActive(false);
    auto* grow = Pop(*opening, Vector3(0.2f, 0.2f, 1.0f), Vector3(3.0f, 3.0f, 1.0f), 0.6f);
    grow->SetEnabled(false);
}

// --- the result screen ---

void BuildScoreView(GameObject& root) {
    ViewRoot(root);
    Backdrop(root);
    // The crowns' pops come first in the hierarchy: the screen plays its first three scale tweens.
    GameObject* crowns = Node(root, "Crowns", {0.0f, 430.0f}, {700.0f, 220.0f});
    Crowns(*crowns, {0.0f, 0.0f}, 230.0f, 190.0f, "picCrownBg", "picCrown");
    // Only the gold icons pop, while the grey slots keep their size. The path repeats the names
    // Crowns has just given, so a changed prefix there has to be changed here too; a name that
    // isn't found gets no tween.
    for (int i = 1; i <= 3; ++i)
        if (engine::Transform* icon = crowns->transform().Find("CrownItem" + std::to_string(i) + "/picCrown" + std::to_string(i)))
            Pop(icon->gameObject(), Vector3(0.3f, 0.3f, 1.0f), Vector3::one(), 0.35f)->SetEnabled(false);
    Label(root, "title", "LEVEL CLEAR!", {0.0f, 700.0f}, {900.0f, 140.0f}, kTitle, palette::kGold);
    Label(root, "lblLevel", "Level 1", {0.0f, 580.0f}, {600.0f, 90.0f}, kBig);
    Label(root, "lblStarValue", "0/0", {0.0f, 280.0f}, {600.0f, 70.0f}, kNormal, palette::kGold);
    Gold(root, {-120.0f, 880.0f}, true);

    GameObject* prize = Node(root, "GroupVideoReward", {0.0f, 20.0f}, {700.0f, 300.0f});
    Pic(*prize, "bg", {0.0f, 0.0f}, {700.0f, 300.0f}, {1.0f, 1.0f, 1.0f, 0.12f});
    Label(*prize, "lblPrize", "PRIZE", {0.0f, 110.0f}, {400.0f, 60.0f}, kSmall);
    // The pictures for gold, water, flower, pen and spin share one place on the left of the panel.
    // All are built active and lie over each other until code hides those that don't apply.
    GameObject* gold = Node(*prize, "RewardGold", {-120.0f, 0.0f}, {200.0f, 200.0f});
    Pic(*gold, "icon", {0.0f, 0.0f}, {110.0f, 110.0f}, palette::kGold, kBall);
    Label(*gold, "lblRewardGoldValue", "0", {0.0f, -80.0f}, {200.0f, 60.0f}, kSmall, palette::kGold);
    GameObject* water = Node(*prize, "RewardWater", {-120.0f, 0.0f}, {200.0f, 200.0f});
    Pic(*water, "picRewardWater", {0.0f, 0.0f}, {120.0f, 120.0f}, palette::kWater, kBall);
    GameObject* flower = Node(*prize, "RewardFlower", {-120.0f, 0.0f}, {200.0f, 200.0f});
    Pic(*flower, "picRewardFlower", {0.0f, 0.0f}, {130.0f, 130.0f}, Color::white(), kBall);
    GameObject* penPrize = Node(*prize, "RewardPen", {-120.0f, 0.0f}, {200.0f, 200.0f});
    Pic(*penPrize, "picRewardPen", {0.0f, 0.0f}, {60.0f, 160.0f}, Color::white());
    GameObject* spin = Node(*prize, "RewardTurntable", {-120.0f, 0.0f}, {200.0f, 200.0f});
    Pic(*spin, "wheel", {0.0f, 0.0f}, {140.0f, 140.0f}, kOrange, kBall);
    Label(*spin, "lblSpin", "SPIN", {0.0f, 0.0f}, {140.0f, 60.0f}, kSmall);
    // A group of its own, so the price text can be shown or hidden without touching the video
    // button below it.
    GameObject* freeGroup = Node(*prize, "GroupFree", {150.0f, 60.0f}, {260.0f, 70.0f});
    Label(*freeGroup, "lblWorth", "worth", {-60.0f, 0.0f}, {140.0f, 60.0f}, kSmall);
    Label(*freeGroup, "lblRewardItemPrice", "0", {70.0f, 0.0f}, {140.0f, 60.0f}, kSmall, palette::kGold);
    Btn(*prize, "btnVideoReward", "FREE (AD)", {150.0f, -50.0f}, {260.0f, 100.0f}, kGreen, kSmall);

    Btn(root, "btnNextLevel", "NEXT", {0.0f, -300.0f}, {540.0f, 160.0f}, kGreen, kTitle);
    Btn(root, "btnReStart", "REPLAY", {-190.0f, -480.0f}, {340.0f, 110.0f}, kOrange);
    Btn(root, "btnLevel", "LEVELS", {190.0f, -480.0f}, {340.0f, 110.0f});
    Btn(root, "btnHome", "HOME", {-190.0f, -620.0f}, {340.0f, 110.0f}, kGrey);
    Btn(root, "btnShop", "SHOP", {190.0f, -620.0f}, {340.0f, 110.0f}, kOrange);
}

// --- the level list ---

void BuildLevelCell(GameObject& row, int c, GroupItem& group) {
    // The columns lie at -260, 0 and 260. With cells 220 wide that leaves gaps of 40, and the
    // outer edges at 370 stay within the row's half width of 410.
    GameObject* cell = Node(row, "Item" + std::to_string(c), {260.0f * static_cast<float>(c - 1), 0.0f}, {220.0f, 220.0f});
    auto* item = cell->AddComponent<LevelItem>();
    Image* bg = Pic(*cell, "picBg", {0.0f, 0.0f}, {220.0f, 220.0f}, palette::kButton, kWhite, true);
    auto* button = bg->gameObject().AddComponent<engine::Button>();
    // The button is on the background child, not on the cell, and the item keeps references to
    // both parts.
    button->SetTargetGraphic(bg);
    item->picBg = bg;
    item->btnLevel = button;
    item->lblLevel = Label(*cell, "lblLevel", "1", {0.0f, 25.0f}, {200.0f, 120.0f}, kTitle);
    // Added after the background and the number so that it covers them. Its shade takes no
    // touches, so a tap can still reach the button beneath; the lock is only a picture and doesn't
    // itself block a level.
    GameObject* lock = Node(*cell, "picLock", {0.0f, 0.0f}, {220.0f, 220.0f});
    Pic(*lock, "shade", {0.0f, 0.0f}, {220.0f, 220.0f}, kLocked);
    Label(*lock, "lblLock", "LOCKED", {0.0f, 0.0f}, {220.0f, 80.0f}, kSmall);
    item->picLock = lock;
    GameObject* crowns = Node(*cell, "groupCrown", {0.0f, -65.0f}, {200.0f, 60.0f});
    for (int i = 0; i < 3; ++i) {
        // Crown slots lie at -55, 0 and 55, each with a dark ball that remains visible when its
        // gold icon is hidden.
        GameObject* slot = Node(*crowns, "crown" + std::to_string(i + 1), {55.0f * static_cast<float>(i - 1), 0.0f}, {48.0f, 48.0f});
        Pic(*slot, "bg", {0.0f, 0.0f}, {48.0f, 48.0f}, {0.1f, 0.1f, 0.2f, 0.6f}, kBall);
        Image* icon = Pic(*slot, "icon", {0.0f, 0.0f}, {42.0f, 42.0f}, palette::kGold, kBall);
        // The item receives the slot and the object of the gold icon, and null for the member
        // between them.
        item->crownArray[static_cast<size_t>(i)] = {slot, nullptr, &icon->gameObject()};
    }
    item->groupCrown = crowns;
    // Appending in the order of the calls makes the position in mItemList equal to the column c.
    group.mItemList.emplace_back(item);
}

// A list view with a hidden row template "ItemPrefab1" filled by addCells.
template <class Fill>
engine::RecyclingListView* ListView(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                                    float rowHeight, Fill addCells) {
    // The frame is nearly transparent but takes touches, so a drag that starts between two cells
    // still lands on the list. It also gives the mask on the same object its shape for clipping
    // the rows.
    Image* frame = Pic(parent, name, at, size, {1.0f, 1.0f, 1.0f, 0.06f}, kWhite, true);
    GameObject& view = frame->gameObject();
    view.AddComponent<engine::Mask>();
    auto* list = view.AddComponent<engine::RecyclingListView>();
    list->SetContent(&engine::UI::EnsureRect(*engine::UI::Create("Content", &view.transform())));
    list->SetPadding(20.0f);
    list->SetSpacing(20.0f);
    // The row is a child of the view and not of Content, so the template isn't counted among the
    // rows. Its width leaves 20 units on either side; for a list of 860 that is 820.
    GameObject* row = Node(view, "ItemPrefab1", {0.0f, 0.0f}, {size.x - 40.0f, rowHeight});
    // Top-centre anchors make the vertical position of a row count from the top edge of its
    // parent.
    engine::UI::EnsureRect(*row).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    addCells(*row);
    // The order matters: the cells are added first so that the template is complete, then it is
    // hidden so that it never shows up as a row, and only then is it handed to the list.
    row->SetActive(false);
    list->AddRowTemplate(*row);
    return list;
}

void BuildLevelView(GameObject& root) {
    ViewRoot(root);
    Backdrop(root);
    Label(root, "title", "LEVELS", {0.0f, 800.0f}, {700.0f, 140.0f}, kTitle);
    Btn(root, "btnHome", "HOME", {-330.0f, 800.0f}, {220.0f, 110.0f}, kGrey);
    // The height fits five rows exactly: 20 padding, five times 240 and four gaps of 20 make 1300.
    ListView(root, "Scroll View", {0.0f, -30.0f}, {860.0f, 1300.0f}, 240.0f, [](GameObject& row) {
        auto* group = row.AddComponent<GroupItem>();
        // This count has to equal LevelView::mItemCountPerRow, since levels are spread over rows
        // by that number.
        for (int c = 0; c < 3; ++c) BuildLevelCell(row, c, *group);
    });
}

// --- the shop ---

template <class Slot>
void BuildShopRow(GameObject& row) {
    // The same group type serves for all three kinds of goods. Slot therefore has to be a
    // component that mItemList accepts, with the members btnClick, picIcon, picSelect, picMask and
    // lblMoney that are filled in below.
    auto* group = row.AddComponent<ShopItemGroup>();
    for (int s = 0; s < 3; ++s) {
        GameObject* cell = Node(row, "Item" + std::to_string(s), {260.0f * static_cast<float>(s - 1), 0.0f}, {230.0f, 260.0f});
        auto* slot = cell->AddComponent<Slot>();
        Image* bg = Pic(*cell, "bg", {0.0f, 0.0f}, {230.0f, 260.0f}, {1.0f, 1.0f, 1.0f, 0.9f}, kWhite, true);
        auto* button = bg->gameObject().AddComponent<engine::Button>();
        button->SetTargetGraphic(bg);
        slot->btnClick = button;
        slot->picIcon = Pic(*cell, "picIcon", {0.0f, 30.0f}, {140.0f, 140.0f}, Color::white(), kBall);
        // The tick sits in the upper right corner of the cell and carries its text as a child, so
        // showing or hiding the picture takes the text along.
        Image* select = Pic(*cell, "picSelect", {80.0f, 100.0f}, {60.0f, 60.0f}, kGreen, kBall);
        Label(select->gameObject(), "lblTick", "OK", {0.0f, 0.0f}, {60.0f, 60.0f}, 28);
        slot->picSelect = select;
        // Shades the cell from y = -70 upwards. The price bar spans -125 to -65 and is added
        // later, so the price stays readable on a shaded item.
        GameObject* mask = Node(*cell, "picMask", {0.0f, 30.0f}, {230.0f, 200.0f});
        Pic(*mask, "shade", {0.0f, 0.0f}, {230.0f, 200.0f}, {0.1f, 0.1f, 0.15f, 0.45f});
        slot->picMask = mask;
        Image* price = Pic(*cell, "priceBg", {0.0f, -95.0f}, {200.0f, 60.0f}, {0.15f, 0.2f, 0.3f, 0.85f});
        slot->lblMoney = Label(price->gameObject(), "lblMoney", "0", {0.0f, 0.0f}, {200.0f, 60.0f}, kSmall);
        group->mItemList.emplace_back(slot);
    }
}

void BuildShopView(GameObject& root) {
    ViewRoot(root);
    Backdrop(root);
    Label(root, "title", "SHOP", {0.0f, 820.0f}, {500.0f, 140.0f}, kTitle);
    Btn(root, "btnHome", "HOME", {-330.0f, 820.0f}, {220.0f, 110.0f}, kGrey);
    Gold(root, {170.0f, 700.0f}, false);
    // A separate button instead of the one Gold can add, since it has a name of its own and stands
    // closer to the number.
    Btn(root, "Get Gold", "+", {380.0f, 700.0f}, {80.0f, 80.0f}, kOrange, kBig);
    // Btn has no parameter for the label's colour, so the dark text that a white button needs is
    // set afterwards on its child. The label must exist for this, which means the button's text
    // can't be left empty.
    Btn(root, "btnWater", "WATER", {-270.0f, 560.0f}, {250.0f, 110.0f}, Color::white())
        ->GetComponentInChildren<Text>()->SetColor(palette::kInk);
    Btn(root, "btnFlower", "FLOWER", {0.0f, 560.0f}, {250.0f, 110.0f}, Color::white())
        ->GetComponentInChildren<Text>()->SetColor(palette::kInk);
    Btn(root, "btnPen", "PEN", {270.0f, 560.0f}, {250.0f, 110.0f}, Color::white())
        ->GetComponentInChildren<Text>()->SetColor(palette::kInk);
    // All three lists take the same place and are built active, so the last one covers the others
    // until some are hidden.
    const Vector2 at{0.0f, -120.0f}, size{860.0f, 1180.0f};
    ListView(root, "WaterList", at, size, 280.0f, BuildShopRow<WaterItem>);
    ListView(root, "FlowerList", at, size, 280.0f, BuildShopRow<FlowerItem>);
    ListView(root, "PenList", at, size, 280.0f, BuildShopRow<PenItem>);
}

// --- the prize wheel ---

void BuildTurntableView(GameObject& root) {
    ViewRoot(root);
    Backdrop(root);
    Label(root, "title", "PRIZE WHEEL", {0.0f, 800.0f}, {900.0f, 140.0f}, kTitle, palette::kGold);
    Gold(root, {170.0f, 660.0f}, false);
    constexpr float kRadius = 250.0f;
    // Only what is a child of this node turns with the wheel. The pointer and the start button
    // hang from the root and therefore stand still.
    GameObject* wheel = Node(root, "GroupRotate", {0.0f, 100.0f}, {700.0f, 700.0f});
    Pic(*wheel, "disc", {0.0f, 0.0f}, {680.0f, 680.0f}, {0.95f, 0.92f, 0.85f, 1.0f}, kBall);
    for (int i = 0; i < TurntableView::kSlots; ++i) {
        // Slot i lies 60 i degrees clockwise from the pointer at the top.
        const float a = TurntableView::kSlotDegrees * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        // Sine gives x and cosine gives y because the angle is measured from the top and not from
        // the right. Slot 1 at 60 degrees lands at about (216.5, 125), slot 3 at (0, -250).
        GameObject* slot = Node(*wheel, "RewardItem" + std::to_string(i + 1),
                                {kRadius * std::sin(a), kRadius * std::cos(a)}, {160.0f, 160.0f});
        // Each slot is turned outwards by its own angle. When the wheel has turned back by that
        // angle, the drawn slot is both under the pointer and upright: slot 2 stands at -120, and
        // its end angle of -3840 is ten full turns and -240, the same as +120.
        slot->transform().SetLocalEulerAngles({0.0f, 0.0f, -TurntableView::kSlotDegrees * static_cast<float>(i)});
        auto* item = slot->AddComponent<TurntableRewardItem>();
        item->icon = Pic(*slot, "icon", {0.0f, 20.0f}, {100.0f, 100.0f}, Color::white(), kBall);
        item->text = Label(*slot, "text", "0", {0.0f, -60.0f}, {160.0f, 50.0f}, kSmall, palette::kInk);
    }
    Pic(root, "pointer", {0.0f, 470.0f}, {60.0f, 90.0f}, {0.9f, 0.2f, 0.2f, 1.0f});
    engine::Button* start = Btn(root, "BtnStart", "GO", {0.0f, 100.0f}, {200.0f, 200.0f}, kGreen, kTitle);
    // Goes from full size to nothing, so playing it forward removes the button for the spin and
    // playing it in reverse restores it. Disabled here, or the button would vanish as soon as the
    // view opens.
    Pop(start->gameObject(), Vector3::one(), Vector3(0.0f, 0.0f, 1.0f), 0.3f)->SetEnabled(false);
    engine::Button* close = Btn(root, "BtnClose", "CLOSE", {0.0f, -620.0f}, {360.0f, 110.0f}, kGrey);
    // Hidden at first; the view shows it only after a spin has used up the turn.
    close->gameObject().SetActive(false);
    engine::Button* video = Btn(root, "BtnVideo", "SPIN AGAIN (AD)", {0.0f, -450.0f}, {520.0f, 120.0f}, kOrange);
    Pop(video->gameObject(), Vector3(0.9f, 0.9f, 1.0f), Vector3::one(), 0.5f)->SetEnabled(false);
    video->gameObject().SetActive(false);
}

// --- the two offers ---

void BuildOffer(GameObject& root, const char* title, const char* body) {
    ViewRoot(root);
    Backdrop(root);
    Label(root, "title", title, {0.0f, 300.0f}, {900.0f, 140.0f}, kTitle, palette::kGold);
    Label(root, "body", body, {0.0f, 120.0f}, {900.0f, 100.0f}, kNormal);
    Btn(root, "btnCollect", "COLLECT (AD)", {0.0f, -100.0f}, {500.0f, 140.0f}, kGreen);
    Btn(root, "btnSkip", "SKIP", {0.0f, -300.0f}, {300.0f, 110.0f}, kGrey);
}

// --- overlays ---

void BuildLoadMask(GameObject& root) {
    engine::RectTransform& rect = engine::UI::EnsureRect(root);
    // Anchors at opposite corners together with a size delta of zero make the overlay fill its
    // parent at any screen size; a fixed size would leave borders uncovered on some.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<LoadMask>();
    Image* black = Stretched(root, "Mask")->AddComponent<Image>();
    black->SetSprite(kWhite);
    // Starts fully transparent, so a new mask doesn't darken the screen before a fade raises its
    // alpha.
    black->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
}

void BuildTips(GameObject& root) {
    engine::UI::EnsureRect(root).SetSizeDelta({800.0f, 140.0f});
    auto* tips = root.AddComponent<TipsView>();
    // The offset of 250 is on the children because the code that shows the tip resets the root's
    // position to zero; an offset on the root would be lost.
    Pic(root, "bg", {0.0f, 250.0f}, {820.0f, 140.0f}, {0.05f, 0.07f, 0.12f, 0.9f});
    tips->lblText = Label(root, "lblText", "", {0.0f, 250.0f}, {800.0f, 140.0f}, kNormal);
}

void BuildRewardBox(GameObject& root) {
    engine::RectTransform& rect = engine::UI::EnsureRect(root);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto* box = root.AddComponent<RewardBoxView>();
    Backdrop(root, kDim);
    Pic(root, "box", {0.0f, 0.0f}, {700.0f, 620.0f}, palette::kPanel);
    Label(root, "title", "YOU GOT", {0.0f, 220.0f}, {600.0f, 100.0f}, kBig, palette::kGold);
    auto display = [&root](const char* name) {
        GameObject* go = Node(root, name, {0.0f, 20.0f}, {260.0f, 260.0f});
        // The tween is what makes a prize visible: showing the box sets all displays to scale zero
        // and replays the tween of just one. It is disabled here so that the other prizes don't
        // grow as well.
        Pop(*go, Vector3::zero(), Vector3::one(), 0.4f)->SetEnabled(false);
        return go;
    };
    GameObject* flower = display("RewardFlower");
    // The box is wired through these direct references, so the node names matter less than the
    // assignments. A display left unassigned is skipped when the box is shown.
    box->objRewardFlower = flower;
    box->picRewardFlower = Pic(*flower, "picRewardFlower", {0.0f, 0.0f}, {200.0f, 200.0f}, Color::white(), kBall);
    GameObject* pen = display("RewardPen");
    box->objRewardPen = pen;
    box->picRewardPen = Pic(*pen, "picRewardPen", {0.0f, 0.0f}, {80.0f, 220.0f}, Color::white());
    GameObject* gold = display("RewardGold");
    box->objRewardGold = gold;
    Pic(*gold, "icon", {0.0f, 20.0f}, {160.0f, 160.0f}, palette::kGold, kBall);
    box->lblGoldValue = Label(*gold, "lblGoldValue", "0", {0.0f, -100.0f}, {260.0f, 70.0f}, kBig, palette::kGold);
    GameObject* water = display("RewardWater");
    box->objRewardWater = water;
    box->picRewardWater = Pic(*water, "picRewardWater", {0.0f, 0.0f}, {200.0f, 200.0f}, palette::kWater, kBall);
    // Only the reference is set here; the click handler is attached when the first box is created.
    box->btnOk = Btn(root, "btnOk", "OK", {0.0f, -220.0f}, {300.0f, 120.0f}, kGreen);
}

void BuildGetGold(GameObject& root) {
    engine::UI::EnsureRect(root).SetSizeDelta({600.0f, 160.0f});
    // The name "Content" is what GetGoldTween::Play searches for to set the text; under another
    // name the fly-in would stay blank.
    Text* content = Label(root, "Content", "", {0.0f, 0.0f}, {600.0f, 160.0f}, kTitle, palette::kGold);
    auto* rise = content->gameObject().AddComponent<engine::KitPositionTween>();
    // The text rises for 1.2 seconds and fades from 0.9 to 1.5 seconds, so it is invisible before
    // its object is removed at 1.7. Lengthening either tween beyond that means raising
    // kLifeSeconds too.
    rise->from = Vector3::zero();
    rise->to = {0.0f, 260.0f, 0.0f};
    rise->duration = 1.2f;
    auto* fade = content->gameObject().AddComponent<engine::KitAlphaTween>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->delay = 0.9f;
    fade->duration = 0.6f;
    // Added last, so that the tweens on the child already exist whenever Awake collects them.
    root.AddComponent<GetGoldTween>();
}

void BuildLoadingCanvas(GameObject& root) {
    // Has a canvas of its own with a high sorting order, which puts it above canvases of lower
    // order whatever their place in the hierarchy.
    root.AddComponent<engine::Canvas>()->SetSortingOrder(90);
    Label(root, "lblLoading", "Loading...", {0.0f, 0.0f}, {600.0f, 100.0f}, kBig);
}

}  // namespace

// Ties each path to the function that fills a root object for it. It has to run before the first
// load of one of these paths; a misspelt path shows itself only when the load finds no template.
void RegisterViewPrefabs() {
    using engine::Prefabs;
    Prefabs::Register("Prefabs/UI/StartView", BuildStartView);
    Prefabs::Register("Prefabs/UI/PlayView", BuildPlayView);
    Prefabs::Register("Prefabs/UI/ScoreView", BuildScoreView);
    Prefabs::Register("Prefabs/UI/LevelView", BuildLevelView);
    Prefabs::Register("Prefabs/UI/ShopView", BuildShopView);
    Prefabs::Register("Prefabs/UI/TurntableView", BuildTurntableView);
    // The lambda supplies the texts, since a builder takes nothing but the root. The 200 is
    // wording only, so it has to be kept in step with the amount the offer really pays.
    Prefabs::Register("Prefabs/UI/GetGoldView", [](GameObject& root) {
        BuildOffer(root, "FREE GOLD", "Watch a video for 200 gold");
    });
    Prefabs::Register("Prefabs/UI/StarUpView", [](GameObject& root) {
        BuildOffer(root, "ONE MORE CROWN", "Watch a video for a third crown");
    });
    // Registered with a sized but empty root, so loading this path works although there is nothing
    // to see.
    Prefabs::Register("Prefabs/UI/Panel_StartMenu", [](GameObject& root) { ViewRoot(root); });
    // The overlays are registered under the constants of their own classes, so the code that loads
    // them can't drift away from the path used here.
    Prefabs::Register(LoadMask::kPath, BuildLoadMask);
    Prefabs::Register(TipsView::kPath, BuildTips);
    Prefabs::Register(RewardBoxView::kPath, BuildRewardBox);
    Prefabs::Register(GetGoldTween::kPath, BuildGetGold);
    Prefabs::Register("Prefabs/UI/Canvas_Loading", BuildLoadingCanvas);
}

}  // namespace skorvel::waterball
