// Frame cost of the engine itself, headless, with a breakdown by part of the frame: the hub
// standing idle, and a canvas of 2,000 UI elements of which one changes each frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FrameParts.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/ShellScenes.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void Frame() {
    Engine::Frame(kFrame);
    Clock::Advance(kFrame);
}

// The hub after start-up with nothing touched: the frame every idle second of the app pays.
void BM_IdleHubFrame(benchmark::State& state) {
    Engine::Reset();
    Web::SetTransport(std::make_unique<ServedTransport>());
    Services::Start();
    Clock::UseSimulated(DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc), {});
    skorvel::RegisterShell();
    Engine::Boot();
    while (SceneManager::GetActiveScene().name() != "MainMenuGame") Frame();
    for (int i = 0; i < 120; ++i) Frame();  // the hub's entrance tweens have settled
    bench::FrameParts parts(state);
    for (auto _ : state) Frame();
    parts.Report();
    Engine::Reset();
}
BENCHMARK(BM_IdleHubFrame)->Unit(benchmark::kMicrosecond);

constexpr int kPanels = 40;
constexpr int kRowsPerPanel = 25;

// 40 panels, each a vertical list of 25 rows of a picture and a label: 2,040 UI elements.
Text* BuildWideCanvas() {
    GameObject* root = UI::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    Text* first = nullptr;
    for (int p = 0; p < kPanels; ++p) {
        GameObject* panel = UI::Create("Panel" + std::to_string(p), &root->transform());
        RectTransform& prt = UI::EnsureRect(*panel);
        prt.SetAnchors(Vector2::zero(), Vector2::zero());
        prt.SetSizeDelta({120, 480});
        prt.SetAnchoredPosition({60.0f + 130.0f * static_cast<float>(p % 4), 240.0f + 480.0f * static_cast<float>(p / 20)});
        panel->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
        for (int r = 0; r < kRowsPerPanel; ++r) {
            GameObject* row = UI::Create("Row" + std::to_string(r), &panel->transform());
            row->AddComponent<Image>();
            GameObject* label = UI::Create("Label", &row->transform());
            Text* text = label->AddComponent<Text>();
            text->SetText("Row " + std::to_string(r));
            if (!first) first = text;
        }
    }
    return first;
}

void BM_FrameOf2000UIElementsOneChanging(benchmark::State& state) {
    Engine::Reset();
    Screen::SetInitialResolution(540, 960);
    Text* changing = BuildWideCanvas();
    for (int i = 0; i < 3; ++i) Engine::Frame(kFrame);
    bench::FrameParts parts(state);
    int n = 0;
    for (auto _ : state) {
        changing->SetText("Score " + std::to_string(++n));
        Engine::Frame(kFrame);
    }
    parts.Report();
    Engine::Reset();
}
BENCHMARK(BM_FrameOf2000UIElementsOneChanging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
