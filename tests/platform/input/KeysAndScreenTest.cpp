/*
 * Checks key names, the named axes and buttons built on keys, and the screen size settings. The
 * name test calls plain functions and needs no engine. The others queue input or a resolution and
 * then call Step, because those changes show up in the next frame.
 */
#include <string_view>

#include "InputFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"

using namespace engine;

TEST(KeyCodeNames, ResolveLongAndShortForms) {
    struct Case {
        std::string_view name;
        KeyCode key;
    };
    // Lookup ignores letter case, as "escape" and "z" show, and accepts short forms such as "Up"
    // for UpArrow or "7" for Alpha7. A name that matches nothing gives None.
    const Case cases[] = {
        {"Escape", KeyCode::Escape}, {"escape", KeyCode::Escape},  {"Up", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow},
        {"A", KeyCode::A},           {"z", KeyCode::Z},            {"7", KeyCode::Alpha7},
        {"Alpha0", KeyCode::Alpha0}, {"Return", KeyCode::Return},  {"Enter", KeyCode::Return},
        {"Space", KeyCode::Space},   {"F11", KeyCode::F11},        {"Mouse1", KeyCode::Mouse1},
        {"Nope", KeyCode::None},     {"", KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    // Writing gives the long form, so "Up" read and written again becomes "UpArrow".
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha7), "Alpha7");
    EXPECT_EQ(KeyCodeName(KeyCode::UpArrow), "UpArrow");
    EXPECT_EQ(KeyCodeName(KeyCode::Q), "Q");
}

TEST_F(InputTest, AxesFollowArrowsAndLetters) {
    struct Case {
        KeyCode key;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {KeyCode::RightArrow, 1, 0}, {KeyCode::D, 1, 0},  {KeyCode::LeftArrow, -1, 0},
        {KeyCode::A, -1, 0},         {KeyCode::UpArrow, 0, 1}, {KeyCode::W, 0, 1},
        {KeyCode::DownArrow, 0, -1}, {KeyCode::S, 0, -1}, {KeyCode::Space, 0, 0},
    };
    // Each key is released and a frame is run before the next row, or a key still held would add
    // to the axis. The full value of 1 or -1 is there after a single frame, with no ramp.
    for (const Case& c : cases) {
        InputInjector::KeyDown(c.key);
        Step();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << KeyCodeName(c.key);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << KeyCodeName(c.key);
        InputInjector::KeyUp(c.key);
        Step();
    }
    // Opposite keys cancel.
    InputInjector::KeyDown(KeyCode::LeftArrow);
    // An arrow and a letter feed the same axis: -1 from LeftArrow and +1 from D give 0.
    InputInjector::KeyDown(KeyCode::D);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // An unknown axis reads as 0 and does not fail.
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, ResolutionChangeWaitsForTheNextFrame) {
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::dpi(), 0.0f);
    Screen::SetResolution(800, 600, false);
    // The old width holds until a frame runs, so code within one frame sees a single size.
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    Step();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
    // The safe area covers the full screen until it is set, and setting it takes effect without a
    // frame. Here 40 + 520 = 560 leaves 40 free at either end of the 600.
    Screen::SetSafeArea(Rect(0, 40, 800, 520));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 800, 520));
}

// Return and Space both feed "Submit", while only Space of the two feeds "Jump". A button's edges
// come from the state of its keys taken together, not from the edges of each key.
TEST_F(InputTest, NamedButtonsFollowAnyOfTheirKeys) {
    InputInjector::KeyDown(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    // A second key of a held button is no new press, and letting one go is no release.
    InputInjector::KeyDown(KeyCode::Space);
    Step();
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    InputInjector::KeyUp(KeyCode::Return);
    Step();
    EXPECT_FALSE(Input::GetButtonUp("Submit"));
    EXPECT_TRUE(Input::GetButton("Submit"));
    // No key of either button is held now, so both report a release in the same frame.
    InputInjector::KeyUp(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    // The left mouse button is "Fire1", as the first finger is.
    InputInjector::FingerDown(0, {10.0f, 10.0f});
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
}
