/*
 * Defines the static store and what fills or empties it. NewMap enters each map it makes in
 * s_ListMap, and Remove walks that list so one id leaves every record type at once. The JSON pair
 * converts the game record both ways, and InitUndo readies the undo stack for a board size.
 */
#include "games/merger13/Components.h"

#include "platform/core/StaticState.h"

namespace skorvel::merger13 {

// Must stay above the maps: NewMap appends to this list while they are initialised, and these
// statics are built in order of definition.
std::vector<std::shared_ptr<IComponentMap>> Components::s_ListMap;
std::shared_ptr<ComponentMap<Empty>> Components::TestMapEmpty = Components::NewMap(Components::TestMapEmpty);
std::shared_ptr<ComponentMap<Tile>> Components::MapTile = Components::NewMap(Components::MapTile);
std::shared_ptr<ComponentMap<TileFill>> Components::MapTileFill = Components::NewMap(Components::MapTileFill);
Empty Components::TestStaticEmpty;
Board Components::GameBoard;
Game Components::GameData;
TempData Components::Temp;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    Components::GameBoard = {};
    // Cleared before the NewMap calls, since clearing afterwards would drop the new maps from the
    // list that Remove walks.
    Components::s_ListMap.clear();
    Components::TestMapEmpty = Components::NewMap(Components::TestMapEmpty);
    Components::MapTile = Components::NewMap(Components::MapTile);
    Components::MapTileFill = Components::NewMap(Components::MapTileFill);
    Components::TestStaticEmpty = {};
    Components::GameData = {};
    Components::Temp = {};
});
}  // namespace

void Components::Remove(int objID) {
    for (const auto& map : s_ListMap) map->Remove(objID);
}

void Components::ResetALl() {
    // The replaced maps stay alive through s_ListMap, so Remove still reaches them.
    MapTile = NewMap(MapTile);
    MapTileFill = NewMap(MapTileFill);
    Temp = TempData{};
}

void Board::InitUndo(int undoMax, int boardSize) {
    // The count drops to 0 even when the grids are kept. With undoMax 3 and size 5, three
    // snapshots and a tempUndo of 5 rows each are reused; a size of 6 rebuilds them all as 6 x 6
    // zeros.
    undoCount = 0;
    const auto fits = [&](const Undo& u) { return static_cast<int>(u.numbers.size()) == boardSize; };
    bool keep = static_cast<int>(undo.size()) == undoMax && fits(tempUndo);
    for (const Undo& u : undo) keep = keep && fits(u);
    if (keep) return;
    const Grid fresh(static_cast<size_t>(boardSize), std::vector<int>(static_cast<size_t>(boardSize), 0));
    tempUndo.numbers = fresh;
    undo.assign(static_cast<size_t>(undoMax), Undo{fresh});
}

Json ToJsonValue(const Game& g) {
    Json json = Json::object();
    json["lastVersion"] = g.lastVersion ? Json(*g.lastVersion) : Json(nullptr);
    json["state"] = static_cast<int>(g.state);
    json["countAppPlay"] = g.countAppPlay;
    json["score"] = g.score;
    json["bestScore"] = g.bestScore;
    json["star"] = g.star;
    json["isNewBest"] = g.isNewBest;
    json["isSound"] = g.isSound;
    json["bestNumber"] = g.bestNumber;
    json["targetNumber"] = g.targetNumber;
    return json;
}

bool ReadJson(const Json& json, Game& out) {
    if (!json.is_object()) return false;
    // Members are read into a copy, so a record that fails any check leaves out untouched.
    Game g = out;
    int state = static_cast<int>(g.state);
    const bool ok = ReadMember(json, "lastVersion", g.lastVersion) && ReadMember(json, "state", state) &&
                    ReadMember(json, "countAppPlay", g.countAppPlay) && ReadMember(json, "score", g.score) &&
                    ReadMember(json, "bestScore", g.bestScore) && ReadMember(json, "star", g.star) &&
                    ReadMember(json, "isNewBest", g.isNewBest) && ReadMember(json, "isSound", g.isSound) &&
                    ReadMember(json, "bestNumber", g.bestNumber) && ReadMember(json, "targetNumber", g.targetNumber);
    // States run from 0 to 4; a stored 5 rejects the whole record, not just this member.
    if (!ok || state < 0 || state > static_cast<int>(MergerGameState::BREAK_ONE)) return false;
    g.state = static_cast<MergerGameState>(state);
    out = std::move(g);
    return true;
}

}  // namespace skorvel::merger13
