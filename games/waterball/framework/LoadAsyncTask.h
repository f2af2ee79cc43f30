#pragma once
// A one-shot asynchronous load on an object of its own: it reports progress each frame and hands
// the asset over one frame after the load is done, then removes itself. It needs a progress
// callback to move on at all.
#include <functional>
#include <memory>
#include <string>

#include "games/waterball/framework/ResourceManager.h"
#include "platform/core/Component.h"

namespace skorvel::waterball {

class LoadAsyncTask : public engine::Behaviour {
public:
    template <class T>
    static LoadAsyncTask* Load(const std::string& path, std::function<void(float)> process,
                               std::function<void(typename ResourceKind<T>::Handle)> complete) {
        auto* task = engine::GameObject::Create("LoadAsyncTask")->AddComponent<LoadAsyncTask>();
        auto request = ResourceManager::GetLoadRequest<T>(path);
        task->_process = std::move(process);
        task->_progress = [request] { return request->progress; };
        if (complete) task->_complete = [request, complete = std::move(complete)] { complete(request->asset); };
        return task;
    }

    void Update() override;

private:
    engine::Routine CompleteNextFrame();

    std::function<void(float)> _process;
    std::function<float()> _progress;
    std::function<void()> _complete;
};

}  // namespace skorvel::waterball
