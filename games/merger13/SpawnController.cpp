/*
 * Builds the board, keeps it full and decides when the game is over. A new game measures the play
 * area, spawns a tile per cell and hands over to play once the appear tween completes. After a
 * tile is removed, SpawnTileAtEmptyGrids reassigns the cells at once and starts a Fall routine per
 * moving tile; the last one to land triggers CheckMoveDownEnd, which either announces a reached
 * target or redraws the connectors. ShowTileFill returns the number of matches it found, and zero
 * means game over. Board, tiles and game state live in Components, shared with the other
 * controllers, so a restart has to stop tweens and routines before tiles are removed.
 */
#include "games/merger13/SpawnController.h"

#include <algorithm>

#include "games/merger13/PlayController.h"
#include "games/merger13/SkillController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/UIController.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "games/merger13/framework/Helpers.h"
#include "games/merger13/framework/PrefabHelper.h"
#include "games/merger13/DataController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::merger13 {

namespace {

constexpr float kFullTurn = 360.0f;
// A refill tile starts a whole board height above its cell.
constexpr int kRefillMin = 1;
// The highest refill number is the board's maximum less 3, held between 3 and 6. A maximum of 5
// gives 3, 8 gives 5, and 12 gives 6.
constexpr int kRefillLowCap = 3;
constexpr int kRefillHighCap = 6;
constexpr int kRefillBelowMax = 3;

using engine::Vector3;

// Row 0 is the bottom row. There is no range check, so callers keep both indices within the board;
// an empty cell gives null.
Tile* Cell(int row, int col) {
    return Components::GameBoard.tiles[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

EventController* Events() { return Controllers::Get<EventController>(); }

void ResetRotation(Tile& t) {
    if (engine::Transform* transform = t.transform.Get()) transform->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace

void SpawnController::LocateController() { Controllers::Add(this); }

void SpawnController::SetListenEvents(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.GAME_INIT, [this](EventParam) { InitNewGame(); });
    // The old tiles are cleared first because building a board replaces the whole table of tile
    // pointers.
    controller.ListenEvent(*events.GAME_RESTART, [this](EventParam) {
        ClearLastGame();
        InitNewGame();
    });
}

void SpawnController::BehaviourStart() {
    Components::GameData.state = MergerGameState::NONE;
    // shared_from_this needs the registered BoardData to be owned by a shared_ptr already. The
    // data is also set before GAME_INIT is raised, as the listener that builds the board reads it.
    if (BoardData* registered = Controllers::Get<BoardData>()) m_BoardData = registered->shared_from_this();
    Systems::BoardTile.SetBoardData(m_BoardData);
    Events()->RaiseEvent(*Controllers::Get<EventsList>()->GAME_INIT, EventParam(&gameObject()));
    PrefabHelper::SetUpPrefab(m_BoardData->prefabTile);
    PrefabHelper::SetUpPrefab(m_BoardData->prefabTileFill);
    PrefabHelper::SetUpPrefab(m_BoardData->prefabTileGameOver);
}

// Everything that still works on tiles is stopped first: tweens, falls, a move and a break. The
// tiles go last, because falls and the break's callback hold plain Tile pointers. Setting the
// state to NONE keeps the skills from starting until the next board has appeared.
void SpawnController::ClearLastGame() {
    if (m_GameOverTween.IsActive()) m_GameOverTween.Kill();
    m_GameOverTween = {};
    if (m_AppearTween.IsActive()) m_AppearTween.Kill();
    StopAllRoutines();
    // Both fall counters restart together, so landings of the stopped falls can't count towards
    // the next refill.
    m_CountMove = m_CountMoveEnd = 0;
    if (auto* play = Controllers::Get<PlayController>()) play->CancelMove();
    if (auto* skill = Controllers::Get<SkillController>()) skill->CancelBreak();
    Components::GameData.state = MergerGameState::NONE;
    Systems::BoardTile.RemoveAllTileFill();
    Systems::BoardTile.RemoveAllTile();
}

void SpawnController::InitNewGame() {
    if (auto* hud = Controllers::Get<UIController>()) hud->ShowInGame();
    // SpawnBoardTiles measures the box through the shared board, so the play area has to be stored
    // there before that call.
    if (engine::BoxCollider2D* area = m_PlayArea.Get()) {
        Components::GameBoard.playArea.transform = &area->transform();
        Components::GameBoard.playArea.box = area;
    }
    SpawnBoardTiles(m_BoardData->size, *m_TilesRoot, *m_BoardData->prefabTile);
}

// Turns a box into grid measurements. The transform's position is taken as the box's centre, so
// offset is the lower left corner. With a side of 4.9, a size of 5 and a centre at y -0.2, a cell
// is 0.98 wide, half a cell is 0.49 and offset.y is -2.65. The ratio shrinks the tile, not the
// cell, which leaves a gap between neighbours. The size must not be zero.
PlayArea SpawnController::Measure(const engine::BoxCollider2D& box, int size, float tileGridRatio) {
    PlayArea area;
    area.transform = &box.transform();
    area.box = const_cast<engine::BoxCollider2D*>(&box);
    const Vector3 boundsSize = box.bounds().size();
    area.offset = box.transform().position() - boundsSize / 2.0f;
    area.gridSize = boundsSize / static_cast<float>(size);
    area.halfGridSize = area.gridSize / 2.0f;
    area.tileSize = area.gridSize * tileGridRatio;
    return area;
}

void SpawnController::SpawnBoardTiles(int size, engine::Transform& tilesRoot, const engine::GameObject& prefabTile) {
    const BoardTileSystem& rules = Systems::BoardTile;
    auto* data = Controllers::Get<DataController>();
    // A saved game takes precedence over fresh start numbers. The grid is indexed up to size in
    // both directions, so a saved one must be at least that large.
    const Grid numbers = data && data->LastSaveGame() ? *data->LastSaveGame() : rules.GetStartNumbers(size);

    Board& board = Components::GameBoard;
    board.size = size;
    // The maximum is set before any tile is spawned, since SpawnNewTile passes the board to the
    // colour and highest-number rules.
    board.maxNumber = rules.GetMaxNumber(numbers);
    board.tiles.assign(static_cast<size_t>(size), std::vector<Tile*>(static_cast<size_t>(size), nullptr));
    board.gridPos.assign(static_cast<size_t>(size), std::vector<Vector3>(static_cast<size_t>(size)));
    board.InitUndo(m_BoardData->undoMax, size);
    rules.UpdateBestNumber();

    const PlayArea measured = Measure(*board.playArea.box, size, m_BoardData->tileGridRatio);
    board.playArea.offset = measured.offset;
    board.playArea.gridSize = measured.gridSize;
    board.playArea.halfGridSize = measured.halfGridSize;
    board.playArea.tileSize = measured.tileSize;

    m_AppearTween = engine::Tweens::Sequence();
    const float duration = m_BoardData->timeMergeTile;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            Tile& tile = SpawnNewTile(numbers[static_cast<size_t>(row)][static_cast<size_t>(col)], row, col,
                                      board.playArea.tileSize, tilesRoot, prefabTile);
            board.tiles[static_cast<size_t>(row)][static_cast<size_t>(col)] = &tile;
            Vector3 at = GetPosition(row, col, measured.offset, measured.gridSize, measured.halfGridSize);
            at.z = 0.0f;
            engine::Transform& t = *tile.transform;
            t.SetPosition(at);
            board.gridPos[static_cast<size_t>(row)][static_cast<size_t>(col)] = at;
            // The fitted scale is read before the tile is shrunk to zero; it is the value the
            // appear tween grows back to.
            const Vector3 fitted = t.localScale();
            t.SetLocalScale(Vector3::zero());
            m_AppearTween.Insert(0.0f, engine::ScaleTween(t, fitted, duration));
            m_AppearTween.Insert(0.0f, engine::LocalRotateTween(t, {0.0f, 0.0f, kFullTurn}, duration,
                                                                engine::RotateMode::LocalAxisAdd));
        }
    // Play begins here, not when the tiles are created, so the skills stay shut while tiles are
    // still growing. Rotations are set to exact identity after the full turn, then neighbours are
    // linked and the first connectors drawn.
    m_AppearTween.OnComplete([this] {
        Board& b = Components::GameBoard;
        for (auto& row : b.tiles)
            for (Tile* t : row)
                if (t) ResetRotation(*t);
        Systems::BoardTile.SetNeighbourTile(b);
        ShowTileFill();
        Components::GameData.state = MergerGameState::PLAY;
    });
}

// Gives a cell's centre. With offset.y -2.65 and cells of 0.98, row 0 lies at -2.16 and row 1 at
// -1.18. The formula is linear and unchecked, so rows beyond the top work too; refill tiles use
// them as starting points.
Vector3 SpawnController::GetPosition(int row, int col, Vector3 offset, Vector3 gridSize, Vector3 halfGridSize) {
    return {offset.x + gridSize.x * static_cast<float>(col) + halfGridSize.x,
            offset.y + gridSize.y * static_cast<float>(row) + halfGridSize.y, 0.0f};
}

// Gives the scale at which a sprite covers width by height cells, plus a share of a cell for each
// gap between them. Two cells of 0.8 with space 0.1 make 1.68, so a sprite 1.2 wide is scaled by
// 1.4. For a single cell the gap term is zero. The sprite's bounds must not be zero in x or y.
Vector3 SpawnController::GetScaleSpriteFit(const engine::Sprite& sprite, Vector3 gridSize, int width, int height,
                                           float space) {
    const Vector3 spriteSize = sprite.bounds().size();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return {(gridSize.x * w + gridSize.x * (w - 1.0f) * space) / spriteSize.x,
            (gridSize.y * h + gridSize.y * (h - 1.0f) * space) / spriteSize.y, 1.0f};
}

// Clones the prefab and registers the tile in MapTile under the clone's instance ID. It neither
// positions the tile nor enters it in board.tiles; the caller does both, which lets the game over
// view use the same method for copies that are not on the board.
Tile& SpawnController::SpawnNewTile(int number, int row, int col, Vector3 tileSize, engine::Transform& tilesRoot,
                                    const engine::GameObject& prefabTile) {
    const BoardTileSystem& rules = Systems::BoardTile;
    engine::GameObject* obj = PrefabHelper::CloneTransform(prefabTile);
    Tile& tile = *Components::MapTile->AddNew(obj->GetInstanceID());
    obj->transform().SetParent(&tilesRoot, false);
    tile.objID = obj->GetInstanceID();
    tile.number = number;
    tile.transform = &obj->transform();
    tile.renderer = obj->GetComponent<engine::SpriteRenderer>();
    engine::Transform& t = obj->transform();
    // The prefab's child order matters: the first child is the star, the second the number label.
    // A prefab with fewer children leaves those fields unset.
    tile.star = t.childCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr;
    if (t.childCount() > 1) {
        engine::GameObject& label = t.GetChild(1)->gameObject();
        tile.textMesh = label.GetComponent<engine::TextMesh>();
        tile.textMeshRender = label.GetComponent<engine::MeshRenderer>();
    }
    tile.row = row;
    tile.col = col;
    const Board& board = Components::GameBoard;
    const auto face = rules.GetColorNumber(number, board);
    if (auto* renderer = tile.renderer.Get()) renderer->SetSprite(face);
    rules.ShowIsMaxNumber(tile, board);
    if (auto* label = tile.textMesh.Get()) {
        label->SetText(StringHelper::GetNumber(number));
        label->SetColor(rules.GetColorTextNumber(number, board));
    }
    // Without a sprite there is nothing to fit, and the tile keeps the scale it was cloned with.
    if (face) t.SetLocalScale(GetScaleSpriteFit(*face, tileSize, 1, 1, 0.0f));
    tile.fillNorth = tile.fillSouth = tile.fillEast = tile.fillWest = tile.fillNorthEast = tile.fillSouthWest = nullptr;
    return tile;
}

// Draws the connectors and counts matches. Each tile looks only up and right, so a pair is met
// once, from its lower or left tile. Connectors already present are kept and get a fresh sprite,
// as the colours may have changed. Ones that no longer fit are not removed here; callers clear
// them beforehand when numbers or cells change.
int SpawnController::ShowTileFill() {
    const BoardTileSystem& rules = Systems::BoardTile;
    const Board& board = Components::GameBoard;
    const int size = board.size;
    int pairs = 0;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            Tile* tile = Cell(r, c);
            if (!tile) continue;
            Tile* above = r < size - 1 ? Cell(r + 1, c) : nullptr;
            Tile* right = c < size - 1 ? Cell(r, c + 1) : nullptr;
            if (above && above->number == tile->number) {
                ++pairs;
                if (!tile->fillNorth) {
                    TileFill& fill = ShowTileFill(*tile, *above, false);
                    // Both tiles point to the same connector, so it can be reached from either
                    // end.
                    tile->fillNorth = &fill;
                    above->fillSouth = &fill;
                } else if (auto* renderer = tile->fillNorth->renderer.Get()) {
                    renderer->SetSprite(rules.GetColorFillNumber(tile->number, board, false));
                }
            }
            if (right && right->number == tile->number) {
                ++pairs;
                if (!tile->fillEast) {
                    TileFill& fill = ShowTileFill(*tile, *right, true);
                    tile->fillEast = &fill;
                    right->fillWest = &fill;
                } else if (auto* renderer = tile->fillEast->renderer.Get()) {
                    renderer->SetSprite(rules.GetColorFillNumber(tile->number, board, true));
                }
            }
            // A two by two block of equal tiles also gets a piece over its middle. Such a block
            // counts 4 pairs, or 5 with this option on. An extra count can't hide a game over,
            // because the block already holds matching pairs.
            if (m_BoardData->isShowTileFillNorthEast && above && right) {
                Tile* diagonal = Cell(r + 1, c + 1);
                if (diagonal && above->number == tile->number && right->number == tile->number &&
                    diagonal->number == tile->number) {
                    ++pairs;
                    if (!tile->fillNorthEast) {
                        // The upper left and lower right tiles are passed because the point
                        // halfway between them is the centre of the block.
                        TileFill& fill = ShowTileFill(*above, *right, true);
                        tile->fillNorthEast = &fill;
                        diagonal->fillSouthWest = &fill;
                    } else if (auto* renderer = tile->fillNorthEast->renderer.Get()) {
                        renderer->SetSprite(rules.GetColorFillNumber(tile->number, board, true));
                    }
                }
            }
        }
    return pairs;
}

TileFill& SpawnController::ShowTileFill(Tile& tileOrigin, Tile& tileConnect, bool isLeftRight) {
    engine::GameObject* obj = PrefabHelper::CloneTransform(*m_BoardData->prefabTileFill);
    TileFill& fill = *Components::MapTileFill->AddNew(obj->GetInstanceID());
    fill.objID = obj->GetInstanceID();
    fill.transform = &obj->transform();
    fill.renderer = obj->GetComponent<engine::SpriteRenderer>();
    engine::Transform& t = obj->transform();
    t.SetParent(m_TilesRoot.Get(), false);
    t.SetLocalScale(tileOrigin.transform->localScale());
    const Board& board = Components::GameBoard;
    // The midpoint comes from the stored cell centres, not from the transforms, so it is right
    // even if a tile is not resting in its cell. Both tiles need a current row and col.
    const Vector3 a = board.gridPos[static_cast<size_t>(tileOrigin.row)][static_cast<size_t>(tileOrigin.col)];
    const Vector3 b = board.gridPos[static_cast<size_t>(tileConnect.row)][static_cast<size_t>(tileConnect.col)];
    t.SetPosition((a + b) / 2.0f);
    if (auto* renderer = fill.renderer.Get()) {
        renderer->SetSprite(Systems::BoardTile.GetColorFillNumber(tileOrigin.number, board, isLeftRight));
        renderer->SetSortingOrder(isLeftRight ? m_BoardData->sortOrderFillLeftRight : m_BoardData->sortOrderFillUpDown);
    }
    return fill;
}

// Closes the gaps in two passes, then refills. Rows are handled from the bottom up, and an empty
// cell takes the nearest tile above it. In a column of four with rows 1 and 2 empty, the tile in
// row 3 moves to row 1 and rows 2 and 3 get new tiles, making three falls. The table is updated at
// once; the falls only move what is seen.
void SpawnController::SpawnTileAtEmptyGrids() {
    Board& board = Components::GameBoard;
    m_CountMoveEnd = 0;
    int n = 0;
    for (int row = 0; row < board.size; ++row)
        for (int col = 0; col < board.size; ++col) {
            if (Cell(row, col)) continue;
            for (int above = row + 1; above < board.size; ++above) {
                Tile* t = Cell(above, col);
                if (!t) continue;
                MoveTileDown(*t, above, row, col);
                t->row = row;
                t->col = col;
                board.tiles[static_cast<size_t>(row)][static_cast<size_t>(col)] = t;
                board.tiles[static_cast<size_t>(above)][static_cast<size_t>(col)] = nullptr;
                ++n;
                break;
            }
        }
    // New tiles wait for the second pass; spawned earlier, one could take a cell that a tile
    // higher up should fall into.
    for (int row = 0; row < board.size; ++row)
        for (int col = 0; col < board.size; ++col)
            if (!Cell(row, col)) {
                NewTileDownTo(row, col);
                ++n;
            }
    // The total is known only after both passes. CheckMoveDownEnd compares landings with it, so it
    // must be in place before the first tile lands.
    m_CountMove = n;
}

void SpawnController::NewTileDownTo(int row, int col) {
    Board& board = Components::GameBoard;
    const int cap = std::min(std::max(kRefillLowCap, board.maxNumber - kRefillBelowMax), kRefillHighCap);
    const int number = BoardTileSystem::RandomRangeInclusive(kRefillMin, cap);
    Tile& tile = SpawnNewTile(number, row, col, board.playArea.tileSize, *m_TilesRoot, *m_BoardData->prefabTile);
    board.tiles[static_cast<size_t>(row)][static_cast<size_t>(col)] = &tile;
    // Starting a full board height up keeps refill tiles of one column a cell apart. On a board of
    // size 5, rows 3 and 4 are filled from rows 8 and 9.
    MoveTileDown(tile, row + board.size, row, col);
}

void SpawnController::MoveTileDown(Tile& tile, int rowFrom, int rowTo, int col) {
    const PlayArea& area = Components::GameBoard.playArea;
    Vector3 from = GetPosition(rowFrom, col, area.offset, area.gridSize, area.halfGridSize);
    from.z = 0.0f;
    const Vector3 to = Components::GameBoard.gridPos[static_cast<size_t>(rowTo)][static_cast<size_t>(col)];
    StartRoutine(Fall(&tile, from, to));
}

engine::Routine SpawnController::Fall(Tile* tile, Vector3 from, Vector3 to) {
    // Every fall, short or long, takes the same time.
    const float speed = Vector3::Distance(from, to) / m_BoardData->timeSpawnTile;
    if (engine::Transform* t = tile->transform.Get()) t->SetPosition(from);
    while (true) {
        // The transform is fetched again on each pass and after the wait, since the object may be
        // gone by the next frame. The exact comparison works because MoveTowards stops on the
        // target instead of passing it.
        engine::Transform* t = tile->transform.Get();
        if (!t || t->position() == to) break;
        co_await engine::NextFrame();
        if ((t = tile->transform.Get())) t->SetPosition(Vector3::MoveTowards(t->position(), to, speed * engine::Time::deltaTime()));
    }
    // A tile whose transform has gone still counts as landed; otherwise the counts would never
    // meet and play would not resume.
    ++m_CountMoveEnd;
    CheckMoveDownEnd();
}

// Runs at each landing but acts only on the last one. The return to PLAY also ends a break, as
// IsBreaking depends on the state.
void SpawnController::CheckMoveDownEnd() {
    if (m_CountMoveEnd != m_CountMove) return;
    Components::GameData.state = MergerGameState::PLAY;
    Systems::BoardTile.SetNeighbourTile(Components::GameBoard);
    // Reaching the target raises it by one, so a maximum of 10 against a target of 10 makes the
    // next target 11. The event carries the number reached. Connectors and the game over check are
    // left to CheckGameOverAfterShowGetTarget.
    if (Components::GameBoard.maxNumber >= Components::GameData.targetNumber) {
        ++Components::GameData.targetNumber;
        GetTargetNumber();
        return;
    }
    // No equal neighbours means no merge is left.
    if (ShowTileFill() == 0) GameOver();
}

void SpawnController::GetTargetNumber() {
    Events()->RaiseEvent(*Controllers::Get<EventsList>()->GAME_GET_TARGET,
                         EventParam(&gameObject(), Components::GameBoard.maxNumber));
}

void SpawnController::CheckGameOverAfterShowGetTarget() {
    if (ShowTileFill() == 0) GameOver();
}

void SpawnController::GameOver() {
    Systems::BoardTile.RemoveAllTileFill();
    Components::GameData.state = MergerGameState::NONE;
    // The award is kept in Temp as well as added to the total, and both are set before GAME_OVER
    // is raised so that listeners can read them.
    Components::Temp.starAdd = Systems::BoardTile.GetStarGameOver();
    Components::GameData.star += Components::Temp.starAdd;
    ShowTweenGameOver();
    Events()->RaiseEvent(*Controllers::Get<EventsList>()->GAME_OVER, EventParam(&gameObject()));
}

// Tilts the tiles to one side, then rocks them without end. The first tween covers half the swing
// in half a period: with an angle of 4 and a period of 0.2, tiles go from 0 to 4 in 0.1 seconds,
// then between 4 and -4 in 0.2 seconds each way.
void SpawnController::ShowTweenGameOver() {
    const float angle = m_BoardData->angleGameOverTween;
    const float period = m_BoardData->timeGameOverTween;
    engine::Sequence lean = engine::Tweens::Sequence();
    std::vector<engine::Ref<engine::Transform>> tiles;
    for (const auto& [id, tile] : Components::MapTile->Map()) {
        engine::Transform* t = tile->transform.Get();
        if (!t) continue;
        tiles.emplace_back(t);
        t->SetLocalRotation(engine::Quaternion::identity());
        lean.Insert(0.0f, engine::LocalRotateTween(*t, {0.0f, 0.0f, angle}, period * 0.5f));
    }
    // The tiles are captured as Refs and checked again, because some may be destroyed before the
    // first tilt ends.
    lean.OnComplete([this, tiles, angle, period] {
        engine::Sequence wobble = engine::Tweens::Sequence();
        for (const auto& ref : tiles)
            if (engine::Transform* t = ref.Get())
                wobble.Insert(0.0f, engine::LocalRotateTween(*t, {0.0f, 0.0f, -angle}, period).SetEase(engine::Ease::Linear));
        wobble.SetLoops(-1, engine::LoopType::Yoyo);
        // The endless tween replaces the finished one in the same field, so ClearLastGame can stop
        // whichever is running.
        m_GameOverTween = wobble;
    });
    m_GameOverTween = lean;
}

void SpawnController::ShowGameOverBoardView() {
    if (m_TilesGameOverRoot && m_BoardData->prefabTileGameOver)
        SpawnGameOverViewTiles(*m_TilesGameOverRoot, *m_BoardData->prefabTileGameOver);
}

// Rebuilds the final board at the size of the view area, measured afresh with its own cells. The
// copies are registered in MapTile but not entered in board.tiles, so the board keeps its own
// tiles.
void SpawnController::SpawnGameOverViewTiles(engine::Transform& tilesRoot, const engine::GameObject& prefabTile) {
    const Board& board = Components::GameBoard;
    if (!m_ViewAreaGameOver) return;
    const PlayArea view = Measure(*m_ViewAreaGameOver, board.size, m_BoardData->tileGridRatio);
    for (int row = 0; row < board.size; ++row)
        for (int col = 0; col < board.size; ++col) {
            const Tile* source = Cell(row, col);
            if (!source) continue;
            Tile& copy = SpawnNewTile(source->number, row, col, view.tileSize, tilesRoot, prefabTile);
            copy.transform->SetPosition(GetPosition(row, col, view.offset, view.gridSize, view.halfGridSize));
            // The copy is set upright, whatever rotation its prefab has.
            copy.transform->SetLocalRotation(engine::Quaternion::identity());
        }
}

}  // namespace skorvel::merger13
