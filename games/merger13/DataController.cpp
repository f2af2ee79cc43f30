/*
 * Moves the running board and the game record between Components and the secure store, driven by
 * game events and app callbacks. BehaviourStart loads both and SaveGame writes both, while
 * SaveData writes the record alone and RemoveSaveGame clears the board alone. m_LastSave mirrors
 * the stored board in memory for LastSaveGame.
 */
#include "games/merger13/DataController.h"

#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "games/merger13/framework/ServicesManager.h"
#include "platform/core/Application.h"

namespace skorvel::merger13 {

namespace {
IDataService& Store() { return *ServicesManager::DataSecure(); }
}  // namespace

void DataController::LocateController() {
    Controllers::Add(this);
    Controllers::Add(m_BoardData.get());
    Controllers::Add(m_SoundPathData.get());
}

void DataController::SetListenEvents(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.GAME_INIT, [](EventParam) {});
    controller.ListenEvent(*events.GAME_RESTART, [this](EventParam) {
        // The zeroed score stays in memory here, as RemoveSaveGame writes only the board entry.
        OnNewGame();
        RemoveSaveGame();
    });
    // The stars of a lost game and of the star offer are written at once, so leaving before the
    // next board keeps them.
    controller.ListenEvent(*events.GAME_OVER, [this](EventParam) {
        RemoveSaveGame();
        SaveData();
    });
    controller.ListenEvent(*events.UI_MORE_STAR_YES, [this](EventParam) {
        AddMoreStar();
        SaveData();
    });
    controller.ListenEvent(*events.GAME_GET_TARGET, [this](EventParam) { SaveData(); });
    controller.ListenEvent(*events.UI_PAUSE, [this](EventParam) { SaveGame(); });
}

void DataController::BehaviourStart() {
    Game& game = Components::GameData;
    // Defaults come first: a stored record then overrides the score, the new-best flag and the
    // target, and without a readable one they stand.
    OnNewGame();
    game.targetNumber = m_BoardData->normalTargetNumber;
    const auto board = Store().GetObject(SAVE_GAME);
    m_LastSave = board ? ReadBoard(*board, m_BoardData->size) : std::nullopt;
    if (const auto stored = Store().GetObject(SAVE_DATA); stored && !stored->is_null()) {
        Game record;
        if (ReadJson(*stored, record)) {
            // state is the one member not copied, so the scene keeps its current state whatever
            // the record holds.
            game.lastVersion = record.lastVersion;
            game.countAppPlay = record.countAppPlay;
            game.score = record.score;
            game.bestScore = record.bestScore;
            game.star = record.star;
            game.isNewBest = record.isNewBest;
            game.isSound = record.isSound;
            game.bestNumber = record.bestNumber;
            game.targetNumber = record.targetNumber;
        }
    }
    game.lastVersion = engine::Application::version();
    // Raised after the load so that it adds to the stored count; a first run goes from 0 to 1.
    ++game.countAppPlay;
}

void DataController::OnNewGame() {
    Components::GameData.isNewBest = false;
    Components::GameData.score = 0;
}

void DataController::AddMoreStar() { Components::GameData.star += Components::Temp.starAdd; }

void DataController::SaveGame() {
    // The pause and quit callbacks come through here too, so outside PLAY they write neither the
    // board nor the record.
    if (Components::GameData.state != MergerGameState::PLAY) return;
    const Board& board = Components::GameBoard;
    const auto side = static_cast<size_t>(board.size);
    // Reused while the side matches, otherwise replaced by zeros of the right size, since the loop
    // below writes by index.
    if (!m_LastSave || m_LastSave->size() != side) m_LastSave = Grid(side, std::vector<int>(side, 0));
    for (size_t r = 0; r < side; ++r)
        for (size_t c = 0; c < side; ++c)
            if (const Tile* t = board.tiles[r][c]) (*m_LastSave)[r][c] = t->number;
    Store().SetObject(SAVE_GAME, BoardJson(m_LastSave));
    Store().SetObject(SAVE_DATA, ToJsonValue(Components::GameData));
    Store().Save();
}

void DataController::RemoveSaveGame() {
    m_LastSave.reset();
    Store().SetObject(SAVE_GAME, BoardJson(std::nullopt));
    Store().Save();
}

void DataController::SaveData() {
    Store().SetObject(SAVE_DATA, ToJsonValue(Components::GameData));
    Store().Save();
}

void DataController::OnApplicationPause(bool paused) {
    if (paused) SaveGame();
}

void DataController::OnApplicationQuit() { SaveGame(); }

Json DataController::BoardJson(const std::optional<Grid>& board) { return board ? Json(*board) : Json(nullptr); }

std::optional<Grid> DataController::ReadBoard(const Json& json, int size) {
    Grid grid;
    // The row count is checked here and each row's length below, so an accepted grid can be
    // indexed up to size - 1 both ways. For size 5, four rows, a row of 4 or a single 0 gives
    // none.
    if (json.is_null() || !ReadJson(json, grid) || static_cast<int>(grid.size()) != size) return std::nullopt;
    for (const auto& row : grid) {
        if (static_cast<int>(row.size()) != size) return std::nullopt;
        for (int number : row)
            if (number < 1) return std::nullopt;
    }
    return grid;
}

}  // namespace skorvel::merger13
