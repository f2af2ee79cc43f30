// The scene "main": the camera, the UI root "Canvas" with its scaler, the input, the sound player and
// the loading screen that brings in the main template.
#include "games/waterball/GameApp.h"
#include "games/waterball/LoadingView.h"
#include "games/waterball/Prefabs.h"
#include "games/waterball/Register.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/SceneKit.h"

namespace skorvel::waterball {

using engine::GameObject;

// Sets the layer name and substeps before it creates any object, then builds the tree from the
// camera down to the loading screen. The settings are not tied to these objects, so
// RestoreWorldSettings has to undo them.
void BuildMainScene() {
    ApplyWorldSettings();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(GameApp::kBaseOrthographicSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(palette::kSky);

    GameObject* canvas = engine::UI::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(GameApp::kBaseResolution);
    // A match of 1 scales the canvas by screen height alone: the height in reference units stays
    // constant, and a wider or narrower screen only changes how much width there is.
    scaler->SetMatchWidthOrHeight(1.0f);
    canvas->AddComponent<engine::GraphicRaycaster>();
    skorvel::kit::EventSystem();

    // Other code reaches it through PlaySoundManager::Instance; ScoreView's PlaySound stays silent
    // when there is none.
    GameObject::Create("PlaySoundManager")->AddComponent<PlaySoundManager>();

    GameObject* loading = skorvel::kit::FullScreen(*canvas, "LoadingView");
    auto* background = loading->AddComponent<engine::Image>();
    background->SetSprite("Texture/white");
    background->SetColor({0.25f, 0.55f, 0.90f, 1.0f});
    auto* view = loading->AddComponent<LoadingView>();
    skorvel::kit::Label(*loading, "title", "WATER BALL", {0.0f, 300.0f}, {900.0f, 160.0f}, 96);
    skorvel::kit::Picture(*loading, "barBg", "Texture/white", {0.0f, -200.0f}, {620.0f, 50.0f}, {0.1f, 0.2f, 0.4f, 1.0f});
    engine::Image* bar = skorvel::kit::Picture(*loading, "bar", "Texture/white", {-300.0f, -200.0f}, {0.0f, 40.0f},
                                               palette::kWater);
    engine::RectTransform& barRect = bar->rectTransform();
    // With the pivot on the left edge the bar grows only to the right from x = -300. At 600 wide
    // it ends at 300, which leaves 10 units of the 620-wide barBg free at either end; at 300 wide
    // it ends at 0.
    barRect.SetPivot({0.0f, 0.5f});
    auto* process = bar->gameObject().AddComponent<ProcessItem>();
    process->image_process = bar;
    process->maxValue = 600.0f;
    // Set after AddComponent has returned, so nothing that runs inside that call can use process
    // or processText yet.
    view->process = process;
    view->processText = skorvel::kit::Label(*loading, "processText", "0%", {0.0f, -290.0f}, {400.0f, 80.0f}, 56);
}

}  // namespace skorvel::waterball
