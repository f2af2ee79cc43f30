/*
 * Runs the sliding-merge board: it lays out the tiles, lends buildings from a fixed pool, slides
 * and merges them, and keeps the undo history. InitBoard must follow Awake, which finds the
 * template objects and reads the stored history. A turn is MoveTileDirection, which settles the
 * whole result in the tiles at once and leaves the animation to Slide, followed by Respawn, which
 * takes back absorbed buildings, spawns, scores and records the new state. A building is either in
 * _buildingList (free) or in _lendBuildingList (in use), and RentBuilding and TurnInBuilding move
 * it between the two. The history is a pair of parallel lists, states and scores, whose last entry
 * is the recorded present, so an undo needs at least two entries.
 */
#include "games/building2048/PlayBoardController.h"

#include <algorithm>
#include <string>

#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingController.h"
#include "games/building2048/Constants.h"
#include "games/building2048/EffectManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/AgeSelectPopupUIController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<PlayBoardController> PlayBoardController::_sharedInstance;

namespace {

// The variable exists so that its initialiser runs before play starts and registers a reset of the
// static instance; nothing reads its value, hence maybe_unused.
[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { PlayBoardController::_sharedInstance = nullptr; });

constexpr float kSlideTime = 0.1f;
// Keep this longer than kSlideTime: Slide waits this long before it shows the merged level, so the
// building has stopped by then.
constexpr float kArriveWait = 0.15f;
constexpr float kPopScale = 1.15f;
constexpr float kPopStep = 0.05f;
constexpr float kGrowTime = 0.1f;
constexpr float kUnlockPopupDelay = 3.0f;
constexpr float kMissionCheckDelay = 3.0f;
constexpr float kAgeSelectOffset = -4.06f;
constexpr float kAgeSelectSlide = 0.3f;
constexpr float kClearActionDelay = 0.3f;
// Multiplied by the level of the two buildings before they merge: joining two of level 3 gives 15
// points.
constexpr int kMergePointsPerLevel = 5;
constexpr int kMissionWonders = 2;
const engine::Color kWandBright = engine::Color::white();
const engine::Color kWandGray{0.5f, 0.5f, 0.5f, 1.0f};

Direction Opposite(Direction dir) {
    switch (dir) {
        case Direction::Upper: return Direction::Lower;
        case Direction::Lower: return Direction::Upper;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        default: return Direction::None;
    }
}

// Returns a reference into the live player record, so writes through it change the game data; it
// needs the GameDataManager instance to exist.
PlayerStatistics& Record() { return GameDataManager::GetSharedInstance()->_playerStat; }
// The stored value is zero-based, the highest level reached minus one: a player whose best
// building is level 5 has progress 4.
int Progress(int age) { return Record()._unlockBuildingIndex[static_cast<size_t>(age)]; }

// May be null when no play-scene HUD exists, so callers test the result before using it.
PlaySceneUIController* Hud() { return PlaySceneUIController::_sharedInstance.Get(); }

// Switches the first two particle systems under the node, leaving others as they are, and tints
// the first sprite to match, so a wonder's effects dim along with its tile.
void ToggleEffects(engine::GameObject& node, bool play) {
    auto particles = node.GetComponentsInChildren<engine::ParticleSystem>(true);
    for (size_t i = 0; i < particles.size() && i < 2; ++i) {
        if (play) {
            particles[i]->Play();
        } else {
            particles[i]->Stop();
        }
    }
    if (auto* picture = node.GetComponentInChildren<engine::SpriteRenderer>(true))
        picture->SetColor(play ? kWandBright : kWandGray);
}

}  // namespace

void PlayBoardController::Awake() {
    _sharedInstance = this;
    _tileAnchor = engine::GameObject::Find("TileAnchor");
    _buildingAnchor = engine::GameObject::Find("BuildingAnchor");
    // These children serve both as templates for the clones and as the first tile and first
    // building; if either is not found, InitBoard returns without building anything.
    if (_tileAnchor)
        if (engine::Transform* tile = _tileAnchor->transform().Find("Tile")) _baseTile = &tile->gameObject();
    if (_buildingAnchor)
        if (engine::Transform* building = _buildingAnchor->transform().Find("Building"))
            _baseBuilding = &building->gameObject();
    // Loads what SavePrevTileData stored. InitBoard decides later whether it fits the board,
    // because neither size nor age is checked here.
    UndoHistory::Read(GameDataManager::GetUndoData(), GameDataManager::GetPrevScoreData(), _prevBuildingIndexList,
                      _prevScoreList);
}

