// Merger13's cost of one tap on the full 5x5 board: a group of 17 equal tiles found, scored and
// snapshotted, merged into the tapped tile, the 16 cells it leaves filled by falls and refills, and
// the landing's checks (neighbours, connectors, target) with the record written to the secure
// store. The frames the slides and falls take to play are not part of it.
#include <benchmark/benchmark.h>

#include "games/merger13/Components.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/merger13/PlayController.h"
#include "games/merger13/SpawnController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/framework/Controllers.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace skorvel::merger13;

constexpr float kFrame = 1.0f / 60.0f;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
}

// Top row first: a snake of seventeen 2s through the board, the rest 5s, 6s and one 9 that keeps the
// merged 3 below the maximum.
constexpr int kBoard[5][5] = {{2, 2, 2, 2, 2},
                              {5, 6, 5, 6, 2},
                              {2, 2, 2, 2, 2},
                              {2, 5, 6, 9, 6},
                              {2, 2, 2, 2, 2}};

void SetBoard() {
    const BoardTileSystem& rules = Systems::BoardTile;
    Board& board = Components::GameBoard;
    rules.RemoveAllTileFill();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            Tile& t = *board.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            t.number = kBoard[4 - r][c];
            t.transform->SetPosition(board.gridPos[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        }
    rules.UpdateMaxNumber();
    rules.UpdateAllColorNumber();
    rules.SetNeighbourTile(board);
    Controllers::Get<SpawnController>()->ShowTileFill();
    Components::GameData.state = MergerGameState::PLAY;
    Components::GameData.targetNumber = 99;
}

void LoadGame() {
    static const bool registered = [] {
        RegisterMerger13();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::Screen::SetInitialResolution(540, 960);
    engine::Random::InitState(3);
    engine::SceneManager::LoadScene("_Game");
    Frames(30);
}

void BM_TapMergingSeventeenOnTheFullBoard(benchmark::State& state) {
    LoadGame();
    PlayController& play = *Controllers::Get<PlayController>();
    SpawnController& spawn = *Controllers::Get<SpawnController>();
    SetBoard();
    for (auto _ : state) {
        Tile* end = Components::GameBoard.tiles[0][0];
        play.OnClickTile(Components::GameBoard, 0, 0);
        // The slides would end here, all together.
        play.StopAllRoutines();
        play.OnAllTileMoveEnd(*end);
        // And the falls land.
        spawn.StopAllRoutines();
        spawn.m_CountMoveEnd = spawn.m_CountMove;
        spawn.CheckMoveDownEnd();
        benchmark::DoNotOptimize(Components::GameData.score);
        state.PauseTiming();
        engine::Tweens::KillAll();
        SetBoard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapMergingSeventeenOnTheFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
