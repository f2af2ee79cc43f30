#pragma once
// The templates of Merger13's tiles and connectors.
namespace skorvel::merger13 {
inline constexpr const char* kPrefabTile = "Prefabs/Merger13/Tile";
inline constexpr const char* kPrefabTileFill = "Prefabs/Merger13/TileFill";
inline constexpr const char* kPrefabTileGameOver = "Prefabs/Merger13/TileGameOver";
// Draw orders: connectors under tiles, labels and the max-star over them, the tapped tile on top.
inline constexpr int kSortFill = 1;
inline constexpr int kSortTile = 2;
inline constexpr int kSortTileText = 3;
inline constexpr int kSortStar = 4;
inline constexpr int kSortTileTop = 5;
inline constexpr int kSortTileTextTop = 6;
void RegisterPrefabs();
}  // namespace skorvel::merger13
