#pragma once
// The play scene's stack of back-key handlers: a screen pushes its handler when it opens and
// removes it when it closes by other means; the back key (Escape) runs the handler on top. The
// scene's own handler lies at the bottom and is never popped.
#include <vector>

#include "games/building2048/VoidCallback.h"
#include "platform/core/Component.h"

namespace skorvel::building2048 {

class AndroidBackButtonManager : public engine::Behaviour {
public:
    static engine::Ref<AndroidBackButtonManager> _sharedInstance;
    static AndroidBackButtonManager* GetSharedInstance();

    void SetBackButtonEvent(VoidCallback handler) { _backButtonEventList.push_back(std::move(handler)); }
    // Removes the earliest equal entry, if any.
    void RemoveBackButtonEvent(const VoidCallback& handler);
    void ClearBackButtonEvent() { _backButtonEventList.clear(); }
    const std::vector<VoidCallback>& handlers() const { return _backButtonEventList; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<VoidCallback> _backButtonEventList;
};

// Push and remove on the scene's stack, for screens that follow the open/close convention.
template <class T>
void PushBack(T* screen, void (T::*handler)()) {
    AndroidBackButtonManager::GetSharedInstance()->SetBackButtonEvent(VoidCallback::Of(screen, handler));
}
template <class T>
void RemoveBack(T* screen, void (T::*handler)()) {
    AndroidBackButtonManager::GetSharedInstance()->RemoveBackButtonEvent(VoidCallback::Of(screen, handler));
}

}  // namespace skorvel::building2048
