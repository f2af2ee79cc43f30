/*
 * Drives the level as a state machine fed by the event bus: RaiseState publishes a state,
 * OnRefreshGameState receives it and SwitchGameState acts on it. Load leads through the mask to
 * LoadGame, which raises Start; End clears the board and raises Load again; WinLVL fixes the
 * crowns and opens the score screen after a delay. gameSte and curMap are shared by all these
 * steps, and ClearGame resets both before another map is loaded.
 */
#include "games/waterball/GameControl.h"

#include "games/waterball/CommonTools.h"
#include "games/waterball/DrawLineManager.h"
#include "games/waterball/FlowObjectGenerator.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/MainCoffeeAni.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/ScoreView.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Waits.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

namespace skorvel::waterball {

using P = PlayerPrefsTools;

namespace {
constexpr float kScoreDelay = 2.0f;
const char* UI = GameConfigs::ResourcesPath_UI;

// Null when the module isn't registered, so each user tests it; SelectedLevel then falls back to
// level 1.
LevelDataModule* Levels() { return Module<LevelDataModule>(); }
int SelectedLevel() { return Levels() ? Levels()->NowSelectLevel() : 1; }
}  // namespace

// Without a bus nothing is raised, and the state stays as it was.
void GameControl::RaiseState(GameState gs) {
    if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_RefreshGameState, gs);
}

// Keeps the field and the stored total equal; writing starNum directly would leave the store
// behind.
void GameControl::SetStarNum(int value) {
    starNum = value;
    P::SetData(P::UnlockLevelStarNum, value);
}

void GameControl::Start() {
    if (EventDispatcher* bus = Bus()) {
        bus->AddListenerTrigger(EventNameList::Event_RefreshGameState, {this, &GameControl::OnRefreshGameState});
        bus->AddListenerTrigger(EventNameList::Event_StartGeneratorFlowObj, {this, &GameControl::StartPlayFlow});
        bus->AddListenerTrigger(EventNameList::Event_SelectWaterColorChange, {this, &GameControl::OnSelectWaterColor});
    }
    WaterGameManager::Instance()->DoConsume(ItemType::Gold, P::GetInt(P::Player_Gold, GameConfigs::Gold_Normal), true);
    // Writes the value it has just read back to the store, so the key exists from the first Start
    // on.
    SetStarNum(P::GetInt(P::UnlockLevelStarNum, 0));
    const auto* items = Module<ItemTempDataModule>();
    const ItemTempData* water = items ? items->GetSelectData(ItemTempType::Water) : nullptr;
    SetWaterColor(water ? water->data->Icon : std::string());
}

void GameControl::OnRefreshGameState(const std::any& data) {
    // The cast gives null unless the payload is exactly a GameState, so a plain int 1 is ignored
    // rather than taken as Load.
    if (const auto* gs = std::any_cast<GameState>(&data)) SwitchGameState(*gs);
}

void GameControl::StartPlayFlow(const std::any&) {
    MapElement* map = curMap.Get();
    if (!map) return;
    FlowObjectGenerator::Instance()->StartGenerator(map->emission, map->emissList, map->listCup);
}

void GameControl::SwitchGameState(GameState gs) {
    gameSte = gs;
    switch (gs) {
        case GameState::Load: {
            // The mask may run the callback after this object is gone, so the lambda holds a
            // checked reference instead of a bare this.
            engine::Ref<GameControl> self(this);
            LoadMask::Load([self] {
                if (self) self->LoadGame();
            });
            break;
        }
        case GameState::Start: {
            auto* ui = WaterUIManager::Instance();
            if (auto* play = dynamic_cast<PlayView*>(ui->OpenUI("PlayView", UI))) play->SetMap(curMap.Get());
            ui->CloseUI("LevelView");
            DrawLineManager* draw = DrawLineManager::Instance.Get();
            if (draw) draw->SetIsDrawLineEnable(true);
            // ShowGuide is called even when the prompt line is on. The finger hint is raised only
            // when the prompt line is off and ShowGuide returned false, which includes having no
            // draw manager.
            const bool guide = draw && draw->ShowGuide();
            if (isShowPromptLine) {
                if (draw) draw->StartPrompt();
            } else if (!guide) {
                if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_OnShowPromptFinger, true);
            }
            // Marks the level as started once; the value stays 1 on later starts.
            const std::string enterKey = LevelKey(kEnterNumKey, SelectedLevel());
            if (!P::HasKey(enterKey)) P::SetData(enterKey, 1);
            break;
        }
        case GameState::Flowing:
            // Comes back through the bus to StartPlayFlow, which takes the emitters and cups from
            // curMap and ignores the payload.
            if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_StartGeneratorFlowObj, true);
            break;
        case GameState::End:
            RestartGame();
            break;
        case GameState::WinLVL: {
            if (PlaySoundManager* sound = PlaySoundManager::Instance.Get()) sound->PlayAudio("PackFull");
            if (DrawLineManager* draw = DrawLineManager::Instance.Get()) draw->SetIsDrawLineEnable(false);
            // The crowns are worked out before the routine starts waiting, so clearing the lines
            // during the delay can't change them.
            StartRoutine(OpenScore(CheckCrown()));
            break;
        }
        case GameState::Unload:
        case GameState::Pause:
            break;
    }
}

