#pragma once
// The per-age tables and identifiers every part of the game reads, so the board, the turn loop and
// the effects agree on one set of numbers. Nothing writes them after start-up.
#include <array>
#include <string>

namespace skorvel::building2048 {

struct Constants {
    static constexpr int _ageCount = 8;
    // Buildings per age; the last level is the age's wonder.
    static constexpr std::array<int, _ageCount> _ageBuildingCount{9, 11, 13, 15, 19, 21, 16, 18};
    static constexpr int kSpaceAge = 5;
    static constexpr int kEgyptAge = 6;
    static constexpr int kChinaAge = 7;

    static constexpr std::array<const char*, 14> _languageStringKey{
        "Language_Eng", "Language_Kor", "Language_Fra", "Language_Chi_Sim", "Language_Chi_Tra",
        "Language_Jpn", "Language_Deut", "Language_Esp", "Language_Rus", "Language_Ita",
        "Language_Prt", "Language_Thai", "Language_Trk", "Language_Vtm"};

    static constexpr int _startSantaCoolTime = 15;
    static constexpr std::array<int, _ageCount> _nextSantaCoolTime{50, 60, 70, 80, 90, 100, 80, 80};
    static constexpr std::array<float, _ageCount> _santaPercentage{0.5f, 0.45f, 0.4f, 0.35f,
                                                                   0.3f, 0.25f, 0.35f, 0.35f};
    // Age 7 adds 0.35 per missed chance, not 0.02.
    static constexpr std::array<float, _ageCount> _santaPlusPercentage{0.05f, 0.04f, 0.03f, 0.02f,
                                                                       0.01f, 0.01f, 0.02f, 0.35f};
    // Balloons of China's second mission.
    static constexpr int _balloonCount = 5;

    // The deployment's identifiers come from the game's settings file.
    static const std::string& _gameDataServerUrl();
    static const std::string& _gameDataServerAppKey();
    static const std::string& _leaderboardId(int ageIndex);

    static int WonderLevel(int ageIndex) { return _ageBuildingCount[Clamp(ageIndex)]; }
    static int Clamp(int ageIndex) { return ageIndex < 0 ? 0 : ageIndex >= _ageCount ? _ageCount - 1 : ageIndex; }
};

}  // namespace skorvel::building2048
