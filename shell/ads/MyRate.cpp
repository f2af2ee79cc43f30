/*
 * Shows and hides the rate prompt by switching its own game object on and off, and passes a press
 * of the rate button on to MainAll.
 */
#include "shell/ads/MyRate.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "shell/MainAll.h"

namespace skorvel {

engine::Ref<MyRate> MyRate::instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { MyRate::instance = nullptr; });
}

void MyRate::Awake() { instance = this; }

void MyRate::Start() { gameObject().SetActive(false); }

MyRate* MyRate::GetInstance() {
    // Searched only while the reference is empty, as before Awake has run; the result can still be
    // null.
    if (!instance) instance = engine::FindObjectOfType<MyRate>(true);
    return instance.Get();
}

void MyRate::Show() { gameObject().SetActive(true); }

void MyRate::CloseRate() { gameObject().SetActive(false); }

void MyRate::Rate() {
    MainAll::Rating2();
    gameObject().SetActive(false);
}

}  // namespace skorvel
