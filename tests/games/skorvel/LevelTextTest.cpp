// The level text format: splitting and number parsing with their exact messages, the grid, the
// order in which a cell's fields are read, the motion part and the header's parity digit.
#include <cmath>
#include <stdexcept>

#include "SkorvelFixture.h"
#include "games/skorvel/CustomMotion.h"
#include "games/skorvel/ExtensionMethods.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/ui/Image.h"

namespace skorvel::game::testing {
namespace {

using E = ExtensionMethods;

// What a call raised: "" for nothing, the message of an argument error, or "index" for running
// past the end of a row, a cell or a field list.
template <class Fn>
std::string Raised(Fn fn) {
    // Other exception types pass through and fail the calling test, so an unexpected error cannot
    // be mistaken for one of the expected texts.
    try {
        fn();
    } catch (const ArgumentException& e) {
        return e.what();
    } catch (const std::out_of_range&) {
        return "index";
    }
    return "";
}

// The carriage return counts as white space, so files with Windows line ends give the same pieces.
// Empty text gives one empty piece, not an empty list, so a first piece exists even then.
TEST(ExtensionMethodsTest, TrimSplitKeepsEmptyPiecesAndTrimsEach) {
    EXPECT_EQ(E::TrimSplit("  a ; b;;c \r ", ';'), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(E::TrimSplit("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(E::TrimSplit(" 1 | 2 ", '|'), (std::vector<std::string>{"1", "2"}));
}

// An empty text reads as 0 but a single space is an error: fields come from TrimSplit, where a
// blank field has already become empty. 2147483648 is one above the largest int and must be
// refused, not wrapped.
TEST(ExtensionMethodsTest, NumbersReadPlainDecimalsAndNameTheBadTextOtherwise) {
    struct IntCase {
        const char* text;
        int value;
    };
    for (const IntCase& c : {IntCase{"", 0}, {"0", 0}, {"-12", -12}, {"+7", 7}, {"2147483647", 2147483647}})
        EXPECT_EQ(E::ToInt(c.text, "x"), c.value) << c.text;
    for (const char* bad : {"1.5", "x", "1,000", "1e3", "--1", "2147483648", " "}) {
        // The second argument is repeated word for word in the message, and this is how a level
        // error names its field and cell.
        EXPECT_EQ(Raised([&] { E::ToInt(bad, "scale.y of L: 3 C: 12 in CSV: 705"); }),
                  std::string("Invalid conversion: string (\"") + bad + "\") to int (scale.y of L: 3 C: 12 in CSV: 705)");
    }
    struct FloatCase {
        const char* text;
        float value;
    };
    for (const FloatCase& c : {FloatCase{"", 0.0f}, {"2.5", 2.5f}, {"-0.5", -0.5f}, {"7", 7.0f}, {".5", 0.5f}})
        EXPECT_FLOAT_EQ(E::ToFloat(c.text, "x"), c.value) << c.text;
    for (const char* bad : {"2,5", "1e3", "1.2.3", "abc", "."}) {
        EXPECT_EQ(Raised([&] { E::ToFloat(bad, "entryTime of L: 1 C: 2 in CSV: 9"); }),
                  std::string("Invalid conversion: string (\"") + bad + "\") to float (entryTime of L: 1 C: 2 in CSV: 9)");
    }
}

TEST(ExtensionMethodsTest, ColoursReadWithOrWithoutTheHash) {
    EXPECT_EQ(E::ToColor("FF3714"), E::ToColor("#FF3714"));
    // The pairs are hexadecimal: 37 is 55 and 14 is 20, each divided by 255.
    EXPECT_EQ(E::ToColor("#FF3714"), engine::Color(1.0f, 55.0f / 255.0f, 20.0f / 255.0f));
    EXPECT_EQ(Raised([] { E::ToColor("zz"); }), "Invalid conversion: string (\"zz\") to color");
    EXPECT_EQ(E::WithAlpha(engine::Color::white(), 0.33f).a, 0.33f);
}

TEST(ExtensionMethodsTest, IsBetweenIncludesBothEndsWithinTolerance) {
    EXPECT_TRUE(E::IsBetween(2.0f, 2.0f, 3.0f));
    EXPECT_TRUE(E::IsBetween(3.0f, 2.0f, 3.0f));
    EXPECT_TRUE(E::IsBetween(3.0000001f, 2.0f, 3.0f));
    EXPECT_FALSE(E::IsBetween(3.01f, 2.0f, 3.0f));
    EXPECT_FALSE(E::IsBetween(1.99f, 2.0f, 3.0f));
}

TEST(LevelGridTest, LinesAndCellsAreTrimmedAndLineZeroFixesTheColumns) {
    const auto grid = LevelGenerator::ParseLevel("  h;a;b \r\n1; x ;;y;extra\r\n2;;;\n");
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"h", "a", "b"}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"1", "x", ""}));
    EXPECT_EQ(grid[2], (std::vector<std::string>{"2", "", ""}));
    // A line shorter than the header stops the read.
    EXPECT_EQ(Raised([] { LevelGenerator::ParseLevel("h;a;b;c\n1;x\n"); }), "index");
}

// A level of one obstacle line whose first cell is the one under test.
std::string OneCell(const std::string& cell, const std::string& header = "H;a;b;c;P0;e;f;g") {
    // The number, the cell and six empty cells make eight pieces, as many as the header has. A
    // cell text must hold no semicolon, or the later columns would shift.
    return header + "\n1;" + cell + ";;;;;;\n2;;;;;;;\n";
}

class LevelCellTest : public SkorvelTest {
protected:
    void SetUp() override {
        SkorvelTest::SetUp();
        LoadGame();
    }
    // Build mode makes the generator take its text from csvText and not from a level file. The
    // level number stays that of the loaded game, so messages name CSV 200. destroyLevel both
    // clears the old level and builds the new one, so its exceptions are those of the build.
    std::string Build(const std::string& text) {
        BuildManager::isBuildModeActive = true;
        BuildManager::csvText = text;
        return Raised([] { level().destroyLevel(); });
    }
};

// A cell with two bad fields proves the order: the message names the one read first. The type at
// index 9 comes right after the colour at index 1, then scale, rotation and displacement. In the
// motion part speed comes before the directions, and boomerang before friction.
TEST_F(LevelCellTest, BadFieldsRaiseTheirMessageInReadingOrder) {
    const std::string at = " of L: 1 C: 1 in CSV: 200)";
    auto conv = [](const char* text, const char* type) {
        return std::string("Invalid conversion: string (\"") + text + "\") to " + type + " (";
    };
    struct Case {
        const char* cell;
        std::string raised;
    };
    // Fields are counted from 0, the shape letter being 0. "K|0|1|1|1|0|0|0|0|0" splits into 10
    // pieces and fails, while one more bar at its end adds the empty eleventh, the pattern. A
    // negative colour or an empty shape letter ends the reading early, so such short cells raise
    // nothing.
    const Case cases[] = {
        {"K|0|1|1|1|0|0|0|0|0|", ""},
        {"K|0|||||||||", ""},  // empty numbers read as 0
        {"K|x|1|1|1|0|0|0|0|0|", conv("x", "int") + "colorIndex" + at},
        {"K|x|1|1|1|0|0|0|0|y|", conv("x", "int") + "colorIndex" + at},  // 1 before 9
        {"K|0|a|1|1|0|0|0|0|y|", conv("y", "int") + "objectType" + at},  // 9 before the rest
        {"K|0|a|b|1|0|0|0|0|0|", conv("a", "int") + "scale.x" + at},
        {"K|0|1|b|1|0|0|0|0|0|", conv("b", "int") + "scale.y" + at},
        {"K|0|1|1|c|0|0|0|0|0|", conv("c", "int") + "scale.z" + at},
        {"K|0|1|1|1|r|d|0|0|0|", conv("r", "int") + "no additional info)"},
        {"K|0|1|1|1|0|d|0|0|0|", conv("d", "int") + "displacement.x" + at},
        {"K|0|1|1|1|0|0|d|0|0|", conv("d", "int") + "displacement.y" + at},
        {"K|0|1|1|1|0|0|0|d|0|", conv("d", "int") + "displacement.z" + at},
        {"K|0|1|1|1|0|0|0|0|0|4x44", conv("x", "int") + "colorIndex" + at},  // a pattern character
        {"K|0|1|1|1|0|0|0|0|0|@e|0|0|0|0|0|0|0|0", conv("e", "float") + "entryTime" + at},
        {"K|0|1|1|1|0|0|0|0|0|@0|d|0|s|0|0|0|0|0", conv("s", "int") + "speed" + at},  // speed first
        {"K|0|1|1|1|0|0|0|0|0|@0|d|z|0|0|0|0|0|0", conv("d", "int") + "directionXY" + at},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|z|0|0|0|0|0|0", conv("z", "int") + "directionZ" + at},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|0|0|0|a|0|0", conv("a", "int") + "angularVelocity.x" + at},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|0|0|0|0|a|0", conv("a", "int") + "angularVelocity.y" + at},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|0|0|0|0|0|a", conv("a", "int") + "angularVelocity.z" + at},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|0|f|b|0|0|0", conv("b", "int") + "boomerang" + at},  // swing, then friction
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|0|f|0|0|0|0", conv("f", "int") + "friction" + at},
        // Too few fields: the object part needs 11, the motion part 9.
        {"K|0|1|1|1", "index"},
        {"K|0|1|1|1|0|0|0|0|0", "index"},
        {"K|0|1|1|1|0|0|0|0|0|@1|2", "index"},
        // Skipped cells read nothing further.
        {"K|-1", ""},
        {"|x|y", ""},
        {"", ""},
    };
    // The cases share one loaded game. A failed build leaves its objects behind, but the next case
    // starts by clearing them.
    for (const Case& c : cases) EXPECT_EQ(Build(OneCell(c.cell)), c.raised) << c.cell;
}

