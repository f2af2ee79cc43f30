#pragma once
// Runs one WaterBall level at a time: loads its map behind the fade, opens the play screen, lets
// the water start with the first line, wins or fails, restarts or moves on, works out the crowns
// and keeps the crown total. Its inputs arrive on the trigger channel or from the screens.
#include <any>
#include <string>

#include "games/waterball/framework/Singleton.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace skorvel::waterball {

class MapElement;
class MainCoffeeAni;

enum class GameState { Unload = 0, Load = 1, Start = 2, Flowing = 3, End = 4, WinLVL = 5, Pause = 6 };

class GameControl : public Singleton<GameControl> {
public:
    static constexpr const char* kEnterNumKey = "Level_{0}_EnterNum";
    static constexpr const char* kWaterColorProperty = "_WaterColor";

    int starNum = 0;
    GameState gameSte = GameState::Unload;
    engine::Ref<MapElement> curMap;
    engine::Ref<engine::Renderer> metaballPlane;
    engine::Ref<MainCoffeeAni> mainCoffeeAni;
    engine::Ref<engine::Camera> coffeeAniCamera;
    bool isShowPromptLine = false;
    bool isFirstPromptComplete = false;

    int StarNum() const { return starNum; }
    void SetStarNum(int value);
    bool IsFirstPromptComplete() const { return isFirstPromptComplete; }

    void Start() override;

    void SwitchGameState(GameState gs);
    void LoadGame();
    void ClearGame();
    void ClearGameState();
    void RestartGame();
    bool NextGame();
    int CheckCrown();
    void ShowMainCoffeeAni(bool isShow);
    void SetWaterColor(const std::any& value);

    void OnRefreshGameState(const std::any& data);
    void StartPlayFlow(const std::any& data);
    void OnSelectWaterColor(const std::any& data) { SetWaterColor(data); }

    // Raises "Event_RefreshGameState" on this visit's bus.
    static void RaiseState(GameState gs);

private:
    engine::Routine OpenScore(int crowns);
};

}  // namespace skorvel::waterball
