#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalNativeBridge.h"
#include "platform/services/LocalPurchaseStore.h"
#include "platform/services/Services.h"
#include "shell/GameHooks.h"
#include "shell/ShellScenes.h"

// A fresh app on the shell's own scenes: the splash (with every object that lives for the run) is
// built, the clock is simulated and moves with the frames, the network answers only what a test
// serves, and the trace is collected.
class ShellTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Engine::Reset();
        for (int i = 0; i < skorvel::kGameCount; ++i) skorvel::SetGameHooks(i, {});
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
        engine::Trace::SetWriter([this](const nlohmann::ordered_json& r) { trace.push_back(r); });
        _sink = engine::Debug::AddSink(
            [this](engine::LogLevel, std::string_view text, bool) { logs.emplace_back(text); });
        skorvel::RegisterShell();
        engine::Engine::Boot();
    }
    void TearDown() override {
        engine::Debug::RemoveSink(_sink);
        engine::Trace::SetWriter(nullptr);
        engine::Engine::Reset();
        for (int i = 0; i < skorvel::kGameCount; ++i) skorvel::SetGameHooks(i, {});
    }

    static void Step(int frames = 1, float frameTime = kFrame) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Frame(frameTime);
            engine::Clock::Advance(frameTime);
        }
    }
    static void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Loads a scene the way a handler asks for it: the switch happens at the end of the frame.
    static void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    static std::vector<engine::AnalyticsEvent>& Events() { return engine::Services::localAnalytics().events; }
    static bool Logged(const std::string& category, const std::string& parameter, const std::string& value) {
        for (const auto& e : Events())
            if (e == engine::AnalyticsEvent{category, parameter, value}) return true;
        return false;
    }

    // The trace records of one kind, fields only.
    std::vector<nlohmann::ordered_json> Traced(const std::string& kind) const {
        std::vector<nlohmann::ordered_json> out;
        for (auto r : trace)
            if (r["kind"] == kind) {
                r.erase("t");
                r.erase("kind");
                out.push_back(r);
            }
        return out;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& r : Traced("toast")) out.push_back(r["text"]);
        return out;
    }
    bool LoggedLine(const std::string& text) const {
        for (const auto& line : logs)
            if (line == text) return true;
        return false;
    }

    std::vector<nlohmann::ordered_json> trace;
    std::vector<std::string> logs;

private:
    int _sink = 0;
};
