#pragma once
// Merger13 ships no art: its tile faces, connectors and star are drawn here in code and registered
// as pictures under "Merger13/...", so world sprites and UI images find them by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace skorvel::merger13::pictures {

// Numbers with a face of their own; higher numbers wrap around these.
inline constexpr int kNumberColors = 16;

// Draws and registers every picture (once per app run).
void Register();

std::vector<std::shared_ptr<engine::Sprite>> TileFaces();
std::vector<std::shared_ptr<engine::Sprite>> UpDownFills();     // between vertical neighbours
std::vector<std::shared_ptr<engine::Sprite>> LeftRightFills();  // between horizontal neighbours
std::vector<engine::Color> LabelColors();
engine::Color FaceColor(int number);

inline constexpr const char* kStar = "Merger13/star";
inline constexpr const char* kBoard = "Merger13/board";
inline constexpr const char* kRoundButton = "Merger13/round_button";
inline constexpr const char* kPanel = "Merger13/panel";

}  // namespace skorvel::merger13::pictures
