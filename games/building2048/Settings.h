#pragma once
// The values Building2048 leaves to the deployment: the cloud backup's endpoint and app key, the
// string cipher's key and IV, the game service's leaderboards and achievements, and the probe and
// debug server addresses. They come from assets/Settings/building2048.json; the same values are
// compiled in, so a missing or broken file changes nothing a player sees.
#include <array>
#include <string>

namespace skorvel::building2048 {

struct Settings {
    static constexpr const char* kPath = "Settings/building2048";

    std::string cloudUrl = "https://backup.marvok.example/building2048/live";
    std::string cloudAppKey = "wix3175";
    // The cipher's key is the 32 bytes of this text, its IV the 16 bytes of the other.
    std::string encoderKey = "7c41e09a5bd3f28e6a0c94d17e5b2f38";
    std::string encoderIv = "3e9d06b4a7c15f82";
    std::array<std::string, 8> leaderboardIds{
        "b2048.best.stone", "b2048.best.classic", "b2048.best.medieval", "b2048.best.industrial",
        "b2048.best.global", "b2048.best.space",   "b2048.best.egypt",    "b2048.best.china"};
    std::array<std::string, 8> wonderAchievementIds{
        "b2048.wonder.stone", "b2048.wonder.classic", "b2048.wonder.medieval", "b2048.wonder.industrial",
        "b2048.wonder.global", "b2048.wonder.space",  "b2048.wonder.egypt",    "b2048.wonder.china"};
    std::string resultAchievementId = "b2048.first.result";
    std::string probeUrl = "http://example.com/";
    std::string debugServer = "https://debug.marvok.example/b2048/";

    // Read once per app run; a value of the wrong type keeps its default (logged, never the value).
    static const Settings& Get();
};

}  // namespace skorvel::building2048