void PlayBoardController::Start() {
    if (_snowEffectObj) _snowEffectObj->SetActive(PlaySceneManager::GetTheme() == PlaySceneManager::Theme::SantaVill);
}

void PlayBoardController::OnDestroy() {
    // The test keeps a board that is being destroyed from clearing the pointer of another one that
    // has already taken its place.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void PlayBoardController::OnApplicationPause(bool paused) {
    // The callback also comes on resume, when there is nothing to store.
    if (!paused) return;
    engine::Debug::Log("Save Data");
    SavePrevTileData();
}

// Isometric layout: x grows with row and falls with column, y grows with both, so the cells form a
// diamond. Each cell gets its own depth: on a 4x4 board z runs from -29 at (0, 0) to -29 + 3 + 12
// = -14 at (3, 3).
engine::Vector3 PlayBoardController::TilePosition(int row, int column) const {
    const float halfWidth = _tileWidth / 2.0f, halfHeight = _tileHeight / 2.0f;
    return {static_cast<float>(row - column) * halfWidth,
            static_cast<float>(row + column) * halfHeight - static_cast<float>(_mapSize) * halfHeight,
            -29.0f + static_cast<float>(row) + static_cast<float>(_mapSize * column)};
}

// Returns null for a cell off the board or when no board is built. InitBoard relies on this to
// give edge tiles a null neighbour, which is what ends the walks in MoveTileDirection and
// CheckMovable.
TileController* PlayBoardController::Tile(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(_tileList.size())) return nullptr;
    const auto& line = _tileList[static_cast<size_t>(row)];
    if (column >= static_cast<int>(line.size())) return nullptr;
    return line[static_cast<size_t>(column)].Get();
}

// --- set-up ---------------------------------------------------------------------------------------

void PlayBoardController::InitBoard(int size) {
    if (!_baseTile || !_baseBuilding) return;
    _mapSize = size;
    _score = 0;
    _matchingScore = 0;
    const float scale = size == 5 ? kSpaceBoardScale : 1.0f;
    _tileAnchor->transform().SetLocalScale({scale, scale, scale});
    _buildingAnchor->transform().SetLocalScale({scale, scale, scale});

    // The tile list is replaced here, but the building lists are only appended to, so an earlier
    // board has to go through DestroyBoard first.
    _tileList.assign(static_cast<size_t>(size), {});
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Cell (0, 0) is the template itself and the other cells are clones of it, which is
            // why DestroyBoard must spare the template.
            engine::GameObject* go = row == 0 && column == 0
                                         ? _baseTile.Get()
                                         : engine::Instantiate(*_baseTile, &_tileAnchor->transform());
            go->SetName("Tile_" + std::to_string(row) + "_" + std::to_string(column));
            go->transform().SetLocalScale(_baseTile->transform().localScale());
            go->transform().SetLocalPosition(TilePosition(row, column));
            auto* tile = go->GetComponent<TileController>();
            tile->SetBuilding(nullptr, false);
            _tileList[static_cast<size_t>(row)].emplace_back(tile);
        }
    }
    // Linking needs a second pass, since a tile's right and upper neighbours do not exist yet
    // while the first pass creates it. Upper and Lower change the column, Left and Right change
    // the row.
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            TileController* tile = Tile(row, column);
            tile->SetNearbyTile(Direction::Upper, Tile(row, column + 1));
            tile->SetNearbyTile(Direction::Left, Tile(row - 1, column));
            tile->SetNearbyTile(Direction::Right, Tile(row + 1, column));
            tile->SetNearbyTile(Direction::Lower, Tile(row, column - 1));
        }
    }

    const int age = GameDataManager::PlayAge();
    engine::Debug::Log("Age : " + std::to_string(age));
    // One building per cell is enough, 16 for a 4x4 board: an absorbed building stays lent after a
    // merge, but Respawn takes it back before it rents a new one.
    for (int i = 0; i < size * size; ++i) {
        engine::GameObject* go = i == 0 ? _baseBuilding.Get() : engine::Instantiate(*_baseBuilding, &_buildingAnchor->transform());
        go->transform().SetLocalScale(engine::Vector3::one());
        go->transform().SetLocalPosition(kParked);
        auto* building = go->GetComponent<BuildingController>();
        building->SetAge(age);
        _buildingList.emplace_back(building);
    }

    engine::Debug::Log("Undo Data : " + std::to_string(_prevBuildingIndexList.size()));
    // A single stored state is only an opening position with nothing to undo, so the board starts
    // afresh in that case.
    if (_prevBuildingIndexList.size() > 1 && RestorableHistory(age)) {
        RestoreState(_prevBuildingIndexList.back(), age == 0);
        _score = _prevScoreList.back();
        if (PlaySceneUIController* hud = Hud()) {
            hud->SetScore(_score);
            hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Undo, true);
            hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::LevelUp, true);
            hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Clear, CheckPossibleClearItem());
        }
        // The restored state is already the last history entry; going on to the save below would
        // record it twice and make the first undo appear to do nothing.
        return;
    }
    _prevBuildingIndexList.clear();
    _prevScoreList.clear();
    if (GameDataManager::GetIsFirstPlay()) {
        // Both buildings stand in column 2, at rows 1 and 3 with a gap between them, so a new
        // player's first Left or Right move brings them together.
        FixedConstructBuilding(1, 2, 2);
        FixedConstructBuilding(3, 2, 2);
    } else {
        // Age 0 has no level 1 in play: its buildings start at level 2, as SpawnLevel and the rule
        // in RestoreState also assume.
        const int level = age == 0 ? 2 : 1;
        RandomConstructBuilding(level);
        RandomConstructBuilding(level);
    }
    // Records the opening position, so that the first turn's save makes the second entry that an
    // undo needs.
    SaveCurrentBuildingState();
}

