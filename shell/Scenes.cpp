// The shell's scene data: the splash with every object that lives for the run, the loading bar,
// the hub and the return scene.
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/ApplicationQuitOnBackButton.h"
#include "shell/CanvasOrder.h"
#include "shell/CrashReportInit.h"
#include "shell/DontDestroyOnload.h"
#include "shell/LoadingBackMM.h"
#include "shell/Logo.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"
#include "shell/SceneKit.h"
#include "shell/ShellScenes.h"
#include "shell/Sound.h"
#include "shell/ads/AdsAdmob.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/InterMyAds.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/MyRate.h"
#include "shell/ads/MyTipView.h"
#include "shell/ads/RemoveAdsByInstallGame.h"
#include "shell/ads/TrapIAP.h"

namespace skorvel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;


constexpr Color kBackground{0.07f, 0.09f, 0.16f};
constexpr Color kPanel{0.13f, 0.17f, 0.30f};
constexpr Color kPlay{0.16f, 0.48f, 0.86f};
constexpr Color kSecondary{0.30f, 0.34f, 0.48f};
constexpr Color kAccent{0.93f, 0.55f, 0.13f};
constexpr float kBannerHeight = 100.0f;
constexpr int kWidgetNameMinSize = 8;

// House-ad widget positions: top right (below a game's top bar), middle right (below a game's
// own top-right buttons), middle main (above the hub's Play buttons). The right ones keep to the
// screen's top-right corner on every screen shape.
struct WidgetPlace {
    Vector2 anchor;
    // Leads to the widget's centre. The first centre lies 175 below the top edge, so at 130 tall
    // it spans 110 to 240; the second starts at 252, 12 lower.
    Vector2 offset;
    Vector2 size;
};
// BuildHouseAds walks this with a fixed count of three, and the index also becomes the widget's
// index in _WERE_APP_APPEAR.
constexpr WidgetPlace kWidgetPlaces[] = {
    {kit::kTopRight, {-70.0f, -175.0f}, {110.0f, 130.0f}},
    {kit::kTopRight, {-55.0f, -312.0f}, {100.0f, 120.0f}},
    {{0.5f, 0.5f}, {0.0f, 250.0f}, {180.0f, 190.0f}},
};

// ---- Objects that live for the run --------------------------------------------------------------

void BuildHouseAdPanel(GameObject& overlay, MyAds& myAds) {
    // The panel lives on the overlay canvas and MyAds on the widget canvas, so the parts built
    // here are handed over through the component's fields.
    GameObject* panel = kit::FullScreen(overlay, "MyAdsPanel");
    panel->AddComponent<engine::Image>()->SetColor(kit::kDim);
    myAds._panel = panel;
    kit::Label(*panel, "Title", "MORE FREE GAMES", {0.0f, 330.0f}, {480.0f, 60.0f}, 36);

    // kit::Bind takes handlers without arguments, but checkSelectedObject needs the tapped object.
    // select(x) returns a listener that holds x; if MyAds or x is gone by the time of the tap,
    // nothing happens.
    Ref<MyAds> ads = &myAds;
    auto select = [ads](GameObject* tapped) {
        return [ads, tapped = Ref<GameObject>(tapped)] {
            if (ads && tapped) ads->checkSelectedObject(tapped.Get());
        };
    };
    GameObject* list = kit::Node(*panel, "ListGame", {0.0f, 80.0f}, {460.0f, 420.0f});
    myAds._ListGame = list;
    for (int i = 0; i < 3; ++i) {
        // Rows at 140, 0 and -140: 120 tall, they leave gaps of 20 and stay inside the list's 420.
        const float y = 140.0f - 140.0f * static_cast<float>(i);
        // Built with an empty onClick, because the listener carries the button's own object, which
        // exists only once kit::Button returns.
        engine::Button* item = kit::Button(*list, "Item" + std::to_string(i), "ads/list_item", "", {0.0f, y},
                                           {460.0f, 120.0f}, "MyAds.checkSelectedObject", {}, kPanel);
        item->onClick.AddPersistentListener("MyAds.checkSelectedObject", select(&item->gameObject()));
        engine::Button* install =
            kit::Button(item->gameObject(), "Install", "ads/install", "PLAY", {150.0f, 0.0f}, {130.0f, 70.0f},
                        "MyAds.checkSelectedObject", {}, kPlay);
        install->onClick.AddPersistentListener("MyAds.checkSelectedObject", select(&install->gameObject()));
        kit::Label(item->gameObject(), "Name", "FREE GAME", {-40.0f, 0.0f}, {240.0f, 60.0f}, 28);
        kit::Picture(item->gameObject(), "Icon", "ads/icon", {-175.0f, 0.0f}, {90.0f, 90.0f});
    }

    GameObject* videoOffer = kit::Node(*panel, "VideoOffer", {0.0f, -230.0f}, {460.0f, 90.0f});
    myAds._panelVideo = videoOffer;
    engine::Button* video = kit::Button(*videoOffer, "AdsVideo", "ads/video", "WATCH A VIDEO", {0.0f, 0.0f},
                                        {360.0f, 80.0f}, "MyAds.checkSelectedObject", {}, kAccent);
    video->onClick.AddPersistentListener("MyAds.checkSelectedObject", select(&video->gameObject()));

    engine::Button* close = kit::Button(*panel, "IconCloseMyAds", "ads/close", "X", {215.0f, 330.0f},
                                        {70.0f, 70.0f}, "MyAds.checkSelectedObject", {}, kSecondary);
    close->onClick.AddPersistentListener("MyAds.checkSelectedObject", select(&close->gameObject()));

    engine::Text* warning = kit::Label(*panel, "Warning", "NO NETWORK", {0.0f, -320.0f}, {400.0f, 50.0f}, 26);
    myAds._warning = &warning->gameObject();
    // Switched off separately from the panel, so opening the panel does not bring the warning up
    // too.
    warning->gameObject().SetActive(false);
    panel->SetActive(false);
}