TEST_F(LevelCellTest, FieldsALevelCannotHoldAreRefusedWithTheirRange) {
    const std::string at = " of L: 1 C: 1 in CSV: 200)";
    // The range follows the closing bracket of the usual message, so a number that parses but does
    // not fit still names its field and cell.
    auto range = [&](const char* text, const char* type, const char* field, const char* limits) {
        return std::string("Invalid conversion: string (\"") + text + "\") to " + type + " (" + field + at +
               ": out of range " + limits;
    };
    struct Case {
        std::string cell;
        std::string raised;
    };
    // The last case puts many fields on a limit at once. Its pattern is exactly 100 characters of
    // '4', which leaves its places empty, so the 10 by 10 grid is accepted without making pieces.
    // The over-long pattern is quoted by its first 20 characters, and the substr removes the
    // bracket from the cell's name because the text after it brings its own.
    const Case cases[] = {
        {"K|0|-3|1|1|0|0|0|0|0|", range("-3", "int", "scale.x", "0 to 100")},
        {"K|0|1|2000000000|1|0|0|0|0|0|", range("2000000000", "int", "scale.y", "0 to 100")},
        {"K|0|1|1|1|0|200000000|0|0|0|", range("200000000", "int", "displacement.x", "-100 to 100")},
        {"K|0|1|1|1|0|0|0|-101|0|", range("-101", "int", "displacement.z", "-100 to 100")},
        {"K|0|1|1|1|0|0|0|0|0|@-1|0|0|0|0|0|0|0|0", range("-1", "float", "entryTime", "0 to 600")},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|-5|0|0|0|0|0", range("-5", "int", "speed", "0 to 200")},
        {"K|0|1|1|1|0|0|0|0|0|@0|0|0|0|0|-20|0|0|0", range("-20", "int", "boomerang", "0 to 200")},
        {"K|0|1|1|1|0|0|0|0|0|" + std::string(10000, '0'),
         "Invalid conversion: string (\"00000000000000000000...\") to pattern (pattern" + at.substr(0, at.size() - 1) +
             "): 10000 characters, at most 100"},
        // The edges themselves are fine.
        {"K|0|100|0|1|360|-100|100|0|0|" + std::string(100, '4') + "@600|-360|360|200|100|200|720|-720|0", ""},
    };
    // The label is cut to 40 characters so that a failure does not print the 10000-character
    // pattern.
    for (const Case& c : cases) EXPECT_EQ(Build(OneCell(c.cell)), c.raised) << c.cell.substr(0, 40);
    // An over-long pattern spawns nothing at all.
    Build(OneCell("K|0|1|1|1|0|0|0|0|0|" + std::string(10000, '0')));
    // The length is checked before the first piece is made. A check inside the loop over the
    // pieces would leave some of them here.
    EXPECT_TRUE(OnLine(1).empty());
}