// A history is rebuilt only when every state fits this board and the age's buildings; any other
// would index past the tiles or the pictures.
bool PlayBoardController::RestorableHistory(int age) {
    // A state holds one level per cell, with 0 for an empty one. A 4x4 board needs 16 entries, so
    // a 25-entry state saved on a 5x5 board is refused. One misfit refuses the whole history,
    // because later undos would step back into it.
    const size_t cells = static_cast<size_t>(_mapSize * _mapSize);
    const int wonder = Constants::WonderLevel(age);
    for (const BoardState& state : _prevBuildingIndexList) {
        bool fits = state.size() == cells;
        for (int32_t level : state) fits = fits && level >= 0 && level <= wonder;
        if (!fits) {
            engine::Debug::LogWarning("The stored undo history does not fit a " + std::to_string(_mapSize) + "x" +
                                      std::to_string(_mapSize) + " board of age " + std::to_string(age) +
                                      "; the board starts afresh.");
            return false;
        }
    }
    return true;
}

// Destroys the clones but keeps the two templates, which InitBoard uses again as first tile and
// first building. They are reset at the end so that the next board does not inherit an occupied
// tile or an old level.
void PlayBoardController::DestroyBoard() {
    for (auto& line : _tileList)
        for (auto& ref : line)
            if (TileController* tile = ref.Get(); tile && &tile->gameObject() != _baseTile.Get())
                engine::Object::Destroy(&tile->gameObject());
    for (auto* list : {&_buildingList, &_lendBuildingList})
        for (auto& ref : *list)
            if (BuildingController* building = ref.Get(); building && &building->gameObject() != _baseBuilding.Get())
                engine::Object::Destroy(&building->gameObject());
    _tileList.clear();
    _buildingList.clear();
    _lendBuildingList.clear();
    _prevBuildingIndexList.clear();
    _prevScoreList.clear();
    if (_baseTile)
        if (auto* tile = _baseTile->GetComponent<TileController>()) tile->SetBuilding(nullptr, false);
    if (_baseBuilding)
        if (auto* building = _baseBuilding->GetComponent<BuildingController>()) building->SetLevelImmediate(0);
}

// Starts a new game on the existing tiles and pool. Renting and progress read the age from
// GameDataManager::PlayAge(), not from ageIndex, so the two should agree when this is called.
void PlayBoardController::RegenerateBoard(int ageIndex) {
    _score = 0;
    // Runs backwards because TurnInBuilding erases the entry from this same list.
    for (size_t i = _lendBuildingList.size(); i-- > 0;) TurnInBuilding(_lendBuildingList[i].Get());
    for (auto& ref : _buildingList) {
        if (BuildingController* building = ref.Get()) {
            building->SetLevelImmediate(0);
            building->SetAge(ageIndex);
        }
    }
    // Must come before the two spawns, which choose only among tiles without a building.
    for (auto& line : _tileList)
        for (auto& tile : line)
            if (tile) tile->SetBuilding(nullptr, false);
    const int level = ageIndex == 0 ? 2 : 1;
    RandomConstructBuilding(level);
    RandomConstructBuilding(level);
    // With the old states dropped, the save leaves a single entry, so an undo cannot lead back
    // into the previous game.
    _prevBuildingIndexList.clear();
    _prevScoreList.clear();
    SaveCurrentBuildingState();
    _currentMaxLevel = 0;
}

