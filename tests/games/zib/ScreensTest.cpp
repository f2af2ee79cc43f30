#include <filesystem>

#include "ZibFixture.h"
#include "games/zib/CustomButton.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace skorvel::zib::testing {

using engine::Rect;
using engine::Vector3;

// The share picture is a square one pixel less than the card's width on screen, starting one pixel
// inside its lower-left corner, and only what lies on the screen is read.
TEST(ZibSharePicture, TheReadBackIsSquareAndClampedToTheScreen) {
    struct Case {
        const char* name;
        Vector3 bottomLeft, topLeft, topRight;
        Rect expected;
    };
    const Case cases[] = {
        {"inside", {100, 200, 0}, {100, 600, 0}, {421, 600, 0}, {101, 201, 320, 320}},
        {"off the left", {-50, 200, 0}, {-50, 600, 0}, {151, 600, 0}, {0, 201, 151, 200}},
        {"off the top", {300, 800, 0}, {300, 1200, 0}, {521, 1200, 0}, {301, 801, 220, 159}},
        {"off screen", {600, 200, 0}, {600, 400, 0}, {800, 400, 0}, {}},
        {"no width", {100, 200, 0}, {100, 400, 0}, {100.5f, 400, 0}, {}},
    };
    for (const Case& c : cases) {
        const Rect r = GameScript::ShareRect(c.bottomLeft, c.topLeft, c.topRight, 540, 960);
        EXPECT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_EQ(r.height, c.expected.height) << c.name;
    }
}

// Share once, however fast the second press comes; the picture lands in the cache folder.
TEST_F(ZibTest, ShareRunsOnceAndSavesThePicture) {
    LoadGame();
    gs().gameoverContainer->SetActive(true);
    gs().Share();
    const Vector3 start = gs().sharePic->transform().localPosition();
    Step(3);
    gs().Share();
    EXPECT_NE(gs().sharePic->transform().localPosition(), start) << "still on its first flight";
    Seconds(1.0f);
    const std::filesystem::path shot = std::filesystem::path(engine::Application::temporaryCachePath()) / "shot.png";
    EXPECT_EQ(gs().sharePicturePath, shot.string());
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_NE(gs().shareText.find(" #Zib "), std::string::npos);
}

// Switching the scheme twice brings every colour back and leaves the saved choice as it was.
TEST_F(ZibTest, SchemeSwitchedTwiceReturnsEveryColour) {
    engine::PlayerPrefs::SetInt(keys::kAttempts, 5);
    LoadGame();
    auto colours = [] {
        std::vector<engine::Color> out;
        for (engine::Graphic* g : engine::FindObjectsOfType<engine::Graphic>(true)) out.push_back(g->color());
        out.push_back(gs().cam->backgroundColor());
        return out;
    };
    Seconds(1.0f);  // the flash has faded
    const auto before = colours();
    Press("GameScript.SwitchColorScheme");
    EXPECT_TRUE(gs().useNightTheme);
    EXPECT_EQ(gs().cam->backgroundColor(), gs().defaultDarkColor);
    Press("GameScript.SwitchColorScheme");
    Seconds(1.0f);
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kUseNightTheme, 1), 0);
}

// A flashing button keeps its period when asked again and comes back to its current resting colour.
TEST_F(ZibTest, FlashingButtonsToggleAndRestOnTheirColour) {
    engine::PlayerPrefs::SetInt(keys::kAttempts, 5);
    LoadGame();
    CustomButton& b = *gs().shopButton;
    auto* image = b.GetComponent<engine::Image>();
    b.startFlash(0.5f);
    b.startFlash(2.0f);
    EXPECT_EQ(b.frequency, 0.5f);
    Step();
    EXPECT_EQ(image->color(), b.flashColor) << "the first switch comes at once";
    Seconds(0.55f);
    EXPECT_EQ(image->color(), b.defaultColor);
    b.defaultColor = engine::Color::green();
    b.resetFlash();
    EXPECT_EQ(image->color(), engine::Color::green());
    EXPECT_FALSE(b.isFlashing());
}

TEST_F(ZibTest, CheatRubiesSetsRubiesAndWords) {
    LoadGame();
    gs().CheatRubies("120");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kRubies, 0), 120);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kWordsCollected, 0), 120);
    gs().CheatRubies("12 rubies");
    EXPECT_EQ(gs().rubies, 0);
    EXPECT_EQ(gs().wordsCollected, 0);
}

}  // namespace skorvel::zib::testing
