#pragma once
// A fresh app per test with the shell's objects that live for the run (ad layer, house ads) and
// Merger13's "_Game" loaded on a 540x960 screen, an empty preference store, a simulated clock and
// helpers to play it as a player does: taps land on a board cell's place on the screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/merger13/Components.h"
#include "games/merger13/DataController.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/merger13/PlayController.h"
#include "games/merger13/SkillController.h"
#include "games/merger13/SpawnController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/UIController.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "games/merger13/framework/ServicesManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/ShellScenes.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::merger13::testing {

using skorvel::testing::kFrame;
using skorvel::testing::LogLines;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

inline const engine::DateTime kStart(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc);

// A grid written as it is seen, top row first; the game keeps row 0 at the bottom.
inline Grid FromTop(Grid rows) { return Grid(rows.rbegin(), rows.rend()); }

// The app without the game scene: for the parts that need no board.
class Merger13App : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        StartShell(kStart);
        RegisterMerger13();
    }
    void TearDown() override {
        FreshAppTest::TearDown();
        for (int i = 0; i < kGameCount; ++i) SetGameHooks(i, {});
    }
};

// "_Game" running with its first board in play.
class Merger13Test : public Merger13App {
protected:
    void SetUp() override {
        Merger13App::SetUp();
        BootAndStart();
    }
    void TearDown() override {
        Merger13App::TearDown();
        if (!_prefsFile.empty()) std::filesystem::remove(_prefsFile);
    }
    static void BootAndStart(int seed = 7) {
        engine::Engine::Boot();
        Step(70);  // the splash's ad layer has its first video by now
        StartGame(seed);
    }
    // Preferences in a file, as the app keeps them, so they outlive a relaunch.
    void UsePrefsFile() {
        _prefsFile = (std::filesystem::temp_directory_path() /
                      ("merger13_prefs_" + std::to_string(::getpid()) + ".sqlite"))
                         .string();
        std::filesystem::remove(_prefsFile);
        ASSERT_TRUE(engine::PlayerPrefs::OpenFile(_prefsFile));
    }

    // As the hub's play button leads there: the game index, then the game scene; waits for the
    // board to pop in.
    static void StartGame(int seed = 7) {
        engine::Random::InitState(seed);
        MainAll::_indexGame = MainAll::_PlayMerger13;
        engine::SceneManager::LoadScene("_Game");
        Step(2);
        Settle();
    }
    // A new app run on the same stored preferences: every static state is dropped.
    void Relaunch(int seed = 11) {
        engine::Engine::Reset();
        if (!_prefsFile.empty()) {
            ASSERT_TRUE(engine::PlayerPrefs::OpenFile(_prefsFile));
        }
        StartShell(kStart);
        RegisterMerger13();
        BootAndStart(seed);
    }
    std::string _prefsFile;

    static Board& board() { return Components::GameBoard; }
    static Game& game() { return Components::GameData; }
    static MergerGameState state() { return game().state; }
    static SpawnController& spawn() { return *Controllers::Get<SpawnController>(); }
    static PlayController& play() { return *Controllers::Get<PlayController>(); }
    static SkillController& skills() { return *Controllers::Get<SkillController>(); }
    static UIController& hud() { return *Controllers::Get<UIController>(); }
    static DataController& data() { return *Controllers::Get<DataController>(); }
    static const BoardData& tuning() { return *Systems::BoardTile.m_BoardData; }
    static EventController& events() { return *Controllers::Get<EventController>(); }
    static const EventsList& eventList() { return *Controllers::Get<EventsList>(); }

    static Tile& At(int row, int col) { return *board().tiles[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
    static Grid Numbers() {
        Grid grid(static_cast<size_t>(board().size), std::vector<int>(static_cast<size_t>(board().size), 0));
        for (int r = 0; r < board().size; ++r)
            for (int c = 0; c < board().size; ++c)
                if (Tile* t = board().tiles[static_cast<size_t>(r)][static_cast<size_t>(c)])
                    grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = t->number;
        return grid;
    }

    // Puts numbers on the board in play, as if it had been dealt so (row 0 first).
    static void SetBoard(const Grid& numbers) {
        const BoardTileSystem& rules = Systems::BoardTile;
        rules.RemoveAllTileFill();
        for (int r = 0; r < board().size; ++r)
            for (int c = 0; c < board().size; ++c) At(r, c).number = numbers[static_cast<size_t>(r)][static_cast<size_t>(c)];
        rules.UpdateMaxNumber();
        rules.UpdateAllColorNumber();
        rules.SetNeighbourTile(board());
        spawn().ShowTileFill();
    }

    // Where a cell shows on the screen.
    static engine::Vector2 CellOnScreen(int row, int col) {
        const engine::Vector3 world = board().gridPos[static_cast<size_t>(row)][static_cast<size_t>(col)];
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A finger down and up on a cell's place on the screen.
    static void Tap(int row, int col) { TapAt(CellOnScreen(row, col)); }
    static void TapAt(engine::Vector2 at) { skorvel::testing::Tap(at); }
    // Runs frames until tiles stop moving: in play, or the game over.
    static void Settle(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            const MergerGameState s = state();
            const bool busy = s == MergerGameState::MOVE_DOWN || spawn().IsFalling() || skills().IsBreaking() ||
                              spawn().m_AppearTween.IsActive();
            if (!busy && i > 0) return;
            Step();
        }
    }
    // A new board when the last one ended.
    static void EnsurePlay() {
        if (state() == MergerGameState::PLAY) return;
        Raise(Controllers::Get<EventsList>()->UI_RESTART);
        Settle();
    }
    // Clicks the HUD button named so (the first active one found).
    static void Click(const std::string& name) {
        engine::GameObject* found = nullptr;
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(false))
            if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) {
                found = &b->gameObject();
                break;
            }
        ASSERT_TRUE(found) << "no active button " << name;
        TapAt(engine::UI::ScreenCenter(engine::UI::EnsureRect(*found)));
    }
    static void Raise(const std::shared_ptr<EventObject>& event, engine::GameObject* sender = nullptr) {
        events().RaiseEvent(*event, EventParam(sender));
    }
    static std::optional<Json> Stored(const char* key) { return ServicesManager::DataSecure()->GetObject(key); }
};

}  // namespace skorvel::merger13::testing