// The digit is the second character of the header's fifth piece. "Px" has one that is no number,
// "P" has none and so runs past the end, and "P2" starts the level at parity 2.
TEST_F(LevelCellTest, TheHeaderGivesTheParityDigit) {
    EXPECT_EQ(Build(OneCell("", "H;a;b;c;Px;e;f;g")),
              "Invalid conversion: string (\"x\") to int (Initial colorSwapDif in CSV: 200)");
    EXPECT_EQ(Build(OneCell("", "H;a;b;c;P;e;f;g")), "index");
    EXPECT_EQ(Build(OneCell("", "H;a;b;c;P2;e;f;g")), "");
    EXPECT_EQ(level().colorSwapDif, 2);
    // Without the gates' switch the header is not read at all.
    level().laserActive = false;
    EXPECT_EQ(Build(OneCell("", "H;a;b;c;Px;e;f;g")), "");
    // The parity goes back to 0 and does not keep the 2 of the earlier build.
    EXPECT_EQ(level().colorSwapDif, 0);
}

// The q fields would raise if they were read. The type at index 9 must be read first, since 6
// makes the cell a hole and 4 a wall, and the switch is then checked before scale and the rest.
TEST_F(LevelCellTest, AFeatureSwitchedOffSkipsItsCellsBeforeTheRestIsRead) {
    level().holeActive = false;
    level().wallActive = false;
    EXPECT_EQ(Build(OneCell("P|0|q|q|q|q|q|q|q|6|")), "");
    EXPECT_EQ(Build(OneCell("K|0|q|q|q|q|q|q|q|4|")), "");
    level().holeActive = true;
    // With the switch on again the same cell raises, which proves that the silence above came from
    // the skip.
    EXPECT_NE(Build(OneCell("P|0|q|q|q|q|q|q|q|6|")), "");
}

