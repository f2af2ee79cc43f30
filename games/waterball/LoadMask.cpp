/*
 * Runs a black overlay as a small state machine: Load finds or creates the single overlay and
 * hands the action to Play, which starts the darkening. Update then raises alpha to 1, runs the
 * action once, and lowers alpha to 0, after which the object switches itself off.
 */
#include "games/waterball/LoadMask.h"

#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace skorvel::waterball {

engine::Ref<LoadMask> LoadMask::instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { LoadMask::instance = nullptr; });
}

void LoadMask::Load(std::function<void()> callBack) {
    if (!instance) {
        engine::GameObject* original = engine::Prefabs::Load(kPath);
        if (!original) return;
        engine::GameObject* mask = engine::Instantiate(*original, WaterUIManager::Instance()->root());
        mask->transform().SetLocalPosition(engine::Vector3::zero());
        mask->transform().SetLocalScale(engine::Vector3::one());
        instance = mask->GetComponent<LoadMask>();
        if (!instance) return;
    }
    // A finished fade has switched its object off, so it is switched on again before playing.
    instance->gameObject().SetActive(true);
    instance->Play(std::move(callBack));
}

void LoadMask::Play(std::function<void()> action) {
    transform().SetAsLastSibling();
    if (!picMask) picMask = GetComponentInChildren<engine::Image>(true);
    callBack = std::move(action);
    alpha = 0.0f;
    isPlay = true;
    isAdd = true;
    Paint();
}

void LoadMask::OnTweenFinish() {
    if (!callBack) return;
    // Moved out and cleared before the call, so an action that itself calls Load keeps the new
    // action it sets.
    auto action = std::move(callBack);
    callBack = nullptr;
    action();
}

void LoadMask::Update() {
    if (!isPlay) return;
    if (isAdd) {
        // addTime is the full darkening time: at 0.5 seconds, a frame of 0.1 seconds adds 0.2.
        alpha += engine::Time::deltaTime() / addTime;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            isAdd = false;
            // Painted fully black before the action runs, since the action may take long or start
            // another fade.
            Paint();
            OnTweenFinish();
        }
    } else {
        alpha -= engine::Time::deltaTime() / reduceTime;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            isPlay = false;
            gameObject().SetActive(false);
        }
    }
    Paint();
}

void LoadMask::Paint() {
    if (picMask) picMask->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

}  // namespace skorvel::waterball