void PlayBoardController::SetTileAge(int ageIndex) {
    for (auto& line : _tileList)
        for (auto& tile : line)
            if (tile) tile->SetAgeIndex(ageIndex);
}

void PlayBoardController::SetOnOffAgeSelectMode(bool isOn) {
    const float x = isOn ? kAgeSelectOffset : 0.0f;
    for (const auto& anchor : {_tileAnchor, _buildingAnchor})
        if (anchor) engine::LocalMoveXTween(anchor->transform(), x, kAgeSelectSlide).SetEase(engine::Ease::InOutQuad);
}

// --- the pool -------------------------------------------------------------------------------------

BuildingController* PlayBoardController::RentBuilding(int level) {
    while (!_buildingList.empty() && !_buildingList.front()) _buildingList.erase(_buildingList.begin());
    // Reached only if more buildings are lent than the board has cells. Callers must handle the
    // null result, as PlaceBuilding and RestoreState do.
    if (_buildingList.empty()) {
        engine::Debug::LogError("No building left in the pool");
        return nullptr;
    }
    // Buildings leave at the front and come back at the end, so the one returned last is the last
    // to be reused.
    BuildingController* building = _buildingList.front().Get();
    _buildingList.erase(_buildingList.begin());
    _lendBuildingList.emplace_back(building);
    building->SetLevelImmediate(level);
    // Comes after the level is set, because the effect is chosen from the building's current
    // level.
    SetWonderEffect(building);
    return building;
}

// Wipes what the last use left behind and parks the building out of view. It does not touch the
// tile, so the caller must make sure no tile still refers to the building. Call it once per
// rental: the building is added to the pool without checking whether it is already there.
void PlayBoardController::TurnInBuilding(BuildingController* building) {
    if (!building) return;
    building->SetLevelImmediate(0);
    building->SetOnOffWonderEffect(false);
    building->SetOnOffBlackhole(false);
    building->transform().SetLocalPosition(kParked);
    building->SetIsMerged(false);
    building->_targetTile = nullptr;
    const auto it = std::find(_lendBuildingList.begin(), _lendBuildingList.end(), Ref<BuildingController>(building));
    if (it != _lendBuildingList.end()) _lendBuildingList.erase(it);
    _buildingList.emplace_back(building);
}

// Sets all three effects each time, at most one of them on, so a building that changes level or is
// reused loses the effect it no longer merits. Space and Egypt have their own effect; wonders of
// other ages share the general one.
void PlayBoardController::SetWonderEffect(BuildingController* building) {
    const int age = GameDataManager::PlayAge();
    const bool wonder = building->GetLevel() == Constants::WonderLevel(age);
    building->SetOnOffBlackhole(wonder && age == Constants::kSpaceAge);
    building->SetOnOffPyramidEffect(wonder && age == Constants::kEgyptAge);
    building->SetOnOffWonderEffect(wonder && age != Constants::kSpaceAge && age != Constants::kEgyptAge);
}

// --- a move ---------------------------------------------------------------------------------------

void PlayBoardController::MoveTileDirection(Direction dir) {
    if (dir == Direction::None) return;
    const int n = _mapSize;
    const int wonder = Constants::WonderLevel(GameDataManager::PlayAge());
    // Tiles are visited from the edge the buildings move towards, backwards. What lies ahead has
    // then already settled, so each building finds its final place in one pass.
    const Direction back = Opposite(dir);
    for (int line = 0; line < n; ++line) {
        TileController* edge = dir == Direction::Upper  ? Tile(line, n - 1)
                               : dir == Direction::Left  ? Tile(0, line)
                               : dir == Direction::Right ? Tile(n - 1, line)
                                                         : Tile(line, 0);
        for (TileController* tile = edge; tile; tile = tile->GetNearbyTile(back)) {
            BuildingController* building = tile->GetBuilding();
            if (!building) continue;
            bool merged = false;
            TileController* at = tile;
            TileController* target = nullptr;
            // Steps through free tiles, then either merges or stops. Target stays null if the
            // building never moved, and no animation is started for it.
            for (TileController* next = at->GetNearbyTile(dir); next; next = at->GetNearbyTile(dir)) {
                BuildingController* other = next->GetBuilding();
                if (!other) {
                    ++_moveCount;
                    target = at = next;
                    continue;
                }
                const int level = building->GetLevel();
                // The merged flags allow one merge per building and move: levels 2, 1, 1 counted
                // from the edge become 2, 2 and not a single 3. A wonder is the top level and
                // never merges.
                if (level < 1 || level != other->GetLevel() || level >= wonder || building->GetIsMerged() ||
                    other->GetIsMerged())
                    break;
                ++_moveCount;
                building->SetIsMerged(true);
                _matchingScore += kMergePointsPerLevel * level;
                PlusOneLevel(building);
                target = at = next;
                // The absorbed building drops out of play at level 0 but stays lent; its tile is
                // handed to the moving building below, and Respawn uses the 0 to find it and
                // return it.
                other->SetLevel(0);
                merged = true;
            }
            if (!target) continue;
            // The tiles are updated before any animation, so the board can be read as settled once
            // this method returns. The old tile is emptied first so that the building is not
            // counted twice.
            tile->SetBuilding(nullptr, false);
            building->_targetTile = target;
            target->SetBuilding(building, false);
            StartRoutine(Slide(building, merged));
        }
    }
}