TEST_F(LevelCellTest, ObjectsBuiltBeforeABadFieldStayInTheScene) {
    BuildManager::isBuildModeActive = true;
    BuildManager::csvText = "H;a;b;c;P0;e;f;g\n1;K|0|1|1|1|0|0|0|0|0|;K|0|1|1|q|0|0|0|0|0|;;;;;\n";
    EXPECT_EQ(Raised([] { level().destroyLevel(); }),
              "Invalid conversion: string (\"q\") to int (scale.z of L: 2 C: 1 in CSV: 200)");
    EXPECT_EQ(OnLine(1).size(), 1u);
    // The next build clears them.
    BuildManager::csvText = OneCell("");
    level().destroyLevel();
    // The cleared objects are gone after the next step, so the line is looked up after it.
    Step();
    EXPECT_TRUE(OnLine(1).empty());
}

// After the @ come entry time, the two directions, speed, friction, boomerang and the three
// angular velocities. Entry time is in tenths, so 5 gives a delay of 0.5. Speed 20 gives 0.083 *
// 20 = 1.66, and at 90 degrees all of it goes into y. An angular velocity of 6 becomes a rot of 1.
TEST_F(LevelCellTest, TheMotionPartSetsUpTheObstaclesMotion) {
    ASSERT_EQ(Build(OneCell("K|1|1|1|1|0|0|0|0|0|@5|90|0|20|0|20|0|0|6")), "");
    auto objects = OnLine(1);
    ASSERT_EQ(objects.size(), 1u);
    const CustomMotion* m = objects[0]->GetComponent<CustomMotion>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->delay, 0.5f);
    EXPECT_NEAR(m->spdVec.x, 0.0f, 1e-5f);
    EXPECT_NEAR(m->spdVec.y, 0.083f * 20.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m->bmrg, 1.0f);  // boomerang 20: one radian a second
    EXPECT_NEAR(m->cntrVec.x, 0.083f * 20.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m->rot.z, 1.0f);
    EXPECT_EQ(m->pattern, 0);
    // Straight and frictionless: the slide keeps its speed.
    ASSERT_EQ(Build(OneCell("K|1|1|1|1|0|0|0|0|0|@0|0|30|10|0|0|0|0|0")), "");
    // The rebuild replaced the obstacle, so the component is fetched again; the earlier pointer
    // belongs to the old one.
    m = OnLine(1)[0]->GetComponent<CustomMotion>();
    EXPECT_FLOAT_EQ(m->bmrg, 0.0f);
    // The second direction tilts the path out of the plane: 0.083 * 10 * sin 30 is 0.415, negative
    // because the camera lies towards smaller z.
    EXPECT_NEAR(m->spdVec.z, -0.083f * 10.0f * std::sin(30.0f * CustomMotion::kDegToRad), 1e-5f);
    EXPECT_EQ(OnLine(1)[0]->GetComponent<engine::Rigidbody>()->drag(), 0.0f);
}

// The fill animation the continue countdown runs.
class FillHost : public engine::Behaviour {};

// The slowed time scale tells real time from game time. Half a real second into a one-second run
// from 1 to 0 leaves 0.5, whereas game time would have moved on by 0.1 and left 0.9. A start of 2
// that was not clamped would stand at 1 by then.
TEST_F(LevelCellTest, TheFillAnimationRunsOnRealTimeAndRejectsNoTime) {
    auto* go = engine::UI::Create("Bar");
    auto* image = go->AddComponent<engine::Image>();
    auto* host = go->AddComponent<FillHost>();
    engine::Time::SetTimeScale(0.2f);
    Step();
    host->StartRoutine(E::fillRateCoroutine(image, 2.0f, 0.0f, 1.0f));  // fills clamp to [0, 1]
    Seconds(0.5f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.03f);
    Seconds(0.6f);
    EXPECT_LT(image->fillAmount(), 0.03f);
    LogLines errors(engine::LogLevel::Error);
    // A run time of zero is logged as an error as soon as the routine starts: no step lies between
    // the start and the check.
    host->StartRoutine(E::fillRateCoroutine(image, 1.0f, 0.0f, 0.0f));
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_NE(errors.lines.front().find("Invalid time value: 0"), std::string::npos);
    // The time scale is shared by the whole process, so it is set back to normal speed.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace skorvel::game::testing
