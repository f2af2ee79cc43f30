#pragma once
// WaterBall's constants, and the two pacing arrays the remote pacing file may replace.
#include <string>
#include <vector>

namespace skorvel::waterball {

struct GameConfigs {
    static constexpr const char* ResourcesPath_UI = "Prefabs/UI/";
    static constexpr const char* ResourcesPath_UIItem = "Prefabs/UI/UIItem/";
    static constexpr float PaintBrush_Width = 0.04f;
    static constexpr float PaintBrush_Width_PromptScale = 30.0f;
    static constexpr const char* Tips_MaxLevel = "The new level will be released soon!";
    static constexpr const char* Tips_NoneVideo = "Check again after 7s !";
    static constexpr const char* Tip_NoGold = "Not enough gold coins!";
    static constexpr int Video_GetGold = 200;
    static constexpr int Gold_Normal = 100;

    static std::vector<int> GameLevelPoints;
    static std::vector<int> GameTimesInteral;
};

// The remote pacing record.
struct JsonData {
    std::vector<int> GameLevelPoints;
    std::vector<int> GameTimesInteral;
};

}  // namespace skorvel::waterball
