/*
 * Covers Texture2D pixels and the sprites cut from them. The Textures tests work in memory on PNG
 * encoding, wrap modes and block writes. SpriteLoading writes a small resource tree to a temporary
 * directory, points Resources at it for one test and restores the old root afterwards. Its tests
 * then follow a path through Sprites::Load to a real file, a declared size, a placeholder or a
 * registered picture.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "RenderFixture.h"
#include "platform/resources/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"

using namespace engine;

namespace {

class Textures : public RenderTest {};

TEST_F(Textures, PngRoundTripKeepsEveryPixelAndTheBottomRowFirst) {
    struct Case {
        TextureFormat format;
        Color32 corner;
        Color32 expected;
    };
    // RGB24 stores no alpha, so the 40 comes back as 255; RGBA32 keeps it.
    for (const Case& c : {Case{TextureFormat::RGBA32, {10, 20, 30, 40}, {10, 20, 30, 40}},
                          Case{TextureFormat::RGB24, {10, 20, 30, 40}, {10, 20, 30, 255}}}) {
        Texture2D source(3, 2, c.format);
        // Red encodes the column and green the row, so a swapped or flipped axis shows up: pixel
        // (2, 1) must read 160, 200.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                source.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 200), 7, 255));
        source.SetPixel(0, 0, c.corner);
        const std::vector<uint8_t> png = source.EncodeToPNG();
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');

        // Starts as 1x1 so that the size read back can only come from the image.
        Texture2D loaded(1, 1);
        ASSERT_TRUE(loaded.LoadImage(png));
        EXPECT_EQ(loaded.width(), 3);
        EXPECT_EQ(loaded.height(), 2);
        EXPECT_EQ(loaded.format(), TextureFormat::RGBA32);
        // PNG stores its top row first while y = 0 is the bottom here. If only one direction
        // flipped the rows, this corner would turn up at y = 1.
        EXPECT_EQ(Color32(loaded.GetPixel(0, 0)), c.expected);
        EXPECT_EQ(Color32(loaded.GetPixel(2, 1)), Color32(160, 200, 7, 255));
        EXPECT_EQ(loaded.GetPixels32().size(), source.GetPixels32().size());
    }
}

TEST_F(Textures, LoadImageRefusesWhatIsNoImage) {
    Texture2D texture(5, 6);
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_FALSE(texture.LoadImage({}));
    // A failed load leaves the texture at its old size.
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(texture.height(), 6);
}

TEST_F(Textures, CoordinatesOutsideWrapOrClamp) {
    Texture2D texture(4, 1);
    // Each pixel's red is its own x, so a lookup tells which column it landed on.
    for (int x = 0; x < 4; ++x) texture.SetPixel(x, 0, Color32(static_cast<uint8_t>(x), 0, 0, 255));
    const auto red = [&](int x) { return Color32(texture.GetPixel(x, 0)).r; };
    texture.SetWrapMode(TextureWrapMode::Repeat);
    EXPECT_EQ(red(5), 1);
    EXPECT_EQ(red(-1), 3);
    texture.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(red(9), 3);
    EXPECT_EQ(red(-9), 0);
    texture.SetWrapMode(TextureWrapMode::Mirror);
    // Mirror runs 0 1 2 3 3 2 1 0 and then repeats, with the edge pixel doubled: 4 gives 3, 6
    // gives 1, and 9, the second of the next period, gives 1.
    EXPECT_EQ(red(4), 3);
    EXPECT_EQ(red(-1), 0);
    EXPECT_EQ(red(6), 1);
    EXPECT_EQ(red(9), 1);
}

TEST_F(Textures, PixelBlocksCheckTheirSize) {
    Texture2D texture(2, 2, TextureFormat::RGB24);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::white()) << "fresh pixels are white";
    // A 2x1 block at y = 1 fills the top row, which comes last in GetPixels. The half-transparent
    // blue reads back opaque.
    texture.SetPixels(0, 1, 2, 1, {Color::red(), Color(0, 0, 1, 0.5f)});
    EXPECT_EQ(texture.GetPixels(), (std::vector<Color>{Color::white(), Color::white(), Color::red(), Color::blue()}))
        << "RGB24 keeps no alpha";
    ErrorLog errors;
    texture.SetPixels({Color::black()});
    // Four colors do match a 2x2 block, but from (1, 1) it reaches past the 2x2 texture. The call
    // above fails on count instead, one color for four pixels.
    texture.SetPixels(1, 1, 2, 2, std::vector<Color>(4));
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white());
}

class SpriteLoading : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Saved before SetRoot so TearDown can put it back.
        _previous = Resources::Root();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        _root = std::filesystem::temp_directory_path() / ("skorvel-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Sprites" / "UI");
        Texture2D image(8, 4);
        image.SetPixel(0, 0, Color::red());
        const auto png = image.EncodeToPNG();
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a test reads it.
        std::ofstream(_root / "Sprites" / "UI" / "Play.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // One entry is keyed by full path and one by bare name; Levels/banner is found through the
        // latter.
        std::ofstream(_root / "Sprites" / "sizes.json") << R"({"Sprites/Coin": [64, 32], "banner": [512, 128]})";
        Resources::SetRoot(_root);
    }
    void TearDown() override {
        Resources::SetRoot(_previous);
        std::filesystem::remove_all(_root);
        RenderTest::TearDown();
    }

private:
    std::filesystem::path _previous;
    std::filesystem::path _root;
};

TEST_F(SpriteLoading, ShippedDeclaredOrPlaceholderAlwaysHasAPixelRect) {
    struct Case {
        const char* path;
        const char* name;
        Rect rect;
    };
    // The first path differs in case from UI/Play.png on disk yet finds it, and the sprite is
    // named as requested. A path with neither file nor declared size gets a 100x100 placeholder.
    for (const Case& c : {Case{"Sprites/ui/play", "play", {0, 0, 8, 4}}, Case{"Sprites/Coin", "Coin", {0, 0, 64, 32}},
                          Case{"Levels/banner", "banner", {0, 0, 512, 128}},
                          Case{"Sprites/Missing", "Missing", {0, 0, 100, 100}}}) {
        SCOPED_TRACE(c.path);
        auto sprite = Sprites::Load(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name(), c.name);
        EXPECT_EQ(sprite->rect(), c.rect);
        EXPECT_EQ(sprite->pivot(), Vector2(c.rect.width / 2, c.rect.height / 2));
        // At 100 pixels per unit the 64x32 coin measures 0.64 by 0.32 units.
        EXPECT_EQ(sprite->bounds().size(), Vector3(c.rect.width / 100, c.rect.height / 100, 0));
        EXPECT_EQ(sprite->texture()->width(), static_cast<int>(c.rect.width));
        EXPECT_EQ(Sprites::Load(c.path), sprite) << "loaded once";
    }
    // The red corner painted in SetUp shows that the file itself was read, not a blank of the
    // right size.
    EXPECT_EQ(Color32(Sprites::Load("Sprites/ui/play")->texture()->GetPixel(0, 0)), Color32(255, 0, 0, 255));
}

TEST_F(SpriteLoading, CreateChecksItsRect) {
    auto texture = std::make_shared<Texture2D>(32, 32);
    auto part = Sprite::Create(texture, {16, 8, 16, 8}, {0.25f, 1.0f}, 16.0f);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->pivot(), Vector2(4, 8));
    // The 16x8 pixels at 16 per unit are 1 by 0.5 units. The pivot sits at (0.25, 0.5) from the
    // lower left and the middle at (0.5, 0.25), so the center is (0.25, -0.25) from the pivot.
    EXPECT_EQ(part->bounds().center, Vector3(0.25f, -0.25f, 0.0f));
    ErrorLog errors;
    // 20 + 16 = 36 runs past the 32 pixel width; the next call fails on zero pixels per unit.
    EXPECT_EQ(Sprite::Create(texture, {20, 0, 16, 8}, {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f), nullptr);
    EXPECT_EQ(errors.lines.size(), 2u);
}

// A picture drawn in code stands in for a file: it replaces a sprite already loaded under the path.
TEST_F(SpriteLoading, ARegisteredPictureIsFoundUnderItsPath) {
    // Loaded first so that a sprite already exists under the path when the picture is registered.
    auto stale = Sprites::Load("Made/Badge");
    auto texture = std::make_shared<Texture2D>(24, 12);
    texture->SetPixel(0, 0, Color::red());
    texture->Apply();
    Sprites::Register("Made/Badge", texture);
    EXPECT_EQ(Sprites::LoadTexture("Made/Badge"), texture);
    auto sprite = Sprites::Load("Made/Badge");
    ASSERT_NE(sprite, stale);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->name(), "Badge");
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 24, 12));
}

}  // namespace
