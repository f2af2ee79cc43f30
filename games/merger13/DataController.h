#pragma once
// Keeps a game alive across leaving the app: the running board's numbers and the player's record
// go to the secure store as JSON and come back when the game scene starts; the saved board is
// dropped when a game ends or restarts. Also publishes the scene's tuning asset for the others.
#include <memory>
#include <optional>

#include "games/merger13/BoardData.h"
#include "games/merger13/Components.h"
#include "games/merger13/MergerData.h"
#include "games/merger13/framework/IController.h"
#include "games/merger13/framework/JsonValue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace skorvel::merger13 {

class DataController : public engine::Behaviour,
                       public IController,
                       public IEventListener,
                       public IEventBehaviour,
                       public IEventStart {
public:
    static constexpr const char* SAVE_GAME = "SaveGame";
    static constexpr const char* SAVE_DATA = "SaveData";

    std::shared_ptr<BoardData> m_BoardData;
    std::shared_ptr<SoundPathData> m_SoundPathData;
    std::optional<Grid> m_LastSave;

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override;

    void OnNewGame();
    void AddMoreStar();
    const std::optional<Grid>& LastSaveGame() const { return m_LastSave; }
    void SaveGame();
    void RemoveSaveGame();
    void SaveData();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // "SaveGame" as stored: rows from the bottom, or null.
    static Json BoardJson(const std::optional<Grid>& board);
    // A stored board that fits a board of size cells, holding numbers of 1 and up; none otherwise.
    static std::optional<Grid> ReadBoard(const Json& json, int size);
};

}  // namespace skorvel::merger13