engine::Routine PlayBoardController::Slide(Ref<BuildingController> building, bool merged) {
    // The target is used before the first wait, since Respawn sets it back to null and may do so
    // while the building is still moving.
    if (!building || !building->_targetTile) co_return;
    engine::LocalMoveTween(building->transform(), building->_targetTile->transform().localPosition(), kSlideTime)
        .SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kArriveWait);
    // The board may have been destroyed during the wait, so the reference is tested again; Pop
    // does the same.
    if (!building) co_return;
    building->ApplyLevel();
    SetWonderEffect(building.Get());
    if (!merged) co_return;
    co_await Pop(building);
    if (!_isMergeSound) BuildingAudioManager::Play(kMergeSound);
}

// Swells the building to 1.15 and back in two steps of 0.05 s. The routine ends when the shrink
// starts, so a caller awaiting it waits for the first half only.
engine::Routine PlayBoardController::Pop(Ref<BuildingController> building) {
    if (!building) co_return;
    engine::ScaleTween(building->transform(), kPopScale, kPopStep).SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds(kPopStep);
    if (!building) co_return;
    engine::ScaleTween(building->transform(), 1.0f, kPopStep).SetEase(engine::Ease::InQuad);
}

// Raises the level and deals with what that triggers: record progress, unlocking the next age, the
// zoom, the missions and the HUD.
void PlayBoardController::PlusOneLevel(BuildingController* building) {
    building->SetLevel(building->GetLevel() + 1);
    const int level = building->GetLevel();
    const int age = GameDataManager::PlayAge();
    const int wonder = Constants::WonderLevel(age);
    GameDataManager* data = GameDataManager::GetSharedInstance();
    PlayerStatistics& record = data->_playerStat;
    const auto a = static_cast<size_t>(age);

    // Progress is zero-based, so a first level 4 lifts it from 2 to 3. Repeats of a known level
    // skip this block and its save.
    if (record._unlockBuildingIndex[a] < level - 1) {
        record._unlockBuildingIndex[a] = level - 1;
        // Reaching the wonder opens the following age; the bound keeps a + 1 inside the array for
        // the last age.
        if (level == wonder && age < Constants::_ageCount - 1 && !record._isAgeUnlock[a + 1]) {
            record._isAgeUnlock[a + 1] = true;
            GameDataManager::SetIsUnlockNewAge(age + 1, true);
            if (PlaySceneUIController* hud = Hud()) hud->SetAgeUnlockNoti();
            // The popup and the selected age are looked up when the delay ends, not now, so a
            // popup that is gone by then is simply skipped.
            Invoke("UnlockNewAge", [] {
                if (UnlockNewAgeUIController* popup = UnlockNewAgeUIController::_sharedInstance.Get())
                    popup->SetOnUI(GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex);
            }, kUnlockPopupDelay);
        }
        data->SaveData(false);
    }

    // A wonder that sets a new top level only zooms in. One that comes when the top level is
    // already that high also starts the mission check, which needs two wonders on the board.
    if (level > _currentMaxLevel) {
        _currentMaxLevel = level;
        if (level == wonder)
            if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetZoom(&building->gameObject(), true);
    } else if (level == wonder) {
        if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetZoom(&building->gameObject(), true);
        engine::Debug::Log("selectedAge = " + std::to_string(age));
        if (age == 0 && !record._isAgeUnlock[Constants::kEgyptAge]) StartRoutine(MissionCheck(true));
        if (age == 1 && !record._isAgeUnlock[Constants::kChinaAge]) StartRoutine(MissionCheck(false));
    }

    const int progress = record._unlockBuildingIndex[a];
    if (PlaySceneUIController* hud = Hud())
        hud->SetBuildingInfoButton(progress + 1, wonder, progress - data->_currentUnlockBuildingCount[a]);
}

