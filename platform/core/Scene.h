#pragma once
// Scenes are builder functions registered by name and build index. A load switches at the end of the
// frame; persistent objects stay.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

class GameObject;
struct SceneData;

class Scene {
public:
    Scene() = default;
    explicit Scene(SceneData* data);
    const std::string& name() const;
    int buildIndex() const;
    bool isLoaded() const;
    bool IsValid() const { return _data != nullptr; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene& other) const { return _data == other._data; }

private:
    std::shared_ptr<SceneData> _data;
};

enum class LoadSceneMode { Single };

class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Build indices follow the order of registration.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int buildIndex);

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();

    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;
    // The runner traces requests as well as loads.
    static Event<const std::string&> sceneRequested;
};

}  // namespace engine
