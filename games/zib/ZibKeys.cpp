/*
 * Holds the ball and tile tables and builds from them, together with a hand-written list of
 * settings, the full set of Zib's key names. The tables last for the whole run, so the spans and
 * names handed out stay valid. Table order is the order callers see, and a new row reaches both
 * the item lists and the key list without further changes.
 */
#include "games/zib/ZibKeys.h"

#include <array>

namespace skorvel::zib {

namespace {

// Maps 0..255 to 0..1 with full alpha, so 51 becomes 0.2; values outside that range are not
// clamped. Equal arguments give identical floats, which matching a tile by exact colour depends
// on.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Ball names carry the game's prefix: they share the store with every other game's keys.
constexpr std::array kBalls = {
    ShopItem{kDefaultBall, Rgb(255, 255, 255)},     ShopItem{"zibBallCoral", Rgb(255, 111, 97)},
    ShopItem{"zibBallSun", Rgb(255, 200, 40)},      ShopItem{"zibBallLime", Rgb(140, 220, 60)},
    ShopItem{"zibBallMint", Rgb(60, 220, 170)},     ShopItem{"zibBallSky", Rgb(70, 170, 255)},
    ShopItem{"zibBallGrape", Rgb(150, 90, 230)},    ShopItem{"zibBallRose", Rgb(255, 120, 190)},
    ShopItem{"zibBallInk", Rgb(45, 50, 70)},        ShopItem{"zibBallLava", Rgb(230, 60, 30)},
    ShopItem{"zibBallGold", Rgb(212, 175, 55)},     ShopItem{"zibBallIce", Rgb(190, 235, 255)},
    ShopItem{"zibBallMoss", Rgb(90, 130, 60)},      ShopItem{"zibBallPlum", Rgb(110, 40, 90)},
    ShopItem{kGlomba, Rgb(255, 150, 0)},            ShopItem{kFacebook, Rgb(59, 89, 152)},
    ShopItem{kTwitter, Rgb(29, 161, 242)},
};

// The first colour is the default tile's and leads the palette until another tile is chosen.
constexpr std::array kTiles = {
    ShopItem{kDefaultTile, Rgb(255, 92, 120)}, ShopItem{"Tile2", Rgb(255, 153, 51)},
    ShopItem{"Tile3", Rgb(250, 204, 21)},      ShopItem{"Tile4", Rgb(132, 204, 22)},
    ShopItem{"Tile5", Rgb(34, 197, 94)},       ShopItem{"Tile6", Rgb(20, 184, 166)},
    ShopItem{"Tile7", Rgb(6, 182, 212)},       ShopItem{"Tile8", Rgb(59, 130, 246)},
    ShopItem{"Tile9", Rgb(99, 102, 241)},      ShopItem{"Tile10", Rgb(139, 92, 246)},
    ShopItem{"Tile11", Rgb(217, 70, 239)},     ShopItem{"Tile12", Rgb(236, 72, 153)},
    ShopItem{"Tile13", Rgb(120, 113, 108)},    ShopItem{"Tile14", Rgb(180, 83, 9)},
    ShopItem{"Tile15", Rgb(15, 118, 110)},
};

}  // namespace

std::span<const ShopItem> BallItems() { return kBalls; }
std::span<const ShopItem> TileItems() { return kTiles; }

// Compares the text, not the pointers, so a name read back from storage matches too.
bool IsSpecialBall(std::string_view name) { return name == kGlomba || name == kFacebook || name == kTwitter; }

std::vector<std::string_view> AllKeys() {
    using namespace keys;
    // A new preference key has to be added here by hand, or it is missing from the result. The two
    // random items are listed because the tables leave them out.
    std::vector<std::string_view> all = {kReset,         kPromptedForGDPR,
                                         kBall,          kTile,
                                         kRubies,        kBestScore,
                                         kAttempts,      kSound,
                                         kTaptic,        kGiftProgressCounter,
                                         kUseNightTheme, kCurrentBonusWord,
                                         kCurrentBonusWordProgress, kWordsCollected,
                                         kRatedGame,     kStage,
                                         kGiftTimer,     kWordTimer,
                                         kRandomBall,    kRandomTile};
    // With the tables as they stand, the 20 names above, 17 balls and 15 tiles make 52 keys.
    for (const ShopItem& item : kBalls) all.push_back(item.name);
    for (const ShopItem& item : kTiles) all.push_back(item.name);
    return all;
}

}  // namespace skorvel::zib
