/*
 * Opens the level map in a running game and checks where its worlds, camera and menu end up. Most
 * tests load a level, open the map through a button, a direct call or the game's own set-up, and
 * let frames or seconds pass before they read positions. The map is reached through its singleton,
 * and the level through the stored player keys, so a test must write the level before the set-up
 * that reads it. Worlds are a small set of objects moved around as a window over the parts, so one
 * object can stand for different parts in turn.
 */
#include <string>

#include "FireBallFixture.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/Menu.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace skorvel::fireball::testing {
namespace {

class MapTest : public FireBallTest {
protected:
    static MapScreen& map() { return *MapScreen::instance; }
    static engine::Transform& Camera() { return map().mapCamera->transform(); }
    // Takes the model by theme number and the base by place in its world: level 7 is model 0, base
    // 6, and level 8 is model 1, base 0. Levels 1 and 43 share one base because the models repeat.
    // The level must be at least 1, or the index turns negative before the cast.
    static MapScreen_BaseElement& BaseOf(int level) {
        return *map().AllWorldsArray[static_cast<size_t>(MapScreen::GetThemeNumber(level))]
                    ->AllBase[static_cast<size_t>((level - 1) % 7)];
    }
    static engine::GameObject& Background(MapScreen_World& world) {
        return world.transform().Find("Background")->gameObject();
    }
};

TEST(MapParts, LevelsFallInWorldsOfSevenAndModelsRepeatEverySix) {
    struct Case {
        int level, part, model;
    };
    // The pairs 7/8 and 42/43 sit on either side of a world border. Level 43 opens part 6, which
    // is past the sixth model and so wraps to model 0.
    for (const Case& c : {Case{1, 0, 0}, Case{7, 0, 0}, Case{8, 1, 1}, Case{42, 5, 5}, Case{43, 6, 0}, Case{50, 7, 1}}) {
        EXPECT_EQ(MapScreen::PartOf(c.level), c.part) << c.level;
        EXPECT_EQ(MapScreen::GetThemeNumber(c.level), c.model) << c.level;
    }
}

TEST_F(MapTest, TheMenusMapButtonOpensTheMapAtTheCurrentBaseAndHomeComesBack) {
    LoadGame(1);
    ASSERT_TRUE(HasButton("Menu.MapScreenBtn"));
    Press("Menu.MapScreenBtn");
    Step(5);
    EXPECT_TRUE(map().isOpen());
    EXPECT_FALSE(Menu::instance->gameObject().activeSelf());
    EXPECT_FALSE(hud().gameObject().activeSelf());
    EXPECT_FALSE(map().gameplayCameraObj->activeSelf());
    // The window: slot k shows part k - 3, the slots before the first world all done.
    for (size_t k = 0; k < map().RepositionedWorldsArray.size(); ++k) {
        MapScreen_World& world = *map().RepositionedWorldsArray[k];
        // Slot 3 is the first real world, part 0, at local z -168.
        EXPECT_EQ(world.LevelThemeNumber, static_cast<int>(k) - 3);
        EXPECT_FLOAT_EQ(world.transform().localPosition().z, -56.0f * static_cast<float>(k));
        if (k >= 3) continue;
        for (auto& base : world.AllBase) EXPECT_LT(base->levelNumber, 1);
    }
    const engine::Vector3 circle = BaseOf(1).GreenCircle->transform().position();
    // The camera stands 10 units short of the current base's circle along z, while x and y are
    // fixed for the whole map.
    EXPECT_NEAR(Camera().position().x, 499.0f, 1e-3f);
    EXPECT_NEAR(Camera().position().y, 21.0f, 1e-3f);
    EXPECT_NEAR(Camera().position().z, circle.z - 10.0f, 1e-3f);
    EXPECT_NE(map().CurrentLevelText->text().find("1"), std::string::npos);
    Press("MapScreen.BackBtnClick");
    EXPECT_FALSE(map().isOpen());
    EXPECT_TRUE(Menu::instance->gameObject().activeSelf());
    EXPECT_TRUE(map().gameplayCameraObj->activeSelf());
}

TEST_F(MapTest, DraggingAcrossWorldsRecyclesThemAndStopsBeforeTheFirst) {
    LoadGame(1);
    map().EnableScreen(1);
    Step(2);
    MapScreen_World* first = map().RepositionedObject(0);
    MapScreen_World* second = map().RepositionedObject(1);
    ASSERT_TRUE(first && second);
    MapScreen_World* frontBefore = map().RepositionedWorldsArray.front().Get();
    // Naming one world's background and then its neighbour's stands for a finger crossing the
    // border between them.
    map().ChangeMap(Background(*first));
    map().ChangeMap(Background(*second));
    // Forward: the window's first world goes to the far end, six parts on.
    EXPECT_EQ(map().RepositionedWorldsArray.back().Get(), frontBefore);
    // The window held parts -3 to 2, so the recycled world takes part 3, the next one after its
    // end.
    EXPECT_EQ(frontBefore->LevelThemeNumber, -3 + 6);
    EXPECT_EQ(frontBefore->myNumber, 5);
    // The others each moved up one slot, so index 4 now holds the world that used to be last, and
    // the recycled one must follow it by one spacing.
    EXPECT_FLOAT_EQ(frontBefore->transform().localPosition().z,
                    map().RepositionedWorldsArray[4]->transform().localPosition().z - 56.0f);
    // Crossing back has to undo the move exactly: the same object returns to the front with its
    // old part.
    map().ChangeMap(Background(*first));
    EXPECT_EQ(map().RepositionedWorldsArray.front().Get(), frontBefore);
    EXPECT_EQ(frontBefore->LevelThemeNumber, -3);

    // A finger on the first world cannot pull the camera in front of its lower limit.
    map().currentMap = first;
    // For a world at local z -168 the limit is 112. It is worked out before the drag, from the
    // world the finger is on.
    const float lower = -(first->transform().localPosition().z + 56.0f);
    const engine::Vector2 middle{270.0f, 480.0f};
    engine::InputInjector::FingerDown(0, middle);
    Step();
    // Sixty frames of 6 pixels carry the finger from 480 to 834, one move per frame so that each
    // is handled separately.
    for (int i = 0; i < 60; ++i) {
        engine::InputInjector::FingerMove(0, {270.0f, 480.0f + 6.0f * static_cast<float>(i)});
        Step();
    }
    engine::InputInjector::FingerUp(0, {270.0f, 840.0f});
    Step();
    EXPECT_GE(Camera().position().z, lower - 1e-3f);
}

TEST_F(MapTest, ADragThatMissesEveryBackgroundMovesNothing) {
    LoadGame(1);
    map().EnableScreen(1);
    Step(2);
    Camera().SetPosition({499.0f, 300.0f, 0.0f});  // looking at open sky
    const engine::Vector3 before = Camera().position();
    engine::InputInjector::FingerDown(0, {270.0f, 900.0f});
    Step();
    for (int i = 0; i < 10; ++i) {
        engine::InputInjector::FingerMove(0, {270.0f, 900.0f - 20.0f * static_cast<float>(i)});
        Step();
    }
    // The comparison is exact: even a tiny write to the camera position fails the test.
    EXPECT_EQ(Camera().position(), before);
}

TEST_F(MapTest, ClearingTheLastLevelOfAWorldFlagsItsBaseAndGlidesOn) {
    LoadGame(7);
    gm().isLevelCleared = true;
    // Theme 0 belongs to level 7, while the stored level 8 has theme 1. Both values must be in
    // place before InitiateGame runs.
    gm().prevTheme = 0;
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 8);
    gm().InitiateGame();
    Step(2);
    // The cloud variant: a finished world opens the map on the level just cleared, still standing.
    ASSERT_TRUE(map().isOpen());
    EXPECT_FALSE(BaseOf(7).Flag->activeSelf());
    EXPECT_NE(map().CurrentLevelText->text().find("8"), std::string::npos);
    EXPECT_EQ(map().currentPartNumber, 1) << "the cloud moves on a world";
    // The flag is down when the map opens and must be up and at its full height after these 3
    // seconds. The camera's glide to the next base is then given another 1.1.
    Seconds(1.0f + 0.5f + 1.5f);
    EXPECT_TRUE(BaseOf(7).Flag->activeSelf());
    EXPECT_NEAR(BaseOf(7).Flag->transform().localPosition().y, MapScreen_BaseElement::kFlagUp, 1e-3f);
    Seconds(1.1f);
    EXPECT_NEAR(Camera().position().z, BaseOf(8).GreenCircle->transform().position().z - 10.0f, 1e-2f);
}

