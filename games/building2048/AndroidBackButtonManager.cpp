/*
 * Keeps the scene's back-key handlers in a list whose last entry is the top, and on each Escape
 * press runs that one handler. The manager is reached through one shared reference, set in `Awake`
 * and created on demand. Handlers are compared as `VoidCallback` values, so a screen can take out
 * its entry without holding an index.
 */
#include "games/building2048/AndroidBackButtonManager.h"

#include <algorithm>
#include <atomic>

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"

namespace skorvel::building2048 {

engine::Ref<AndroidBackButtonManager> AndroidBackButtonManager::_sharedInstance;

namespace {
[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { AndroidBackButtonManager::_sharedInstance = nullptr; });
}  // namespace

// Draws a fresh serial on each call, starting at 1, even when the same action is wrapped twice.
VoidCallback VoidCallback::From(std::function<void()> action) {
    static std::atomic<unsigned long> serials{0};
    VoidCallback c;
    c._serial = ++serials;
    c._call = std::move(action);
    return c;
}

AndroidBackButtonManager* AndroidBackButtonManager::GetSharedInstance() {
    if (AndroidBackButtonManager* live = _sharedInstance.Get()) return live;
    return engine::GameObject::Create("AndroidBackButtonManager")->AddComponent<AndroidBackButtonManager>();
}

void AndroidBackButtonManager::Awake() { _sharedInstance = this; }

void AndroidBackButtonManager::OnDestroy() {
    // A newer instance may already hold the reference; only the current holder clears it.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void AndroidBackButtonManager::RemoveBackButtonEvent(const VoidCallback& handler) {
    const auto it = std::find(_backButtonEventList.begin(), _backButtonEventList.end(), handler);
    if (it != _backButtonEventList.end()) _backButtonEventList.erase(it);
}

void AndroidBackButtonManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || _backButtonEventList.empty()) return;
    // The handler is copied and popped before it runs, because it may itself push, remove or clear
    // entries.
    const VoidCallback top = _backButtonEventList.back();
    if (_backButtonEventList.size() > 1) _backButtonEventList.pop_back();
    top();
}

}  // namespace skorvel::building2048
