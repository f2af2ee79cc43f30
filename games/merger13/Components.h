#pragma once
// Merger13's game data, kept apart from the scene objects in plain records held by one static
// store. Tiles and connectors have a record per scene object, keyed by the object's instance id;
// the board, the game record and a scratch record are single. The store outlives the game scene:
// the hub replaces the per-object maps and the scratch record when the player leaves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/merger13/framework/ComponentMap.h"
#include "games/merger13/framework/JsonValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace engine {
class BoxCollider2D;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace skorvel::merger13 {

enum class MergerGameState { NONE = 0, PLAY = 1, PAUSE = 2, MOVE_DOWN = 3, BREAK_ONE = 4 };

// A board of numbers, first index the row (row 0 at the bottom), second the column.
using Grid = std::vector<std::vector<int>>;

struct TileFill {
    int objID = 0;  // the connector object this record describes
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SpriteRenderer> renderer;
};

struct Tile {
    int objID = 0;  // the tile object this record describes
    int number = 1;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::MeshRenderer> textMeshRender;
    engine::Ref<engine::GameObject> star;
    int row = 0;
    int col = 0;
    TileFill* fillNorth = nullptr;
    TileFill* fillSouth = nullptr;
    TileFill* fillEast = nullptr;
    TileFill* fillWest = nullptr;
    TileFill* fillNorthEast = nullptr;
    TileFill* fillSouthWest = nullptr;
    Tile* tileNorth = nullptr;
    Tile* tileSouth = nullptr;
    Tile* tileEast = nullptr;
    Tile* tileWest = nullptr;
    Tile* tileNorthEast = nullptr;
    Tile* tileSouthWest = nullptr;
    bool isMove = false;       // merges into the tapped tile in the current move
    bool isMoveCheck = false;  // visited by the current group search
    Tile* tileMoveBefore = nullptr;
};

struct Undo {
    Grid numbers;
};

struct PlayArea {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::BoxCollider2D> box;
    engine::Vector3 offset;  // the box's lower-left corner
    engine::Vector3 gridSize;
    engine::Vector3 halfGridSize;
    engine::Vector3 tileSize;
};

struct Board {
    std::vector<std::vector<Tile*>> tiles;
    std::vector<std::vector<engine::Vector3>> gridPos;  // world centre of each cell
    int size = 0;
    PlayArea playArea;
    int maxNumber = 0;
    int currentNumber = 0;
    std::vector<Undo> undo;  // newest snapshot first
    Undo tempUndo;
    int undoCount = 0;

    // Snapshots of the same depth and size are kept (with a count of 0).
    void InitUndo(int undoMax, int size);
};

// The persistent record, stored as "SaveData".
struct Game {
    std::optional<std::string> lastVersion;
    MergerGameState state = MergerGameState::NONE;
    int countAppPlay = 0;
    int score = 0;
    int bestScore = 0;
    int star = 0;
    bool isNewBest = false;
    bool isSound = true;
    int bestNumber = 0;
    int targetNumber = 13;
};
// Members in declaration order.
Json ToJsonValue(const Game& game);
bool ReadJson(const Json& json, Game& out);

struct TempData {
    int starAdd = 0;  // stars awarded at the last game over
};

struct Empty {
    int emptyData = 0;
};

class Components {
public:
    // Every map made through NewMap, replaced ones included.
    static std::vector<std::shared_ptr<IComponentMap>> s_ListMap;
    static std::shared_ptr<ComponentMap<Empty>> TestMapEmpty;
    static std::shared_ptr<ComponentMap<Tile>> MapTile;
    static std::shared_ptr<ComponentMap<TileFill>> MapTileFill;
    static Empty TestStaticEmpty;
    static Board GameBoard;
    static Game GameData;
    static TempData Temp;

    // The argument is the field the result replaces; it is not read.
    template <class T>
    static std::shared_ptr<ComponentMap<T>> NewMap(const std::shared_ptr<ComponentMap<T>>&) {
        auto map = std::make_shared<ComponentMap<T>>();
        s_ListMap.push_back(map);
        return map;
    }
    static void Remove(int objID);
    // Fresh tile and connector maps and a fresh scratch record; the board and the game record stay.
    static void ResetALl();
};

}  // namespace skorvel::merger13
