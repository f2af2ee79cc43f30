// The apps themselves in a window (under Xvfb on CI): the runner's test menu and the hub are drawn,
// screenshotted and clicked through SDL's own event queue.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "WindowFixture.h"
#include "platform/render/ImageCodec.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Drives the built apps as separate processes and judges them from outside. A test writes a script
// into its own directory, App runs the program there through a shell, and the result is read back
// as exit status, printed text, trace lines and a decoded screenshot. The status is asserted
// first, because the pictures and the trace mean little after a failed run. Find then checks the
// order of events by starting one search where the last one hit. Nothing is shared between tests
// except the fixture code, since SetUp gives each one an empty directory.
struct AppRun {
    int status = -1;
    std::string output;
    std::vector<std::string> trace;
};

class WindowApp : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps test processes that run side by side out of each other's
        // scripts, traces and pictures.
        dir = fs::temp_directory_path() / ("window-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A failed run leaves its directory behind, so one with the same name is emptied first;
        // otherwise an old trace or picture could satisfy a test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // After a failure the script, trace and screenshots stay on disk to be looked at.
        if (!HasFailure()) fs::remove_all(dir);
    }

    // Runs an app in a window (no sound card needed) and collects what it said.
    AppRun App(const std::string& args, const std::string& env = "SDL_AUDIODRIVER=dummy",
               const std::string& app = SCENARIO_APP) {
        // The cd lets scripts and screenshots be named relative to dir, and also means the app's
        // own path has to be absolute. Nothing is quoted, so the shell splits env and args into
        // words; that is how one string carries several variables or options. The app's stderr
        // joins its stdout, as the pipe carries only the latter.
        const std::string command = "cd " + dir.string() + " && env " + env + " " + app + " --data-dir " +
                                    (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string() + " " +
                                    args + " 2>&1";
        AppRun r;
        FILE* pipe = popen(command.c_str(), "r");
        // A line longer than the buffer arrives in pieces, which the appending joins again.
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
        // Waits for the child to end, so the trace file read below is no longer being written.
        const int raw = pclose(pipe);
        // pclose returns a wait status, not an exit code, and has to be unpacked; -1 stands for a
        // shell that did not exit normally.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream trace(dir / "trace.jsonl");
        for (std::string line; std::getline(trace, line);) r.trace.push_back(line);
        return r;
    }

    // Gives nullopt when the bytes do not decode, so callers assert on the result before they
    // touch a pixel.
    std::optional<engine::PixelBuffer> Png(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto image = engine::detail::DecodeImage(bytes);
        if (!image) return std::nullopt;
        return image->buffer;
    }

    // The index of the first trace line holding every part, from a line on; -1 if none.
    static int Find(const std::vector<std::string>& trace, std::initializer_list<const char*> parts, int from = 0) {
        // The line at from is searched too. Parts are plain substrings that may stand in any order
        // on the line, so their quotes and colons must match the way the trace is written.
        for (int i = from; i < static_cast<int>(trace.size()); ++i) {
            bool all = true;
            for (const char* part : parts) all = all && trace[static_cast<size_t>(i)].find(part) != std::string::npos;
            if (all) return i;
        }
        return -1;
    }

    fs::path dir;
};

// A macro rather than a function because GTEST_SKIP returns from the function it stands in, which
// has to be the test body itself.
#define NEED_DISPLAY()                              \
    do {                                            \
        std::string why;                            \
        if (!DisplayAvailable(why)) GTEST_SKIP() << why; \
    } while (false)