// The widgets on their own canvas, under a game's popups; the list panel with the overlays.
void BuildHouseAds(GameObject& widgets, GameObject& overlay) {
    GameObject* myAdsObject = kit::FullScreen(widgets, "MyAds");
    auto* myAds = myAdsObject->AddComponent<MyAds>();
    // The widgets share one handler, which is not told which of them was pressed. They start
    // hidden and are listed in the order of kWidgetPlaces, so _WERE_APP_APPEAR[2] is the middle
    // one.
    for (int i = 0; i < 3; ++i) {
        const WidgetPlace& place = kWidgetPlaces[i];
        // First child the icon, second the name.
        engine::Button* widget = kit::Button(*myAdsObject, "MyAdsWidget" + std::to_string(i), "ads/widget",
                                             "", place.offset, place.size, "MyAds.ClickMyads",
                                             kit::Bind(myAds, &MyAds::ClickMyads), kPanel);
        // kit::Button places relative to the parent's centre; from here on the same offset counts
        // from the place's own anchor point.
        kit::Anchor(widget->gameObject(), place.anchor);
        // The parts scale with the widget. At 110x130 the icon is 82.5 square, centred 15.6 up,
        // and ends 25.65 below the middle; the name, 31.2 tall and centred 48.1 down, runs from
        // 32.5 to 63.7, just inside the lower edge at 65.
        const Vector2 size = place.size;
        // No picture until the first icon arrives: an empty frame would read as a missing one.
        kit::Picture(widget->gameObject(), "Icon", "ads/icon", {0.0f, size.y * 0.12f},
                     {size.x * 0.75f, size.x * 0.75f})
            ->SetEnabled(false);
        // A long name takes two lines and a smaller size, inside the widget.
        engine::Text* name = kit::Label(widget->gameObject(), "Name", "FREE GAME", {0.0f, -size.y * 0.37f},
                                        {size.x - 8.0f, size.y * 0.24f}, 20);
        name->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        name->SetResizeTextMinSize(kWidgetNameMinSize);
        widget->gameObject().SetActive(false);
        myAds->_WERE_APP_APPEAR.push_back(&widget->gameObject());
    }
    BuildHouseAdPanel(overlay, *myAds);
}

