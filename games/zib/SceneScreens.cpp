// The screens of scene "GameScene", top-down in drawing order: play, menu, tap to play, revive,
// game over, shop, the white panel, the reward box, settings, rewards, news, flash, loading.
#include "games/zib/CustomLocalizer.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/CustomTimer.h"
#include "games/zib/SceneUi.h"
#include "games/zib/ShopController.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "shell/CanvasOrder.h"
#include "shell/MainAll.h"
#include "shell/SceneKit.h"
#include "shell/ads/MyTipView.h"

namespace skorvel::zib {

namespace {

using engine::TextAnchor;

// Anchor points are fractions of the parent's rect, with y growing upwards. An element pinned to
// kTop therefore uses negative y offsets to move down into the screen, and one pinned to kBottom
// uses positive ones.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
// Distance between the centres of neighbouring shop items. With items 116 wide it leaves a gap of
// 14 between them.
constexpr float kItemStep = 130.0f;
constexpr Vector2 kItemSize{116.0f, 150.0f};
// The gift box is laid out in small units and scaled up by this factor on its holder, so a body
// 2.0 by 1.6 units covers 40 by 32 canvas units.
constexpr float kBoxUnit = 20.0f;
constexpr const char* kResetNote = "Progress clears at the next visit";

// Counterpart of Bind for handlers that need arguments or run more than one call. The game script
// is held through a Ref and looked up on each press, so a press that arrives after the script is
// gone does nothing.
std::function<void()> Call(GameScript* gs, std::function<void(GameScript&)> fn) {
    return [ref = Ref<GameScript>(gs), fn = std::move(fn)] {
        if (GameScript* g = ref.Get()) fn(*g);
    };
}

// A shop tab: a scroll view over a row of items, each named by its key.
ShopController* ShopTab(const SceneUi& ui, GameScript& gs, GameObject& shop, const std::string& name,
                        ShopController::ShopContentType type, std::span<const ShopItem> items, const char* randomName) {
    // Both tabs are built at this same spot above the bottom edge, so only one of them should be
    // active at a time.
    GameObject* tab = ui.Node(name, shop, {0.0f, 275.0f}, {540.0f, 190.0f}, kBottom);
    auto* scroll = tab->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    GameObject* viewport = ui.Stretch("viewport", *tab);
    // The mask takes its shape from a graphic on the same object, so the viewport needs this
    // almost clear picture. Being a raycast target, it also lets a drag that starts in the gap
    // between two items scroll the row.
    ui.Picture(*viewport, Color(1.0f, 1.0f, 1.0f, 0.01f), nullptr, true);
    viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = engine::UI::Create("content", &viewport->transform());
    engine::RectTransform& rt = engine::UI::EnsureRect(*content);
    // Both anchors sit on the left edge, from bottom to top, and the pivot is on the left too. The
    // row therefore keeps the viewport's height and grows only to the right when its width is set.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 0.5f});
    // The extra one is the random item, which is not in the list. With 10 entries the width is 11
    // * 130 + 20 = 1450; the last item is centred at 20 + 130 * 10.5 = 1385 and ends at 1443, just
    // inside the row.
    const auto count = static_cast<float>(items.size() + 1);
    rt.SetSizeDelta({count * kItemStep + 20.0f, 0.0f});
    scroll->SetContent(&rt);
    scroll->SetViewport(viewport->GetComponent<engine::RectTransform>());

    auto* controller = tab->AddComponent<ShopController>();
    controller->contentType = type;
    controller->coreLink = &gs;
    controller->defaultColor = kItemColor;
    controller->selectedColor = kItemSelected;
    controller->lockedColor = kItemLocked;
    controller->randomItemName = randomName;
    // Bind only makes handlers without arguments, so the scroll position is passed on by a lambda
    // that checks the controller in the same way.
    scroll->onValueChanged.AddPersistentListener("ShopController.OnScroll", [c = Ref<ShopController>(controller)](Vector2 v) {
        if (ShopController* s = c.Get()) s->OnScroll(v);
    });

    // Makes the pressable base shared by the random item and the listed ones. SelectCallback takes
    // no argument, so the press itself does not say which item it came from; the object's name
    // holds the item's key and must stay equal to it.
    auto addItem = [&](const std::string& key, int index) {
        // The position counts from the left middle of the row. Index 0 is centred at 20 + 65 = 85,
        // so its left edge is at 27.
        GameObject* item = ui.Node(key, *content, {20.0f + kItemStep * (static_cast<float>(index) + 0.5f), 0.0f}, kItemSize,
                                   {0.0f, 0.5f});
        engine::Image* background = ui.Picture(*item, kItemColor, nullptr, true);
        auto* button = item->AddComponent<engine::Button>();
        button->SetTargetGraphic(background);
        // Without a transition the button never tints its background, which leaves that colour
        // free to show the item's state.
        button->SetTransition(engine::Selectable::Transition::None);
        button->onClick.AddPersistentListener("ShopController.SelectCallback", Bind(controller, &ShopController::SelectCallback));
        return item;
    };
    // The random item takes slot 0, which is why the listed entries are numbered from 1.
    GameObject* random = addItem(randomName, 0);
    ui.Label("label", *random, "?", {0.0f, 10.0f}, {100.0f, 90.0f}, 64);
    ui.Label("name", *random, "RANDOM", {0.0f, -52.0f}, {110.0f, 30.0f}, 18);
    int index = 1;
    for (const ShopItem& entry : items) {
        GameObject* item = addItem(entry.name, index++);
        // Each listed item gets a lock, whatever its type. The text under it is a child of the
        // lock, so hiding the lock hides the text as well.
        engine::Image* lock = ui.Icon("lock", *item, "Zib/lock", {0.0f, 16.0f}, 56.0f, Color(1.0f, 1.0f, 1.0f, 0.85f));
        if (type == ShopController::ShopContentType::TILES) {
            // Starts empty. Its centre is 62 below the lock's, and the lock is 16 above the
            // item's, so the text sits 46 below the middle of the item.
            ui.Label("words", lock->gameObject(), "", {0.0f, -62.0f}, {110.0f, 44.0f}, 17);
        } else if (IsSpecialBall(entry.name)) {
            // A special ball shows its own name under the lock and is also listed with the
            // controller, so those items can be handled apart from the rest. Ordinary balls get a
            // lock without text.
            ui.Label("who", lock->gameObject(), entry.name, {0.0f, -62.0f}, {110.0f, 30.0f}, 17);
            controller->specialItems.emplace_back(item);
        }
        // Each item owns a separate material, named by the item's key. The colour has to be set
        // before Preview is called, because Preview reads it once to colour its disc.
        auto material = std::make_shared<engine::Material>("Standard");
        material->SetName(entry.name);
        material->SetColor(entry.color);
        ui.Preview("preview", *item, {0.0f, 0.0f}, 84.0f, material);
    }
    return controller;
}

}  // namespace

// Builds the whole canvas once and stores in the game script the objects it will need later. The
// script's sound manager, word timer and gift timer must already be set, since they are
// dereferenced here, and so must the localizer, which is copied into the labels. The ruby amounts
// are read once for the button texts, so a later change does not reach those texts. On return the
// menu, the tap band and the ruby counter are active; the other screens are switched off and wait
// to be shown.
void BuildScreens(SceneUi& ui) {
    GameScript& gs = *ui.gs;
    GameScript* g = &gs;
    // Presses need both this event system and the raycaster on the canvas; without either one no
    // button would react.
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = engine::UI::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(0);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Scaling against a 540x960 reference keeps the fixed positions and sizes below valid on any
    // resolution.
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540.0f, 960.0f});
    canvas->AddComponent<engine::GraphicRaycaster>();

    // --- play ---
    GameObject* play = ui.Stretch("gameContainer", *canvas);
    play->AddComponent<iPhoneXPanelFix>();
    gs.scoreCounter = ui.Label("scoreCounter", *play, "0", {0.0f, -130.0f}, {400.0f, 120.0f}, 96, kDarkText);
    // Label pins its text to the parent's centre, so it is pinned again to the top here. The
    // offset of -130 then means 130 below the top edge, whatever the screen's height.
    gs.scoreCounter->rectTransform().SetAnchors(kTop, kTop);
    engine::Text* best = ui.Label("gameplayBestCounter", *play, "0", {0.0f, -215.0f}, {300.0f, 50.0f}, 32, kDarkText);
    best->rectTransform().SetAnchors(kTop, kTop);
    // As a child of the counter, the crown moves and hides together with the number.
    ui.Icon("crown", best->gameObject(), "Zib/crown", {-90.0f, 2.0f}, 34.0f, kDarkText);
    gs.gameplayBestCounter = best;
    gs.bonusWordGameplay = ui.Label("bonusWordGameplay", *play, "", {0.0f, 120.0f}, {540.0f, 80.0f}, 60, kDarkText);
    gs.bonusWordGameplay->gameObject().SetActive(false);
    play->SetActive(false);
    gs.gameContainer = play;

    // Top left beside the home button: the house-ad widget takes the top right.
    engine::Text* rubies = ui.Label("rubiesCounter", *canvas, "0", {150.0f, -50.0f}, {160.0f, 50.0f}, 34, kDarkText,
                                    TextAnchor::MiddleLeft);
    // The counter is a child of the canvas and not of the menu or the play screen, so it stays
    // visible when the game goes from one to the other. Its pivot is on the left and its text is
    // left aligned, so a longer number grows to the right, away from the gem.
    rubies->rectTransform().SetAnchors(kTopLeft, kTopLeft);
    rubies->rectTransform().SetPivot({0.0f, 0.5f});
    // The gem is pinned to the label's left edge, at x = 150, and so is centred at 128 and starts
    // at 111. The home button ends at 55 + 36 = 91, which leaves 20 between them.
    ui.Icon("gem", rubies->gameObject(), "Zib/gem", {-22.0f, 0.0f}, 34.0f, kRubyRed)
        ->rectTransform()
        .SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    gs.rubiesCounter = rubies;
    gs.rubiesCounterTransform = &rubies->rectTransform();

    // --- menu ---
    GameObject* menu = ui.Stretch("menuContainer", *canvas);
    menu->AddComponent<iPhoneXPanelFix>();
    gs.gameLogo = ui.Label("gameLogo", *menu, "ZIB", {0.0f, -210.0f}, {500.0f, 170.0f}, 150, kDarkText);
    gs.gameLogo->rectTransform().SetAnchors(kTop, kTop);
    engine::Text* menuBest = ui.Label("menuBestCounter", *menu, "0", {0.0f, -320.0f}, {300.0f, 50.0f}, 34, kDarkText);
    menuBest->rectTransform().SetAnchors(kTop, kTop);
    ui.Icon("crown", menuBest->gameObject(), "Zib/crown", {-70.0f, 2.0f}, 34.0f, kDarkText);
    gs.menuBestCounter = menuBest;

    GameObject* mode = ui.Node("menu_GameMode", *menu, {0.0f, 90.0f}, {360.0f, 64.0f});
    // Fully transparent but a raycast target: it makes the whole 360 by 64 row one button. The
    // track, knob and labels above it are not raycast targets, so they let the press through.
    engine::Image* modeHit = ui.Picture(*mode, Color(1.0f, 1.0f, 1.0f, 0.0f), nullptr, true);
    auto* modeButton = mode->AddComponent<engine::Button>();
    modeButton->SetTargetGraphic(modeHit);
    modeButton->SetTransition(engine::Selectable::Transition::None);
    modeButton->onClick.AddPersistentListener("GameScript.ToggleGameMode", Bind(g, &GameScript::ToggleGameMode));
    GameObject* modeTrack = ui.Stretch("menu_GameModeTrack", *mode);
    ui.Picture(*modeTrack, Color(0.21f, 0.24f, 0.34f, 0.55f));
    // Icon makes squares only, so a bar is made with size 1 and no sprite and then resized. The
    // knob starts at x = -90 and covers -178 to -2, the ENDLESS half of the track.
    engine::Image* knob = ui.Icon("menu_GameModeSlider", *modeTrack, nullptr, {-90.0f, 0.0f}, 1.0f, kDarkButton);
    knob->rectTransform().SetSizeDelta({176.0f, 56.0f});
    gs.menu_GameModeSlider = &knob->rectTransform();
    // Builds the two halves of the switch from one layout, where x is the centre of the half. The
    // dot sits 62 to the left of it and the label 70 to the right of the dot.
    for (auto [name, label, x] : {std::tuple{"menu_GameModeEndlessContainer", "ENDLESS", -90.0f},
                                  std::tuple{"menu_GameModeLevelsContainer", "STAGES", 90.0f}}) {
        // The conditional expression further down selects which script field receives this object,
        // so both fields must have the same type. The name is turned into a std::string there so
        // that its characters are compared and not two pointers.
        GameObject* container = ui.Node(name, *mode, {x - 62.0f, 0.0f}, {14.0f, 14.0f});
        ui.Picture(*container, Color::white(), "Zib/disc");
        ui.Label("label", *container, label, {70.0f, 0.0f}, {120.0f, 50.0f}, 24);
        (std::string(name) == "menu_GameModeEndlessContainer" ? gs.menu_GameModeEndlessContainer
                                                               : gs.menu_GameModeLevelsContainer) = container;
    }
    gs.shopButton = ui.IconButton("shopButton", *menu, {-170.0f, 200.0f}, 96.0f, "Zib/ballicon", "GameScript.OpenShop",
                                  Bind(g, &GameScript::OpenShop), kBottom);
    ui.IconButton("menu_NightDay", *menu, {0.0f, 200.0f}, 96.0f, "Zib/moon", "GameScript.SwitchColorScheme",
                  Call(g, [](GameScript& s) { s.SwitchColorScheme(false); }), kBottom);
    gs.settingsButton = ui.IconButton("settingsButton", *menu, {170.0f, 200.0f}, 96.0f, "Zib/gear",
                                      "GameScript.OpenSettings", Bind(g, &GameScript::OpenSettings), kBottom);
    // BackMM is called as a plain function, without a Ref, since it is not tied to the game script
    // object.
    ui.IconButton("menu_Home", *menu, {55.0f, -50.0f}, 72.0f, "Zib/home", "MainAll.BackMM", &MainAll::BackMM, kTopLeft);
    gs.menuContainer = menu;

    // --- tap to play: the band where a tap starts the run, and how to steer ---
    GameObject* tap = ui.Node("tapToPlay", *canvas, {0.0f, 370.0f}, {540.0f, 220.0f}, kBottom);
    // The faint picture is a raycast target so that a touch anywhere in the band hits it, not only
    // one on the hand or the line.
    ui.Picture(*tap, Color(1.0f, 1.0f, 1.0f, 33.0f / 255.0f), nullptr, true);
    engine::Image* hint = ui.Icon("tapToPlay_Hint", *tap, nullptr, {-45.0f, 20.0f}, 1.0f, kTrackLine);
    hint->rectTransform().SetSizeDelta({170.0f, 6.0f});
    // The text hangs on the line, which is 45 left of the middle; the offset of +45 cancels that
    // and centres the text in the band.
    auto* howTo = ui.Label("how_to_play", hint->gameObject(), "TOUCH & DRAG\nTO CONTROL", {45.0f, -60.0f}, {480.0f, 80.0f}, 30);
    auto* howToField = howTo->gameObject().AddComponent<CustomLocalizedField>();
    howToField->key = "how_to_play";
    howToField->localizer = gs.localizer;
    // The hand starts at the left end of the line: the centre at -45 minus half of 170 gives -130.
    // Moving or resizing the line means moving the hand too.
    ui.Icon("tutorial_Tap", *tap, "Zib/hand", {-130.0f, 20.0f}, 64.0f, kRubyRed);
    gs.tapToPlay = tap;

    // --- revive ---
    GameObject* revive = ui.Node("reviveContainer", *canvas, {0.0f, 20.0f}, {540.0f, 600.0f});
    // The children are drawn in the order they are added: the progress ring, the inner disc over
    // the ring's middle, then the play icon and the text. Changing the order would hide some of
    // them.
    CustomButton* accept = ui.Button("reviveAccept", *revive, {0.0f, 60.0f}, {260.0f, 260.0f}, "Zib/disc",
                                     "GameScript.StartVideo", Bind(g, &GameScript::StartVideo));
    engine::Image* progress = ui.Icon("reviveAcceptProgress", accept->gameObject(), "Zib/ring", {0.0f, 0.0f}, 310.0f);
    // A radial fill lets the ring be drawn as a partial arc, so its fill amount can show how much
    // of the offer's time is left.
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Radial360);
    progress->SetFillOrigin(2);
    ui.Icon("inner", accept->gameObject(), "Zib/disc", {0.0f, 0.0f}, 220.0f);
    ui.Icon("video", accept->gameObject(), "Zib/play", {0.0f, 34.0f}, 76.0f);
    auto* continueLabel = ui.Label("continue", accept->gameObject(), "CONTINUE?", {0.0f, -48.0f}, {220.0f, 50.0f}, 32);
    auto* continueField = continueLabel->gameObject().AddComponent<CustomLocalizedField>();
    continueField->key = "continue";
    continueField->localizer = gs.localizer;
    // This puts the button's shadow into the revive container next to the button, so the button is
    // no longer the container's first child.
    ui.Shadowed(accept->GetComponent<engine::Image>(), true);
    // The ring's shadow sits behind the button, so only its rim shows around the face.
    {
        // Built by hand because Shadowed would place the shadow beside the ring, inside the button
        // and so over its face. The ring's centre is at y = 60 in the revive container and the
        // shadow's at 55, which gives a drop of 5.
        engine::Image* ringShadow = ui.Picture(*ui.Node("reviveAcceptProgress_Shadow", *revive, {0.0f, 55.0f}, {310.0f, 310.0f}),
                                               kShadow, "Zib/ring");
        // Index 0 puts it behind the button and also behind the button's own shadow.
        ringShadow->transform().SetSiblingIndex(0);
        auto* effect = progress->gameObject().AddComponent<ShadowEffect>();
        effect->shadow = ringShadow;
    }
    gs.reviveAcceptButton = accept->GetComponent<engine::Button>();
    gs.reviveAcceptProgress = progress;
    // HideRevive takes an argument, so the handler goes through Call and not Bind.
    CustomButton* skip = ui.TextButton("reviveSkip", *revive, {0.0f, -210.0f}, {200.0f, 80.0f}, "NO\nTHANKS", 24,
                                       "GameScript.HideRevive", Call(g, [](GameScript& s) { s.HideRevive(false); }));
    gs.reviveSkipButton = &skip->gameObject();
    revive->SetActive(false);
    gs.reviveContainer = revive;

    // --- game over ---
    GameObject* over = ui.Stretch("gameoverContainer", *canvas);
    GameObject* buttons = ui.Node("gameoverButtons", *over, {0.0f, 220.0f}, {480.0f, 120.0f}, kBottom);
    ui.IconButton("gameover_Home", *buttons, {-160.0f, 0.0f}, 90.0f, "Zib/home", "MainAll.BackMM", &MainAll::BackMM);
    ui.IconButton("gameover_Retry", *buttons, {0.0f, 0.0f}, 116.0f, "Zib/retry", "GameScript.Retry", Bind(g, &GameScript::Retry));
    ui.IconButton("gameover_ShareButton", *buttons, {160.0f, 0.0f}, 90.0f, "Zib/share", "GameScript.Share",
                  Bind(g, &GameScript::Share));
    gs.gameoverButtons = buttons;

    // Panel leaves each panel switched off at the centre of its parent. Two panels shown together
    // would cover each other unless they are moved apart first.
    GameObject* gift = ui.Panel("giftPanel", *over, "FREE GIFT");
    ui.PanelButton(*gift, "Zib/gift", "FREE", "GameScript.OpenGift", Bind(g, &GameScript::OpenGift));
    gs.giftPanel = gift;
    GameObject* giftReminder = ui.Panel("giftReminderPanel", *over, "NEXT GIFT");
    // Kept in a local variable because it is attached to the gift timer further down, together
    // with the word timers' texts.
    engine::Text* giftTime = ui.Themed(ui.Label("time", *giftReminder, "0:00:00", {140.0f, 0.0f}, {150.0f, 60.0f}, 30, kDarkText));
    gs.giftReminderPanel = giftReminder;
    GameObject* ballOffer = ui.Panel("ballPanel", *over, "NEW BALL");
    ui.PanelButton(*ballOffer, "Zib/ballicon", std::to_string(gs.rubiesPerBall), "GameScript.OpenBallReward",
                   Bind(g, &GameScript::OpenBallReward));
    gs.ballPanel = ballOffer;
    GameObject* ballReminder = ui.Panel("ballReminderPanel", *over, "NEW BALL");
    ui.Themed(ui.Label("progress", *ballReminder, "0/200", {140.0f, 0.0f}, {150.0f, 60.0f}, 30, kDarkText));
    ui.Icon("gem", *ballReminder, "Zib/gem", {60.0f, 0.0f}, 30.0f, kRubyRed);
    gs.ballReminderPanel = ballReminder;
    GameObject* video = ui.Panel("videoPanel", *over, "FREE RUBIES");
    {
        // Put together by hand and not with PanelButton, because a small gem overlaps the play
        // icon. The gem is the icon's first child here and the label its second, whereas in
        // PanelButton the label comes first; a lookup by index has to allow for that.
        CustomButton* b = ui.Button("Button", *video, {140.0f, 0.0f}, {150.0f, 70.0f}, nullptr, "GameScript.StartVideo",
                                    Bind(g, &GameScript::StartVideo));
        engine::Image* icon = ui.Icon("icon", b->gameObject(), "Zib/play", {-45.0f, 0.0f}, 40.0f);
        ui.Icon("gem", icon->gameObject(), "Zib/gem", {26.0f, -14.0f}, 22.0f, kRubyRed);
        ui.Label("label", icon->gameObject(), "+" + std::to_string(gs.rubiesPerVideo), {70.0f, 0.0f}, {90.0f, 60.0f}, 24);
        // The gem and the label are children of the icon, so naming the icon alone is enough to
        // move all three when the button is pressed.
        b->icon = &icon->gameObject();
    }
    gs.videoPanel = video;
    GameObject* rate = ui.Panel("ratePanel", *over, "RATE US");
    ui.PanelButton(*rate, "Zib/star", "RATE", "GameScript.RateGame", Bind(g, &GameScript::RateGame));
    gs.ratePanel = rate;
    GameObject* like = ui.Panel("likePanel", *over, "LIKE US");
    ui.PanelButton(*like, "Zib/star", "LIKE", "GameScript.GotoFacebook",
                   Call(g, [](GameScript& s) { s.GotoFacebook("plomwick"); }));
    gs.likePanel = like;
    GameObject* glomba = ui.Panel("glombaPanel", *over, "DOWNLOAD\nGLOMBA");
    ui.PanelButton(*glomba, "Zib/play", "GET", "GameScript.DownloadGlomba",
                   Call(g, [](GameScript& s) { s.DownloadGlomba(nullptr); }));
    gs.glombaPanel = glomba;

    // The bonus word: child 0 a "complete" badge, child 1 the word with its bar, mark and timer.
    GameObject* word = ui.Node("bonusWordPanel", *over, {0.0f, 0.0f}, {440.0f, 100.0f});
    // The badge and the word must stay the first two children, in this order, so anything new
    // belongs after them.
    ui.Themed(ui.Label("done", *word, "NEW WORD!", {-78.0f, 36.0f}, {260.0f, 30.0f}, 18, kDarkText));
    engine::Text* wordText = ui.Themed(ui.Label("word", *word, "BONUS", {-78.0f, 1.35f}, {260.0f, 60.0f}, 40, kDarkText));
    // The bar, the mark and the timer all hang on the word, so switching the word off to show the
    // badge hides them too.
    ui.Icon("bar", wordText->gameObject(), nullptr, {0.0f, -30.0f}, 1.0f, kWordPink)->rectTransform().SetSizeDelta({200.0f, 6.0f});
    {
        engine::Text* mark = ui.Label("mark", wordText->gameObject(), "A", {-150.0f, 0.0f}, {40.0f, 40.0f}, 28, kWordPink);
        // The letter changer is given the label it sits on, so the "A" is only the first letter to
        // appear.
        mark->gameObject().AddComponent<CustomAlphabetLetterChanger>()->textField = mark;
    }
    // Hidden at first. The word timer gets this text as an observer in the rewards section.
    engine::Text* wordTime = ui.Themed(ui.Label("time", wordText->gameObject(), "", {0.0f, -36.0f}, {200.0f, 30.0f}, 20, kDarkText));
    wordTime->gameObject().SetActive(false);
    {
        CustomButton* b = ui.Button("Button", *word, {140.0f, 0.0f}, {150.0f, 70.0f}, nullptr, "GameScript.BonusWordButtonClick",
                                    Bind(g, &GameScript::BonusWordButtonClick));
        engine::Image* icon = ui.Icon("icon", b->gameObject(), "Zib/wordicon", {-45.0f, 0.0f}, 44.0f);
        ui.Label("label", icon->gameObject(), "+" + std::to_string(gs.rubiesPerWord), {70.0f, 0.0f}, {90.0f, 60.0f}, 24);
        b->icon = &icon->gameObject();
    }
    word->SetActive(false);
    gs.bonusWordPanel = word;

    // The share card: a picture of the best score with a tilted tag.
    GameObject* card = ui.Node("sharePic", *over, {0.0f, 0.0f}, {320.0f, 400.0f});
    ui.Picture(*card, kDarkText);
    // The picture is raised by 30 inside the dark card. This leaves a border of 20 at the top and
    // the sides and a wider one of 80 at the bottom.
    GameObject* picture = ui.Node("picture", *card, {0.0f, 30.0f}, {280.0f, 300.0f});
    ui.Picture(*picture, kCard);
    engine::Text* shareBest = ui.Label("best", *picture, "0", {0.0f, -20.0f}, {260.0f, 120.0f}, 96, kDarkText);
    ui.Icon("crown", shareBest->gameObject(), "Zib/crown", {0.0f, 90.0f}, 60.0f, kDarkText);
    ui.Label("tag", *picture, "#ZIB", {0.0f, -120.0f}, {200.0f, 50.0f}, 34, kDarkText);
    card->SetActive(false);
    gs.sharePic = card;
    over->SetActive(false);
    gs.gameoverContainer = over;

    // --- shop ---
    GameObject* shop = ui.Stretch("shopContainer", *canvas);
    // The panel reaches from 100 to 440 above the bottom edge. The two tab buttons, centred at 468
    // and 56 high, stand exactly on its upper edge.
    ui.Picture(*ui.Node("shop_ButtonsHidePanel", *shop, {0.0f, 270.0f}, {540.0f, 340.0f}, kBottom), kDarkButton);
    engine::Text* shopLabel = ui.Label("shop_Label", *shop, "1/1", {-170.0f, 530.0f}, {160.0f, 50.0f}, 30, kDarkButton);
    shopLabel->rectTransform().SetAnchors(kBottom, kBottom);
    // The tab buttons are made with an empty handler, which Button does not bind. Their real
    // handler has to know the tab's own object, and that exists only after the call.
    CustomButton* ballsTab = ui.TextButton("shop_BallsTab", *shop, {-90.0f, 468.0f}, {170.0f, 56.0f}, "BALLS", 26,
                                           "GameScript.SwitchShopTabs", {}, kBottom);
    CustomButton* tilesTab = ui.TextButton("shop_TilesTab", *shop, {90.0f, 468.0f}, {170.0f, 56.0f}, "COLORS", 26,
                                           "GameScript.SwitchShopTabs", {}, kBottom);
    // Each listener captures its own tab, so SwitchShopTabs learns which one was pressed. The tab
    // is held through a Ref, and Get is called at the time of the press.
    for (CustomButton* tab : {ballsTab, tilesTab})
        tab->GetComponent<engine::Button>()->onClick.AddPersistentListener(
            "GameScript.SwitchShopTabs", Call(g, [t = Ref<GameObject>(&tab->gameObject())](GameScript& s) {
                s.SwitchShopTabs(t.Get());
            }));
    gs.shopBallsButton = &ballsTab->gameObject();
    gs.shopTilesButton = &tilesTab->gameObject();
    gs.shopBallsController = ShopTab(ui, gs, *shop, "shop_Balls", ShopController::ShopContentType::BALLS, BallItems(), kRandomBall);
    ShopController* tilesShop = ShopTab(ui, gs, *shop, "shop_Tiles", ShopController::ShopContentType::TILES,
                                        TileItems(), kRandomTile);
    // Placed relative to the tab, whose centre is 275 above the bottom, so the text is at 275 +
    // 255 = 530, level with shop_Label on the other side. As a child of the tab it appears only
    // with the colours. Index 1 keeps it right after the viewport.
    ui.Label("words", tilesShop->gameObject(), "AA: 0", {170.0f, 255.0f}, {180.0f, 50.0f}, 26, kDarkButton)
        ->transform()
        .SetSiblingIndex(1);
    // The ball tab stays active, so the shop opens on it.
    tilesShop->gameObject().SetActive(false);
    gs.shopTilesController = tilesShop;
    ui.IconButton("shop_Close", *shop, {55.0f, -50.0f}, 72.0f, "Zib/home", "GameScript.CloseShop", Bind(g, &GameScript::CloseShop),
                  kTopLeft);
    shop->SetActive(false);
    gs.shopContainer = shop;

    // --- the white panel and the gift box above it ---
    GameObject* white = ui.Stretch("whitePanel", *canvas);
    // A raycast target over the full screen: while it is active, presses do not reach the screens
    // below it.
    gs.whitePanel = ui.Picture(*white, Color(1.0f, 1.0f, 1.0f, 197.0f / 255.0f), nullptr, true);
    white->SetActive(false);
    // The holder has no size and only carries the scale and the place in the drawing order. It
    // stays active all the time; showing and hiding is done on the box inside it.
    GameObject* boxHolder = ui.Node("rewardBoxHolder", *canvas, {0.0f, 40.0f}, {0.0f, 0.0f});
    boxHolder->transform().SetLocalScale({kBoxUnit, kBoxUnit, 1.0f});
    GameObject* box = ui.Node("rewardBox", *boxHolder, {0.0f, 0.0f}, {2.0f, 1.6f});
    ui.Picture(*box, Color::white());
    box->AddComponent<engine::MeshRenderer>();
    box->AddComponent<MaterialSwatch>();
    // In box units the lid covers 0.70 to 1.20 in height while the body ends at 0.80, so they
    // overlap slightly and no gap shows between them.
    GameObject* lid = ui.Node("lid", *box, {0.0f, 0.95f}, {2.3f, 0.5f});
    ui.Picture(*lid, Color::white());
    lid->AddComponent<engine::MeshRenderer>();
    lid->AddComponent<MaterialSwatch>();
    // Both pieces are children of the lid and move with it. The ribbon's centre is at 0.95 - 0.8 =
    // 0.15 in the box's space, so it runs from the top of the lid at 1.20 down over the front of
    // the body.
    for (auto [name, position, size] : {std::tuple{"ribbon", Vector2(0.0f, -0.8f), Vector2(0.4f, 2.1f)},
                                        std::tuple{"bow", Vector2(0.0f, 0.4f), Vector2(0.7f, 0.35f)}}) {
        GameObject* ribbon = ui.Node(name, *lid, position, size);
        ui.Picture(*ribbon, Color::white());
        ribbon->AddComponent<engine::MeshRenderer>();
        ribbon->AddComponent<MaterialSwatch>();
    }
    box->SetActive(false);
    gs.rewardBox = box;
    // The materials are created once and kept by the script, so the box can be recoloured without
    // making new ones.
    gs.rewardBoxMaterial1 = std::make_shared<engine::Material>("Standard");
    gs.rewardBoxMaterial2 = std::make_shared<engine::Material>("Standard");
    gs.rewardBoxMaterial3 = std::make_shared<engine::Material>("Standard");

    // --- settings ---
    GameObject* settings = ui.Stretch("settingsContainer", *canvas);
    ui.Label("settings_Info", *settings, "SETTINGS", {0.0f, 300.0f}, {480.0f, 70.0f}, 48, kDarkText);
    ui.Label("settings_Info2", *settings, "Drag to steer, land in the middle\nfor a perfect hop.", {0.0f, -330.0f},
             {480.0f, 80.0f}, 22, kDarkText);
    {
        CustomButton* soundButton = ui.Button("settings_Sound", *settings, {-100.0f, 150.0f}, {130.0f, 130.0f}, "Zib/disc",
                                              "CustomSoundManager.ToggleSound", {});
        // The button's first child is this holder with two speakers. The shadow is added first and
        // therefore drawn behind; the bright one is raised by kDrop, which gives the same look as
        // Shadowed without a separate object next to the holder.
        GameObject* face = ui.Node("face", soundButton->gameObject(), {0.0f, 0.0f}, {64.0f, 64.0f});
        engine::Image* faceShadow = ui.Picture(*face, kShadow, "Zib/speaker");
        engine::Image* speaker = ui.Icon("speaker", *face, "Zib/speaker", {0.0f, ShadowEffect::kDrop}, 64.0f);
        auto* effect = speaker->gameObject().AddComponent<ShadowEffect>();
        effect->shadow = faceShadow;
        effect->follow = false;
        // A bar turned by 45 degrees that crosses out the speaker. It is handed to the sound
        // manager, which can then show or hide it with the sound state.
        GameObject* line = ui.Node("line", soundButton->gameObject(), {0.0f, 0.0f}, {90.0f, 8.0f});
        ui.Picture(*line, kRubyRed);
        line->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        soundButton->GetComponent<engine::Button>()->onClick.AddPersistentListener(
            "CustomSoundManager.ToggleSound", Bind(gs.soundManager.Get(), &CustomSoundManager::ToggleSound));
        gs.soundManager->soundButtonLine = line;
    }
    {
        CustomButton* taptic = ui.Button("settings_Taptic", *settings, {100.0f, 150.0f}, {130.0f, 130.0f}, "Zib/disc",
                                         "GameScript.ToggleTaptic", Call(g, [](GameScript& s) { s.ToggleTaptic(false); }));
        GameObject* holder = ui.Node("holder", taptic->gameObject(), {0.0f, 0.0f}, {60.0f, 60.0f});
        ui.Icon("on", *holder, "Zib/disc", {0.0f, 0.0f}, 44.0f);
        // The caption is a child of the button but not of the holder. It sits 95 below the centre,
        // under the button's edge at 65.
        ui.Themed(ui.Label("vibration", taptic->gameObject(), "VIBRATION", {0.0f, -95.0f}, {200.0f, 40.0f}, 20, kDarkText));
        gs.tapticButton = &taptic->gameObject();
    }
    ui.TextButton("settings_NoAds", *settings, {0.0f, 0.0f}, {300.0f, 70.0f}, "NO ADS", 26, "GameScript.TryRemoveAds",
                  Bind(g, &GameScript::TryRemoveAds));
    ui.TextButton("settings_Restore", *settings, {0.0f, -90.0f}, {300.0f, 70.0f}, "RESTORE", 26, "GameScript.TryRestore",
                  Bind(g, &GameScript::TryRestore));
    {
        CustomButton* privacy = ui.Button("settings_GDPR", *settings, {0.0f, -180.0f}, {300.0f, 70.0f}, nullptr,
                                          "GameScript.OpenGDPR", Bind(g, &GameScript::OpenGDPR));
        // The holder fills the button and carries the text, so the button's first child is the
        // holder and not the label.
        GameObject* holder = ui.Stretch("holder", privacy->gameObject());
        ui.Label("label", *holder, "PRIVACY", {0.0f, 0.0f}, {300.0f, 70.0f}, 26);
    }
    // The note is shown right after ResetData returns, to tell the player that the cleared
    // progress appears only on the next visit.
    ui.TextButton("settings_Reset", *settings, {0.0f, -250.0f}, {300.0f, 50.0f}, "RESET PROGRESS", 20, "GameScript.ResetData",
                  Call(g, [](GameScript& s) {
                      s.ResetData();
                      MyTipView::ShowTips(kResetNote);
                  }));
    ui.IconButton("settings_Close", *settings, {55.0f, -50.0f}, 72.0f, "Zib/home", "GameScript.CloseSettings",
                  Bind(g, &GameScript::CloseSettings), kTopLeft);
    settings->SetActive(false);
    gs.settingsContainer = settings;

    // --- rewards ---
    GameObject* reward = ui.Stretch("rewardContainer", *canvas);
    ui.Label("reward_Title", *reward, "FOR YOU!", {0.0f, 330.0f}, {480.0f, 70.0f}, 52, kDarkText);
    // The labels in this group are not stored in the script, apart from the timer's text that its
    // observer list receives. Code that fills them has to find them through the hierarchy, so keep
    // their names and their order.
    GameObject* gems = ui.Node("reward_Gems", *reward, {0.0f, 22.0f}, {440.0f, 200.0f});
    ui.Label("countField", *gems, "+0", {0.0f, 10.0f}, {400.0f, 120.0f}, 96, kDarkText);
    ui.Themed(ui.Label("reward_WordOffer", *gems, "NEW WORD", {0.0f, -80.0f}, {400.0f, 40.0f}, 26, kDarkText))
        ->gameObject()
        .SetActive(false);
    {
        engine::Text* next = ui.Label("NextWordTime", *gems, "NEXT WORD IN", {0.0f, -130.0f}, {300.0f, 36.0f}, 22, kDarkText);
        engine::Text* nextTime = ui.Label("time", next->gameObject(), "0:30", {0.0f, -34.0f}, {200.0f, 36.0f}, 26, kDarkText);
        ui.Icon("clock", nextTime->gameObject(), "Zib/disc", {-60.0f, 0.0f}, 18.0f, kDarkText);
        next->gameObject().SetActive(false);
        // The observers are added here because this is the first point where all three texts
        // exist. The word timer drives two of them, one on this screen and one on the game-over
        // panel, so both show the same time; the gift timer needs hours as well.
        gs.wordTimer->observers.push_back({CustomTimer::CustomTimerFormat::MM_SS, nextTime});
        gs.wordTimer->observers.push_back({CustomTimer::CustomTimerFormat::MM_SS, wordTime});
        gs.giftTimer->observers.push_back({CustomTimer::CustomTimerFormat::H_MM_SS, giftTime});
    }
    {
        engine::Text* unlocked = ui.Label("ColorUnlocked", *gems, "NEW COLOR!", {0.0f, -120.0f}, {300.0f, 40.0f}, 26, kDarkText);
        GameObject* holder = ui.Node("holder", unlocked->gameObject(), {0.0f, -60.0f}, {80.0f, 80.0f});
        // No material is known yet, so the disc starts white.
        ui.Preview("tile", *holder, {0.0f, 0.0f}, 70.0f, nullptr);
    }
    gems->SetActive(false);
    // Shares its position with the gem group. Both start switched off, so the reward screen opens
    // empty until one of them is chosen.
    GameObject* ballGroup = ui.Node("reward_Ball", *reward, {0.0f, 22.0f}, {440.0f, 300.0f});
    ui.Label("text", *ballGroup, "NEW_BALL!", {0.0f, 120.0f}, {440.0f, 60.0f}, 46, kDarkText);
    GameObject* ballModel = ui.Preview("ball", *ballGroup, {0.0f, -30.0f}, 170.0f, nullptr);
    ballModel->AddComponent<CustomPunchRotator>();
    ballGroup->SetActive(false);
    ui.TextButton("reward_Close", *reward, {0.0f, 220.0f}, {220.0f, 76.0f}, "CLOSE", 30, "GameScript.CloseReward",
                  Bind(g, &GameScript::CloseReward), kBottom);
    GameObject* oneMore = ui.Panel("reward_OneMorePanel", *reward, "One more!");
    // StartVideo is bound to four buttons: revive, free rubies, this one and the word offer below.
    // It takes no argument, so what the video pays for must come from the game's state and not
    // from the button.
    ui.PanelButton(*oneMore, "Zib/play", "GIFT", "GameScript.StartVideo", Bind(g, &GameScript::StartVideo));
    gs.rewardOneMorePanel = oneMore;
    GameObject* wordNow = ui.Panel("reward_GetWordNowPanel", *reward, "unlock it\nnow!");
    {
        CustomButton* b = ui.Button("Button", *wordNow, {140.0f, 0.0f}, {150.0f, 70.0f}, nullptr, "GameScript.StartVideo",
                                    Bind(g, &GameScript::StartVideo));
        // The label is the moving part here and the play icon is its child, the reverse of
        // PanelButton. The icon still lands on the usual spot: 20 - 65 = -45.
        engine::Text* label = ui.Label("label", b->gameObject(), "WORD", {20.0f, 0.0f}, {90.0f, 60.0f}, 24);
        ui.Icon("video", label->gameObject(), "Zib/play", {-65.0f, 0.0f}, 40.0f);
        b->icon = &label->gameObject();
    }
    gs.rewardGetWordNowPanel = wordNow;
    reward->SetActive(false);
    gs.rewardContainer = reward;

    // --- news, flash, loading ---
    GameObject* news = ui.Stretch("whatsNewPanel", *canvas);
    ui.Label("text", *news, "WHAT'S NEW", {0.0f, 60.0f}, {480.0f, 200.0f}, 40, kDarkText);
    ui.TextButton("close", *news, {0.0f, -120.0f}, {200.0f, 70.0f}, "OK", 30, "GameScript.CloseWhatsNew",
                  Bind(g, &GameScript::CloseWhatsNew));
    news->SetActive(false);
    gs.whatsNewPanel = news;
    // The flash covers the whole screen but is not a raycast target, so presses pass through it
    // while it is visible.
    gs.flash = ui.Picture(*ui.Stretch("flash", *canvas), Color::white());
    gs.flash->gameObject().SetActive(false);
    gs.loadingIndicator = ui.Icon("loadingIndicator", *canvas, "Zib/disc", {0.0f, 0.0f}, 60.0f, kDarkButton);
    gs.loadingIndicator->gameObject().SetActive(false);

    // The overlays draw, and take presses, over the shell's house-ad widgets, stacked as built.
    int layer = canvas_order::kGamePopups;
    // The order of this list is the drawing order: each entry gets the next layer, from the revive
    // screen at kGamePopups up to the loading icon nine layers higher. The white panel thus covers
    // the shop and the game-over screen, while the gift box, settings and rewards stay above it.
    // The play screen, menu, tap band and ruby counter are left on the base canvas. Inserting an
    // entry shifts all those after it, and a new overlay that is not listed would stay below the
    // others.
    for (GameObject* overlay : {revive, over, shop, white, boxHolder, settings, reward, news, &gs.flash->gameObject(),
                                &gs.loadingIndicator->gameObject()})
        kit::RaiseToLayer(*overlay, layer++);
}

}  // namespace skorvel::zib
