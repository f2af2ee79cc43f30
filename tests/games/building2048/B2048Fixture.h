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
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"

namespace skorvel::building2048::testing {

constexpr float kFrame = 1.0f / 60.0f;

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame(kFrame);
}
inline void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

// Collects log lines while alive.
class LogLines {
public:
    LogLines() {
        _token = engine::Debug::AddSink([this](engine::LogLevel, std::string_view text, bool) { lines.emplace_back(text); });
    }
    ~LogLines() { engine::Debug::RemoveSink(_token); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _token;
};

class B2048Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetInitialResolution(540, 960);
        engine::Clock::UseSimulated(engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc), {});
        static const bool registered = [] {
            RegisterBuilding2048();
            return true;
        }();
        (void)registered;
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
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

    // Clicks the first active button bound to the handler, at its centre, through the input layer.
    static void Press(const std::string& handler) {
        auto buttons = engine::UI::FindButtonsByHandler(handler);
        ASSERT_FALSE(buttons.empty()) << "no button for " << handler;
        const engine::Vector2 at = engine::UI::ScreenCenter(buttons.front()->rectTransform());
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }
    static void Key(engine::KeyCode key) {
        engine::InputInjector::KeyDown(key);
        Step();
        engine::InputInjector::KeyUp(key);
        Step();
    }
    // A finger dragged in a straight line over `frames` frames.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 8) {
        engine::InputInjector::FingerDown(0, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::InputInjector::FingerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        engine::InputInjector::FingerUp(0, to);
        Step();
    }
};

}  // namespace skorvel::building2048::testing
