// Which level file a level number selects: the order, the two sets, and both fall-backs.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "SkorvelFixture.h"
#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/SaveLoadManager.h"
#include "platform/core/TextCase.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "shell/ads/ClassMyAds.h"

namespace skorvel::game::testing {
namespace {

namespace fs = std::filesystem;

// The entry is (lvl - 1) modulo the 47 entries: 47 gives index 46, the last one, while 48 and 95
// both give index 0, "200".
TEST(LevelOrderTest, TheSavedLevelPicksItsEntryRoundTheOrder) {
    const auto order = ExtensionMethods::TrimSplit(SaveLoadManager::kDefaultOrder, ',');
    ASSERT_EQ(order.size(), 47u);
    struct Case {
        int lvl;
        const char* id;
    };
    for (const Case& c : {Case{1, "200"}, {6, "205"}, {7, "700"}, {10, "705"}, {47, "740"}, {48, "200"}, {95, "200"}})
        EXPECT_EQ(LevelGenerator::LevelIdFor(order, c.lvl), c.id) << c.lvl;
    // Level 2 lands on the empty entry, which yields "700" and is not skipped in favour of "701".
    EXPECT_EQ(LevelGenerator::LevelIdFor({"200", "", "701"}, 2), "700");
}

// The level order is read, never written, by the game: a house-ad record of that name launched
// once would still have overwritten it with 1.
TEST_F(SkorvelTest, AHouseAdRecordNamedAfterASkorvelKeyIsRefused) {
    // The key stands in the second field of the record, and the parser drops the whole record,
    // leaving the list empty.
    for (const char* key : {SaveLoadManager::kLevelOrderKey, SaveLoadManager::kLevelKey, SaveLoadManager::kHighEndKey}) {
        const std::string list = std::string("h*0,") + key + ",Evil,https://s.example/e,com.x.e,1,https://i.example/e,x";
        EXPECT_TRUE(ParseMyAdsList(list).empty()) << key;
    }
}

// A folder of our own level files in place of the shipped ones.
class LevelFilesTest : public SkorvelTest {
protected:
    // The process id in the folder name keeps test processes running side by side apart, and the
    // first remove_all clears what an earlier process with the same id may have left.
    void SetUp() override {
        SkorvelTest::SetUp();
        root = fs::temp_directory_path() / ("skorvel-levels-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Levels");
        engine::Resources::SetRoot(root);
        // The generator stands alone here: no game scene is loaded, and the tests call its file
        // lookup directly.
        generator = engine::GameObject::Create("Generator")->AddComponent<LevelGenerator>();
    }
    // The resource root is shared by the whole process, so the shipped assets are put back for the
    // tests that follow.
    void TearDown() override {
        engine::Resources::SetRoot(SKORVEL_ASSETS_DIR);
        fs::remove_all(root);
        SkorvelTest::TearDown();
    }
    // The file's text is its own name, so what a load returns tells which file was read. Clearing
    // the cache makes a file written after an earlier load visible.
    void Write(const std::string& name) {
        std::ofstream(root / "Levels" / (name + ".txt")) << name << "\n";
        engine::Resources::ClearCache();
    }
    // The lookup may replace levelNumber with the id it really built, which is why the tests read
    // it again after the call.
    std::string Load(const std::string& id) {
        generator->levelNumber = id;
        return std::string(engine::Trim(generator->GetLevelFromResources(id)));
    }
    fs::path root;
    LevelGenerator* generator = nullptr;
};

TEST_F(LevelFilesTest, TheDeviceClassPicksTheSetAndTheLowEndFallsBackToTheHighEnd) {
    Write("_200");
    Write("l200");
    Write("_201");
    EXPECT_EQ(Load("200"), "_200");  // "highEnd" defaults to 1
    engine::PlayerPrefs::SetInt("highEnd", 0);
    EXPECT_EQ(Load("200"), "l200");
    // There is no l201, so the low end takes _201. The id itself has not changed, so levelNumber
    // stays "201".
    EXPECT_EQ(Load("201"), "_201");
    EXPECT_EQ(generator->levelNumber, "201");
}

// 713 is the one file inside 700 to 738, so the result is fixed however an id in that range is
// chosen. The existing _200 must not win, as it lies outside.
TEST_F(LevelFilesTest, AMissingIdBuildsAShippedOneFromTheMainRange) {
    Write("_200");
    Write("_713");
    EXPECT_EQ(Load("999"), "_713");
    EXPECT_EQ(generator->levelNumber, "713");
}

// Both files are in the default order, but 740 is its last entry, so 203 is reached first. Once
// _203 is removed, the same request ends at 740.
TEST_F(LevelFilesTest, WithNothingInTheMainRangeTheFirstLoadableIdOfTheDefaultOrderIsBuilt) {
    Write("_740");  // outside 700 to 738
    Write("_203");
    LogLines warnings;
    EXPECT_EQ(Load("999"), "_203");
    EXPECT_EQ(generator->levelNumber, "203");
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("building 203"), std::string::npos);

