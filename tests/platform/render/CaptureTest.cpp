/*
 * Draws frames with cameras that do nothing but clear, then reads the pixels back through
 * screenshots, ReadPixels, a render target and a PNG file. The scenes are empty, so an expected
 * pixel is either a clear colour or the black of a screen area no camera covered. A change to a
 * camera reaches a capture only once Step has drawn a frame, except where Render is called
 * directly. Pixel (0, 0) is the bottom left.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "RenderFixture.h"
#include "platform/core/Transform.h"
#include "platform/render/Rendering.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture2D.h"

using namespace engine;

namespace {

const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kBlack(0, 0, 0, 255);

// Converts the float colour to bytes, so that pixels can be compared exactly.
Color32 Pixel(const Texture2D& t, int x, int y) { return Color32(t.GetPixel(x, y)); }

class Capture : public RenderTest {
protected:
    // Makes a camera that fills its viewport with one colour. Cameras with a lower depth draw
    // first, so a higher one covers them where they overlap.
    static Camera* Clearing(Color colour, float depth, Rect viewport = {0, 0, 1, 1}) {
        Camera* camera = MakeCamera(true);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(colour);
        camera->SetDepth(depth);
        camera->SetRect(viewport);
        return camera;
    }
};

TEST_F(Capture, NoCameraGivesABlackScreenOfTheScreensSize) {
    // Taken before any frame has been drawn; the capture after Step below covers a drawn frame
    // without cameras.
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    EXPECT_EQ(Pixel(*shot, 100, 100), kBlack);
    Step();
    EXPECT_EQ(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), 539, 959), kBlack);
}

TEST_F(Capture, CamerasClearTheirRectsInDepthOrder) {
    Clearing(Color::blue(), 1.0f, {0.5f, 0.5f, 0.5f, 0.5f});  // top right quarter, drawn last
    Clearing(Color(1.0f, 0.0f, 0.0f, 0.0f), 0.0f);          // the screen is opaque whatever the alpha
    Step();
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(Pixel(*shot, 0, 0), kRed);
    EXPECT_EQ(Pixel(*shot, 269, 959), kRed);
    // The blue rect starts at 0.5 * 540 = 270 and 0.5 * 960 = 480, so this is its first pixel.
    // (269, 959) and (539, 479) lie just outside it.
    EXPECT_EQ(Pixel(*shot, 270, 480), kBlue);
    EXPECT_EQ(Pixel(*shot, 539, 959), kBlue);
    EXPECT_EQ(Pixel(*shot, 539, 479), kRed);
}

TEST_F(Capture, DepthOnlyCameraKeepsWhatIsBelowAndSkyboxClearsToTheBackground) {
    Camera* below = Clearing(Color::red(), 0.0f);
    Camera* over = Clearing(Color::blue(), 1.0f);
    over->SetClearFlags(CameraClearFlags::Depth);
    Step();
    EXPECT_EQ(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), 10, 10), kRed);
    below->SetClearFlags(CameraClearFlags::Skybox);
    below->SetBackgroundColor(Color::blue());
    Step();
    EXPECT_EQ(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), 10, 10), kBlue);
}

TEST_F(Capture, CaptureFollowsTheLastDrawnFrame) {
    Camera* camera = Clearing(Color::red(), 0.0f);
    Step();
    camera->SetBackgroundColor(Color::blue());
    EXPECT_EQ(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), 5, 5), kRed) << "not drawn yet";
    Step();
    EXPECT_EQ(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), 5, 5), kBlue);
    // With no active camera left, the next frame must come out black rather than keep the last
    // picture.
    camera->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), 5, 5), kBlack);
}

TEST_F(Capture, ReadPixelsFromTheScreenAndFromATarget) {
    Clearing(Color::red(), 0.0f, {0.0f, 0.0f, 0.5f, 1.0f});
    auto target = std::make_shared<RenderTexture>(64, 32);
    Camera* offscreen = Clearing(Color(0.0f, 0.0f, 1.0f, 0.5f), 2.0f);
    offscreen->SetTargetTexture(target);
    Step();

    Texture2D strip(4, 2, TextureFormat::RGB24);
    // The red camera covers columns 0 to 269. The strip starts at 268, so its columns 0 and 1 are
    // red and 2 and 3 are black.
    strip.ReadPixels({268.0f, 100.0f, 4.0f, 2.0f}, 0, 0);
    EXPECT_EQ(Pixel(strip, 1, 1), kRed);
    EXPECT_EQ(Pixel(strip, 2, 0), kBlack) << "the target camera leaves the screen alone";

    // ReadPixels reads the active target, or the screen when there is none. It has to be reset
    // after the copy, because the overhanging read below is meant for the screen.
    RenderTexture::SetActive(target);
    Texture2D copy(64, 32);
    copy.ReadPixels({0.0f, 0.0f, 64.0f, 32.0f}, 0, 0);
    RenderTexture::SetActive(nullptr);
    // An alpha of 0.5 is 127.5 of 255, stored as 128.
    EXPECT_EQ(Pixel(copy, 63, 31), Color32(0, 0, 255, 128)) << "a target keeps its alpha";

    ErrorLog errors;
    Texture2D overhang(4, 4);
    // Columns 538 to 541 are asked of a 540 wide screen. The first two are copied, the other two
    // keep the white of a new texture, and a single error is logged.
    overhang.ReadPixels({538.0f, 0.0f, 4.0f, 4.0f}, 0, 0);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(Pixel(overhang, 1, 0), kBlack);
    EXPECT_EQ(Pixel(overhang, 2, 0), Color32(255, 255, 255, 255)) << "outside the screen nothing is read";
}

TEST_F(Capture, CameraRenderDrawsIntoItsTargetAtOnce) {
    auto target = std::make_shared<RenderTexture>(8, 8);
    Camera* camera = Clearing(Color::red(), 0.0f);
    camera->SetTargetTexture(target);
    camera->SetEnabled(false);  // drawn by hand only
    // No Step is needed: the target is filled by the time Render returns.
    camera->Render();
    EXPECT_EQ(Color32(Rendering::backend().ReadTarget(*target).at(7, 7)), kRed);
}

TEST_F(Capture, ScreenshotFileIsWrittenOnceTheFrameIsDrawn) {
    // The process id keeps test runs that go on at the same time from using the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("skorvel-capture-" + std::to_string(::getpid()) + ".png");
    Clearing(Color::blue(), 0.0f);
    std::vector<std::tuple<std::string, int, int>> traced;
    const int token = ScreenCapture::captured.Add([&](const std::string& path, int w, int h) { traced.emplace_back(path, w, h); });
    // The factor 2 multiplies both sides, so 540 by 960 becomes 1080 by 1920.
    ScreenCapture::CaptureScreenshot(file.string(), 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    Step();
    // The listener holds a reference to a local, so it is removed before the ASSERT below, which
    // may leave the test early.
    ScreenCapture::captured.Remove(token);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(traced, (std::vector<std::tuple<std::string, int, int>>{{file.string(), 1080, 1920}}));

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(bytes));
    EXPECT_EQ(decoded.width(), 1080);
    EXPECT_EQ(decoded.height(), 1920);
    EXPECT_EQ(Pixel(decoded, 1079, 0), kBlue);
    std::filesystem::remove(file);
}

}  // namespace
