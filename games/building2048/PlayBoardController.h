#pragma once
// The board: an isometric square grid of tiles (4x4, 5x5 in the space age), a pool of reusable
// buildings, the move and merge rule, the spawn and score after each move, the consequences of a
// level-up (progress, age unlocks, the wonder zoom, the special-age missions), the undo history and
// the board side of the items.
//
// Tile (row, column) neighbours: Upper (row, column + 1), Left (row - 1, column), Right (row + 1,
// column), Lower (row, column - 1). On screen Upper points up-left, Right up-right, Left down-left
// and Lower down-right.
#include <vector>

#include "games/building2048/TileController.h"
#include "games/building2048/UndoHistory.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace skorvel::building2048 {

class BuildingController;

class PlayBoardController : public engine::Behaviour {
public:
    static constexpr float _tileWidth = 1.87f;
    static constexpr float _tileHeight = 1.42f;
    static constexpr float kSpaceBoardScale = 0.795f;
    static inline const engine::Vector3 kParked{20.0f, 0.0f, 0.0f};
    static constexpr const char* kMergeSound = "Sounds/SFX/combo1";

    static engine::Ref<PlayBoardController> _sharedInstance;

    std::vector<std::vector<engine::Ref<TileController>>> _tileList;
    std::vector<engine::Ref<BuildingController>> _buildingList;
    std::vector<engine::Ref<BuildingController>> _lendBuildingList;
    engine::Ref<engine::GameObject> _tileAnchor;
    engine::Ref<engine::GameObject> _buildingAnchor;
    engine::Ref<engine::GameObject> _baseTile;
    engine::Ref<engine::GameObject> _baseBuilding;
    int _mapSize = 4;
    int _moveCount = 0;
    std::vector<BoardState> _prevBuildingIndexList;
    std::vector<int32_t> _prevScoreList;
    int _currentMaxLevel = 0;
    int _score = 0;
    int _matchingScore = 0;
    engine::Ref<engine::GameObject> _snowEffectObj;
    bool _isMergeSound = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Board set-up.
    void InitBoard(int size);
    void DestroyBoard();
    void RegenerateBoard(int ageIndex);
    int GetMapSize() const { return _mapSize; }
    void SetTileAge(int ageIndex);
    TileController* Tile(int row, int column) const;

    // Moves.
    void MoveTileDirection(Direction dir);
    int GetMoveCount() const { return _moveCount; }
    void SetMoveCount(int count) { _moveCount = count; }
    BuildingController* RentBuilding(int level);
    void TurnInBuilding(BuildingController* building);
    void PlusOneLevel(BuildingController* building);
    int GetCurrentMaxLevel() const { return _currentMaxLevel; }
    void SetOnOffAgeSelectMode(bool isOn);

    // Spawn, score and the blocked-board test.
    void Respawn(int level);
    void RandomConstructBuilding(int level);
    void FixedConstructBuilding(int row, int column, int level);
    int GetCurrentScore() const { return _score; }
    bool CheckMovable(Direction dir) const;
    void PlayClearAction();
    // The level of a turn's spawn in the age: 2 in age 0, 1 in age 1, else 1 or (one in ten) 2.
    static int SpawnLevel(int ageIndex);
    static int RandomLevel();

    // Undo history.
    void SaveCurrentBuildingState();
    void UndoPlayBoard();
    int GetPrevStateCount() const { return static_cast<int>(_prevBuildingIndexList.size()); }
    void ClearPrevData();
    void SavePrevTileData();

    // Items.
    void SetOnOffPlusItemBoard(bool isOn);
    void ClearLevel1_Level2();
    bool CheckPossibleClearItem() const;
    void SortBuilding();
    // Whether the wand may raise the building in the play age.
    static bool IsWandEligible(const BuildingController& building);

    // The levels on the board, row by row (0 for an empty tile).
    BoardState CurrentState() const;

private:
    void SetWonderEffect(BuildingController* building);
    void PlaceBuilding(int row, int column, int level, bool grow);
    void RaiseProgress(int level);
    bool RestorableHistory(int age);
    void RestoreState(const BoardState& state, bool stoneAgeRule);
    void ReturnTileBuildings();
    engine::Vector3 TilePosition(int row, int column) const;
    engine::Routine Slide(engine::Ref<BuildingController> building, bool merged);
    engine::Routine Pop(engine::Ref<BuildingController> building);
    engine::Routine MissionCheck(bool egypt);
};

}  // namespace skorvel::building2048
