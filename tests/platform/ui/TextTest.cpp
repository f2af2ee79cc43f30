/*
 * These tests cover rich-text tags, text measurement, font choice by script, and the list of
 * strings a player can see. The tag and font tests call static functions and need no world, while
 * the others build Text components in the fixture's fresh one. Widths and heights are compared
 * with each other or with a line height rather than with fixed pixel counts, so the checks don't
 * hang on one font's exact metrics.
 */
#include <string>

#include "UIFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GUI.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

using namespace engine;

TEST(RichTextTags, StripRemovesOnlyWellFormedClosedTags) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A tag is dropped only when its name is known, its value parses and its closing tag is
    // present; otherwise it stays as literal text. The quad tag closes itself, and removing it
    // leaves the spaces on both sides, hence the double space.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#FF0000>Red</color> text", "Red text"},
        {"<color=yellow>x</color>", "x"},
        {"<color=#ff000080>half</color>", "half"},
        {"<size=40>Big</size><b>bold</b><i>it</i>", "Bigboldit"},
        {"<b><i>both</i></b>", "both"},
        {"<b>unclosed", "<b>unclosed"},
        {"stray</b>", "stray</b>"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"Score: <size=60><color=#00ff00>12</color></size> pts", "Score: 12 pts"},
        {"icon <quad material=1 size=20 x=0 y=0 width=1 height=1 /> here", "icon  here"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.in), c.out) << c.in;
}

TEST(RichTextTags, ParseGivesStyledRuns) {
    // 14 is the base size for text outside a size tag. The run "c" is inside both tags, and "d"
    // comes after the size tag closes, so it must be back at 14.
    const auto runs = RichText::Parse("a<size=30>b<color=red>c</color></size><b>d</b>", 14);
    // Stops here on a wrong count, since the lines below index the runs directly.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].size, 14);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_EQ(runs[2].text, "c");
    ASSERT_TRUE(runs[2].color.has_value());
    EXPECT_EQ(*runs[2].color, Color::red());
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].size, 14);
}

TEST_F(UITest, PreferredWidthGrowsWithTextAndIsStable) {
    Text* text = UI::Create("Label")->AddComponent<Text>();
    text->SetFontSize(24);
    text->SetText("Play");
    const float play = text->preferredWidth();
    EXPECT_GT(play, 0.0f);
    text->SetText("Play again");
    const float longer = text->preferredWidth();
    EXPECT_GT(longer, play);
    text->SetText("Play");
    // Exact equality: measuring a longer text in between must leave nothing behind that changes
    // the result.
    EXPECT_EQ(text->preferredWidth(), play);
    Text* other = UI::Create("Other")->AddComponent<Text>();
    other->SetFontSize(24);
    other->SetText("Play");
    EXPECT_EQ(other->preferredWidth(), play);

    // Rich text: the tags take no room, a bigger size takes more, and the widest line counts.
    other->SetText("<color=red>Play</color>");
    EXPECT_EQ(other->preferredWidth(), play);
    other->SetText("<size=48>Play</size>");
    // 48 is twice the label's font size, so the width should roughly double; the bound of 1.5
    // allows for widths that don't scale exactly.
    EXPECT_GT(other->preferredWidth(), play * 1.5f);
    other->SetText("Play\nPlay again\nGo");
    // The middle line is the widest and is the same string measured above, so the widths match
    // exactly.
    EXPECT_EQ(other->preferredWidth(), longer);
    EXPECT_GT(other->preferredHeight(), 2.5f * FontLibrary::LineHeight("Arial.ttf", FontStyle::Normal, 24));
}