void GameControl::LoadGame() {
    // The mask calls this later, when the state may have moved on. ClearGame then sets Unload, so
    // a second pending Load callback finds another state and doesn't build the map twice.
    if (gameSte != GameState::Load) return;
    ClearGame();
    LevelDataItem* level = Levels() ? Levels()->GetSelectLevelData() : nullptr;
    MapElement* map = MapControl::Instance()->LoadMap(MapControl::MapID());
    curMap = map;
    if (map) map->SetData(level);
    if (level && !level->IsEnterLevel()) level->SetIsEnterLevel(true);
    RaiseState(GameState::Start);
}

void GameControl::ClearGame() {
    gameSte = GameState::Unload;
    curMap = nullptr;
    MapControl::Instance()->ClearAll();
    FlowObjectGenerator::Instance()->ClearAll();
    if (DrawLineManager* draw = DrawLineManager::Instance.Get()) {
        draw->SetIsDrawLineEnable(false);
        draw->ClearAll();
    }
}

// Forgets the state and the map reference only; unlike ClearGame it leaves the map, particles and
// lines alone.
void GameControl::ClearGameState() {
    gameSte = GameState::Unload;
    curMap = nullptr;
}

// The selected level isn't changed here, so the Load raised at the end is for the same level.
void GameControl::RestartGame() {
    engine::Services::analytics().LogEvent("Level", "Lose", std::to_string(SelectedLevel()));
    ClearGame();
    RaiseState(GameState::Load);
}

bool GameControl::NextGame() {
    LevelDataModule* levels = Levels();
    const int selected = SelectedLevel();
    // With a last level of 40, selecting 40 gives 40 < 41: the tip is shown and false is returned,
    // with the current board untouched.
    if (!levels || levels->LastLevel() < selected + 1) {
        TipsView::ShowTips(GameConfigs::Tips_MaxLevel);
        return false;
    }
    ClearGame();
    levels->SetNowSelectLevel(selected + 1);
    engine::Services::analytics().LogEvent("Level", "Win", std::to_string(levels->NowSelectLevel()));
    RaiseState(GameState::Load);
    return true;
}

int GameControl::CheckCrown() {
    const float length = DrawLineManager::Instance ? DrawLineManager::Instance->GetAllLineLength() : 0.0f;
    const LevelDataItem* level = Levels() ? Levels()->GetSelectLevelData() : nullptr;
    if (!level) return 1;
    // Shorter drawing earns more, and the limits are strict. With limits of 30 for three crowns
    // and 50 for two, a length of 29 earns 3, 30 earns 2 and 50 earns 1.
    if (length < level->CrownLimit(3)) return 3;
    if (length < level->CrownLimit(2)) return 2;
    return 1;
}

engine::Routine GameControl::OpenScore(int crowns) {
    co_await engine::WaitForSeconds(kScoreDelay);
    // Captures only the crown count and looks everything else up when it runs, so it doesn't
    // depend on this object still existing. The pass is recorded even if the score view fails to
    // open.
    LoadMask::Load([crowns] {
        auto* ui = WaterUIManager::Instance();
        ui->CloseUI("PlayView");
        if (auto* score = dynamic_cast<ScoreView*>(ui->OpenUI("ScoreView", UI))) score->SetCrownCount(crowns);
        if (LevelDataModule* levels = Levels()) levels->OnLevelPassed(levels->NowSelectLevel(), crowns);
    });
}

void GameControl::ShowMainCoffeeAni(bool isShow) {
    if (MainCoffeeAni* pour = mainCoffeeAni.Get()) {
        pour->gameObject().SetActive(isShow);
        if (isShow) pour->StartGenerator();
    }
    if (engine::Camera* camera = coffeeAniCamera.Get()) camera->gameObject().SetActive(isShow);
}

void GameControl::SetWaterColor(const std::any& value) {
    // A payload of any type but std::string, a const char* included, gives null here and goes to
    // HexToColorOr as empty text.
    const auto* text = std::any_cast<std::string>(&value);
    const engine::Color color = CommonTools::HexToColorOr(text ? *text : std::string());
    if (engine::Renderer* plane = metaballPlane.Get())
        if (auto material = plane->sharedMaterial()) material->SetColor(kWaterColorProperty, color);
}

}  // namespace skorvel::waterball
