/*
 * Preloads a short list of resources one after another while a bar fills, then starts the game.
 * LoadStep requests one entry and is called again from its callback; after the last entry it
 * starts the StartGame routine. Update moves the bar's clock until that routine sets isEnd and
 * takes the clock over, creates the main template and opens the start screen.
 */
#include "games/waterball/LoadingView.h"

#include <algorithm>

#include "games/waterball/GameApp.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "games/waterball/framework/ResourceManager.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace skorvel::waterball {

namespace {
constexpr const char* kMainTemplate = "Prefabs/Game/Main";
}

// maxValue is the bar's length when full: 0.25 with a maxValue of 100 gives a side of 25. The
// value is kept even when no image is set.
void ProcessItem::SetValue(float value) {
    _process = std::clamp(value, 0.0f, 1.0f);
    if (!image_process) return;
    engine::RectTransform& rect = image_process->rectTransform();
    engine::Vector2 size = rect.sizeDelta();
    (dir == Dir::H ? size.x : size.y) = _process * maxValue;
    rect.SetSizeDelta(size);
}

void LoadingView::Start() {
    res = {{kMainTemplate, ResKind::Template},
           {std::string(PlaySoundManager::kMusicPath) + "BGM", ResKind::Clip},
           {std::string(GameConfigs::ResourcesPath_UI) + "StartView", ResKind::Template}};
    curIndex = 0;
    totalIndex = static_cast<int>(res.size());
    LoadStep();
}

void LoadingView::LoadStep() {
    if (curIndex >= totalIndex) {
        StartRoutine(StartGame());
        return;
    }
    const ResInfo& info = res[static_cast<size_t>(curIndex)];
    // The load may finish after this view is gone, so the callback holds a checked reference
    // instead of a bare this.
    engine::Ref<LoadingView> self(this);
    // The loaded object is ignored, so the count moves on with each callback whatever it delivers.
    // The auto parameter lets one lambda serve both resource types.
    auto next = [self](const std::string&, auto) {
        if (!self) return;
        self->curIndex += 1;
        self->LoadStep();
    };
    if (info.ty == ResKind::Template)
        ResourceManager::LoadAsync<engine::GameObject>(info.path, next);
    else
        ResourceManager::LoadAsync<engine::AudioClip>(info.path, next);
}

void LoadingView::Update() {
    if (isEnd) return;
    // The bar may run only to the end of the step being loaded: with 3 entries and a totalTime of
    // 1, it waits at 0.33, then at 0.67. The max avoids a division by zero while the list is
    // empty.
    const float cap = totalTime * static_cast<float>(curIndex + 1) / static_cast<float>(std::max(1, totalIndex));
    nowTime = std::clamp(nowTime + engine::Time::deltaTime(), 0.0f, cap);
    RefreshLabel();
}

float LoadingView::GetProcess() const { return process ? process->Process() : 0.0f; }

void LoadingView::RefreshLabel() {
    const float p = std::clamp(nowTime / totalTime, 0.0f, 1.0f);
    if (process) process->SetValue(p);
    // The cast cuts off the fraction, so 0.999 still shows 99%.
    if (processText) processText->SetText(std::to_string(static_cast<int>(p * 100.0f)) + "%");
}

engine::Routine LoadingView::StartGame() {
    co_await engine::NextFrame();
    if (engine::GameObject* main = ResourceManager::Load<engine::GameObject>(kMainTemplate)) engine::Instantiate(*main);
    // Stops Update from moving nowTime, which the loop below now advances; otherwise each frame
    // would count twice.
    isEnd = true;
    while (nowTime < totalTime) {
        nowTime += engine::Time::deltaTime();
        RefreshLabel();
        co_await engine::NextFrame();
    }
    if (processText) processText->SetText("100%");
    co_await engine::NextFrame();
    // The play field has a camera of its own; both show the same height of the world.
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera->CompareTag("MainCamera") || camera->gameObject().name() == "FieldCamera")
            camera->SetOrthographicSize(GameApp::orthographicSize);
    if (PlaySoundManager* sound = PlaySoundManager::Instance.Get()) sound->PlayMusic("BGM");
    WaterUIManager::Instance()->OpenUI("StartView", GameConfigs::ResourcesPath_UI);
    gameObject().SetActive(false);
}

}  // namespace skorvel::waterball