// InterMyAds sits on the dimmed root and gets the popup's parts through its fields as they are
// made. The root is left active here, unlike the house-ad panel.
void BuildHouseInterstitial(GameObject& canvas) {
    GameObject* root = kit::FullScreen(canvas, "InterMyAds");
    root->AddComponent<engine::Image>()->SetColor(kit::kDim);
    auto* inter = root->AddComponent<InterMyAds>();

    engine::Image* popup = kit::Picture(*root, "PopUp", "ads/popup", {0.0f, 0.0f}, {460.0f, 640.0f}, kPanel);
    // The popup's rect, not the root's: moving or scaling it leaves the full-screen dimming in
    // place.
    inter->_popUpAds = &engine::UI::EnsureRect(popup->gameObject());
    engine::Button* icon =
        kit::Button(popup->gameObject(), "Icon", "ads/icon", "", {0.0f, 110.0f}, {256.0f, 256.0f},
                    "InterMyAds.ClickAds", kit::Bind(inter, &InterMyAds::ClickAds));
    inter->_iConGame = icon->GetComponent<engine::Image>();
    inter->_name = kit::Label(popup->gameObject(), "Name", "", {0.0f, -60.0f}, {420.0f, 56.0f}, 34);
    inter->_des = kit::Label(popup->gameObject(), "Description", "", {0.0f, -110.0f}, {420.0f, 40.0f}, 22);
    engine::Button* close =
        kit::Button(popup->gameObject(), "Close", "ads/close", "3", {190.0f, 280.0f}, {70.0f, 70.0f},
                    "InterMyAds.CloseAds", kit::Bind(inter, &InterMyAds::CloseAds), kSecondary);
    // Keeps the close button's label, which starts as 3. It is found as a Text under the button,
    // so a second text added there could be picked instead.
    inter->_BtClose = close->GetComponentInChildren<engine::Text>();
    // MainAll::RemoveAds is static, so it needs no kit::Bind. That matters here: this popup lasts
    // for the run, while the MainAll object is made by the hub scene.
    engine::Button* removeAds =
        kit::Button(popup->gameObject(), "InterRemoveAds", "ads/remove_ads", "REMOVE ADS", {0.0f, -240.0f},
                    {300.0f, 80.0f}, "MainAll.RemoveAds", &MainAll::RemoveAds, kAccent);
    inter->_removeAds = &removeAds->gameObject();
}

void BuildRatePrompt(GameObject& canvas) {
    GameObject* root = kit::FullScreen(canvas, "MyRate");
    root->AddComponent<engine::Image>()->SetColor(kit::kDim);
    auto* rate = root->AddComponent<MyRate>();
    engine::Image* popup = kit::Picture(*root, "PopUp", "ads/popup", {0.0f, 0.0f}, {460.0f, 420.0f}, kPanel);
    kit::Label(popup->gameObject(), "Title", "ENJOYING SKORVEL RISE?", {0.0f, 130.0f}, {440.0f, 56.0f}, 32);
    kit::Label(popup->gameObject(), "Ask", "Rate us 5 stars!", {0.0f, 60.0f}, {440.0f, 50.0f}, 28);
    kit::Button(popup->gameObject(), "Rate", "ads/rate", "RATE NOW", {0.0f, -40.0f}, {300.0f, 80.0f},
                "MyRate.Rate", kit::Bind(rate, &MyRate::Rate), kAccent);
    kit::Button(popup->gameObject(), "Close", "ads/close", "LATER", {0.0f, -140.0f}, {300.0f, 70.0f},
                "MyRate.CloseRate", kit::Bind(rate, &MyRate::CloseRate), kSecondary);
}

void BuildToast(GameObject& canvas) {
    engine::Image* box =
        kit::Picture(canvas, "MyTipView", "ads/toast", {0.0f, -300.0f}, {500.0f, 70.0f}, kit::kDim);
    // A toast can lie over buttons, and its box would otherwise take their presses.
    box->SetRaycastTarget(false);
    auto* tip = box->gameObject().AddComponent<MyTipView>();
    tip->lblText = kit::Label(box->gameObject(), "Text", "", {0.0f, 0.0f}, {480.0f, 60.0f}, 28);
}

