// The level builder on small levels of our own: columns and lines, tags by colour parity, the
// feature cells (pattern, wall, gate, glass, hole), the progress marks and the continuation.
#include <cmath>

#include "SkorvelFixture.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/ColorSwap.h"
#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/Glass.h"
#include "games/skorvel/Hole.h"
#include "games/skorvel/Prefabs.h"
#include "platform/core/Prefabs.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::game::testing {
namespace {

using engine::Vector3;

constexpr const char* kHeader = "H;a;b;c;P0;e;f;g";
constexpr const char* kBlock = "K|0|1|1|1|0|0|0|0|0|";
constexpr const char* kEnemy = "K|1|1|1|1|0|0|0|0|0|";

// A level of `lines` obstacle lines; cells[j][h] fills line j + 1, cell h + 1.
std::string Level(int lines, const std::vector<std::vector<std::string>>& cells, const char* header = kHeader) {
    std::string text = header;
    const int columns = static_cast<int>(ExtensionMethods::TrimSplit(header, ';').size()) - 1;
    for (int j = 0; j < lines; ++j) {
        text += "\n" + std::to_string(j + 1);
        for (int h = 0; h < columns; ++h) {
            text += ";";
            if (j < static_cast<int>(cells.size()) && h < static_cast<int>(cells[j].size())) text += cells[j][h];
        }
    }
    return text + "\n";
}

const engine::Material* MaterialOf(const engine::GameObject& go) {
    return go.GetComponent<engine::MeshRenderer>()->sharedMaterial().get();
}

class LevelBuilderTest : public SkorvelTest {
protected:
    void SetUp() override {
        SkorvelTest::SetUp();
        engine::PlayerPrefs::SetInt("levelCycle", 0);
        LoadGame();
    }
    static float StepSize() { return level().step; }
    static const engine::Material* Mat(int i) { return level().materials[static_cast<size_t>(i)].get(); }
};

TEST_F(LevelBuilderTest, SevenColumnsAcrossTheViewAndLinesDownFromTheTop) {
    BuildText(Level(3, {{kBlock, kBlock, kBlock, kBlock, kBlock, kBlock, kEnemy}, {"", "", "", kBlock}}));
    const float step = 7.5f / 7.0f;
    EXPECT_NEAR(level().screen_width, 7.5f, 1e-4f);
    EXPECT_NEAR(StepSize(), step, 1e-5f);
    EXPECT_NEAR(level().obs_width, 7.5f / 8.0f, 1e-5f);
    EXPECT_EQ(level().data_column_length, 4);
    EXPECT_EQ(level().offset, 0);
    EXPECT_NEAR(level().startPos_y, level().camHeight + step * 4.0f, 1e-4f);
    const auto top = OnLine(1);
    ASSERT_EQ(top.size(), 7u);
    for (int h = 1; h <= 7; ++h) {
        const Vector3 p = top[static_cast<size_t>(h - 1)]->transform().position();
        EXPECT_NEAR(p.x, step * static_cast<float>(h - 4), 1e-4f) << h;
        EXPECT_NEAR(p.y, level().startPos_y, 1e-4f);
        EXPECT_NEAR(p.z, LevelGenerator::kObstacleDepth, 1e-4f);
    }
    EXPECT_EQ(top[0]->tag(), "Friend");
    EXPECT_EQ(top[6]->tag(), "Enemy");
    EXPECT_NEAR(OnLine(2)[0]->transform().position().y, level().startPos_y - step, 1e-4f);
    EXPECT_NEAR(level().finishLine->position().y, level().startPos_y + 4.0f, 1e-4f);
    EXPECT_NEAR(UIManager::max_Y, level().startPos_y + 3.0f, 1e-4f);
    EXPECT_EQ(LevelGenerator::gameOverLine, 4);
}

TEST_F(LevelBuilderTest, WiderFilesAreRecentredAroundTheSevenVisibleColumns) {
    std::vector<std::string> row(9, kBlock);
    BuildText(Level(1, {row}, "H;a;b;c;P0;e;f;g;h;i"));
    EXPECT_EQ(level().offset, 1);
    const auto line = OnLine(1);
    ASSERT_EQ(line.size(), 9u);
    EXPECT_NEAR(line[1]->transform().position().x, -3.0f * StepSize(), 1e-4f);  // cell 2: the left column
    EXPECT_NEAR(line[0]->transform().position().x, -4.0f * StepSize(), 1e-4f);  // cell 1: beyond the edge
    EXPECT_NEAR(line[8]->transform().position().x, 4.0f * StepSize(), 1e-4f);
}

TEST_F(LevelBuilderTest, ShapeLettersSelectTemplatesAndNonUniformBlocksTheirOwn) {
    struct Case {
        const char* letter;
        Vector3 scale;
        int index;
    };
    const Case cases[] = {{"K", {1, 1, 1}, 0},  {"B", {1, 1, 1}, 0},  {"K", {2, 1, 1}, 13}, {"B", {1, 1, 2}, 13},
                          {"S", {2, 1, 1}, 4},  {"C", {1, 1, 1}, 1},  {"G", {1, 1, 1}, 11}, {"P", {3, 1, 1}, 12},
                          {"E", {1, 1, 1}, 16}, {"k", {1, 1, 1}, 0},  {"L", {1, 1, 1}, 14}, {"R", {1, 1, 1}, 15}};
    for (const Case& c : cases) EXPECT_EQ(LevelGenerator::ShapeIndex(c.letter, c.scale), c.index) << c.letter;
}

TEST_F(LevelBuilderTest, CommonStepsScaleTurnWeighAndFixBlocks) {
    BuildText(Level(1, {{"K|0|2|2|2|45|0|0|0|0|", "K|0|1|1|1|0|5|-5|10|1|"}}));
    const auto line = OnLine(1);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0]->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(line[0]->transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(line[0]->GetComponent<engine::Rigidbody>()->mass(), std::sqrt(12.0f), 1e-4f);
    EXPECT_FALSE(line[0]->GetComponent<engine::Rigidbody>()->isKinematic());
    // Displacement in tenths of a step; z towards the camera.
    const Vector3 p = line[1]->transform().position();
    EXPECT_NEAR(p.x, -2.0f * StepSize() + 0.5f * StepSize(), 1e-4f);
    EXPECT_NEAR(p.y, level().startPos_y - 0.5f * StepSize(), 1e-4f);
    EXPECT_NEAR(p.z, LevelGenerator::kObstacleDepth - StepSize(), 1e-4f);
    EXPECT_TRUE(line[1]->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(LevelBuilderTest, APatternIsASubGridOfPiecesEachWithItsColour) {
    BuildText(Level(1, {{"", "", "", "K|0|3|3|3|0|0|0|0|0|444404444", "K|0|1|1|1|0|0|0|0|0|0141", "K|0|1|1|1|0|0|0|0|0|011"}}));
    const auto line = OnLine(1);
    ASSERT_EQ(line.size(), 5u);  // 1 + 3 + 1
    // "444404444": one piece in the middle, a third of the scale.
    EXPECT_NEAR(line[0]->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(line[0]->transform().position().y, level().startPos_y, 1e-4f);
    EXPECT_EQ(line[0]->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(line[0]->tag(), "Friend");
    // "0141" on 2 by 2: top left, top right, bottom right; colour 1 is the enemy.
    const float x5 = StepSize();
    const float q = StepSize() / 4.0f;
    EXPECT_NEAR(line[1]->transform().position().x, x5 - q, 1e-4f);
    EXPECT_NEAR(line[1]->transform().position().y, level().startPos_y + q, 1e-4f);
    EXPECT_EQ(line[2]->tag(), "Enemy");
    EXPECT_NEAR(line[2]->transform().position().x, x5 + q, 1e-4f);
    EXPECT_NEAR(line[3]->transform().position().y, level().startPos_y - q, 1e-4f);
    EXPECT_EQ(line[1]->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // Length 3 is a single object.
    EXPECT_NEAR(line[4]->transform().position().x, 2.0f * StepSize(), 1e-4f);
    EXPECT_EQ(line[4]->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(LevelBuilderTest, AGateFlipsTheParityOfLaterCellsAndLinesBelow) {
    BuildText(Level(3, {{kBlock}, {"", "G|0|1|1|1|0|0|0|0|5|", "", "", kEnemy}, {kBlock, kEnemy}}));
    const auto gateLine = OnLine(2);
    ASSERT_EQ(gateLine.size(), 2u);
    const ColorSwap* gate = gateLine[0]->GetComponent<ColorSwap>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->color, 0);
    EXPECT_EQ(gateLine[0]->tag(), "Neutral");
    // Above the gate, parity 0: colour 0 is the friend and wears material 0.
    EXPECT_EQ(OnLine(1)[0]->tag(), "Friend");
    EXPECT_EQ(MaterialOf(*OnLine(1)[0]), Mat(0));
    // After it, parity 2: colour 0 still the friend but in material 2, colour 1 the enemy in 3.
    EXPECT_EQ(gateLine[1]->tag(), "Enemy");
    EXPECT_EQ(MaterialOf(*gateLine[1]), Mat(3));
    const auto below = OnLine(3);
    EXPECT_EQ(below[0]->tag(), "Friend");
    EXPECT_EQ(MaterialOf(*below[0]), Mat(2));
    EXPECT_EQ(below[1]->tag(), "Enemy");
    // The ball starts in the bottom section's colour.
    EXPECT_EQ(level().colorSwapDif, 2);
    EXPECT_EQ(level().playerColorIndex, 2);
    EXPECT_EQ(ball().ballRenderer->sharedMaterial().get(), Mat(2));
}

TEST_F(LevelBuilderTest, GlassWallsAndHolesAreNeutral) {
    BuildText(Level(4, {{"K|1|1|1|1|0|0|0|0|2|", "K|1|1|1|1|0|0|0|0|2|0101"},
                        {"", "", "", "", "", "", "K|0|8|40|8|0|20|0|0|4|"},
                        {"", "", "", "", "", "", "P|0|30|10|10|0|0|0|0|6|"}}));
    const auto glass = OnLine(1);
    ASSERT_EQ(glass.size(), 5u);
    EXPECT_EQ(glass[0]->tag(), "Neutral");
    EXPECT_EQ(glass[0]->GetComponent<Glass>()->glassType, 0);
    EXPECT_EQ(MaterialOf(*glass[0]), Mat(1));  // its own colour
    // Glass pieces of a pattern keep their friend or enemy tag and wear the glass material.
    EXPECT_EQ(glass[1]->tag(), "Friend");
    EXPECT_EQ(glass[2]->tag(), "Enemy");
    EXPECT_EQ(MaterialOf(*glass[2]), Mat(4));
    // A wall is an eighth of its scale, its displaced x held inside the view.
    const auto wall = OnLine(2);
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_EQ(wall[0]->tag(), "Neutral");
    EXPECT_EQ(wall[0]->transform().localScale(), Vector3(1, 5, 1));
    EXPECT_NEAR(wall[0]->transform().position().x, LevelGenerator::kWallClamp, 1e-4f);
    // A hole in the last column touches the right edge.
    const auto hole = OnLine(3);
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_EQ(hole[0]->tag(), "Neutral");
    EXPECT_NEAR(hole[0]->transform().position().x, Hole::kEdge - 1.0f, 1e-4f);
}

TEST_F(LevelBuilderTest, AHoleIsClampedInsideOrPushedAgainstTheNearerEdge) {
    struct Case {
        float x;
        int rotation;
        float expected;
        bool rightWall;
        bool leftWall;
    };
    // scale 30|10: sx 2, sy 1, limit 3.849 - 0.8 - 1 = 2.049 (turned 90 degrees: 3.049).
    const Case cases[] = {{2.4f, 0, 2.049f, false, false},  {2.5f, 0, 2.849f, true, false},
                          {-2.5f, 0, -2.849f, false, true}, {0.3f, 0, 0.3f, false, false},
                          {3.2f, 90, 3.049f, false, false}, {-3.5f, 90, -2.849f, false, true}};
    const engine::GameObject* holeTemplate = engine::Prefabs::Load(ObstaclePath(kHoleTemplate));
    for (const Case& c : cases) {
        engine::GameObject* go = engine::Instantiate(*holeTemplate, Vector3(c.x, 5.0f, 3.5f), engine::Quaternion::identity());
        Hole* hole = go->GetComponent<Hole>();
        hole->SetAppearance({30.0f, 10.0f, 10.0f}, {c.x, 5.0f, 3.5f}, c.rotation);
        EXPECT_NEAR(go->transform().position().x, c.expected, 1e-4f) << c.x;
        EXPECT_EQ(hole->rightWall->gameObject().activeSelf(), c.rightWall) << c.x;
        EXPECT_EQ(hole->leftWall->gameObject().activeSelf(), c.leftWall) << c.x;
        EXPECT_EQ(hole->rightHalfCircle->gameObject().activeSelf(), !c.rightWall) << c.x;
        EXPECT_EQ(hole->layerChanger->localScale(), Vector3(3.12f, 0.8f, 0.8f));
        EXPECT_EQ(hole->bridge->localScale().x, 2.0f);
    }
}

TEST_F(LevelBuilderTest, ProgressMarksSitAtTheQuartersAndTheBestHeight) {
    BuildText(Level(40, {}));  // N = 41
    auto markY = [](int j) { return level().startPos_y - (static_cast<float>(j) - 0.5f) * level().step; };
    const UIManager& screens = ui();
    EXPECT_NEAR(screens.txts.line75->transform().position().y, markY(10), 1e-4f);
    EXPECT_NEAR(screens.txts.line50->transform().position().y, markY(20), 1e-4f);
    EXPECT_NEAR(screens.txts.line25->transform().position().y, markY(30), 1e-4f);
    EXPECT_NEAR(screens.txts.line25->transform().position().x, 7.5f / 2.0f - 0.05f, 1e-4f);
    EXPECT_FALSE(screens.txts.bestLine->gameObject().activeSelf());

    // A best height of 5 lines: the mark at line 41 - 1 - 5, and 12 percent.
    level().bestHeight = 5;
    ui().closePercentageTexts();
    level().destroyLevel();
    EXPECT_TRUE(screens.txts.bestLine->gameObject().activeSelf());
    EXPECT_NEAR(screens.txts.bestLine->transform().position().y, markY(35), 1e-4f);
    EXPECT_EQ(screens.txts.bestLine->text(), "BEST");
    EXPECT_EQ(screens.percentage, 12);
    EXPECT_TRUE(screens.txts.line25->gameObject().activeSelf());

    // Within 2 percent of a mark, the mark gives way: 10 lines of 41 is 24 percent, and BEST sits on
    // the line of "25%". It gives way on the first build with that best, and on the next ones.
    level().bestHeight = 10;
    for (int build = 0; build < 2; ++build) {
        ui().closePercentageTexts();
        level().destroyLevel();
        EXPECT_EQ(screens.percentage, 24);
        EXPECT_TRUE(screens.txts.bestLine->gameObject().activeSelf());
        EXPECT_FALSE(screens.txts.line25->gameObject().activeSelf()) << build;
        EXPECT_TRUE(screens.txts.line50->gameObject().activeSelf());
        EXPECT_TRUE(screens.txts.line75->gameObject().activeSelf());
    }
}

// BEST and a quarter mark never show together at one height on the first build with a new best:
// whether BEST comes before the mark (above it) or after, and on a short level where a shared line
// is still more than 2 percent off the mark's value. N = 41 puts the marks on lines 10, 20 and 30,
// N = 10 on lines 2, 5 and 7; BEST sits on line N - 1 - best.
TEST_F(LevelBuilderTest, AQuarterMarkGivesWayToANewBestOnTheFirstBuild) {
    struct Case {
        int lines;  // N - 1
        int best;
        int percentage;
        bool shown75, shown50, shown25;
    };
    const Case cases[] = {
        {40, 11, 26, true, true, false},  // line 29, just above "25%", which is placed after it
        {40, 9, 21, true, true, true},    // line 31, a line below "25%" and 4 percent off: both show
        {40, 20, 48, true, false, true},  // the line of "50%"
        {40, 31, 75, false, true, true},  // line 9, just above "75%"
        {9, 2, 20, true, true, false},    // the line of "25%", 5 percent off its value
        {9, 7, 70, false, true, true},    // the line of "75%", 5 percent off
    };
    const UIManager& screens = ui();
    for (const Case& c : cases) {
        ui().closePercentageTexts();
        ui().percentage = 0;  // as on a fresh scene
        level().bestHeight = c.best;
        BuildText(Level(c.lines, {}));
        const std::string label = std::to_string(c.lines + 1) + " lines, best " + std::to_string(c.best);
        EXPECT_EQ(screens.percentage, c.percentage) << label;
        ASSERT_TRUE(screens.txts.bestLine->gameObject().activeSelf()) << label;
        EXPECT_EQ(screens.txts.line75->gameObject().activeSelf(), c.shown75) << label;
        EXPECT_EQ(screens.txts.line50->gameObject().activeSelf(), c.shown50) << label;
        EXPECT_EQ(screens.txts.line25->gameObject().activeSelf(), c.shown25) << label;
    }
}

TEST_F(LevelBuilderTest, AContinuationRebuildsTheLinesAboveTheEndWithALanding) {
    std::vector<std::vector<std::string>> cells(24, std::vector<std::string>{kBlock});
    BuildText(Level(24, cells));
    LevelGenerator::gameOverLine = 18;  // the run ended on line 17
    GameManager::isContinueUsed = true;
    level().destroyLevel();
    testing::Step();
    for (int j = 2; j <= 17; ++j) EXPECT_EQ(OnLine(j).size(), 1u) << j;
    EXPECT_EQ(OnLine(1).size(), 2u);  // and the landing block named 1
    for (int j = 18; j <= 24; ++j) EXPECT_TRUE(OnLine(j).empty()) << j;
    EXPECT_NEAR(level().startPos_y, level().camHeight + 20.0f * level().step, 1e-4f);
    EXPECT_EQ(LevelGenerator::gameOverLine, 18);
    for (int g = -1; g <= 1; ++g) {
        const auto landing = OnLine(g);
        ASSERT_FALSE(landing.empty()) << g;
        engine::GameObject* block = landing.back();
        EXPECT_EQ(block->tag(), "Friend");
        EXPECT_NEAR(block->transform().position().x, -static_cast<float>(g) * level().step, 1e-4f);
        EXPECT_NEAR(block->transform().position().y, level().startPos_y - level().step * 19.0f - 1.0f, 1e-3f);
        EXPECT_EQ(MaterialOf(*block), Mat(level().colorSwapDif));
    }
}

TEST_F(LevelBuilderTest, EveryBuildDrawsAPaletteForMaterialsFloorAndBackground) {
    for (int build = 0; build < 5; ++build) {
        BuildText(Level(2, {{kBlock}}));
        const auto& c = level().themeColors;
        ASSERT_EQ(c.size(), 4u);
        bool known = false;
        for (const std::string& palette : level()._themene) {
            std::vector<engine::Color> colours;
            for (const std::string& code : ExtensionMethods::TrimSplit(palette, ',')) colours.push_back(ExtensionMethods::ToColor(code));
            known = known || colours == c;
        }
        EXPECT_TRUE(known);
        EXPECT_EQ(Mat(0)->color(), c[0]);
        EXPECT_EQ(Mat(1)->color(), c[1]);
        EXPECT_EQ(Mat(2)->color(), c[1]);
        EXPECT_EQ(Mat(3)->color(), c[0]);
        EXPECT_EQ(level().floorMaterial->GetColor("_Color2"), c[3]);
        EXPECT_EQ(level().floorMaterial->GetColor("_Color1"), c[3]);
        EXPECT_EQ(gm().cameraController->mainCam->backgroundColor(), c[2]);
        EXPECT_EQ(level().floorMaterial->GetInt("_Height"), static_cast<int>(level().startPos_y) + 2);
    }
}

}  // namespace
}  // namespace skorvel::game::testing
