/*
 * Checks colours in their forms: HTML text, hue-saturation-value, floats and bytes. Most tests go
 * through a table of inputs and expected colours, and several convert there and back. Rounding,
 * clamping and the handling of alpha are pinned with exact values.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

// Keeps both types copyable as raw bytes; a member with its own copy logic would stop the build
// here.
static_assert(std::is_trivially_copyable_v<Color> && std::is_trivially_copyable_v<Color32>);

namespace {

// Dividing by 255 makes byte 128 about 0.502, not 0.5, so byte-based and float-based colours
// differ slightly.
constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

TEST(Color, ParsesHtmlStrings) {
    // Short forms double each digit: F80 becomes FF 88 00, and hex 88 is 136. A fourth digit or
    // pair is alpha, which is full when left out. Names ignore letter case.
    const std::pair<const char*, Color> cases[] = {
        {"#FF8000", FromBytes(255, 128, 0)},
        {"#ff8000", FromBytes(255, 128, 0)},
        {"#F80", FromBytes(255, 136, 0)},
        {"#FF800080", FromBytes(255, 128, 0, 128)},
        {"#F808", FromBytes(255, 136, 0, 136)},
        {"#000000", Color::black()},
        {"red", Color::red()},
        {"RED", Color::red()},
        {"DarkBlue", FromBytes(0, 0, 160)},
        {"lightblue", FromBytes(173, 216, 230)},
        {"orange", FromBytes(255, 165, 0)},
        {"grey", FromBytes(128, 128, 128)},
        {"green", FromBytes(0, 128, 0)},  // the HTML green, not pure (0, 1, 0)
        {"lime", FromBytes(0, 255, 0)},
        {"yellow", FromBytes(255, 255, 0)},
        {"aqua", Color::cyan()},
        {"fuchsia", Color::magenta()},
    };
    for (const auto& [text, expected] : cases) {
        // Starting from clear shows that alpha is written too, even when the text has none.
        Color parsed = Color::clear();
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(text, parsed)) << text;
        EXPECT_EQ(parsed, expected) << text;
    }
}

TEST(Color, RejectsMalformedStringsAndLeavesTheColour) {
    // After the # only 3, 4, 6 or 8 hex digits are accepted. "#-12" and "#12 456" have a valid
    // length but hold a character that is no digit. The trailing blank in "gray " is not trimmed.
    const char* bad[] = {"",        "#",       "FF8000",    "#12345", "#1234567", "#123456789",
                         "#GG0000", "#12 456", "notacolor", "gray ",  "#-12"};
    for (const char* text : bad) {
        Color color = Color::cyan();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_TRUE(color.Equals(Color::cyan())) << text;
    }
}

TEST(Color, WritesUpperCaseHex) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");  // 127.5 rounds to even 128
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
    // 0.2 * 255 = 51, which is 33 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");  // clamped
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(FromBytes(0xAB, 0xCD, 0xEF, 0x12)), "ABCDEF12");
    Color back;
    ASSERT_TRUE(
        ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(FromBytes(1, 2, 3, 4)), back));
    EXPECT_EQ(back, FromBytes(1, 2, 3, 4));
}

TEST(Color, HsvConversions) {
    // The vector holds hue, saturation and value as x, y, z. Hue runs from 0 to 1 round the
    // circle, so 1/12 is 30 degrees, halfway from red to yellow. Saturation 0.5 at full value
    // lifts the lowest channel to 0.5. Gray has no hue of its own and reads back as 0.
    const std::pair<Vector3, Color> cases[] = {
        {{0, 1, 1}, Color::red()},
        {{1.0f / 3, 1, 1}, Color::green()},
        {{2.0f / 3, 1, 1}, Color::blue()},
        {{0, 0, 0.5f}, Color::gray()},
        {{1.0f / 12, 1, 1}, Color(1, 0.5f, 0)},
        {{0.5f, 0.5f, 1}, Color(0.5f, 1, 1)},
    };
    for (const auto& [hsv, rgb] : cases) {
        EXPECT_EQ(Color::HSVToRGB(hsv.x, hsv.y, hsv.z), rgb) << hsv;
        float h, s, v;
        Color::RGBToHSV(rgb, h, s, v);
        EXPECT_NEAR(h, hsv.x, 1e-6f) << rgb;
        EXPECT_NEAR(s, hsv.y, 1e-6f) << rgb;
        EXPECT_NEAR(v, hsv.z, 1e-6f) << rgb;
    }
    // The last argument allows values above 1; with false, 2 is clamped to 1.
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, true), Color(2, 0, 0));
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, false), Color::red());
}

TEST(Color, ArithmeticAndBytes) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Alpha takes part in the sums as well: 1 * 0.5 + 1 = 1.5, and nothing is clamped.
    EXPECT_EQ(Color::red() * 0.5f + Color::blue(), Color(0.5f, 0, 1, 1.5f));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.5f) * Color(0.5f, 0.5f, 2), Color(0.1f, 0.2f, 1));
    // Equality has a small tolerance, so the EXPECT_EQ checks on colours accept rounding noise.
    EXPECT_TRUE(Color(0, 0, 0) == Color(0, 0, 1e-6f));
    EXPECT_EQ(Color32(Color(1, 0.5f, 0.2f, 0)), Color32(255, 128, 51, 0));
    const Color fromBytes = Color32(255, 0, 51, 255);
    EXPECT_EQ(fromBytes, Color(1, 0, 0.2f, 1));
    // Bytes are rounded, not cut off: 127.5 becomes 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(128, 50, 5, 128));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

}  // namespace
}  // namespace engine
