// The window under Xvfb (Mesa's llvmpipe draws on the processor): whole frames of a busy scene as a
// player gets them (events, the frame, drawing, putting the picture up), and the drawing alone.
// The scene is a menu over a game: a lit 3D row, sprites and their named stand-ins, particles, and
// a screen of UI with text.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/window/Window.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kCubes = 40;
constexpr int kSprites = 120;
constexpr int kButtons = 24;

// Returns null when no display can be had, after marking the benchmark as skipped with the reason
// Open left in why. SkipWithError does not leave the calling function, so each caller has to test
// the result and return before it touches the window.
std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
    WindowOptions options;
    options.vsync = false;  // measured unpaced
    options.audio = false;
    std::string why;
    auto window = Window::Open(options, why);
    if (!window) state.SkipWithError(("no display (" + why + "); run under xvfb-run").c_str());
    return window;
}

void BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform().SetPosition({0, 3, -12});
    // The position is set first because LookAt aims from where the camera stands.
    cam->transform().LookAt(Vector3(0, 0, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.5f));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->transform().SetEulerAngles({50, -30, 0});
    for (int i = 0; i < kCubes; ++i) {
        GameObject* cube = Primitives::Create(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere);
        // Eight columns by five rows, spheres at even i and cubes at odd: i = 39 lands at x = 3.5,
        // y = 2. At z = 2 they lie behind the sprites, which are at z = 0, as the camera looks
        // from z = -12.
        cube->transform().SetPosition({static_cast<float>(i % 8) - 3.5f, static_cast<float>(i / 8) - 2.0f, 2.0f});
        cube->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        cube->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.9f, 0.4f + 0.01f * i, 0.2f));
    }
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        // Twelve columns by ten rows: i = 119 gives x = 5.5 and y = 9 * 0.6 - 3 = 2.4.
        go->transform().SetPosition({static_cast<float>(i % 12) - 5.5f, static_cast<float>(i / 12) * 0.6f - 3.0f, 0.0f});
        go->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        auto* sr = go->AddComponent<SpriteRenderer>();
        // Every third sprite is a gem, so 40 gems and 80 coins; with the sorting order cycling
        // through 0 to 3, neighbours in creation order differ in order and often in picture.
        sr->SetSprite(Sprites::Load(i % 3 ? "Sprites/Coin" : "Sprites/Gem"));
        sr->SetColor(Color(0.3f + 0.005f * i, 0.8f, 0.4f));
        sr->SetSortingOrder(i % 4);
    }
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // 200 a second, each living one second, levels off at about 200 live particles once a second
    // of frames has run.
    sparks->emission().rateOverTime = 200.0f;
    sparks->main().startLifetime = 1.0f;
    sparks->main().startSize = 0.3f;

    GameObject* canvas = UI::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 960});
    for (int i = 0; i < kButtons; ++i) {
        GameObject* button = UI::Create("Button", &canvas->transform());
        RectTransform& rt = UI::EnsureRect(*button);
        rt.SetSizeDelta({240, 60});
        // Two columns of twelve. Centres 260 apart with buttons 240 wide leave a gap of 20, and
        // rows 70 apart with buttons 60 high leave 10; i = 23 sits at (130, -370).
        rt.SetAnchoredPosition({i % 2 ? 130.0f : -130.0f, 400.0f - static_cast<float>(i / 2) * 70.0f});
        auto* image = button->AddComponent<Image>();
        image->SetSprite("UI/ButtonBack");
        image->SetColor(Color(0.2f, 0.5f, 0.9f, 0.9f));
        button->AddComponent<Button>();
        GameObject* label = UI::Create("Label", &button->transform());
        UI::EnsureRect(*label).SetSizeDelta({220, 50});
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(24);
        text->SetAlignment(TextAnchor::MiddleCenter);
        // The tag colours the number alone, so each label holds two colours and a text of its own.
        text->SetText("Level <color=#ffd200>" + std::to_string(i + 1) + "</color>");
    }
}

// Events, the whole engine frame, drawing, and the swap: what a player's frame costs.
void BM_WindowFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    Engine::Reset();
    BuildScene();
    for (int i = 0; i < 5; ++i) Engine::Frame(kFrameTime);  // warm: uploads, glyphs, shaders
    for (auto _ : state) Engine::Frame(kFrameTime);
    // Outside the loop, unlike in the two benchmarks below: frames are not each made to wait for
    // GL to finish.
    glFinish();
    // kIsRate divides the count by the measured time, which UseRealTime makes wall time: 300
    // frames in 2 s read as 150.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = window->renderer().stats().drawCalls;
    state.counters["triangles"] = window->renderer().stats().triangles;
    Engine::Reset();
}
// Wall time, because llvmpipe rasterises on threads of its own, which the main thread's processor
// time would leave out.
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing of one frame alone: the back end given the scene's cameras and renderers, finished
// on the (software) GPU before the clock stops.
void BM_DrawFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    Engine::Reset();
    BuildScene();
    for (int i = 0; i < 5; ++i) Engine::Frame(kFrameTime);
    // Filled once and reused. It holds plain pointers into the scene, so nothing in it may be
    // destroyed before the loop ends, and Reset comes after. The engine is not stepped meanwhile,
    // so every iteration draws the same picture.
    RenderFrame frame;
    frame.screenWidth = 540;
    frame.screenHeight = 960;
    frame.cameras = Camera::allCameras();
    for (Renderer* r : FindObjectsOfType<Renderer>())
        if (r->isVisible()) frame.renderers.push_back(r);
    for (Light* l : FindObjectsOfType<Light>()) frame.lights.push_back(l);
    GlRenderBackend& gl = window->renderer();
    for (auto _ : state) {
        gl.Render(frame);
        // GL may only have queued the commands when Render returns; without this the clock would
        // stop before the drawing was done.
        glFinish();
    }
    state.counters["renderers"] = static_cast<double>(frame.renderers.size());
    state.counters["draws"] = gl.stats().drawCalls;
    Engine::Reset();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The UI pass alone (no camera): a screen of buttons and labels.
void BM_DrawUiOnly(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    Engine::Reset();
    BuildScene();
    // Switched off before the warm-up, so those frames run without a camera too.
    for (Camera* camera : FindObjectsOfType<Camera>()) camera->gameObject().SetActive(false);
    for (int i = 0; i < 5; ++i) Engine::Frame(kFrameTime);
    // The cameras, renderers and lights are left empty, which leaves Render nothing of the 3D row
    // or the sprites to draw.
    RenderFrame frame;
    frame.screenWidth = 540;
    frame.screenHeight = 960;
    GlRenderBackend& gl = window->renderer();
    for (auto _ : state) {
        gl.Render(frame);
        glFinish();
    }
    state.counters["draws"] = gl.stats().drawCalls;
    // Runs while the window is still open, since the local window is destroyed only on return.
    Engine::Reset();
}
BENCHMARK(BM_DrawUiOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
