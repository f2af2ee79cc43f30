#pragma once
// The engine's insides: scenes and their objects, the behaviour lists, activation, destruction and
// the callback order. Only core's own files include this.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/CurrentComponent.h"
#include "platform/core/GameObject.h"

namespace engine {

enum class SceneKind { Regular, Persistent, Templates };

// Shared with the Scene handles that name it, so a handle to an unloaded scene stays readable and
// the scene's memory goes with its last handle.
struct SceneData : std::enable_shared_from_this<SceneData> {
    std::string name;
    int buildIndex = -1;
    SceneKind kind = SceneKind::Regular;
    bool loaded = true;
    std::vector<GameObject*> objects;  // every object of the scene, in creation order
    std::vector<GameObject*> roots;    // in sibling order
};

class World {
public:
    static World& Get();

    SceneData* activeScene() { return _active.get(); }
    SceneData* persistentScene() { return _persistent.get(); }
    SceneData* templateScene() { return _templates.get(); }
    SceneData* targetScene();
    bool buildingTemplates() const { return _templateDepth > 0; }
    bool building() const { return _buildDepth > 0; }

    GameObject* NewGameObject(std::string name, Transform* parent);
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& go);
    void OnEnabledChanged(Behaviour& b);
    void OnParentChanged(GameObject& go);

    void MarkForDestroy(Object* object);
    void DestroyLater(Object* object, float delay);
    void DestroyNow(Object* object);
    void MakePersistent(GameObject& go);

    GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays,
                      const Vector3* position, const Quaternion* rotation);

    // Builders run with Awake deferred to their end.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    void BeginTemplate() { ++_templateDepth; }
    void EndTemplate() { --_templateDepth; }

    void RunPendingStarts(uint8_t phaseMask = 0xFF);
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunOnGUI();
    void ProcessDelayedDestroys(double now);
    void ProcessDestroys();
    void SwitchScene(int buildIndex);
    void CallAll(void (Behaviour::*callback)(bool), bool value);
    void CallAll(void (Behaviour::*callback)());
    std::vector<Ref<Behaviour>> AllBehaviours() const;
    void DestroyEverything();
    void DropTemplates();

    std::vector<GameObject*> AllGameObjects(bool includeInactive, bool includeMarked = false) const;
    size_t behaviourCount() const { return _behaviours.size() + _pendingBehaviours.size(); }

private:
    World();
    void Awaken(Behaviour& b);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void MergePending();
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
    void Propagate(GameObject& go, bool parentActive, std::vector<GameObject*>& on, std::vector<GameObject*>& off);
    void FinalDestroy(GameObject& go);
    void FinalDestroy(Component& c);
    void Release(const std::vector<GameObject*>& objects);
    void Forget(Behaviour& b);
    void NullDead();
    void MoveToScene(GameObject& go, SceneData* scene);
    void Unload(SceneData& scene);
    template <class Fn>
    void ForEachStarted(uint8_t mask, Fn fn);

    std::shared_ptr<SceneData> _active;
    std::shared_ptr<SceneData> _persistent;
    std::shared_ptr<SceneData> _templates;
    SceneData* _buildTarget = nullptr;
    SceneData* _unloading = nullptr;  // new objects join the scene being unloaded
    int _buildDepth = 0;
    int _templateDepth = 0;
    std::vector<Behaviour*> _buildAwake;
    std::vector<Behaviour*> _behaviours;         // awake, sorted by execution order then creation
    std::vector<Behaviour*> _pendingBehaviours;  // awoken since the last merge
    std::vector<Behaviour*> _unstarted;
    std::vector<Behaviour*> _startBatch;
    std::vector<Behaviour*> _startWaiting;
    std::unordered_set<Behaviour*> _dead;
    std::vector<std::pair<uint32_t, uint32_t>> _destroyQueue;  // registry keys: an entry may die first
    struct Delayed {
        double due;
        uint32_t slot;
        uint32_t generation;
    };
    std::vector<Delayed> _delayed;
    bool _listHasHoles = false;
    uint64_t _sequence = 0;

    friend class Engine;
    friend class SceneManager;
};

}  // namespace engine
