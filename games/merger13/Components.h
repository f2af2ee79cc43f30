#pragma once
// Merger13's static store of game records, kept apart from the scene objects. It outlives the game
// scene; the hub resets the per-object maps and the scratch record when the player leaves.
#include <map>
#include <memory>
#include <vector>

namespace skorvel::merger13 {

enum class MergerGameState { NONE = 0, PLAY = 1, PAUSE = 2, MOVE_DOWN = 3, BREAK_ONE = 4 };

struct Tile {
    int number = 1;
    int row = 0;
    int col = 0;
};
struct TileFill {};
struct Undo {
    std::vector<std::vector<int>> numbers;
};
struct Board {
    int size = 0;
    std::vector<Undo> undo;  // newest first
    int undoCount = 0;
};
struct Game {
    MergerGameState state = MergerGameState::NONE;
};
struct TempData {
    int starAdd = 0;
};

class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
};

template <class T>
class ComponentMap : public IComponentMap {
public:
    std::map<int, T> m_Map;
    bool IsContain(int objID) const override { return m_Map.contains(objID); }
    void Remove(int objID) override { m_Map.erase(objID); }
};

class Components {
public:
    // Every map made through NewMap, replaced ones included.
    static std::vector<std::shared_ptr<IComponentMap>> s_ListMap;
    static std::shared_ptr<ComponentMap<Tile>> MapTile;
    static std::shared_ptr<ComponentMap<TileFill>> MapTileFill;
    static Board GameBoard;
    static Game GameData;
    static TempData Temp;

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