// Both canvases are children of the root that carries DontDestroyOnload, so they last as long as
// it does; an overlay created outside this tree would go with its scene.
void BuildAdsTree() {
    GameObject* root = GameObject::Create("AdsManager");
    root->AddComponent<DontDestroyOnload>();
    auto* adsAll = root->AddComponent<AdsAll>();
    root->AddComponent<AdsAdmob>();
    root->AddComponent<TrapIAP>();

    // The widgets and the overlays have sort orders of their own, hence two canvases. Within
    // AdsCanvas the build order decides, from back to front: banner frame, list panel,
    // interstitial, rate prompt, toast.
    GameObject* widgets = kit::Canvas("HouseAdWidgets", canvas_order::kHouseAdWidgets, &root->transform());
    GameObject* canvas = kit::Canvas("AdsCanvas", canvas_order::kShellOverlays, &root->transform());
    // The banner's frame along the screen's bottom edge, whatever its shape.
    engine::Image* frame = kit::Picture(*canvas, "BoderBanner", "ads/banner_frame", {0.0f, 0.0f},
                                        {540.0f, 100.0f}, Color(0.0f, 0.0f, 0.0f, 0.85f));
    kit::BottomStrip(frame->gameObject(), kBannerHeight);
    frame->SetRaycastTarget(false);
    adsAll->_BoderBanner = &frame->gameObject();
    BuildHouseAds(*widgets, *canvas);
    BuildHouseInterstitial(*canvas);
    BuildRatePrompt(*canvas);
    // Last, so a toast draws over the other overlays.
    BuildToast(*canvas);
}

// Puts the AudioSource on the new object itself, where Sound::SourceOf looks for it. Play-on-awake
// is off, so nothing sounds until Sound plays it.
GameObject* AudioObject(GameObject& parent, const std::string& name, const std::string& clip, bool loop) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClips::Load(clip));
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    return go;
}

// Sound is added before its lists are filled, which works because Sound::Awake does not read them.
// Sound::Start does, so SoundFX and SoundFXMulty must be complete before it runs. Each list holds
// one object, so index 0 is the only one that plays anything.
void BuildSound() {
    GameObject* root = GameObject::Create("Sound");
    auto* sound = root->AddComponent<Sound>();
    root->AddComponent<SoundManager>();
    sound->SoundBG = {AudioObject(*root, "MusicSkorvel", "Sounds/Music/Skorvel", true)};
    sound->SoundFX = {AudioObject(*root, "FxButton", "Sounds/Button", false)};
    sound->SoundMC = {AudioObject(*root, "FxCoin", "Sounds/Coin", false)};
    sound->SoundFXMulty = {AudioObject(*root, "FxPop", "Sounds/Pop", false)};
}

// ---- Scenes ------------------------------------------------------------------------------------

void SceneBasics(GameObject*& canvas) {
    // Every scene builder here starts with this call, which sets canvas before the builder uses
    // it. Nothing made here is marked persistent, so each scene builds its own camera, event
    // system and back-button object.
    kit::MainCamera(kBackground);
    kit::EventSystem();
    GameObject::Create("BackButton")->AddComponent<ApplicationQuitOnBackButton>();
    canvas = kit::Canvas("Canvas", 0);
    canvas->AddComponent<engine::Image>()->SetColor(kBackground);
}

// Two objects end up named Logo: the picture on the canvas and the root object with the
// components, so a lookup by name alone could find either. Building this scene twice would also
// make a second AdsManager and a second Sound, which would take over Sound::Instance.
void BuildLogo() {
    GameObject* canvas = nullptr;
    SceneBasics(canvas);
    kit::Picture(*canvas, "Logo", "shell/logo", {0.0f, 80.0f}, {300.0f, 300.0f}, kPlay);
    kit::Label(*canvas, "Publisher", "MARVOK GAMES", {0.0f, -140.0f}, {440.0f, 70.0f}, 40);
    GameObject* logo = GameObject::Create("Logo");
    logo->AddComponent<Logo>();
    logo->AddComponent<CrashReportInit>();
    // The splash is never loaded again: this is the one place for the run's objects.
    BuildAdsTree();
    BuildSound();
}