engine::Routine PlayBoardController::MissionCheck(bool egypt) {
    co_await engine::WaitForSeconds(kMissionCheckDelay);
    // The age is read again because the player may have changed it during the delay. The cleared
    // flag is tested here too, so two checks running side by side award the mission once.
    const int age = GameDataManager::PlayAge();
    if (egypt ? (age != 0 || GameDataManager::GetEgyptMission1Clear() == 1)
              : (age != 1 || GameDataManager::GetChinaMission1Clear() == 1))
        co_return;
    const int wonder = Constants::WonderLevel(age);
    int wonders = 0;
    // Counts over tiles rather than lent buildings, so only what stands on the board at this
    // moment qualifies.
    for (auto& line : _tileList)
        for (auto& tile : line)
            if (tile && tile->GetBuilding() && tile->GetBuilding()->GetLevel() == wonder) ++wonders;
    if (wonders < kMissionWonders) co_return;
    if (egypt) {
        GameDataManager::SetEgyptMission1Clear(1);
        engine::Debug::Log("!!");
        if (PlaySceneUIController* hud = Hud()) hud->SetOnOffEgyptSelectUI();
    } else {
        GameDataManager::SetChinaMission1Clear(1);
        if (PlaySceneUIController* hud = Hud()) hud->SetOnOffChinaSelectUI();
    }
}

// --- spawn and score ------------------------------------------------------------------------------

int PlayBoardController::RandomLevel() { return engine::Random::Range(0, 100) >= 90 ? 2 : 1; }

// Ages 0 and 1 spawn a fixed level. Later ages draw from 0 to 99, where 90 and above gives level
// 2: one spawn in ten on average.
int PlayBoardController::SpawnLevel(int ageIndex) {
    if (ageIndex == 0) return 2;
    if (ageIndex == 1) return 1;
    return RandomLevel();
}

// Closes a turn and must run between two moves: it clears the merged flags, without which
// buildings that merged last turn could not merge again.
void PlayBoardController::Respawn(int level) {
    // Backwards, because TurnInBuilding removes entries from this list. Returning the absorbed
    // buildings first also refills the pool for the spawns below.
    for (size_t i = _lendBuildingList.size(); i-- > 0;) {
        BuildingController* building = _lendBuildingList[i].Get();
        if (!building) continue;
        building->SetIsMerged(false);
        building->_targetTile = nullptr;
        if (building->GetLevel() == 0) TurnInBuilding(building);
    }
    RandomConstructBuilding(level);
    if (_mapSize == 5) RandomConstructBuilding(RandomLevel());
    // Spawning level 1 after merging two buildings of level 3 adds 2 + 15 = 17. The extra building
    // on a 5x5 board earns nothing.
    _score += 2 * level + _matchingScore;
    _matchingScore = 0;
    // Saved after scoring, so that the stored score belongs to the stored board.
    SaveCurrentBuildingState();
}

void PlayBoardController::RandomConstructBuilding(int level) {
    std::vector<int> empty;
    // A cell is packed as row + column * size and unpacked below: on a 4x4 board row 1, column 2
    // becomes 9, and 9 % 4 = 1, 9 / 4 = 2. The undo states use the opposite order, so the two
    // kinds of index cannot be mixed.
    for (int row = 0; row < _mapSize; ++row)
        for (int column = 0; column < _mapSize; ++column)
            if (TileController* tile = Tile(row, column); tile && !tile->GetBuilding()) empty.push_back(row + column * _mapSize);
    if (empty.empty()) {
        engine::Debug::Log("No Empty");
        return;
    }
    // The upper bound of the draw is exclusive, so the result is a valid index into the list; the
    // early return above rules out an empty one.
    const int number = empty[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(empty.size())))];
    PlaceBuilding(number % _mapSize, number / _mapSize, level, true);
}

void PlayBoardController::FixedConstructBuilding(int row, int column, int level) { PlaceBuilding(row, column, level, true); }

void PlayBoardController::PlaceBuilding(int row, int column, int level, bool grow) {
    TileController* tile = Tile(row, column);
    if (!tile) return;
    BuildingController* building = RentBuilding(level);
    if (!building) return;
    tile->SetBuilding(building, true);
    if (grow) {
        // The building starts at zero size and the tween brings it to full scale, which also
        // undoes whatever scale its last use left.
        building->transform().SetLocalScale(engine::Vector3::zero());
        engine::ScaleTween(building->transform(), 1.0f, kGrowTime).SetEase(engine::Ease::OutBack);
    }
    RaiseProgress(level);
}

