#pragma once
// The fixed texts of the Skorvel screens, in English or, on devices set to Chinese, in Chinese.
#include <string>

namespace skorvel::game {

class LocalizationManager {
public:
    static bool isChinese();

    static std::string RateIt();
    static std::string Submit();
    static std::string NoThanks();
    static std::string NoAds();
    static std::string RestorePurchase();
    static std::string Vibration();
    static std::string LetUsKnow();
    static std::string SwipeToStart();
    static std::string Continue();
    static std::string MakeItBetter();
    static std::string EnjoyingTheGame();
    static std::string TapToRestart();
    static std::string Stage();
    static std::string Best();

    // Writes the fixed labels of the screens once they exist.
    static void SetPermaTexts();
};

}  // namespace skorvel::game