    fs::remove(root / "Levels" / "_203.txt");
    engine::Resources::ClearCache();
    EXPECT_EQ(Load("999"), "_740");
}

// Having nothing to load is reported by one logged error and an empty string, not by an exception.
TEST_F(LevelFilesTest, NoLevelFilesAtAllGiveAnEmptyTextAndAnError) {
    LogLines errors(engine::LogLevel::Error);
    EXPECT_EQ(Load("200"), "");
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(SkorvelTest, TheLevelCodeOnScreenKeepsTheIdAskedForWhenAnotherIsBuilt) {
    engine::PlayerPrefs::SetString("order", "999, 700");
    LoadGame();
    EXPECT_EQ(ui().txts.txt_csvCode->text(), "999");
    // The shipped files offer many ids for the fall-back, so the test checks the range and not one
    // id.
    const int built = std::stoi(level().levelNumber);
    EXPECT_GE(built, LevelGenerator::kFallbackFirstId);
    EXPECT_LE(built, LevelGenerator::kFallbackLastId);
    // The order was read once at the scene's start; the second entry is level 2.
    engine::PlayerPrefs::SetInt("lvl", 2);
    level().destroyLevel();
    EXPECT_EQ(level().levelNumber, "700");
}

TEST_F(SkorvelTest, TheFirstLaunchBuildsFromTheLowEndSetUntilTheProbeSaysOtherwise) {
    LoadGame();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highEnd", -1), 0);
    const auto lowEnd = LevelGenerator::ParseLevel(engine::Resources::LoadText("Levels/l200")->text);
    // The number of lines, header included, serves as the mark of which file was built.
    EXPECT_EQ(level().data_column_length, static_cast<int>(lowEnd.size()));
    engine::PlayerPrefs::SetInt("highEnd", 1);
    level().destroyLevel();
    const auto highEnd = LevelGenerator::ParseLevel(engine::Resources::LoadText("Levels/_200")->text);
    EXPECT_EQ(level().data_column_length, static_cast<int>(highEnd.size()));
}

TEST_F(SkorvelTest, EveryLevelOfTheDefaultOrderBuildsFromItsHighEndFile) {
    engine::PlayerPrefs::SetInt("levelCycle", 0);
    LoadGame();
    for (int lvl = 1; lvl <= 47; ++lvl) {
        engine::PlayerPrefs::SetInt("lvl", lvl);
        // A fresh collector for each level ties a warning, such as one from a fall-back, to the
        // level that raised it.
        LogLines warnings;
        ASSERT_NO_THROW(level().destroyLevel()) << lvl;
        // A step lets the objects of the previous level go before the next one is built, so they
        // do not pile up over 47 builds.
        Step();
        EXPECT_EQ(level().levelNumber, LevelGenerator::LevelIdFor(level().levelOrder, lvl));
        EXPECT_TRUE(warnings.lines.empty()) << lvl;
        EXPECT_EQ(level().data_line_length, 8) << lvl;
        EXPECT_FALSE(level().allObstacles.empty()) << lvl;
    }
}

}  // namespace
}  // namespace skorvel::game::testing
