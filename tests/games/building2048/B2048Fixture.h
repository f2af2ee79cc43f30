#pragma once
// A fresh app per test with the play scene "PlayScene" on a 540x960 screen, an empty preference
// store and a fixed clock (a June day, so no winter theme unless a test asks), and helpers to lay
// out boards and to drive the scene the way a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/building2048/BuildingController.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/Register.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::building2048::testing {

using skorvel::testing::Drag;
using skorvel::testing::HasButton;
using skorvel::testing::Key;
using skorvel::testing::LogLines;
using skorvel::testing::Press;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

class B2048Test : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        engine::Clock::UseSimulated(engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc), {});
        static const bool registered = [] {
            RegisterBuilding2048();
            return true;
        }();
        (void)registered;
    }

    // Loads "PlayScene" and runs its first frames; a first play is over unless asked otherwise.
    void LoadPlay(bool firstPlay = false) {
        if (!firstPlay) engine::PlayerPrefs::SetInt(GameDataManager::kIsFirstPlay, 0);
        engine::SceneManager::LoadScene("PlayScene");
        Step(2);
        ASSERT_TRUE(PlayBoardController::_sharedInstance);
    }

    static PlayBoardController& board() { return *PlayBoardController::_sharedInstance; }
    static PlaySceneManager& scene() { return *PlaySceneManager::_sharedInstance; }
    static PlaySceneUIController& hud() { return *PlaySceneUIController::_sharedInstance; }
    static PlayerStatistics& record() { return GameDataManager::GetSharedInstance()->_playerStat; }

    // Replaces the board's content by the levels, row by row (row x size + column).
    static void SetBoard(const std::vector<int>& levels) {
        PlayBoardController& b = board();
        const int n = b.GetMapSize();
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                TileController* tile = b.Tile(row, column);
                if (BuildingController* building = tile->GetBuilding()) b.TurnInBuilding(building);
                tile->SetBuilding(nullptr, false);
            }
        for (size_t k = 0; k < levels.size(); ++k) {
            if (levels[k] == 0) continue;
            BuildingController* building = b.RentBuilding(levels[k]);
            b.Tile(static_cast<int>(k) / n, static_cast<int>(k) % n)->SetBuilding(building, true);
        }
    }
    static std::vector<int> State() {
        const BoardState state = board().CurrentState();
        return {state.begin(), state.end()};
    }
};

}  // namespace skorvel::building2048::testing
