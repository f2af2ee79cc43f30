/*
 * Boots the shell, steps it through frames and seconds, and checks what it leaves behind: objects
 * that outlive scene loads, ad and crash records, stored preferences, and the settings taken from
 * shell.json. The Startup tests begin on a shell their fixture has started and read results from
 * global state, such as Instance pointers, PlayerPrefs and the local services. Two of them reset
 * the engine and boot again, as their condition must be in place before the boot. The Settings
 * tests boot nothing.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/resources/Resources.h"
#include "platform/services/LocalCrashReporting.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/CrashReportInit.h"
#include "shell/Logo.h"
#include "shell/ShellSettings.h"
#include "shell/Sound.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/PoolForAds.h"
#include "shell/ads/RotateAroundForever.h"

namespace {

using engine::PlayerPrefs;

class Startup : public ShellTest {};

TEST_F(Startup, TheRunsObjectsAreMadeOnceHoweverOftenThePlayerGoesRound) {
    Seconds(9.2f);
    ASSERT_EQ(ActiveScene(), "MainMenuGame");
    // The hub has been entered once already, so three rounds make four visits. A persistent object
    // made anew on each visit would push its count past one.
    for (int round = 0; round < 3; ++round) {
        Load("LoadingBackMM");
        Load("MainMenuGame");
    }
    EXPECT_EQ(engine::FindObjectsOfType<skorvel::AdsAll>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<skorvel::MyAds>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<skorvel::Sound>(true).size(), 1u);
    EXPECT_TRUE(skorvel::AdsAll::Instance->gameObject().isPersistent());
    EXPECT_TRUE(skorvel::Sound::Instance->gameObject().isPersistent());
}

TEST_F(Startup, WithAdsRemovedBeforeStartNoBannerIsMadeButVideosAreStillAskedFor) {
    engine::Engine::Reset();
    engine::Services::Start();
    // Stored after the reset and before the boot; any later, the start under test would have run
    // without it.
    PlayerPrefs::SetInt("RemoveAds1", 1);
    skorvel::RegisterShell();
    engine::Engine::Boot();
    Step(2);
    const auto& calls = engine::Services::localAds().calls;
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains(::testing::StartsWith("LoadBanner"))));
    EXPECT_THAT(calls, ::testing::Contains(::testing::StartsWith("LoadRewarded")));
    EXPECT_FALSE(skorvel::AdsAll::Instance->_BoderBanner->activeSelf());
}

TEST_F(Startup, TheSecondNetworkStartsWithTheAdLayerAndInterstitialsAskWithTheirTargeting) {
    Step();
    const auto mediation = Traced("ad");
    ASSERT_FALSE(mediation.empty());
    // The front record, not just one somewhere in the list: mediation has to be traced before the
    // first ad load.
    EXPECT_EQ(mediation.front()["op"], "mediation");
    EXPECT_EQ(mediation.front()["adapter"], skorvel::ShellSettings::Get().adMediationAdapter);
    // The ad layer asks for a network interstitial once its 30 s timer has run.
    Seconds(31);
    // Later records overwrite earlier ones, so each ends as the last requested load. The split is
    // interstitial or not, so a banner load lands in rewarded too.
    nlohmann::ordered_json interstitial, rewarded;
    for (const auto& r : Traced("ad"))
        if (r["op"] == "load" && r["result"] == "requested") (r["format"] == "interstitial" ? interstitial : rewarded) = r;
    ASSERT_TRUE(interstitial.contains("request")) << interstitial.dump();
    // ordered_json keeps an object as a sequence, so the keys must match in order as well as in
    // value.
    EXPECT_EQ(interstitial["request"], nlohmann::ordered_json::parse(R"({"testDevices":["SIMULATOR"],"keywords":["game"],
        "gender":"male","birthday":"1985-01-01","childDirected":false,"extras":{"color_bg":"9B30FF"}})"));
    // Banner and video requests are plain.
    EXPECT_FALSE(rewarded.contains("request"));
}

TEST_F(Startup, TheTransitLoaderArmsSkorvelsRatePromptAndLeadsToTheHub) {
    struct Case {
        std::optional<int> stored;
        int after;
    };
    // A stored 1, a 0 and a missing key all end as 0; a 2 is left alone.
    for (const Case c : {Case{1, 0}, Case{std::nullopt, 0}, Case{0, 0}, Case{2, 2}}) {
        if (c.stored) {
            PlayerPrefs::SetInt("rate", *c.stored);
        } else {
            PlayerPrefs::DeleteKey("rate");
        }
        engine::GameObject::Create("Transit")->AddComponent<skorvel::SceneTransmission>();
        Step();
        // The default of -1 is no expected result, so a key left missing cannot pass for a 0.
        EXPECT_EQ(PlayerPrefs::GetInt("rate", -1), c.after);
    }
    Seconds(3.6f);
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
}

TEST_F(Startup, CrashReportingStartsWhenItsDependenciesAreThereAndSaysWhyNot) {
    Step(3);
    EXPECT_TRUE(engine::Services::crash().isInitialized());

    engine::Engine::Reset();
    engine::Services::localCrash().SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    skorvel::RegisterShell();
    engine::Engine::Boot();
    Step(3);
    EXPECT_FALSE(engine::Services::crash().isInitialized());
    EXPECT_TRUE(LoggedLine("Could not resolve all crash reporting dependencies: UnavailableMissing"));
}

TEST_F(Startup, TheCrashTestComponentRaisesANonFatalErrorEvery1161Frames) {
    Load("MainMenuGame");
    Step(3);
    auto& crash = engine::Services::localCrash();
    engine::GameObject::Create("CrashTest")->AddComponent<skorvel::CrashReportTest>();
    // The component counts from its own creation, so the three steps above do not matter. 1160
    // frames stay quiet, the next one raises the error, and a further 1161 bring exactly one more.
    Step(1160);
    EXPECT_TRUE(crash.nonFatalErrors.empty());
    EXPECT_EQ(crash.logLevel(), engine::CrashLogLevel::Debug);
    Step(1);
    ASSERT_EQ(crash.nonFatalErrors.size(), 1u);
    EXPECT_THAT(crash.nonFatalErrors[0], ::testing::HasSubstr("test exception please ignore"));
    Step(1161);
    EXPECT_EQ(crash.nonFatalErrors.size(), 2u);
}

TEST_F(Startup, HouseAdKitHelpers) {
    Load("MainMenuGame");
    // The decoration turns a full circle backwards every 5 s.
    auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<skorvel::RotateAroundForever>();
    Seconds(1.25f);
    // A quarter of the 5 s turn is -90 degrees, read back as 270. At 72 degrees a second the
    // margin of 2 allows about 0.03 s of stepping error.
    EXPECT_NEAR(spinner->transform().eulerAngles().z, 270.0f, 2.0f);

    // The pool parks three copies of each template, grows when all are out, or not.
    engine::GameObject* templ = engine::GameObject::Create("Coin");
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<skorvel::PoolForAds>();
    pool->Pool = {templ};
    Step();
    engine::GameObject* first = pool->GetPoolObject(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Coin");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().position().x, skorvel::PoolForAds::kParkedX);
    // An inactive copy counts as free, so each must be activated or the next call could hand it
    // out again. The copy in first was never activated and is still one of these three.
    for (int i = 0; i < 3; ++i) pool->GetPoolObject(0)->SetActive(true);
    EXPECT_NE(pool->GetPoolObject(0), nullptr);
    // Takes out the copy the pool has just grown. Left inactive, it would be found again below and
    // the null check would fail.
    pool->GetPoolObject(0)->SetActive(true);
    pool->Willgrow = false;
    EXPECT_EQ(pool->GetPoolObject(0), nullptr);
    // Pool holds one template, so index 1 names none.
    EXPECT_EQ(pool->GetPoolObject(1), nullptr);
}

// Settings from a folder the test writes.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        _root = std::filesystem::temp_directory_path() / ("shell-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Settings");
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so later tests in this process do not
        // read from a missing place.
        engine::Resources::SetRoot(SKORVEL_ASSETS_DIR);
        std::filesystem::remove_all(_root);
        engine::Engine::Reset();
    }
    // Only this moves the resource root: a test that never calls it reads the shipped file. The
    // unnamed stream closes at the end of its statement, so the text is on disk before the root
    // changes.
    void Write(const std::string& text) {
        std::ofstream(_root / "Settings" / "shell.json") << text;
        engine::Resources::SetRoot(_root);
    }
    std::filesystem::path _root;
};

TEST_F(Settings, TheShippedFileSaysWhatIsCompiledIn) {
    const skorvel::ShellSettings builtIn;
    const skorvel::ShellSettings& s = skorvel::ShellSettings::Get();
    EXPECT_EQ(s.storeHost, builtIn.storeHost);
    EXPECT_EQ(s.appId, builtIn.appId);
    EXPECT_EQ(s.developerId, builtIn.developerId);
    EXPECT_EQ(s.socialPage, builtIn.socialPage);
    EXPECT_EQ(s.houseAdList, builtIn.houseAdList);
    EXPECT_EQ(s.adAppId, builtIn.adAppId);
    EXPECT_EQ(s.adBannerUnit, builtIn.adBannerUnit);
    EXPECT_EQ(s.adInterstitialUnit, builtIn.adInterstitialUnit);
    EXPECT_EQ(s.adRewardedUnit, builtIn.adRewardedUnit);
    EXPECT_EQ(builtIn.appId, engine::Application::identifier());
}

TEST_F(Settings, AValueOfTheWrongKindOrABrokenFileKeepsTheBuiltInValue) {
    // Keys are judged one by one: the number given for storeHost is passed over while socialPage
    // beside it is taken.
    Write(R"({"storeHost": 5, "socialPage": "https://social.example/marvok", "houseAdList": ""})");
    const skorvel::ShellSettings builtIn;
    EXPECT_EQ(skorvel::ShellSettings::Get().storeHost, builtIn.storeHost);
    EXPECT_EQ(skorvel::ShellSettings::Get().socialPage, "https://social.example/marvok");
    EXPECT_EQ(skorvel::ShellSettings::Get().houseAdList, builtIn.houseAdList);
    // Without a reset between the two files, the second Get could still answer from the first.
    engine::Engine::Reset();
    Write("{ not json");
    EXPECT_EQ(skorvel::ShellSettings::Get().socialPage, builtIn.socialPage);
}

}  // namespace