TEST_F(UITest, WrappedTextGrowsTallerInANarrowRect) {
    Text* text = UI::Create("Body")->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("the quick brown fox jumps over the lazy dog");
    // The preferred height depends on the rect's width, not on its height, which stays 30
    // throughout. 2000 is wide enough for one line, and 120 forces several.
    text->rectTransform().SetSizeDelta({2000, 30});
    const float oneLine = text->preferredHeight();
    text->rectTransform().SetSizeDelta({120, 30});
    EXPECT_GT(text->preferredHeight(), 2.0f * oneLine);
    // With overflow there is no wrapping, so the narrow width stops mattering and the height
    // returns to that of one line.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->preferredHeight(), oneLine);
}

TEST(FontLibraryScripts, ResolveByScriptAndMeasureEveryScript) {
    EXPECT_EQ(FontLibrary::ScriptOf(U'A'), Script::Latin);
    EXPECT_EQ(FontLibrary::ScriptOf(U'中'), Script::Cjk);
    EXPECT_EQ(FontLibrary::ScriptOf(U'ก'), Script::Thai);
    EXPECT_NE(FontLibrary::ResolveFile("Arial.ttf", FontStyle::Normal, Script::Latin).find("DejaVuSans"), std::string::npos);
    // Both calls ask for the same font name, yet the script must lead to a different file.
    EXPECT_NE(FontLibrary::ResolveFile("Arial.ttf", FontStyle::Normal, Script::Cjk), 
              FontLibrary::ResolveFile("Arial.ttf", FontStyle::Normal, Script::Latin));
    // An unknown font name falls back to the built-in face.
    EXPECT_EQ(FontLibrary::ResolveFile("Fonts/NoSuchFont", FontStyle::Bold, Script::Latin),
              FontLibrary::ResolveFile("Arial.ttf", FontStyle::Bold, Script::Latin));
    // The last string mixes scripts, so a single measurement has to handle both.
    for (const char* s : {"Hello", "你好世界", "สวัสดี", "Mixed 中文 text"})
        EXPECT_GT(FontLibrary::MeasureWidth("Arial.ttf", FontStyle::Normal, 20, s), 0.0f) << s;
    EXPECT_GT(FontLibrary::MeasureWidth("Arial.ttf", FontStyle::Bold, 20, "Wide"),
              FontLibrary::MeasureWidth("Arial.ttf", FontStyle::Normal, 20, "Wide"));
}

namespace {

// Draws its text with a call made during the frame, so there is no text component for it to be
// found on.
class Hud : public Behaviour {
public:
    void OnGUI() override { GUI::Label(Rect(10, 10, 200, 20), "FPS 60"); }
};

}  // namespace

TEST_F(UITest, VisibleTextsListWhatAPlayerCanSee) {
    Canvas* canvas = MakeCanvas();
    auto label = [&](const std::string& s, Vector2 at) {
        Text* t = Box(s, *canvas, at, {100, 30})->AddComponent<Text>();
        t->SetText(s);
        return t;
    };
    label("Title", {270, 900});
    label("<color=red>Rich</color>", {270, 800});
    // The text's own colour stays opaque here; only the group above its graphic makes it
    // invisible.
    label("Faded", {270, 700})->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    label("Inactive", {270, 600})->gameObject().SetActive(false);
    label("Disabled", {270, 500})->SetEnabled(false);
    // Its 100-pixel box starts at 850, well past the 540-pixel screen. The box of "Edge" reaches
    // from -90 to 10, so ten pixels remain in view.
    label("Off screen", {900, 500});
    label("Clear", {270, 400})->SetColor(Color::clear());
    label("Edge", {-40, 300});  // still overlaps the left edge
    GameObject* world = GameObject::Create("Score");
    world->AddComponent<TextMesh>()->SetText("x2");
    GameObject::Create("Hud")->AddComponent<Hud>();
    // The Hud's label is issued while a frame runs, so one must pass before the list is read.
    Step();
    // Strings come back with their tags still in them, canvas texts first, then world text, then
    // GUI labels.
    EXPECT_EQ(UI::VisibleTexts(),
              (std::vector<std::string>{"Title", "<color=red>Rich</color>", "Edge", "x2", "FPS 60"}));
}
