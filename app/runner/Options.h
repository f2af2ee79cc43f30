#pragma once
// Command-line options of the app and the headless runner.
#include <optional>
#include <string>

namespace skorvel {

struct Options {
    bool headless = false;
    bool help = false;
    std::string script;  // "-" is standard input
    std::string trace;
    std::string dataDir;
    std::optional<int> seed;
    std::string clock;  // ISO date-time the simulated clock starts at
    std::string tz = "+00:00";
    std::string lang;
    std::string deviceId;
    int screenWidth = 540;
    int screenHeight = 960;
    float frameTime = 1.0f / 60.0f;
    int dpi = 0;
    float adSeconds = 1.0f;
    std::string remoteSettings;
    std::string netMode = "local";
    std::string screenshot;
    float screenshotAfter = 0.0f;
};

// The phone screen a --screen size stands for. Portrait shapes from 3:4 to 9:22 are laid out as
// they are; a wider screen (a landscape one too) holds the 3:4 portrait of its height, a taller one
// the 9:22 portrait of its width, letterboxed in the window as a resized window is.
struct ScreenSize {
    int width;
    int height;
};
ScreenSize PhoneScreen(int width, int height);

// On failure returns nothing and sets error to a one-line message.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* HelpText();

}  // namespace skorvel