// Records a level that appears by spawning. Unlike PlusOneLevel it unlocks no age and leaves the
// HUD alone, and it saves only when the record improves.
void PlayBoardController::RaiseProgress(int level) {
    const auto age = static_cast<size_t>(GameDataManager::PlayAge());
    GameDataManager* data = GameDataManager::GetSharedInstance();
    if (data->_playerStat._unlockBuildingIndex[age] >= level - 1) return;
    data->_playerStat._unlockBuildingIndex[age] = level - 1;
    data->SaveData(false);
}

// Looks at the axis, not the side, so Left and Right give the same answer, as do Upper and Lower.
// Any empty tile counts as movable; false therefore means a full board without two equal
// neighbours below wonder level along that axis.
bool PlayBoardController::CheckMovable(Direction dir) const {
    const bool alongRows = dir == Direction::Upper || dir == Direction::Lower;
    const Direction step = alongRows ? Direction::Upper : Direction::Right;
    const int wonder = Constants::WonderLevel(GameDataManager::PlayAge());
    for (int line = 0; line < _mapSize; ++line) {
        const TileController* tile = alongRows ? Tile(line, 0) : Tile(0, line);
        while (tile && tile->GetNearbyTile(step)) {
            const TileController* next = tile->GetNearbyTile(step);
            const BuildingController* here = tile->GetBuilding();
            const BuildingController* there = next->GetBuilding();
            if (!here) return true;
            if (there && here->GetLevel() < wonder && here->GetLevel() == there->GetLevel()) return true;
            tile = next;
            // The last tile of a line has no next tile and never becomes the loop's first operand,
            // so its emptiness is tested here.
            if (!tile->GetBuilding()) return true;
        }
    }
    return false;
}

void PlayBoardController::PlayClearAction() {
    Invoke("PlayClearAction", [] {
        if (EffectManager* effects = EffectManager::_sharedInstance.Get()) effects->PlayFireWork();
    }, kClearActionDelay);
}

// --- undo history ---------------------------------------------------------------------------------

BoardState PlayBoardController::CurrentState() const {
    // Cells are listed row by row, index = row * size + column, which is the order RestoreState
    // unpacks; a change here would also misread histories already stored.
    BoardState state;
    for (int row = 0; row < _mapSize; ++row)
        for (int column = 0; column < _mapSize; ++column) {
            const TileController* tile = Tile(row, column);
            state.push_back(tile && tile->GetBuilding() ? tile->GetBuilding()->GetLevel() : 0);
        }
    return state;
}

void PlayBoardController::SaveCurrentBuildingState() {
    _prevBuildingIndexList.push_back(CurrentState());
    _prevScoreList.push_back(_score);
    // States and scores are dropped together, oldest first, so that equal indexes keep describing
    // the same turn.
    if (_prevBuildingIndexList.size() > UndoHistory::kMaxStates) {
        _prevBuildingIndexList.erase(_prevBuildingIndexList.begin());
        _prevScoreList.erase(_prevScoreList.begin());
    }
}

void PlayBoardController::ReturnTileBuildings() {
    for (auto& line : _tileList)
        for (auto& tile : line) {
            if (!tile) continue;
            if (BuildingController* building = tile->GetBuilding()) TurnInBuilding(building);
            tile->SetBuilding(nullptr, false);
        }
}

// Expects empty tiles and enough free buildings in the pool. On a 4x4 board index 6 is row 1,
// column 2. With stoneAgeRule a stored level 1 comes back as level 2, the lowest level age 0 uses.
void PlayBoardController::RestoreState(const BoardState& state, bool stoneAgeRule) {
    for (size_t k = 0; k < state.size(); ++k) {
        int level = state[k];
        if (level <= 0) continue;
        if (stoneAgeRule && level == 1) level = 2;
        TileController* tile = Tile(static_cast<int>(k) / _mapSize, static_cast<int>(k) % _mapSize);
        BuildingController* building = tile ? RentBuilding(level) : nullptr;
        if (building) tile->SetBuilding(building, true);
    }
}

void PlayBoardController::UndoPlayBoard() {
    // The last entry is the present board, so with fewer than two there is nothing to go back to.
    if (_prevBuildingIndexList.size() < 2) return;
    // Comes first, because the restore rents its buildings from the pool and these have to be back
    // in it.
    ReturnTileBuildings();
    RestoreState(_prevBuildingIndexList[_prevBuildingIndexList.size() - 2], false);
    // Afterwards the last entries are the restored board and the score that belonged to it.
    _prevBuildingIndexList.pop_back();
    _prevScoreList.pop_back();
}

