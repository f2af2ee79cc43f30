// The screens and services around play: the start menu and the house-ad widget, the rate and
// share offers, the purchase messages, named sounds and the bounce tap, the quality probe, the
// tall-screen view and the leftover types.
#include <string>
#include <vector>

#include "BallDownFixture.h"
#include "games/balldown/BallDownAudio_PaintSplat.h"
#include "games/balldown/CameraScaler.h"
#include "games/balldown/Rate.h"
#include "games/balldown/RoadConfig.h"
#include "games/balldown/SoundsMan.h"
#include "games/balldown/Windows.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ads/MyAds.h"

namespace skorvel::balldown::testing {
namespace {

// URLs that the app asks to open land in `urls` instead of leaving the app, so a test tells an
// opened store page from a plain close by looking at that list. The opener captures the fixture,
// so it must not be called once the test object is gone.
class ScreensTest : public BallDownTest {
protected:
    void SetUp() override {
        BallDownTest::SetUp();
        engine::Application::SetUrlOpener([this](const std::string& url) { urls.push_back(url); });
    }
    // The position constants of MyAds double as indexes into its list of objects, and the one in
    // use is the active one. A missing widget answers false, while a position outside the list
    // throws from at().
    static bool HouseAdAt(int position) {
        MyAds* ads = MyAds::instance.Get();
        return ads && ads->_WERE_APP_APPEAR.at(static_cast<size_t>(position))->activeSelf();
    }
    // Searching by Transform reaches objects by name whatever other components they carry. Objects
    // already marked for destruction are left out, so a copy stops counting as soon as it has been
    // told to go.
    static int Count(const std::string& name) {
        int n = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
            n += t->gameObject().name() == name && !t->gameObject().IsMarkedForDestroy();
        return n;
    }
    std::vector<std::string> urls;
};

TEST_F(ScreensTest, TheMenuOpensWithTheSceneAndTheFirstPressHidesIt) {
    LoadGame();
    EXPECT_TRUE(ui().m_mainMenu->IsVisible());
    EXPECT_TRUE(HouseAdAt(MyAds::_SHOW_MIDLE_RIGHT));
    // A press and its release are enough to close the menu, and closing it moves the widget from
    // middle right to top right.
    Down();
    Up();
    EXPECT_FALSE(ui().m_mainMenu->IsVisible());
    EXPECT_TRUE(HouseAdAt(MyAds::_SHOW_TOP_RIGHT));
    // Hiding a hidden menu leaves the widget where it is.
    MyAds::instance->Show(MyAds::_SHOW_MIDLE_MAIN);
    // The widget was just put at a third place, so a call that moved it again would be seen: it
    // would stand at top right instead of staying put.
    ui().ShowMainMenu(false);
    EXPECT_TRUE(HouseAdAt(MyAds::_SHOW_MIDLE_MAIN));
}

TEST_F(ScreensTest, TheRateWindowOpensFromLevelTenOnceAndItsFiveStarsOpenTheStore) {
    // Level 9 is one short of the limit. Raising the stored level to 10 is enough to open the
    // window, with no reload.
    LoadGame(9);
    EXPECT_FALSE(ui().ShowRateUS());
    Stats::Instance().SetLevel(10);
    WndRateUS& rate = *ui().m_wndRateUS;
    EXPECT_TRUE(rate.CanShow());
    EXPECT_TRUE(ui().ShowRateUS());
    // Opening the window uses up the offer: CanShow answered true a moment ago and now refuses,
    // although the level is still 10.
    EXPECT_FALSE(rate.CanShow());
    // Until a star is chosen the confirm button cannot be pressed.
    EXPECT_FALSE(rate.m_btnRateUs->interactable());
    // The argument is a star's zero-based index, so 2 gives a rating of 3.
    Press("WndRateUS.onClickRate", 2);  // the third star
    EXPECT_EQ(rate.starsRate(), 3);
    EXPECT_TRUE(rate.m_btnRateUs->interactable());
    // Reads the opacity of a star by its child index. With a rating of 3 the children 0 to 2 are
    // lit, so index 2 is the last bright star and index 3 the first dim one.
    const auto star = [&](int i) {
        return rate.m_stars->transform().GetChild(i)->gameObject().GetComponent<engine::Graphic>()->color().a;
    };
    EXPECT_EQ(star(2), 1.0f);
    EXPECT_FLOAT_EQ(star(3), WndRateUS::kDimStarAlpha);
    // Confirming three stars closes the window without opening any page. The same button after
    // star index 4, a rating of five, opens the store.
    Press("WndRateUS.onClickRateUS");
    EXPECT_FALSE(rate.IsVisible());
    EXPECT_TRUE(urls.empty());
    // The offer is already spent, so the window is shown directly instead of through ShowRateUS.
    rate.Show(true);
    Press("WndRateUS.onClickRate", 4);
    Press("WndRateUS.onClickRateUS");
    // This has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("details?id="), std::string::npos);
}

TEST_F(ScreensTest, TheShareButtonShowsFromLevelFiveUntilPressed) {
    LoadGame(4);
    wndGameWin& win = *ui().m_wndGameWin;
    win.Show(4);
    EXPECT_FALSE(win.m_instagram->activeSelf());
    // The stored level and the argument of Show are raised together, from 4 to 5, the first level
    // at which the button appears.
    Stats::Instance().SetLevel(5);
    win.Show(5);
    EXPECT_TRUE(win.m_instagram->activeSelf());
    Press("wndGameWin.onClickInstagram");
    EXPECT_FALSE(win.m_instagram->activeSelf());
    // The press is written to the preferences, which is why the button stays hidden at level 6
    // even though the level qualifies.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Stats::kInstagramPressedKey), 1);
    win.Show(6);
    EXPECT_FALSE(win.m_instagram->activeSelf());
    EXPECT_TRUE(urls.empty());
}

TEST_F(ScreensTest, TheSettingsMuteTheSoundsAndPurchasesAnswerInTheMessageBox) {
    LoadGame();
    Press("WndMainMenu.onClickSettings");
    WndMainMenu& menu = *ui().m_mainMenu;
    ASSERT_TRUE(menu.m_settings->activeSelf());
    // Changing the toggle has to reach two places: the saved setting in Stats and the mute state
    // that SoundsMan consults.
    menu.m_sfxMute->SetIsOn(true);
    EXPECT_TRUE(Stats::Instance().muteSFX());
    EXPECT_TRUE(SoundsMan::IsMuted());
    EXPECT_FALSE(SoundsMan::Play("brick", 0.0f));
    EXPECT_FALSE(SoundsMan::PlayPitch("brick", 1.2f, 0.0f));
    // While muted, Stop reports false just as the play calls do, so its result does not tell
    // whether a sound was running.
    EXPECT_FALSE(SoundsMan::Stop("brick"));
    menu.m_sfxMute->SetIsOn(false);
    // The same name plays again after unmuting, which shows that the refusals above came from the
    // mute and not from a missing sound.
    EXPECT_TRUE(SoundsMan::Play("brick", 0.0f));
    // The product id decides: an unknown one brings up no message, while the remove-ads product
    // sets the flag, swaps the two buttons and opens the message box.
    menu.onPurchaseSuccess("something_else");
    EXPECT_FALSE(ui().m_msg->IsVisible());
    menu.onPurchaseSuccess(WndMainMenu::kRemoveAdsProduct);
    EXPECT_TRUE(Stats::Instance().adsRemoved());
    EXPECT_TRUE(menu.m_btnDubl->activeSelf());
    EXPECT_FALSE(menu.m_btnNoAds->activeSelf());
    EXPECT_EQ(ui().m_msg->m_text->text(), "PURCHASE SUCCESSED!");
    Press("wndMessage.onClickOK");
    EXPECT_FALSE(ui().m_msg->IsVisible());
    // Both failure calls replace the text of the one message box, so the later message is the one
    // left in it.
    menu.onPurchaseFailed();
    EXPECT_EQ(ui().m_msg->m_text->text(), "PURCHASE FAILED! TRY AGAIN!");
    menu.onPurchaseRestoreFailed();
    EXPECT_EQ(ui().m_msg->m_text->text(), "RESTORE PURCHASE FAILED!");
}

TEST_F(ScreensTest, ASoundPlayingAgainPlaysACopyThatGoesTwoSecondsLater) {
    LoadGame();
    Step();
    EXPECT_TRUE(SoundsMan::PlayPitch("brick", 1.1f, 0.0f));
    EXPECT_TRUE(SoundsMan::PlayPitch("brick", 1.2f, 0.0f));
    // PlayPitch makes a copy on its first call too, so two calls leave two clones. Play uses the
    // original while it is free, so its two calls below leave one.
    EXPECT_EQ(Count("brick(Clone)"), 2);
    EXPECT_TRUE(SoundsMan::Play("game_over", 0.0f));
    EXPECT_TRUE(SoundsMan::Play("game_over", 0.0f));  // the first still plays
    EXPECT_EQ(Count("game_over(Clone)"), 1);
    // A name that is not known is refused with false rather than an error.
    EXPECT_FALSE(SoundsMan::Play("no_such_sound", 0.0f));
    // Just past the two-second life of the copies, counted from calls that were all made in the
    // same frame.
    Seconds(2.1f);
    EXPECT_EQ(Count("brick(Clone)"), 0);
    EXPECT_EQ(Count("game_over(Clone)"), 0);
}

TEST_F(ScreensTest, TheBounceTapRisesSevenTimesOnOneSourceThenTheOtherTakesOver) {
    LoadGame();
    BallDownAudio_PaintSplat& taps = *BallDownAudio_PaintSplat::_current;
    // The index is class-level state, so the test reads which source is in turn instead of
    // assuming the first.
    const int first = BallDownAudio_PaintSplat::indexfire;
    engine::AudioSource& source = *(first == 0 ? taps.fireSound : taps.fireSound2);
    // A known starting pitch makes the steps countable: six taps of 0.15 each take 1.0 to 1.9.
    source.SetPitch(1.0f);
    for (int i = 0; i < 6; ++i) taps.PlayFire();
    EXPECT_NEAR(source.pitch(), 1.9f, 1e-4f);
    EXPECT_EQ(BallDownAudio_PaintSplat::indexfire, first);
    // The seventh tap does not raise the pitch further. It puts this source back to 1.0 and hands
    // over to the other one, so index 0 becomes 1 and index 1 becomes 0.
    taps.PlayFire();
    EXPECT_FLOAT_EQ(source.pitch(), 1.0f);
    EXPECT_EQ(BallDownAudio_PaintSplat::indexfire, 1 - first);
    SoundsMan::MuteSFX(true);
    taps.PlayFire();
    EXPECT_EQ(BallDownAudio_PaintSplat::indexfire, 1 - first);
}

TEST_F(ScreensTest, OnlyTheFirstSceneStartProbesTheFrameRateAndLowersQualityOnceWhenSlow) {
    // A score left over from an earlier run. Loading the scene has to clear it, so Stats reads 0
    // afterwards.
    engine::PlayerPrefs::SetInt(Stats::kScoresKey, 42);
    LoadGame();
    EXPECT_EQ(Stats::Instance().scores(), 0);
    // The probe is marked as done right at the scene start, before its result is known, so a later
    // visit finds the mark and does not probe.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Stats::kQualityTestKey), 1);
    const int before = engine::QualitySettings::GetQualityLevel();
    Step(400, 1.0f / 20.0f);  // 20 frames a second for 20 s
    // The frame rate stays low for the whole 20 seconds, yet the quality drops by a single level.
    // The comparison is relative to the level read after loading.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), before - 1);
    // The next visit neither probes nor lowers again.
    engine::SceneManager::LoadScene("gameBallDown");
    Step(400, 1.0f / 20.0f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), before - 1);
}

TEST_F(ScreensTest, TallScreensGetAWiderView) {
    struct Case {
        int w;
        int h;
        float fov;
    };
    // 2340 / 1080 is about 2.17 and gets the wider 69 degrees; 1920 / 1080 is about 1.78 and keeps
    // 60. The resolution is set before loading because the view is checked right after the scene
    // starts.
    for (const Case c : {Case{1080, 2340, 69.0f}, Case{1080, 1920, 60.0f}}) {
        engine::Screen::SetInitialResolution(c.w, c.h);
        LoadGame();
        EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), c.fov) << c.h;
    }
    EXPECT_FALSE(CameraScaler::isIPhoneX());
}