void BuildLoading() {
    GameObject* canvas = nullptr;
    SceneBasics(canvas);
    kit::Label(*canvas, "Title", "SKORVEL RISE", {0.0f, 120.0f}, {480.0f, 90.0f}, 56);
    kit::Label(*canvas, "Loading", "Loading", {0.0f, -140.0f}, {400.0f, 50.0f}, 30);
    engine::Image* track =
        kit::Picture(*canvas, "LoadingBar", "shell/bar_back", {0.0f, -200.0f}, {420.0f, 30.0f}, kSecondary);
    auto* bar = track->gameObject().AddComponent<engine::Scrollbar>();
    engine::Image* handle =
        kit::Picture(track->gameObject(), "Handle", "shell/bar_fill", {0.0f, 0.0f}, {0.0f, 0.0f}, kAccent);
    engine::RectTransform& handleRect = engine::UI::EnsureRect(handle->gameObject());
    // The handle is the filled part of the bar. Its 0x0 size adds nothing to the anchored span,
    // and the scrollbar sets the anchors along its length: size 0.5 at value 0 would cover the
    // left 210 of the 420 units, and size 0 shows an empty bar.
    handleRect.SetAnchorMin({0.0f, 0.0f});
    handleRect.SetAnchorMax({1.0f, 1.0f});
    bar->SetHandleRect(&handleRect);
    bar->SetValue(0.0f);
    bar->SetSize(0.0f);
    bar->SetInteractable(false);
    auto* loader = GameObject::Create("Looogo")->AddComponent<Looogo>();
    loader->_scroll = bar;
}

struct PlayButton {
    const char* name;
    const char* label;
    const char* sprite;
    const char* handler;
    // A plain pointer is enough because MainAll's Play functions are static, and it lets the table
    // be constexpr, which a std::function would not.
    void (*play)();
};

// Array order is screen order, left to right and then down. The handler text and the function must
// be kept in step by hand; the label may differ, as PlaySnake shows COILRUN. A ninth entry also
// needs the loop count in BuildMainMenuGame raised.
constexpr PlayButton kPlayButtons[] = {
    {"PlaySkorvel", "SKORVEL", "hub/play_skorvel", "MainAll.PlaySkorvel", &MainAll::PlaySkorvel},
    {"PlayBallDown", "BALL DOWN", "hub/play_balldown", "MainAll.PlayBallDown", &MainAll::PlayBallDown},
    {"PlayFireBall", "FIRE BALL", "hub/play_fireball", "MainAll.PlayFireBall", &MainAll::PlayFireBall},
    {"PlayWaterBall", "WATER BALL", "hub/play_waterball", "MainAll.PlayWaterBall", &MainAll::PlayWaterBall},
    {"PlayZibBall", "ZIB", "hub/play_zib", "MainAll.PlayZibBall", &MainAll::PlayZibBall},
    {"PlayBuilding2018", "BUILDING 2048", "hub/play_building2048", "MainAll.PlayBuilding2018",
     &MainAll::PlayBuilding2018},
    {"PlayMerger13", "MERGER 13", "hub/play_merger13", "MainAll.PlayMerger13", &MainAll::PlayMerger13},
    {"PlaySnake", "COILRUN", "hub/play_coilrun", "MainAll.PlaySnake", &MainAll::PlaySnake},
};

// A layer inside the hub's canvas: it has its own sort order, yet goes away with the hub.
// ShowInstallOffer reaches it through RemoveAdsByInstallGame::_current.
void BuildInstallOffer(GameObject& canvas) {
    GameObject* root = kit::Layer(canvas, "RemoveAdsByInstallGame", canvas_order::kGamePopups);
    root->AddComponent<engine::Image>()->SetColor(kit::kDim);
    auto* offer = root->AddComponent<RemoveAdsByInstallGame>();
    engine::Image* popup = kit::Picture(*root, "PopUp", "ads/popup", {0.0f, 0.0f}, {460.0f, 600.0f}, kPanel);
    kit::Label(popup->gameObject(), "Title", "NO FULL-SCREEN ADS", {0.0f, 240.0f}, {440.0f, 56.0f}, 34);
    kit::Label(popup->gameObject(), "Ask", "Install this game, then check!", {0.0f, 185.0f}, {440.0f, 44.0f},
               24);
    offer->_IconGame = kit::Picture(popup->gameObject(), "Icon", "ads/icon", {0.0f, 50.0f}, {200.0f, 200.0f});
    kit::Button(popup->gameObject(), "Install", "ads/install", "INSTALL", {0.0f, -110.0f}, {300.0f, 70.0f},
                "RemoveAdsByInstallGame.EnterLink", kit::Bind(offer, &RemoveAdsByInstallGame::EnterLink),
                kPlay);
    kit::Button(popup->gameObject(), "Check", "ads/check", "CHECK", {0.0f, -190.0f}, {300.0f, 70.0f},
                "RemoveAdsByInstallGame.CheckAppInstall",
                kit::Bind(offer, &RemoveAdsByInstallGame::CheckAppInstall), kAccent);
    kit::Button(popup->gameObject(), "Close", "ads/close", "X", {190.0f, 260.0f}, {70.0f, 70.0f},
                "RemoveAdsByInstallGame.Close", kit::Bind(offer, &RemoveAdsByInstallGame::Close), kSecondary);
}

