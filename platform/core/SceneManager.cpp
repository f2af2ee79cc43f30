/*
 * Loads are queued, then carried out later: LoadScene and LoadSceneAsync go through Request, which
 * announces the request and records a build index in the shared SwitchState, and ApplyPending then
 * has World::SwitchScene tear down the old scene and run the new one's builder. A scene must be
 * registered before it is requested, since the index is checked at request time. Scene is a handle
 * that shares ownership of its SceneData.
 */
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneSwitch.h"
#include "platform/core/TimeState.h"
#include "platform/core/World.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;
Event<const std::string&> SceneManager::sceneRequested;

namespace {

struct Entry {
    std::string name;
    SceneManager::Builder builder;
};

struct SwitchState {
    std::vector<Entry> scenes;
    // -1 means no load is waiting. A later request overwrites an earlier one, so the last before
    // ApplyPending wins.
    int pending = -1;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    // Unloaded scenes stay allocated so old Scene values compare and read safely.
};

SwitchState& S() {
    static SwitchState state;
    return state;
}

// The event fires before the range check, so refused requests are announced too. An unknown name
// arrives as -1 from IndexOf and ends in the error branch.
bool Request(int buildIndex, std::string_view label) {
    SceneManager::sceneRequested.Invoke(std::string(label));
    if (buildIndex < 0 || buildIndex >= SceneSwitch::Count()) {
        Debug::LogError("Scene '" + std::string(label) +
                        "' couldn't be loaded because it has not been added to the build settings.");
        return false;
    }
    S().pending = buildIndex;
    return true;
}

}  // namespace

namespace SceneSwitch {

int Count() { return static_cast<int>(S().scenes.size()); }

int IndexOf(std::string_view name) {
    auto& scenes = S().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

// at() throws std::out_of_range for a bad index, including a negative one, which the cast turns
// into a huge value.
const std::string& NameOf(int buildIndex) { return S().scenes.at(static_cast<size_t>(buildIndex)).name; }
const SceneManager::Builder& BuilderOf(int buildIndex) { return S().scenes.at(static_cast<size_t>(buildIndex)).builder; }

void ApplyPending() {
    auto& s = S();
    if (s.pending < 0) return;
    // An async load held back by allowSceneActivation waits.
    for (auto& op : s.operations)
        if (!op->allowSceneActivation) return;
    const int index = s.pending;
    // Cleared before the switch, so a LoadScene call made by the builder or an event handler is
    // kept for the next ApplyPending.
    s.pending = -1;
    World::Get().SwitchScene(index);
    // Moved out first, so a completed handler can start another async load without changing the
    // vector being looped over.
    auto operations = std::move(s.operations);
    s.operations.clear();
    for (auto& op : operations) {
        op->progress = 1.0f;
        op->isDone = true;
        op->completed.Invoke(*op);
    }
}

void ClearPending() {
    S().pending = -1;
    S().operations.clear();
}

}  // namespace SceneSwitch

void World::SwitchScene(int buildIndex) {
    // Held to the end: the unloaded scene is still named by the events below.
    const std::shared_ptr<SceneData> old = _active;
    Unload(*old);
    old->loaded = false;
    SceneManager::sceneUnloaded.Invoke(Scene(old.get()));

    _active = std::make_shared<SceneData>();
    _active->name = SceneSwitch::NameOf(buildIndex);
    _active->buildIndex = buildIndex;
    _buildTarget = _active.get();
    BeginBuild();
    try {
        SceneSwitch::BuilderOf(buildIndex)();
    } catch (const std::exception& e) {
        // After a std::exception the switch carries on with whatever the builder had made, so
        // EndBuild and the events still run.
        Debug::LogException(e.what());
    }
    _buildTarget = nullptr;
    EndBuild();
    auto& t = detail::TimeState::Get();
    t.levelLoadTime = t.time;
    SceneManager::sceneLoaded.Invoke(Scene(_active.get()), LoadSceneMode::Single);
    SceneManager::activeSceneChanged.Invoke(Scene(old.get()), Scene(_active.get()));
}

void SceneManager::Register(std::string name, Builder builder) {
    // A known name keeps its index and gets the new builder: after registering A, B, A the indices
    // are still A = 0 and B = 1.
    if (int i = SceneSwitch::IndexOf(name); i >= 0) {
        S().scenes[static_cast<size_t>(i)].builder = std::move(builder);
        return;
    }
    S().scenes.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return SceneSwitch::IndexOf(name) >= 0; }
int SceneManager::sceneCountInBuildSettings() { return SceneSwitch::Count(); }

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneSwitch::Count()) return {};
    return SceneSwitch::NameOf(buildIndex);
}

void SceneManager::LoadScene(std::string_view name) { Request(SceneSwitch::IndexOf(name), name); }

void SceneManager::LoadScene(int buildIndex) {
    const std::string label = buildIndex >= 0 && buildIndex < SceneSwitch::Count() ? SceneSwitch::NameOf(buildIndex)
                                                                                   : "#" + std::to_string(buildIndex);
    Request(buildIndex, label);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    // A refused request returns an operation that was not queued, so its progress stays 0 and
    // ApplyPending does not complete it.
    if (Request(SceneSwitch::IndexOf(name), name)) {
        op->progress = 0.9f;
        S().operations.push_back(op);
    }
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneSwitch::Count()) {
        LoadScene(buildIndex);
        return std::make_shared<AsyncOperation>();
    }
    // Register keeps names unique, so the lookup by name comes back to this same index.
    return LoadSceneAsync(SceneSwitch::NameOf(buildIndex));
}

Scene SceneManager::GetActiveScene() { return Scene(World::Get().activeScene()); }

Scene::Scene(SceneData* data) : _data(data ? data->shared_from_this() : nullptr) {}

// name and buildIndex need IsValid() to hold; the three methods below give false, an empty list or
// 0 for an empty Scene.
const std::string& Scene::name() const { return _data->name; }
int Scene::buildIndex() const { return _data->buildIndex; }
bool Scene::isLoaded() const { return _data && _data->loaded; }
std::vector<GameObject*> Scene::GetRootGameObjects() const { return _data ? _data->roots : std::vector<GameObject*>{}; }
int Scene::rootCount() const { return _data ? static_cast<int>(_data->roots.size()) : 0; }

}  // namespace engine