TEST_F(ScreensTest, TheRatePopupClosesOnItsNoRateObjectAndIgnoresATouchOnNothing) {
    LoadGame();
    // The popup was made for a flat view: an orthographic camera looking at it.
    engine::Camera::main()->gameObject().SetActive(false);
    // With the game's own camera switched off, the main-camera tag makes this one the answer of
    // Camera::main(). It stands at z -10, looking at the popup at z 0.
    engine::GameObject* flat = engine::GameObject::Create("FlatCamera");
    flat->SetTag(engine::Camera::kMainCameraTag);
    flat->transform().SetPosition({0.0f, 0.0f, -10.0f});
    flat->AddComponent<engine::Camera>()->SetOrthographic(true);
    engine::GameObject* popup = engine::GameObject::Create("RatePopup");
    auto* rate = popup->AddComponent<Rate>();
    // The component is added by code here, so its hit buffer has no size until the test gives it
    // one.
    rate->hit.resize(4);
    engine::GameObject* no = engine::GameObject::Create("NoRate", &popup->transform());
    no->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    // The first frame runs the popup's start, which hides it. Show therefore has to come after
    // this step, or the start would undo it.
    Step();
    EXPECT_FALSE(popup->activeSelf());  // it hides itself at the start
    rate->Show();
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(no->transform().position());
    // 200 pixels to the side misses the one-unit box. The wait that follows is longer than the 0.6
    // seconds that close the popup below, so a miss that started the closing would show.
    engine::InputInjector::FingerDown(0, {at.x + 200.0f, at.y});
    Step();
    engine::InputInjector::FingerUp(0, {at.x + 200.0f, at.y});
    Seconds(1.0f);
    EXPECT_TRUE(popup->activeSelf());
    engine::InputInjector::FingerDown(0, {at.x, at.y});
    Step();
    engine::InputInjector::FingerUp(0, {at.x, at.y});
    // A hit closes the popup after a delay: it is still active right after the touch and gone 0.6
    // seconds later.
    EXPECT_TRUE(popup->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(urls.empty());
}

TEST_F(ScreensTest, LeftoverTypesBehaveWithoutTheirData) {
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two stay
    // distinct in the address.
    EXPECT_EQ(Rate::MyEscapeURL("FEEDBACK/SUGGESTION here+there"), "FEEDBACK%2FSUGGESTION%20here%2Bthere");
    auto* config = engine::GameObject::Create("Config")->AddComponent<RoadConfig>();
    EXPECT_TRUE(config->m_levels.empty());
    EXPECT_EQ(config->GetLevel(0), nullptr);
    LevelsJSON parsed;
    // The second level is an empty object and takes the defaults, among them 3 segments.
    ASSERT_TRUE(LevelsJSON::FromJSON(R"({"levels": [{"numCars": 9, "listParts": [1, 2]}, {}]})", parsed));
    ASSERT_EQ(parsed.levels.size(), 2u);
    EXPECT_EQ(parsed.levels[0].numCars, 9);
    EXPECT_EQ(parsed.levels[0].listParts, (std::vector<int>{1, 2}));
    EXPECT_EQ(parsed.levels[1].numSegments, 3);
    LevelsJSON again;
    // Writing and reading back has to keep the part lists, so the parsed data goes through ToJSON
    // once more.
    ASSERT_TRUE(LevelsJSON::FromJSON(parsed.ToJSON(), again));
    EXPECT_EQ(again.levels[0].listParts, parsed.levels[0].listParts);
    // The top of the text has to be an object. A bare array is valid JSON but is refused.
    EXPECT_FALSE(LevelsJSON::FromJSON("[]", parsed));
    auto* parts = engine::GameObject::Create("Parts")->AddComponent<RoadParts>();
    EXPECT_EQ(parts->GetPart(3), nullptr);
    // With one part in the list, index 3 still yields that part, so an index past the end is
    // brought back into the list. With the empty list above, the same index gave null.
    parts->m_listParts = {parts->gameObject()};
    EXPECT_EQ(parts->GetPart(3), &parts->gameObject());
    EXPECT_EQ(parts->GetFinishPart(-1), nullptr);
}

}  // namespace
}  // namespace skorvel::balldown::testing
