#pragma once
// Turns a tap on the board into a move: finds the cell under the tap and the connected group of
// equal numbers around the tapped tile; a group of two or more scores, snapshots the board for
// undo, slides every other member along the group into the tapped tile, raises its number by one
// and hands over to the refill. A new board maximum also wipes every tile of the board's minimum.
#include <vector>

#include "games/merger13/Components.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"

namespace skorvel::merger13 {

class PlayController : public engine::Behaviour,
                       public IController,
                       public IEventListener,
                       public IEventBehaviour,
                       public IEventStart {
public:
    std::vector<Tile*> m_SameTiles;  // the group search's queue
    int m_CountMove = 0;              // moves the merge waits for: the group and the wiped tiles
    int m_CountMoveEnd = 0;           // moves finished (the tapped tile counts from the start)
    Tile* m_TileEnd = nullptr;        // the tapped tile
    engine::Sequence m_WipeTween;

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override {}

    void OnPlayClick();
    engine::Vector3 GetClickPos() const;
    // The cell of a world point: outside the board counts as its nearest edge row or column.
    static void CellAt(const Board& board, engine::Vector3 p, int& row, int& col);
    void OnClickTile(Board& board, int row, int col);
    void ResetLastMove();
    void AddIfSameNumber(Tile& center, Tile* tile);
    void AddScore(int score);
    void RemoveTilesByNumber(int number);
    void MoveSameTiles(Tile& end);
    // One member's path length along its chain; MoveSameTiles finds all of them in one pass.
    float GetDistMove(const Tile& begin, const Tile& end) const;
    static engine::Vector3 GetGridPos(const Tile& tile);
    void OnAllTileMoveEnd(Tile& end);
    void CheckMoveEnd();
    // A restart stops the slides and the wipe of the old board.
    void CancelMove();

private:
    engine::Routine Slide(Tile* tile, Tile* end, float speed);
    void MoveEnded(int moves);
};

}  // namespace skorvel::merger13
