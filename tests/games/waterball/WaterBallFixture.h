#pragma once
// A fresh app per test, entered into WaterBall the way a player enters it: the shell is booted, the
// hub's WaterBall button makes the bus and loads the scene "main", and the start screen is up. The
// network answers only what a test serves; helpers press buttons and draw through the input layer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/waterball/DrawLineManager.h"
#include "games/waterball/FlowObjectGenerator.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/GameLine.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/Register.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "shell/MainAll.h"
#include "shell/ShellScenes.h"

namespace skorvel::waterball::testing {

constexpr float kFrame = 1.0f / 60.0f;

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Frame(kFrame);
        engine::Clock::Advance(kFrame);
    }
}
inline void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

// Log lines of a level and above, while alive.
class Logs {
public:
    explicit Logs(engine::LogLevel atLeast = engine::LogLevel::Info) {
        _token = engine::Debug::AddSink([this, atLeast](engine::LogLevel level, std::string_view text, bool) {
            if (level >= atLeast) lines.emplace_back(text);
        });
    }
    ~Logs() { engine::Debug::RemoveSink(_token); }
    Logs(const Logs&) = delete;
    Logs& operator=(const Logs&) = delete;
    bool Has(const std::string& text) const {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _token;
};

class WaterBallTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetInitialResolution(540, 960);
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
        static const bool registered = [] {
            skorvel::RegisterShell();
            RegisterWaterBall();
            return true;
        }();
        (void)registered;
        engine::Engine::Boot();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
    }

    // The hub's button, then the loading screen until the start screen opens.
    static void Enter() {
        MainAll::PlayWaterBall();
        Step();
        for (int i = 0; i < 300 && !StartOpen(); ++i) Step();
        ASSERT_TRUE(StartOpen()) << "the start screen never opened";
    }
    static bool StartOpen() {
        auto* view = WaterUIManager::Live<UIMediator>("StartView");
        return view && view->IsOpened;
    }
    static bool HasButton(const std::string& handler) { return !engine::UI::FindButtonsByHandler(handler).empty(); }
    // Clicks the active button bound to the handler, at its centre, through the input layer.
    static void Press(const std::string& handler) {
        auto buttons = engine::UI::FindButtonsByHandler(handler);
        ASSERT_FALSE(buttons.empty()) << "no button for " << handler;
        const engine::Vector2 at = engine::UI::ScreenCenter(buttons.front()->rectTransform());
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }
    // A stroke through the line-frame points, one point a frame, then the finger lifts.
    static void Draw(const std::vector<engine::Vector2>& points) {
        ASSERT_FALSE(points.empty());
        engine::InputInjector::FingerDown(0, DrawLineManager::LineToScreen(points.front()));
        Step();
        for (size_t i = 1; i < points.size(); ++i) {
            engine::InputInjector::FingerMove(0, DrawLineManager::LineToScreen(points[i]));
            Step();
        }
        engine::InputInjector::FingerUp(0, DrawLineManager::LineToScreen(points.back()));
        Step();
    }
    // The points of a straight stroke, split into short moves.
    static std::vector<engine::Vector2> Straight(engine::Vector2 from, engine::Vector2 to, int moves = 12) {
        std::vector<engine::Vector2> points;
        for (int i = 0; i <= moves; ++i)
            points.push_back(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        return points;
    }

    // Play on the start screen, then the fade until the level stands.
    static void StartLevel() {
        Press("StartView.OnBtnStartClick");
        for (int i = 0; i < 120 && State() != GameState::Start; ++i) Step();
        ASSERT_EQ(State(), GameState::Start);
        Seconds(0.5f);  // the fade clears
    }
    static GameState State() {
        GameControl* control = GameControl::Live();
        return control ? control->gameSte : GameState::Unload;
    }
    // Steps until the state is one of the two, or the time runs out.
    static GameState RunUntil(std::initializer_list<GameState> states, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            for (GameState s : states)
                if (State() == s) return s;
            Step();
        }
        return State();
    }
    static DrawLineManager& Lines() { return *DrawLineManager::Instance; }
    static LevelDataModule& Levels() { return *Module<LevelDataModule>(); }
    static PlayView& Play() { return *PlayView::_current; }
    static std::vector<engine::AnalyticsEvent>& Events() { return engine::Services::localAnalytics().events; }
    static int CountEvents(const std::string& category, const std::string& parameter) {
        int n = 0;
        for (const auto& e : Events()) n += e.category == category && e.parameter == parameter;
        return n;
    }
};

}  // namespace skorvel::waterball::testing