TEST_F(MapTest, TheFirstWorldRuleSwitchesTheMapToTheMainMenuFromLevelEight) {
    struct Case {
        int level;
        bool homeButton, mainMenu;
    };
    for (const Case& c : {Case{7, true, false}, Case{8, false, true}}) {
        // Each case needs a fresh game, so the fixture's pair is called by hand inside the loop.
        // The framework also calls it around the whole body, so both functions must bear running
        // twice in a row.
        SetUp();
        engine::PlayerPrefs::SetInt(keys::CurrentLevel, c.level);
        engine::SceneManager::LoadScene("GamePlay");
        Step();
        // The flags go in after the scene's first frame and before the 0.3 seconds in which set-up
        // acts on them. The other two map options are cleared so that the first-world rule alone
        // decides.
        gm().isV112_MapScreen_HomeBtn = gm().isV112_MapScreen_WorldOver_CloundAnimation = false;
        gm().isV112_MapScreen_CompleteFirstWorld = true;
        Seconds(0.3f);
        EXPECT_EQ(gm().isV112_MapScreen_HomeBtn, c.homeButton) << c.level;
        EXPECT_EQ(gm().isV112_MapScreen_AsMainMenu, c.mainMenu) << c.level;
        EXPECT_EQ(map().isOpen(), c.mainMenu) << "as the main menu the map opens at set-up";
        if (c.mainMenu) {
            // The map's own menu takes the menu's role and starts play.
            EXPECT_EQ(Menu::instance.Get(), map().MapScreen_MainMenuObj->GetComponent<Menu>());
            EXPECT_TRUE(map().MapScreen_MainMenuObj->activeSelf());
            Press("Menu.PlayBtn");
            Seconds(2.0f);
            EXPECT_FALSE(map().isOpen());
            EXPECT_EQ(balls().thisUpdate, &BallsManager::GetInput);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace skorvel::fireball::testing
