/*
 * Runs one merge at a time, from the PLAY_CLICK event to the refill. OnClickTile searches outward
 * from the tapped tile and leaves in each member a link to the tile it was reached through; the
 * slides later follow these links back. Slides and wipe run side by side over several frames and
 * report to MoveEnded, and when m_CountMoveEnd reaches m_CountMove, OnAllTileMoveEnd applies the
 * result and calls the refill. Meanwhile the state is MOVE_DOWN, which makes OnPlayClick drop
 * further taps, so counters and links belong to a single move.
 */
#include "games/merger13/PlayController.h"

#include <unordered_map>
#include <utility>

#include "games/merger13/SkillController.h"
#include "games/merger13/SpawnController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/framework/CameraHelper.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::merger13 {

namespace {
constexpr float kFullTurn = 360.0f;
using engine::Vector3;

const BoardData& Tuning() { return *Systems::BoardTile.m_BoardData; }

void SetSortOrder(Tile& t, int face, int label) {
    if (auto* r = t.renderer.Get()) r->SetSortingOrder(face);
    if (auto* r = t.textMeshRender.Get()) r->SetSortingOrder(label);
}
}  // namespace

void PlayController::LocateController() { Controllers::Add(this); }

void PlayController::SetListenEvents(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.PLAY_CLICK, [this](EventParam) { OnPlayClick(); });
}

void PlayController::OnPlayClick() {
    const MergerGameState state = Components::GameData.state;
    if (state != MergerGameState::PLAY && state != MergerGameState::BREAK_ONE) return;
    // A tile breaking, and the fall after it, finish before the board takes another tap.
    if (auto* skill = Controllers::Get<SkillController>(); skill && skill->IsBreaking()) return;
    int row = 0, col = 0;
    CellAt(Components::GameBoard, GetClickPos(), row, col);
    OnClickTile(Components::GameBoard, row, col);
}

