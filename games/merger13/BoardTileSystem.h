#pragma once
// The board's rule book: how a new board is dealt, how a tile shows its number, which tiles
// neighbour which, how tiles and connectors leave, the undo stack, the stars at game over and the
// best number. It keeps no state of its own beyond the tuning asset; it works on Components.
#include <memory>

#include "games/merger13/BoardData.h"
#include "games/merger13/Components.h"

namespace skorvel::merger13 {

class BoardTileSystem {
public:
    std::shared_ptr<BoardData> m_BoardData;

    void SetBoardData(std::shared_ptr<BoardData> boardData) { m_BoardData = std::move(boardData); }

    // A new board: one tile of size + 1, at least size - 1 ones, and at most one of 2..size left
    // out, shuffled over the cells.
    Grid GetStartNumbers(int size) const;

    void SetTileNumber(Tile& tile, int number) const;
    std::shared_ptr<engine::Sprite> GetColorNumber(int number, const Board& board) const;
    engine::Color GetColorTextNumber(int number, const Board& board) const;
    std::shared_ptr<engine::Sprite> GetColorFillNumber(int number, const Board& board, bool isLeftRight) const;
    // Numbers past the arrays' ends wrap around them.
    static int GetSafeId(int id, int length) { return id < length || length == 0 ? id : id % length; }
    void ShowIsMaxNumber(Tile& tile, const Board& board) const;

    int GetMinNumber() const;
    int GetMaxNumber(const Grid& numbers) const;
    void UpdateMaxNumber() const;
    void UpdateAllColorNumber() const;
    void SetNeighbourTile(Board& board) const;
    void ResetAllTileSortOrder(const BoardData& boardData) const;

    void RemoveTileFill(TileFill& t) const;
    void RemoveAllTileFill() const;
    // Every tile that will move in this merge loses its connectors: the group, the wiped minimum
    // and everything above them in their columns.
    void RemoveAllMoveTileFill(Tile* tileClick, bool isRemoveMinNumber, int minNumber) const;
    void RemoveAllTile() const;
    void RemoveMergeTiles() const;
    void RemoveTile(Tile& t) const;

    void SaveToUndo() const;
    // Callers check IsHaveSavedUndo first.
    const Grid& LoadFromUndo() const;
    bool IsHaveSavedUndo() const;

    int GetStarGameOver() const;
    static int RandomRangeInclusive(int min, int max);
    // Also refreshes the HUD's best number and writes the game record.
    void UpdateBestNumber() const;
};

}  // namespace skorvel::merger13
