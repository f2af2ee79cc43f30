/*
 * Fits the UI resolution and camera size to the screen's shape, then registers the data modules
 * and view types, all within Awake. One frame after Start it creates the object that carries
 * WWWJsonData. The fitted values are static, so they can be read without a GameApp instance.
 */
#include "games/waterball/GameApp.h"

#include "games/waterball/DataModuleManager.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/WWWJsonData.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/routine/Waits.h"

namespace skorvel::waterball {

engine::Vector2 GameApp::referenceResolution = GameApp::kBaseResolution;
float GameApp::orthographicSize = GameApp::kBaseOrthographicSize;
float GameApp::scaleMap_P = 1.0f;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    GameApp::referenceResolution = GameApp::kBaseResolution;
    GameApp::orthographicSize = GameApp::kBaseOrthographicSize;
    GameApp::scaleMap_P = 1.0f;
});
}  // namespace

// Starting from the base values keeps repeated calls from adding up and leaves the base in place
// on both early returns. 1080x2400 gives r = 0.45 and a = 0.733, so the height becomes 2272 and
// the size 6.32. Below 9:22, a passes 1 and both keep growing.
void GameApp::FitScreen(int width, int height) {
    referenceResolution = kBaseResolution;
    orthographicSize = kBaseOrthographicSize;
    if (height <= 0) return;
    const float r = static_cast<float>(width) / static_cast<float>(height);
    if (r >= kWideAspect) return;
    const float a = (kWideAspect - r) / kAspectRange;
    referenceResolution = {kBaseResolution.x, kBaseResolution.y + 480.0f * a};
    orthographicSize = kBaseOrthographicSize + 1.8f * a;
}

void GameApp::Awake() {
    FitScreen(engine::Screen::width(), engine::Screen::height());
    DataModuleManager::Instance()->RegisterDataModule();
    WaterUIManager::Instance()->RegisterType();
}

void GameApp::Start() { StartRoutine(StartPacing()); }

engine::Routine GameApp::StartPacing() {
    co_await engine::NextFrame();
    engine::GameObject::Create("WWW")->AddComponent<WWWJsonData>();
}

void GameApp::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::D))
        WaterUIManager::Instance()->OpenUI("TurntableView", GameConfigs::ResourcesPath_UI);
}

}  // namespace skorvel::waterball
