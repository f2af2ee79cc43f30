// The A/B test module's edges, the entry scene's art pick and the services' lazy set-up.
#include "Merger13Fixture.h"
#include "games/merger13/ChooseSceneLoad.h"
#include "games/merger13/framework/AnalyticABTestModule.h"
#include "games/merger13/framework/JsonDotNetModule.h"
#include <set>

namespace skorvel::merger13::testing {
namespace {

using Services = Merger13App;

// Variants and weights are matched by position, and the value a test yields is the position of the
// variant chosen.
std::shared_ptr<ABTestConfig> Config(const std::string& key, std::vector<std::string> variants, std::vector<int> weights,
                                     int defaultValue) {
    auto config = std::make_shared<ABTestConfig>();
    config->KeyName = key;
    config->IsActive = true;
    config->ListEventsAB = std::move(variants);
    config->ListRandomRatio = std::move(weights);
    config->DefaultValue = defaultValue;
    return config;
}

TEST_F(Services, AnABTestWithoutVariantsOrWithZeroWeightsGivesItsDefault) {
    JsonDotNetModule json;
    PlayerPrefsModule store(&json);
    AnalyticABTestModule module(&store);
    store.SetInt("NoVariants", 5);  // a value left by an older build
    // Only the middle weight of the last test is above zero, so its draw must give 1 and needs no
    // fixed seed.
    const std::vector<std::shared_ptr<ABTestConfig>> configs = {
        Config("NoVariants", {}, {}, 4),
        Config("ZeroWeights", {"a", "b", "c"}, {0, 0, 0}, 2),
        Config("Weighted", {"a", "b", "c"}, {0, 5, 0}, 0),
    };
    module.SetUpTest(&configs, 3, [] { return true; });
    // The configured default wins over the stored 5, which cannot name a variant in an empty list.
    EXPECT_EQ(module.GetValue("NoVariants"), 4);
    EXPECT_EQ(module.GetValue("ZeroWeights"), 2);
    EXPECT_EQ(module.GetValue("Weighted"), 1);
    EXPECT_EQ(module.GetValue("Unknown"), -1);
    std::vector<std::string> logged;
    module.SetLogAnalytic([&](const std::string& name) { logged.push_back(name); });
    // Names are logged by value: 2 is "c" and 1 is "b". The test without variants has no name to
    // give and is left out.
    EXPECT_EQ(logged, (std::vector<std::string>{"c", "b"}));
}

TEST_F(Services, TheEntrySceneKeepsAForcedArtValueAndOtherwisePicksZeroOrOne) {
    engine::Engine::Boot();
    std::set<int> picked;
    for (int seed = 1; seed <= 12; ++seed) {
        // Reset clears the engine, so both registrations are repeated before booting. Each round
        // then starts with an art value not yet forced, and a new pick is made.
        engine::Engine::Reset();
        RegisterShell();
        RegisterMerger13();
        engine::Engine::Boot();
        // Seeded before the scene loads, because the pick is made in the scene's first frames.
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene("FirstScene");
        Step(2);
        auto* chooser = engine::FindObjectsOfType<ChooseSceneLoad>().at(0);
        ASSERT_TRUE(chooser->m_TestArtConfig->IsForceValue);
        picked.insert(chooser->m_TestArtConfig->ForceValue);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FirstScene");
        // The entry scene is still active after two frames and has handed over to the game by the
        // end of this wait.
        Seconds(0.55f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "_Game");
    }
    // Comparing the whole set proves two things: both values turn up over the twelve seeds, and no
    // other value does.
    EXPECT_EQ(picked, (std::set<int>{0, 1}));
    // Within a run the asset keeps the forced value from one visit to the next.
    engine::SceneManager::LoadScene("FirstScene");
    Step(2);
    // No Reset from here on, so the value forced in the last round has to survive every reload of
    // the scene.
    const int forced = engine::FindObjectsOfType<ChooseSceneLoad>().at(0)->m_TestArtConfig->ForceValue;
    for (int i = 0; i < 4; ++i) {
        engine::SceneManager::LoadScene("FirstScene");
        Step(2);
        EXPECT_EQ(engine::FindObjectsOfType<ChooseSceneLoad>().at(0)->m_TestArtConfig->ForceValue, forced);
    }
}

}  // namespace
}  // namespace skorvel::merger13::testing
