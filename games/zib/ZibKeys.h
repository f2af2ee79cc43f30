#pragma once
// Zib's preference keys and the shop items, whose names are keys too (1 = unlocked). The reset and
// the app's list of owned keys both come from here, so a key the game writes is never missed.
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace skorvel::zib {

namespace keys {
inline constexpr const char* kReset = "reset";
inline constexpr const char* kPromptedForGDPR = "promptedForGDPR";
inline constexpr const char* kBall = "ball";
inline constexpr const char* kTile = "tile";
inline constexpr const char* kRubies = "rubies";
inline constexpr const char* kBestScore = "bestScore";
inline constexpr const char* kAttempts = "attempts";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kTaptic = "taptic";
inline constexpr const char* kGiftProgressCounter = "giftProgressCounter";
inline constexpr const char* kUseNightTheme = "useNightTheme";
inline constexpr const char* kCurrentBonusWord = "currentBonusWord";
inline constexpr const char* kCurrentBonusWordProgress = "currentBonusWordProgress";
inline constexpr const char* kWordsCollected = "wordsCollected";
inline constexpr const char* kRatedGame = "ratedGame";
inline constexpr const char* kStage = "stage";
// The two countdowns keep their end times apart.
inline constexpr const char* kGiftTimer = "zibGiftTimer";
inline constexpr const char* kWordTimer = "zibWordTimer";
}  // namespace keys

// A shop item: its key and the colour of its ball or tile. Tile colours are the track palette too,
// so the shop finds the selected tile in the palette by exact colour.
struct ShopItem {
    const char* name;
    engine::Color color;
};

inline constexpr const char* kDefaultBall = "Default";
inline constexpr const char* kRandomBall = "Random";
inline constexpr const char* kDefaultTile = "DefaultTile";
inline constexpr const char* kRandomTile = "RandomTile";
// Unlocked by outside actions, never by rewards.
inline constexpr const char* kGlomba = "Glomba";
inline constexpr const char* kFacebook = "Facebook";
inline constexpr const char* kTwitter = "Twitter";

// In shop order, the random item left out; the special balls last.
std::span<const ShopItem> BallItems();
std::span<const ShopItem> TileItems();
bool IsSpecialBall(std::string_view name);

// Every key above and every item name: what the reset deletes and what the app registers as ours.
std::vector<std::string_view> AllKeys();

}  // namespace skorvel::zib
