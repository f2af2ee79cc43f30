/*
 * Works on the tile and connector records in Components and on the board grid: it deals start
 * numbers, paints tiles, links neighbours, removes tiles and connectors and keeps the undo stack.
 * The board and the tiles refer to each other by raw pointers, so cells and links must be renewed
 * when tiles come, go or move. Star marks depend on board.maxNumber, which has to be current
 * before tiles are painted. The undo and best-number methods also refresh the HUD if a
 * UIController is registered.
 */
#include "games/merger13/BoardTileSystem.h"

#include <algorithm>
#include <string>

#include "games/merger13/DataController.h"
#include "games/merger13/UIController.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/Helpers.h"
#include "games/merger13/framework/PrefabHelper.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::merger13 {

namespace {

// The record's object goes back to its pool and the record leaves every map.
void Release(int objID, const engine::Ref<engine::Transform>& transform) {
    // The object goes first, because the transform reference belongs to the record that Remove
    // takes away.
    if (engine::Transform* t = transform.Get()) PrefabHelper::Destroy(t->gameObject());
    Components::Remove(objID);
}

void ClearFills(Tile& t) {
    t.fillNorth = t.fillSouth = t.fillEast = t.fillWest = t.fillNorthEast = t.fillSouthWest = nullptr;
}

// f may change a tile but must not add or remove one, as the map itself is being walked.
template <class F>
void ForEachTile(F&& f) {
    for (const auto& [id, tile] : Components::MapTile->Map()) f(*tile);
}

}  // namespace

// Deals size * size numbers from 1 to size + 1, with the top number exactly once and at most one
// of the numbers from 2 to size left out.
Grid BoardTileSystem::GetStartNumbers(int size) const {
    std::vector<int> count(static_cast<size_t>(size) + 2, 0);
    count[static_cast<size_t>(size) + 1] = 1;
    int sum = 0, hi = 2;
    bool anyLeftOut = false;
    // For size 5 the upper limits for 5, 4, 3 and 2 are 2, 4, 6 and 8. Draws of 1, 3, 0 and 5 sum
    // to 9, where the zero for 3 forces at least one 2.
    for (int n = size; n >= 2; --n, hi += 2) {
        const int c = RandomRangeInclusive(anyLeftOut ? 1 : 0, hi);
        anyLeftOut = anyLeftOut || c == 0;
        count[static_cast<size_t>(n)] = c;
        sum += c;
    }
    // Ones fill the rest, here 25 - 1 - 9 = 15. The limits add up to size * (size - 1), so at
    // least size - 1 ones remain and the count can't go negative.
    count[1] = size * size - 1 - sum;
    std::vector<int> remaining;
    remaining.reserve(static_cast<size_t>(size * size));
    for (int n = 1; n <= size + 1; ++n) remaining.insert(remaining.end(), static_cast<size_t>(count[static_cast<size_t>(n)]), n);
    Grid grid(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size), 0));
    for (auto& row : grid)
        for (int& cell : row) {
            const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(remaining.size())));
            cell = remaining[pick];
            remaining[pick] = remaining.back();
            remaining.pop_back();
        }
    return grid;
}

// The star is judged against board.maxNumber, so when the maximum changes, UpdateMaxNumber has to
// run before UpdateAllColorNumber.
void BoardTileSystem::SetTileNumber(Tile& tile, int number) const {
    tile.number = number;
    const Board& board = Components::GameBoard;
    if (engine::TextMesh* label = tile.textMesh.Get()) {
        label->SetText(StringHelper::GetNumber(number));
        label->SetColor(GetColorTextNumber(number, board));
    }
    if (engine::SpriteRenderer* face = tile.renderer.Get()) face->SetSprite(GetColorNumber(number, board));
    ShowIsMaxNumber(tile, board);
}

std::shared_ptr<engine::Sprite> BoardTileSystem::GetColorNumber(int number, const Board&) const {
    const auto& faces = m_BoardData->colorNumbers;
    if (faces.empty()) return nullptr;
    return faces[static_cast<size_t>(GetSafeId(number - 1, static_cast<int>(faces.size())))];
}

engine::Color BoardTileSystem::GetColorTextNumber(int number, const Board&) const {
    const auto& colors = m_BoardData->colorNumbersInside;
    if (colors.empty()) return engine::Color::white();
    return colors[static_cast<size_t>(GetSafeId(number - 1, static_cast<int>(colors.size())))];
}