Vector3 PlayController::GetClickPos() const {
    const Vector3 screen = engine::Input::touchCount() > 0
                               ? Vector3(engine::Input::GetTouch(0).position.x, engine::Input::GetTouch(0).position.y, 0.0f)
                               : engine::Input::mousePosition();
    engine::Camera* camera = CameraHelper::MainCam();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

// Returns the first cell whose upper bound lies beyond the point. With size 5, offset -2 and cell
// 1, a coordinate of -0.3 fails the bound -1 and passes the bound 0, giving index 1. The last cell
// has no bound to test, so 7.0 gives 4.
void PlayController::CellAt(const Board& board, Vector3 p, int& row, int& col) {
    const PlayArea& area = board.playArea;
    auto index = [&](float v, float offset, float cell) {
        for (int k = 1; k <= board.size - 1; ++k)
            if (v < offset + cell * static_cast<float>(k)) return k - 1;
        return board.size - 1;
    };
    row = index(p.y, area.offset.y, area.gridSize.y);
    col = index(p.x, area.offset.x, area.gridSize.x);
}

// Clears the marks on every tile in the map, since the last search also marked neighbours that
// never joined its group. A mark left behind would make AddIfSameNumber skip that tile in the next
// search.
void PlayController::ResetLastMove() {
    for (const auto& [id, tile] : Components::MapTile->Map()) {
        tile->isMove = false;
        tile->isMoveCheck = false;
        tile->tileMoveBefore = nullptr;
    }
    m_SameTiles.clear();
    m_CountMove = m_CountMoveEnd = 0;
}

void PlayController::OnClickTile(Board& board, int row, int col) {
    ResetLastMove();
    Tile* t = board.tiles[static_cast<size_t>(row)][static_cast<size_t>(col)];
    if (!t) return;
    Game& game = Components::GameData;
    if (game.state == MergerGameState::BREAK_ONE) {
        if (auto* skill = Controllers::Get<SkillController>()) skill->OnPlayBreakOne(*t);
        return;
    }
    if (game.state != MergerGameState::PLAY) return;
    const BoardTileSystem& rules = Systems::BoardTile;
    rules.ResetAllTileSortOrder(Tuning());
    t->isMoveCheck = true;
    SetSortOrder(*t, Tuning().sortOrderTileTop, Tuning().sortOrderTileTextTop);

    m_CountMove = 1;
    m_SameTiles.push_back(t);
    // Breadth-first search: the queue grows while it is walked, so it is indexed rather than
    // iterated. Each tile is reached in the fewest steps, which keeps the slides short.
    for (size_t next = 0; next < m_SameTiles.size(); ++next) {
        Tile& c = *m_SameTiles[next];
        AddIfSameNumber(c, c.tileNorth);
        AddIfSameNumber(c, c.tileSouth);
        AddIfSameNumber(c, c.tileEast);
        AddIfSameNumber(c, c.tileWest);
    }
    m_CountMoveEnd = 1;
    if (m_CountMove == 1) return;

    // Saved before the score, the wipe and the merge change anything, so undo returns to the
    // position that was tapped.
    rules.SaveToUndo();
    game.state = MergerGameState::MOVE_DOWN;
    // Set before the wipe, whose filter relies on it to spare the tapped tile: that tile has no
    // isMove flag.
    m_TileEnd = t;
    const int n = t->number;
    const int max = board.maxNumber;
    const int min = rules.GetMinNumber();
    // Scored before the wipe adds its tiles to m_CountMove: three merging 4s give 12, however many
    // tiles are wiped.
    AddScore(m_CountMove * n);
    const bool newMax = n + 1 > max;
    if (newMax) RemoveTilesByNumber(min);
    rules.RemoveAllMoveTileFill(nullptr, newMax, min);
    MoveSameTiles(*t);
}

void PlayController::AddIfSameNumber(Tile& center, Tile* tile) {
    if (!tile || tile->isMoveCheck) return;
    // Marked before the numbers are compared, so a tile of another number is looked at just once.
    // That is enough, because all queued tiles hold the same number.
    tile->isMoveCheck = true;
    if (tile->number != center.number) return;
    m_SameTiles.push_back(tile);
    tile->isMove = true;
    tile->tileMoveBefore = &center;
    ++m_CountMove;
}

void PlayController::AddScore(int score) {
    Game& game = Components::GameData;
    game.score += score;
    if (game.score > game.bestScore) game.bestScore = game.score;
}

void PlayController::RemoveTilesByNumber(int number) {
    // The merging group and the tapped tile stay out of the wipe, which matters on a board whose
    // tiles all hold one number.
    std::vector<Tile*> wiped;
    for (const auto& [id, tile] : Components::MapTile->Map())
        if (tile->number == number && !tile->isMove && tile != m_TileEnd) wiped.push_back(tile);
    if (wiped.empty()) return;
    // Added before any slide starts, so the last slide cannot complete the move while the wipe is
    // still running.
    m_CountMove += static_cast<int>(wiped.size());
    const float duration = Tuning().timeMergeTile;
    m_WipeTween = engine::Tweens::Sequence();
    for (Tile* tile : wiped) {
        engine::Transform& t = *tile->transform;
        m_WipeTween.Insert(0.0f, engine::ScaleTween(t, Vector3::zero(), duration));
        m_WipeTween.Insert(0.0f, engine::LocalRotateTween(t, {0.0f, 0.0f, kFullTurn}, duration,
                                                          engine::RotateMode::LocalAxisAdd));
    }
    m_WipeTween.OnComplete([this, number] {
        int removed = 0;
        // Tiles are looked up afresh by id with the same filter as above, so no pointer gathered
        // before the tween is used after it.
        for (int id : Components::MapTile->GetListObjID()) {
            if (!Components::MapTile->IsContain(id)) continue;
            Tile* tile = Components::MapTile->Get(id);
            if (tile->number != number || tile->isMove || tile == m_TileEnd) continue;
            Systems::BoardTile.RemoveTile(*tile);
            ++removed;
        }
        MoveEnded(removed);
    });
}

void PlayController::MoveSameTiles(Tile& end) {
    // Each member's path length along its chain, as GetDistMove sums it: the search queue lists
    // every tile after the one it was reached through, so one pass over it gives them all.
    std::unordered_map<const Tile*, std::pair<Vector3, float>> path;
    path.emplace(&end, std::make_pair(end.transform->position(), 0.0f));
    const float duration = Tuning().timeMergeTile;
    for (Tile* tile : m_SameTiles) {
        if (!tile->isMove) continue;
        const auto& [beforeAt, beforeDist] = path.at(tile->tileMoveBefore);
        const Vector3 at = tile->transform->position();
        // With cells 1 unit apart and a merge time of 0.2 s, a direct neighbour gets speed 5 and a
        // tile two steps away gets speed 10.
        const float dist = beforeDist + Vector3::Distance(at, beforeAt);
        path.emplace(tile, std::make_pair(at, dist));
        // Every member arrives after the same time, however long its path.
        StartRoutine(Slide(tile, &end, dist / duration));
    }
}

float PlayController::GetDistMove(const Tile& begin, const Tile& end) const {
    float distance = 0.0f;
    for (const Tile* t = &begin; t && t != &end; t = t->tileMoveBefore)
        if (t->tileMoveBefore)
            distance += Vector3::Distance(t->transform->position(), t->tileMoveBefore->transform->position());
    return distance;
}

Vector3 PlayController::GetGridPos(const Tile& tile) {
    return Components::GameBoard.gridPos[static_cast<size_t>(tile.row)][static_cast<size_t>(tile.col)];
}

engine::Routine PlayController::Slide(Tile* tile, Tile* end, float speed) {
    const Vector3 target = GetGridPos(*end);
    const Tile* waypoint = tile->tileMoveBefore;
    bool arrived = false;
    while (!arrived) {
        co_await engine::NextFrame();
        engine::Transform* t = tile->transform.Get();
        if (!t) co_return;
        float allowance = speed * engine::Time::deltaTime();
        while (true) {
            // The goal is the waypoint's grid cell, not its transform, since that tile may be
            // sliding too.
            const Vector3 goal = GetGridPos(*waypoint);
            const float d = Vector3::Distance(t->position(), goal);
            // Movement left over at a waypoint carries into the next leg: with 0.3 to spend and a
            // corner 0.1 away, the tile snaps to the corner and spends 0.2 beyond it. A frame
            // without elapsed time leaves the tile in place.
            if (d >= allowance) {
                t->SetPosition(Vector3::MoveTowards(t->position(), goal, allowance));
                break;
            }
            if (waypoint == end) {
                t->SetPosition(target);
                arrived = true;
                break;
            }
            t->SetPosition(goal);
            allowance -= d;
            waypoint = waypoint->tileMoveBefore;
        }
    }
    MoveEnded(1);
}

void PlayController::MoveEnded(int moves) {
    // Three tiles in the group and two wiped make m_CountMove 5. The finished count starts at 1,
    // two slides bring it to 3 and the wipe adds 2, so whichever reports last finishes the move.
    m_CountMoveEnd += moves;
    if (m_CountMoveEnd == m_CountMove && m_TileEnd) OnAllTileMoveEnd(*m_TileEnd);
}

void PlayController::OnAllTileMoveEnd(Tile& end) {
    const BoardTileSystem& rules = Systems::BoardTile;
    SetSortOrder(end, Tuning().sortOrderTile, Tuning().sortOrderTileText);
    // The number rises and the merged tiles go before the maximum is worked out again; the refill
    // comes last because it needs the vacated cells.
    rules.SetTileNumber(end, end.number + 1);
    rules.RemoveMergeTiles();
    rules.UpdateMaxNumber();
    rules.UpdateBestNumber();
    rules.UpdateAllColorNumber();
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->SpawnTileAtEmptyGrids();
}

void PlayController::CheckMoveEnd() {
    if (m_CountMove == m_CountMoveEnd && m_TileEnd) OnAllTileMoveEnd(*m_TileEnd);
}

void PlayController::CancelMove() {
    // Routines and wipe stop before the bookkeeping is cleared. With m_TileEnd null, MoveEnded and
    // CheckMoveEnd cannot finish a move even though both counts are 0 and therefore equal.
    StopAllRoutines();
    if (m_WipeTween.IsActive()) m_WipeTween.Kill();
    m_SameTiles.clear();
    m_CountMove = m_CountMoveEnd = 0;
    m_TileEnd = nullptr;
}

}  // namespace skorvel::merger13