// The hub's buttons onto the run's house-ad panel and the install offer built with the hub.
void OpenHouseAdPanel() {
    // MyAds is built with the splash, not with the hub, so it is looked up at the press. Without
    // an instance or a panel the press does nothing.
    if (MyAds* ads = MyAds::GetInstance(); ads && ads->_panel) ads->_panel->SetActive(true);
}

void ShowInstallOffer() {
    if (RemoveAdsByInstallGame* offer = RemoveAdsByInstallGame::_current.Get()) offer->Show();
}

// Laid out from the top down: title, four rows of Play buttons, then smaller buttons at -270, -345
// and -410. Static MainAll functions are passed as they are; handlers on the scene's own objects
// go through kit::Bind.
void BuildMainMenuGame() {
    GameObject* canvas = nullptr;
    SceneBasics(canvas);
    GameObject::Create("MainAll")->AddComponent<MainAll>();
    // Once anchored to the top, -60 counts down from that edge. The title ends 90 right of the
    // middle, clear of the first house-ad widget, whose left edge is at 145 on a 540-wide canvas.
    kit::Anchor(kit::Label(*canvas, "Title", "SKORVEL RISE", {-60.0f, -60.0f}, {300.0f, 60.0f}, 40)->gameObject(),
                kit::kTop);

    // Two columns of Play buttons, clear of the three house-ad widget positions.
    for (int i = 0; i < 8; ++i) {
        const PlayButton& b = kPlayButtons[i];
        // Integer division turns pairs into rows: index 5 is odd, so x is 105, and 5 / 2 = 2 gives
        // y = 80 - 180 = -100. The columns are 10 apart, and the top row ends at 118, below the
        // middle widget's lower edge at 155.
        const Vector2 at{i % 2 == 0 ? -105.0f : 105.0f, 80.0f - 90.0f * static_cast<float>(i / 2)};
        kit::Button(*canvas, b.name, b.sprite, b.label, at, {200.0f, 76.0f}, b.handler, b.play, kPlay);
    }

    kit::Button(*canvas, "Rating", "hub/rate", "RATE", {-180.0f, -270.0f}, {160.0f, 60.0f}, "MainAll.Rating",
                &MainAll::Rating, kSecondary);
    kit::Button(*canvas, "Facebook", "hub/facebook", "LIKE US", {0.0f, -270.0f}, {160.0f, 60.0f},
                "MainAll.GoToFacebook", &MainAll::GoToFacebook, kSecondary);
    engine::Button* removeAds =
        kit::Button(*canvas, "RemoveAds", "hub/remove_ads", "NO ADS", {180.0f, -270.0f}, {160.0f, 60.0f},
                    "MainAll.RemoveAds", &MainAll::RemoveAds, kAccent);
    removeAds->gameObject().AddComponent<RemoveAdsIcon>();

    engine::Button* moreGames =
        kit::Button(*canvas, "MoreGames", "hub/more_games", "MORE GAMES", {-180.0f, -345.0f}, {160.0f, 50.0f},
                    "MoreGame.RemoveAds", {}, kSecondary);
    // MoreGame lives on the button it serves, so the button is made without a handler and bound
    // once the component exists.
    auto* more = moreGames->gameObject().AddComponent<MoreGame>();
    moreGames->onClick.AddPersistentListener("MoreGame.RemoveAds", kit::Bind(more, &MoreGame::RemoveAds));
    engine::Button* ourApps =
        kit::Button(*canvas, "OurApps", "hub/apps", "OUR APPS", {0.0f, -345.0f}, {160.0f, 50.0f},
                    "MyAdsPanel.SetActive", &OpenHouseAdPanel, kSecondary);
    engine::Button* freeNoAds =
        kit::Button(*canvas, "FreeNoAds", "hub/free_no_ads", "FREE NO ADS", {180.0f, -345.0f},
                    {160.0f, 50.0f}, "RemoveAdsByInstallGame.Show", &ShowInstallOffer, kSecondary);
    // The lower row is shorter; its longer labels take a smaller size so they fit on one line.
    for (engine::Button* small : {moreGames, ourApps, freeNoAds}) {
        // Relies on kit::Button naming its text child Label; a rename there has to be followed
        // here.
        auto* label = small->transform().Find("Label")->GetComponent<engine::Text>();
        label->SetFontSize(kit::kSmallLabelSize);
        // Fitting has a maximum of its own: with the font size alone lowered from 30 to 20, a
        // label could still be fitted larger than 20.
        label->SetResizeTextMaxSize(kit::kSmallLabelSize);
    }
    kit::Button(*canvas, "RestoreIAP", "hub/restore", "RESTORE", {0.0f, -410.0f}, {160.0f, 50.0f},
                "MainAll.RestoreAdsIOS", &MainAll::RestoreAdsIOS, kSecondary);
    BuildInstallOffer(*canvas);
}