std::shared_ptr<engine::Sprite> BoardTileSystem::GetColorFillNumber(int number, const Board&, bool isLeftRight) const {
    const auto& fills = isLeftRight ? m_BoardData->colorFillsV : m_BoardData->colorFills;
    // The index is based on colorFills for both directions. The check below covers a shorter
    // colorFillsV: index 10 in a list of ten gives nullptr.
    const int id = GetSafeId(number - 1, static_cast<int>(m_BoardData->colorFills.size()));
    return id < static_cast<int>(fills.size()) ? fills[static_cast<size_t>(id)] : nullptr;
}

void BoardTileSystem::ShowIsMaxNumber(Tile& tile, const Board& board) const {
    // With >=, tiles that share the maximum all get a star, as does one that has passed it before
    // the maximum is updated.
    if (engine::GameObject* star = tile.star.Get()) star->SetActive(tile.number >= board.maxNumber);
}

// An empty map gives maxNumber. A 1 ends the search early, being the lowest number dealt.
int BoardTileSystem::GetMinNumber() const {
    int least = Components::GameBoard.maxNumber;
    for (const auto& [id, tile] : Components::MapTile->Map()) {
        least = std::min(least, tile->number);
        if (least == 1) break;
    }
    return least;
}

int BoardTileSystem::GetMaxNumber(const Grid& numbers) const {
    const int size = Components::GameBoard.size;
    int most = 1;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) most = std::max(most, numbers[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    return most;
}

void BoardTileSystem::UpdateMaxNumber() const {
    int most = 1;
    ForEachTile([&](const Tile& t) { most = std::max(most, t.number); });
    Components::GameBoard.maxNumber = most;
}

void BoardTileSystem::UpdateAllColorNumber() const {
    ForEachTile([&](Tile& t) { SetTileNumber(t, t.number); });
}

void BoardTileSystem::SetNeighbourTile(Board& board) const {
    const int size = board.size;
    auto at = [&](int r, int c) -> Tile* {
        return r < 0 || c < 0 || r >= size || c >= size ? nullptr : board.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            Tile* t = at(r, c);
            if (!t) continue;
            // Rows grow to the north, so row 0 is the southern edge. A neighbour off the board or
            // in an empty cell is nullptr.
            t->tileNorth = at(r + 1, c);
            t->tileSouth = at(r - 1, c);
            t->tileEast = at(r, c + 1);
            t->tileWest = at(r, c - 1);
            t->tileNorthEast = at(r + 1, c + 1);
            t->tileSouthWest = at(r - 1, c - 1);
        }
}

void BoardTileSystem::ResetAllTileSortOrder(const BoardData& boardData) const {
    ForEachTile([&](Tile& t) {
        if (auto* face = t.renderer.Get()) face->SetSortingOrder(boardData.sortOrderTile);
        if (auto* label = t.textMeshRender.Get()) label->SetSortingOrder(boardData.sortOrderTileText);
    });
}

// Tiles that point to the connector are not touched; the callers clear those references.
void BoardTileSystem::RemoveTileFill(TileFill& t) const { Release(t.objID, t.transform); }

void BoardTileSystem::RemoveAllTileFill() const {
    for (int id : Components::MapTileFill->GetListObjID())
        if (Components::MapTileFill->IsContain(id)) RemoveTileFill(*Components::MapTileFill->Get(id));
    ForEachTile(ClearFills);
}

// Going up each column, the first moving tile and all tiles above it lose their connectors. With a
// moving tile at row 1 of 5, rows 1 to 4 are stripped, and row 0 loses at least its northern one.
// With isRemoveMinNumber, tiles of minNumber count as moving too. The neighbour links must be
// current.
void BoardTileSystem::RemoveAllMoveTileFill(Tile*, bool isRemoveMinNumber, int minNumber) const {
    Board& board = Components::GameBoard;
    // Each connector and the neighbour it joins, with the neighbour's reference back.
    auto detach = [&](TileFill*& fill, Tile* neighbour, TileFill* Tile::*back) {
        if (!fill || !neighbour) return;
        RemoveTileFill(*fill);
        fill = nullptr;
        // Otherwise the neighbour would keep a pointer to the removed connector and could remove
        // it a second time.
        neighbour->*back = nullptr;
    };
    for (int c = 0; c < board.size; ++c) {
        bool below = false;
        for (int r = 0; r < board.size; ++r) {
            Tile* t = board.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!t) continue;
            below = below || t->isMove || (isRemoveMinNumber && t->number == minNumber);
            if (!below) continue;
            detach(t->fillNorth, t->tileNorth, &Tile::fillSouth);
            detach(t->fillSouth, t->tileSouth, &Tile::fillNorth);
            detach(t->fillEast, t->tileEast, &Tile::fillWest);
            detach(t->fillWest, t->tileWest, &Tile::fillEast);
            detach(t->fillNorthEast, t->tileNorthEast, &Tile::fillSouthWest);
            detach(t->fillSouthWest, t->tileSouthWest, &Tile::fillNorthEast);
        }
    }
}

