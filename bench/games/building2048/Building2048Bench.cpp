// Building2048's costs: one turn on a full 5x5 board (the move with its merges and slides, the two
// spawns, the score and the history entry), and a frame of the play scene while turns run.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/building2048/BuildingController.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/Register.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"

namespace {

using skorvel::building2048::BuildingController;
using skorvel::building2048::Direction;
using skorvel::building2048::GameDataManager;
using skorvel::building2048::PlayBoardController;

constexpr float kFrame = 1.0f / 60.0f;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
}

void LoadSpaceAge() {
    static const bool registered = [] {
        skorvel::building2048::RegisterBuilding2048();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(GameDataManager::kIsFirstPlay, 0);
    engine::Screen::SetInitialResolution(540, 960);
    engine::SceneManager::LoadScene("PlayScene");
    Frames(2);
    GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex = 5;
    PlayBoardController& board = *PlayBoardController::_sharedInstance;
    board.DestroyBoard();
    board.InitBoard(5);
    Frames(2);
}

// Every line of five holds two pairs and a third building, so a move merges ten times.
void FillBoard(PlayBoardController& board) {
    static const int kLine[5] = {1, 1, 2, 2, 3};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            auto* tile = board.Tile(row, column);
            if (BuildingController* building = tile->GetBuilding()) board.TurnInBuilding(building);
            tile->SetBuilding(nullptr, false);
        }
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            board.Tile(row, column)->SetBuilding(board.RentBuilding(kLine[column]), true);
    board.ClearPrevData();
}

void BM_TurnOnAFullSpaceBoard(benchmark::State& state) {
    LoadSpaceAge();
    PlayBoardController& board = *PlayBoardController::_sharedInstance;
    for (auto _ : state) {
        state.PauseTiming();
        FillBoard(board);
        state.ResumeTiming();
        board.MoveTileDirection(Direction::Lower);
        board.SetMoveCount(0);
        board.Respawn(PlayBoardController::SpawnLevel(5));
        benchmark::DoNotOptimize(board.GetCurrentScore());
        state.PauseTiming();
        // The slides and pops the turn started are not part of its cost.
        board.StopAllRoutines();
        engine::Tweens::KillAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TurnOnAFullSpaceBoard)->Unit(benchmark::kMicrosecond);

// A frame of the play scene on the 5x5 board while the player swipes: one swipe every 20 frames,
// alternating up-right and down-left, restarting the game when the board fills.
void BM_PlaySceneFrameWhileSwiping(benchmark::State& state) {
    LoadSpaceAge();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 20 == 0) {
            const bool up = (frame / 20) % 2 == 0;
            engine::InputInjector::KeyDown(up ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow);
        } else if (frame % 20 == 1) {
            engine::InputInjector::KeyUp(engine::KeyCode::RightArrow);
            engine::InputInjector::KeyUp(engine::KeyCode::LeftArrow);
        }
        engine::Engine::Frame(kFrame);
        if (++frame % 600 == 0) {
            state.PauseTiming();
            PlayBoardController::_sharedInstance->RegenerateBoard(5);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlaySceneFrameWhileSwiping)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