// LoadingBackMM is made first because the listeners bind to it. On the canvas, the touch area
// comes before the Rate button, so Rate lies on top and gets its own presses.
void BuildLoadingBackMM() {
    GameObject* canvas = nullptr;
    SceneBasics(canvas);
    auto* back = GameObject::Create("LoadingBackMM")->AddComponent<LoadingBackMM>();

    // The whole screen continues, once loading is done.
    GameObject* touch = kit::FullScreen(*canvas, "TouchToContinue");
    // The button needs a graphic to be touched at all; with alpha 0 it catches presses without
    // hiding the background.
    auto* touchImage = touch->AddComponent<engine::Image>();
    touchImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    touch->AddComponent<engine::Button>()->onClick.AddPersistentListener(
        "LoadingBackMM.Close", kit::Bind(back, &LoadingBackMM::Close));

    kit::Label(*canvas, "Title", "SKORVEL RISE", {0.0f, 200.0f}, {480.0f, 90.0f}, 56);
    back->_loading = kit::Label(*canvas, "Loading", "LOADING...", {0.0f, 0.0f}, {480.0f, 60.0f}, 36);

    engine::Image* track =
        kit::Picture(*canvas, "Slider", "shell/bar_back", {0.0f, -80.0f}, {420.0f, 30.0f}, kSecondary);
    // Track and fill lie over the touch area, so both let presses through; otherwise a tap on the
    // bar would stop there.
    track->SetRaycastTarget(false);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    engine::Image* fill =
        kit::Picture(track->gameObject(), "Fill", "shell/bar_fill", {0.0f, 0.0f}, {0.0f, 0.0f}, kAccent);
    fill->SetRaycastTarget(false);
    engine::RectTransform& fillRect = engine::UI::EnsureRect(fill->gameObject());
    // Full height but no width at the left edge. The slider moves the right anchor with its value,
    // so 0.25 fills 105 of the 420 units.
    fillRect.SetAnchorMin({0.0f, 0.0f});
    fillRect.SetAnchorMax({0.0f, 1.0f});
    slider->SetFillRect(&fillRect);
    slider->SetInteractable(false);
    // The range comes before the value, since a slider clamps its value to the range. Setting the
    // value without notifying keeps value-changed listeners from running during the build.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(0.0f);
    back->_slide = slider;

    kit::Button(*canvas, "Rate", "hub/rate", "RATE US", {0.0f, -250.0f}, {220.0f, 70.0f},
                "LoadingBackMM.Rate", kit::Bind(back, &LoadingBackMM::Rate), kSecondary);
}

}  // namespace

// Passes the builders on without calling them. Logo has to stay first, as build index 0: its
// builder makes the AdsManager and Sound objects that later scenes use.
void RegisterShell() {
    RegisterOwnedKeys({AdsAll::keyRemoveAds, AdsAll::firstInterstitial_keySave, AdsAll::__FIRSTTIMETOPLAY,
                       SceneTransmission::kRateKey});
    engine::SceneManager::Register("Logo", BuildLogo);
    engine::SceneManager::Register("Loading", BuildLoading);
    engine::SceneManager::Register(MainAll::kHubScene, BuildMainMenuGame);
    engine::SceneManager::Register(MainAll::kReturnScene, BuildLoadingBackMM);
}

}  // namespace skorvel