TEST_F(WindowApp, TestMenuIsDrawnAndAClickAtItsButtonRunsTheHandler) {
    NEED_DISPLAY();
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the app starts.
    std::ofstream(dir / "menu.txt") << "wait 0.5\n"
                                       "screenshot menu.png\n"
                                       "touch 270 480\n"
                                       "expect scene TestSecond\n"
                                       "quit\n";
    const AppRun r = App("--script menu.txt");
    ASSERT_EQ(r.status, 0) << r.output;

    const auto shot = Png("menu.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);
    // The button: 300x100 centred on the screen, in its own blue, where the label does not reach.
    const engine::Color32 blue(51, 128, 230, 255);
    // Centred on (270, 480), the button spans x 120 to 420 and y 430 to 530. Most samples sit 5 to
    // 10 pixels inside an edge, and the outside samples nearest to it 10 pixels beyond, so a small
    // shift or a wrong size shows.
    for (auto [x, y] : {std::pair{130, 440}, {410, 440}, {270, 435}, {410, 525}, {300, 470}})
        EXPECT_TRUE(Near(shot->at(x, y), blue)) << "button at (" << x << ", " << y << ") is " << Describe(shot->at(x, y));
    // No camera: black around it.
    for (auto [x, y] : {std::pair{110, 480}, {430, 480}, {270, 420}, {270, 540}, {5, 5}})
        EXPECT_TRUE(Near(shot->at(x, y), engine::Color32(0, 0, 0, 255))) << "outside at (" << x << ", " << y << ")";
    // The labels are written in white: the button's over it (top left of its rect) and the title.
    int white = 0;
    // The wide tolerance of 40 also counts the softened edges of the letters.
    for (int y = 440; y < 520; ++y)
        for (int x = 70; x < 200; ++x) white += Near(shot->at(x, y), engine::Color32(255, 255, 255, 255), 40) ? 1 : 0;
    EXPECT_GT(white, 40);

    // The screenshot is traced, then the click reaches the button's handler.
    const int capture = Find(r.trace, {"\"kind\":\"capture\"", "menu.png", "\"width\":540", "\"height\":960"});
    ASSERT_GE(capture, 0) << r.output;
    const int pref = Find(r.trace, {"\"kind\":\"pref\"", "\"key\":\"Visited\""}, capture);
    // Find gives -1 for no match, which fails this check as well, so one comparison proves both
    // that the line exists and that it comes later.
    ASSERT_GT(pref, capture);
    EXPECT_GT(Find(r.trace, {"\"kind\":\"scene\"", "\"requested\"", "TestSecond"}, pref), pref);
}

TEST_F(WindowApp, HubShowsItsPlayButtonsAndAPressThroughTheWindowStartsAGame) {
    NEED_DISPLAY();
    if (!fs::exists(HUB_APP)) GTEST_SKIP() << HUB_APP << " is not built";
    std::ofstream(dir / "hub.txt") << "wait 9.5\n"
                                      "expect scene MainMenuGame\n"
                                      "screenshot hub.png\n"
                                      "press MainAll.PlayZibBall\n"
                                      "quit\n";
    const AppRun r = App("--script hub.txt", "SDL_AUDIODRIVER=dummy", HUB_APP);
    ASSERT_EQ(r.status, 0) << r.output;
    const auto shot = Png("hub.png");
    ASSERT_TRUE(shot);
    // Eight 200x76 Play buttons in the hub's blue; their labels cover part of each.
    const engine::Color32 play(41, 122, 219, 255);
    int blue = 0;
    // Counted over the whole picture, so the test does not depend on where the buttons are laid
    // out.
    for (const engine::Color32& c : shot->pixels) blue += Near(c, play, 8) ? 1 : 0;
    // Eight buttons are 121600 pixels and the limit is half of that, 60800. Four buttons without
    // any label would give exactly 60800 and still fail, so at least five must be on screen.
    EXPECT_GT(blue, 8 * 200 * 76 / 2);
    const int capture = Find(r.trace, {"\"kind\":\"capture\"", "hub.png"});
    ASSERT_GE(capture, 0) << r.output;
    EXPECT_GT(Find(r.trace, {"\"kind\":\"scene\"", "\"requested\"", "GameScene"}, capture), capture);
}

TEST_F(WindowApp, AHouseAdIconThatArrivesAfterTheFirstFrameIsDrawn) {
    NEED_DISPLAY();
    if (!fs::exists(HUB_APP)) GTEST_SKIP() << HUB_APP << " is not built";
    const engine::Color32 orange(255, 128, 0, 255);
    const auto png = engine::detail::EncodePng(engine::PixelBuffer(64, 64, orange), false);
    std::ofstream(dir / "icon.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                             static_cast<std::streamsize>(png.size()));
    // The list names the icon with the ending =s144, while the script serves it under =s256 only;
    // the hub has to ask for that size to receive the picture.
    std::ofstream(dir / "ads.list") << "h*0,PromoOrange,Orange,https://s.example/o,com.x.o,1,"
                                       "https://img.example/orange=s144,Orange";
    std::ofstream(dir / "icon.txt") << "serve https://files.marvok.example/skorvelrise/myads.txt ads.list\n"
                                       "serve https://img.example/orange=s256 icon.png\n"
                                       "wait 9.5\n"
                                       "expect scene MainMenuGame\n"
                                       "screenshot hub.png\n"
                                       "quit\n";
    const AppRun r = App("--script icon.txt", "SDL_AUDIODRIVER=dummy", HUB_APP);
    ASSERT_EQ(r.status, 0) << r.output;
    const auto shot = Png("hub.png");
    ASSERT_TRUE(shot);
    int drawn = 0;
    for (const engine::Color32& c : shot->pixels) drawn += Near(c, orange, 8) ? 1 : 0;
    // The source icon is 64x64, or 4096 pixels; asking for more than 3600 leaves room for blended
    // edges but not for an icon drawn much smaller.
    EXPECT_GT(drawn, 60 * 60) << "the hub's widget shows the downloaded icon";
}

TEST_F(WindowApp, AShownTestAdCoversTheScreenSayingWhatItIsUntilItEnds) {
    NEED_DISPLAY();
    if (!fs::exists(HUB_APP)) GTEST_SKIP() << HUB_APP << " is not built";
    // The ad lasts 3 seconds: the first picture is taken 0.5 after the tap, the second after 3
    // more, when the ad is over.
    std::ofstream(dir / "ad.txt") << "wait 9.5\n"
                                     "press MyAdsPanel.SetActive\n"
                                     "tap AdsVideo\n"
                                     "wait 0.5\n"
                                     "screenshot ad.png\n"
                                     "wait 3\n"
                                     "screenshot after.png\n"
                                     "quit\n";
    const AppRun r = App("--ad-seconds 3 --script ad.txt", "SDL_AUDIODRIVER=dummy", HUB_APP);
    ASSERT_EQ(r.status, 0) << r.output;
    // The share of the picture, from 0 to 1, that has the ad's background colour.
    const auto covered = [](const engine::PixelBuffer& p) {
        int n = 0;
        for (const engine::Color32& c : p.pixels) n += Near(c, engine::Color32(13, 15, 23, 255), 4) ? 1 : 0;
        return static_cast<double>(n) / static_cast<double>(p.pixels.size());
    };
    const auto ad = Png("ad.png");
    const auto after = Png("after.png");
    ASSERT_TRUE(ad && after);
    // Together with the upper limit below, this asks for a nearly full cover that still has
    // something on it: on a 540x960 picture 0.995 leaves at least 2592 pixels for the text.
    EXPECT_GT(covered(*ad), 0.9);
    // Its two lines of text are written on it.
    EXPECT_LT(covered(*ad), 0.995);
    EXPECT_LT(covered(*after), 0.5);
    EXPECT_GE(Find(r.trace, {"\"kind\":\"ad\"", "\"op\":\"close\"", "rewarded"}), 0);
}

TEST_F(WindowApp, ScreenshotOptionWritesTheScreenAfterTheGivenTimeAndQuits) {
    NEED_DISPLAY();
    struct Case {
        const char* args;
        int width;
        int height;
    };
    // Both sizes have the same shape, so the button scales evenly. The sample height/24 above the
    // middle is y 440 on the large screen, in a button from 430 to 530, and y 294 on the small
    // one, in a button from about 287 to 353.
    for (const Case& c : {Case{"--screenshot shot.png --after 0.3", 540, 960},
                          Case{"--screen 360x640 --screenshot shot.png --after 0", 360, 640}}) {
        SCOPED_TRACE(c.args);
        // Without this the second case could pass on the picture left by the first.
        fs::remove(dir / "shot.png");
        const AppRun r = App(c.args);
        ASSERT_EQ(r.status, 0) << r.output;
        const auto shot = Png("shot.png");
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width, c.width);
        EXPECT_EQ(shot->height, c.height);
        // The button is in the middle whatever the size: the canvas scales to the screen.
        EXPECT_TRUE(Near(shot->at(c.width / 2, c.height / 2 - c.height / 24), engine::Color32(51, 128, 230, 255)));
        EXPECT_GE(Find(r.trace, {"\"kind\":\"capture\"", "shot.png"}), 0);
        // A screenshot run ends like a closed app: quit callbacks ran and the store was flushed.
        EXPECT_EQ(Find(r.trace, {"\"kind\":\"log\"", "\"error\""}), -1) << r.output;
    }
}

TEST_F(WindowApp, WithoutASoundDeviceTheAppSaysSoInOneLine) {
    NEED_DISPLAY();
    std::ofstream(dir / "quiet.txt") << "wait 0.2\nquit\n";
    // Replaces the default dummy driver with a real one pointed at a card that does not exist. The
    // status must still be 0: missing sound does not stop the app.
    const AppRun r = App("--script quiet.txt", "SDL_AUDIODRIVER=alsa ALSA_CARD=no-such-card");
    ASSERT_EQ(r.status, 0) << r.output;
    // No output means that a device was opened after all, so there is no message to test.
    if (r.output.empty()) GTEST_SKIP() << "this machine found a sound device all the same";
    EXPECT_THAT(r.output, ::testing::StartsWith("skorvelrise: no sound device ("));
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(WindowApp, WithoutADisplayTheAppSaysSoAndStops) {
    // Needs no display check: both variables are emptied for the child alone, so the result is the
    // same on a machine that has a display.
    const AppRun r = App("", "DISPLAY= WAYLAND_DISPLAY=");
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.output, HasSubstr("no display found; run with --headless"));
}

}  // namespace
