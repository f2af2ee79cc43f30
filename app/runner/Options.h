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

// On failure returns nothing and sets error to a one-line message.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* HelpText();

}  // namespace skorvel