void PlayBoardController::ClearPrevData() {
    _prevBuildingIndexList.clear();
    _prevScoreList.clear();
}

// Writes both lists as joined text, the form in which Awake reads them back.
void PlayBoardController::SavePrevTileData() {
    GameDataManager::SetUndoData(UndoHistory::JoinStates(_prevBuildingIndexList));
    GameDataManager::SetPrevScoreData(UndoHistory::JoinScores(_prevScoreList));
}

// --- items ----------------------------------------------------------------------------------------

bool PlayBoardController::IsWandEligible(const BuildingController& building) {
    const int age = GameDataManager::PlayAge();
    const int level = building.GetLevel();
    // Progress is the best level minus one, so a building must be below the best level reached:
    // with a best of 5, levels 1 to 4 qualify. The wonder bound leaves out the level just below
    // the wonder, so raising an eligible building by one never creates a wonder.
    return level >= 1 && level < Constants::WonderLevel(age) - 1 && level <= Progress(age);
}

// While the item is being used, empty tiles and buildings that cannot take it turn gray; switching
// off makes everything bright again.
void PlayBoardController::SetOnOffPlusItemBoard(bool isOn) {
    for (auto& line : _tileList)
        for (auto& ref : line) {
            TileController* tile = ref.Get();
            if (!tile) continue;
            BuildingController* building = tile->GetBuilding();
            const bool bright = !isOn || (building && IsWandEligible(*building));
            const engine::Color tint = bright ? kWandBright : kWandGray;
            tile->SetTileColor(tint);
            if (!building) continue;
            building->SetBuildingColor(tint);
            if (engine::GameObject* pyramid = building->CheckPyramid()) ToggleEffects(*pyramid, bright);
        }
}

void PlayBoardController::ClearLevel1_Level2() {
    for (size_t i = _lendBuildingList.size(); i-- > 0;) {
        BuildingController* building = _lendBuildingList[i].Get();
        if (!building || (building->GetLevel() != 1 && building->GetLevel() != 2)) continue;
        // The tile is emptied only if it still holds this building, as it may have been given to
        // another one in the meantime.
        if (TileController* tile = building->_tile.Get(); tile && tile->GetBuilding() == building) tile->SetBuilding(nullptr, false);
        TurnInBuilding(building);
    }
    // The cleared board becomes a history entry of its own, so the clearing can be undone like a
    // move.
    SaveCurrentBuildingState();
}

bool PlayBoardController::CheckPossibleClearItem() const {
    bool small = false, large = false;
    for (const auto& ref : _lendBuildingList) {
        const BuildingController* building = ref.Get();
        if (!building) continue;
        const int level = building->GetLevel();
        small = small || level == 1 || level == 2;
        large = large || level >= 3;
    }
    // Needing a level of 3 or more as well means that clearing levels 1 and 2 leaves at least one
    // building standing.
    return small && large;
}

// Lays the buildings out in a snake, highest level first, starting at the last row and column. On
// a 4x4 board that is (3, 3), (2, 3), (1, 3), (0, 3), then (0, 2), (1, 2) and so on, so
// neighbouring levels end up side by side.
void PlayBoardController::SortBuilding() {
    std::vector<BuildingController*> buildings;
    for (auto& ref : _lendBuildingList)
        if (BuildingController* building = ref.Get(); building && building->GetLevel() > 0) buildings.push_back(building);
    std::stable_sort(buildings.begin(), buildings.end(),
                     [](const BuildingController* a, const BuildingController* b) { return a->GetLevel() < b->GetLevel(); });
    // The old tiles are emptied in a separate pass before any placing; done in the loop below, it
    // could wipe a building that had just been placed.
    for (BuildingController* building : buildings)
        if (TileController* tile = building->_tile.Get(); tile && tile->GetBuilding() == building) tile->SetBuilding(nullptr, false);
    TileController* tile = Tile(_mapSize - 1, _mapSize - 1);
    Direction walk = Direction::Left;
    for (auto it = buildings.rbegin(); it != buildings.rend() && tile; ++it) {
        tile->SetBuilding(*it, true);
        StartRoutine(Pop(*it));
        TileController* next = tile->GetNearbyTile(walk);
        // At the end of a line the walk steps one column down and turns round, which keeps
        // consecutive buildings on adjacent tiles.
        if (!next) {
            walk = walk == Direction::Left ? Direction::Right : Direction::Left;
            next = tile->GetNearbyTile(Direction::Lower);
        }
        tile = next;
    }
}

}  // namespace skorvel::building2048