// Leaves board.tiles as it is, unlike RemoveTile, so the cells have to be refilled or cleared
// before they are read.
void BoardTileSystem::RemoveAllTile() const {
    for (int id : Components::MapTile->GetListObjID())
        if (Components::MapTile->IsContain(id)) {
            Tile* t = Components::MapTile->Get(id);
            Release(t->objID, t->transform);
        }
}

void BoardTileSystem::RemoveMergeTiles() const {
    for (int id : Components::MapTile->GetListObjID()) {
        if (!Components::MapTile->IsContain(id)) continue;
        Tile* t = Components::MapTile->Get(id);
        if (t->isMove) RemoveTile(*t);
    }
}

void BoardTileSystem::RemoveTile(Tile& t) const {
    Board& board = Components::GameBoard;
    if (t.row >= 0 && t.col >= 0 && t.row < board.size && t.col < board.size) {
        Tile*& cell = board.tiles[static_cast<size_t>(t.row)][static_cast<size_t>(t.col)];
        // Another tile may have taken over the cell already, and then its entry must stay.
        if (cell == &t) cell = nullptr;
    }
    Release(t.objID, t.transform);
}

// Empty cells are skipped and keep the number from the reused grid, so a true snapshot needs a
// full board.
void BoardTileSystem::SaveToUndo() const {
    Board& board = Components::GameBoard;
    const int depth = static_cast<int>(board.undo.size());
    if (depth == 0) return;
    // With a depth of 3 and two saves, n is 3: the spare third grid rotates to the front. After
    // that n stays at 3, and each save reuses the oldest grid.
    const int n = std::min(board.undoCount + 1, depth);
    // The oldest falls off the end when the stack is full; its grid takes the new snapshot.
    std::rotate(board.undo.begin(), board.undo.begin() + (n - 1), board.undo.begin() + n);
    Grid& top = board.undo[0].numbers;
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (const Tile* t = board.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)])
                top[static_cast<size_t>(r)][static_cast<size_t>(c)] = t->number;
    board.undoCount = n;
    if (auto* hud = Controllers::Get<UIController>()) hud->UpdateUndo();
}

// Call it only when IsHaveSavedUndo is true. The result refers to tempUndo and holds until the
// next load overwrites it.
const Grid& BoardTileSystem::LoadFromUndo() const {
    Board& board = Components::GameBoard;
    --board.undoCount;
    board.tempUndo.numbers = board.undo[0].numbers;
    // The used grid moves behind the live ones for reuse: A B C with a count of 3 becomes B C A
    // with a count of 2.
    std::rotate(board.undo.begin(), board.undo.begin() + 1, board.undo.begin() + board.undoCount + 1);
    if (auto* hud = Controllers::Get<UIController>()) hud->UpdateUndo();
    return board.tempUndo.numbers;
}

bool BoardTileSystem::IsHaveSavedUndo() const { return Components::GameBoard.undoCount > 0; }

// A maximum of 6 gives 10 to 15 stars, 9 gives 27 to 40, and past the table 14 gives 130 to 140.
int BoardTileSystem::GetStarGameOver() const {
    struct Band {
        int number, lo, hi;
    };
    static constexpr Band kBands[] = {{7, 15, 20},  {8, 20, 27},   {9, 27, 40},   {10, 40, 55},
                                      {11, 55, 80}, {12, 80, 100}, {13, 100, 130}};
    const int m = Components::GameBoard.maxNumber;
    if (m < 7) return RandomRangeInclusive(10, 15);
    for (const Band& band : kBands)
        if (band.number == m) return RandomRangeInclusive(band.lo, band.hi);
    return RandomRangeInclusive(10 * m - 10, 10 * m);
}

// The integer Range excludes its upper bound, hence max + 1.
int BoardTileSystem::RandomRangeInclusive(int min, int max) { return engine::Random::Range(min, max + 1); }

// Equalling the best is no new best. This method sets isNewBest but never clears it, and it saves
// on every call if a DataController is registered.
void BoardTileSystem::UpdateBestNumber() const {
    Game& game = Components::GameData;
    if (game.bestNumber < Components::GameBoard.maxNumber) {
        game.isNewBest = true;
        game.bestNumber = Components::GameBoard.maxNumber;
    }
    if (auto* hud = Controllers::Get<UIController>()) hud->UpdateBestNumber();
    if (auto* data = Controllers::Get<DataController>()) data->SaveData();
}

}  // namespace skorvel::merger13
