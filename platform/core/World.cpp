/*
 * Owns the game objects of the active, persistent and template scenes and drives the life of their
 * behaviours. A behaviour goes through Awake and OnEnable when it is active, waits in
 * _pendingBehaviours and _unstarted, gets Start just before a phase that needs it, and is then
 * called from the sorted _behaviours list. Destruction is marked first and carried out later from
 * a queue, or at once by DestroyNow. Since callbacks may create or destroy objects at almost any
 * point, loops use indices, handles or snapshots, and dead list entries are nulled before memory
 * is freed.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace engine {

namespace detail {
Ref<Object> currentBehaviour;
}

namespace {

// Every callback the engine makes goes through here: an exception is logged and the frame goes on.
// While it runs, the behaviour is the current component (tweens it starts without a target die
// with it).
template <class Fn>
void Guarded(Behaviour* b, Fn&& fn) {
    ComponentScope scope(b);
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e.what());
    } catch (...) {
        Debug::LogException("unknown exception");
    }
}

bool BehaviourOrder(const Behaviour* a, const Behaviour* b);

// Compared as a whole value in RunPendingStarts, so that a behaviour whose callback mask is empty
// can be started as well.
constexpr uint8_t kAllPhases = 0xFF;

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    _active = std::make_shared<SceneData>();
    _active->name = "Untitled";
    _persistent = std::make_shared<SceneData>();
    _persistent->name = "DontDestroyOnLoad";
    _persistent->kind = SceneKind::Persistent;
    _templates = std::make_shared<SceneData>();
    _templates->name = "Templates";
    _templates->kind = SceneKind::Templates;
}

// The first match wins: template building outranks an unload in progress, which outranks a build
// target, with the active scene as fallback.
SceneData* World::targetScene() {
    if (_templateDepth > 0) return _templates.get();
    if (_unloading) return _unloading;
    if (_buildTarget) return _buildTarget;
    return _active.get();
}

// The object is held by raw pointer in its scene's list until Release deletes it. Sequence numbers
// only grow, so appending keeps that list in creation order, which MoveToScene relies on for its
// binary search.
GameObject* World::NewGameObject(std::string name, Transform* parent) {
    SceneData* scene = parent ? parent->gameObject()._scene : targetScene();
    auto* go = new GameObject(std::move(name), scene);
    go->_sequence = ++_sequence;
    scene->objects.push_back(go);
    auto transform = std::make_unique<Transform>();
    go->AttachComponent(std::move(transform), [](const Component& c) -> Component* {
        return new Transform(static_cast<const Transform&>(c));
    }, std::type_index(typeid(Transform)));
    if (parent) {
        // Passing false keeps the default local pose under the parent. SetParent also reaches
        // OnParentChanged, so the new object takes on an inactive parent's state.
        go->_transform->SetParent(parent, false);
    } else {
        scene->roots.push_back(go);
    }
    return go;
}

void World::OnComponentAttached(Component& component) {
    auto* b = CallbackTarget(&component);
    if (!b) {
        if (!buildingTemplates()) Engine::componentAdded.Invoke(component);
        return;
    }
    // Sequence and execution order are set before the early returns below, as BehaviourOrder needs
    // both once the behaviour is put in a list.
    b->_sequence = ++_sequence;
    b->_executionOrder = Engine::ExecutionOrderOf(std::type_index(typeid(component)));
    GameObject& go = component.gameObject();
    if (go._scene->kind == SceneKind::Templates) return;
    Engine::componentAdded.Invoke(component);
    // During a build, Awake is put off until EndBuild, when the whole set exists and can be
    // sorted.
    if (_buildDepth > 0) {
        _buildAwake.push_back(b);
        return;
    }
    // A behaviour on an inactive object stays unawoken until OnActiveChanged finds the object
    // switched on.
    if (go._activeInHierarchy) Awaken(*b);
}

void World::Awaken(Behaviour& b) {
    if (b._awoken || b._destroyMarked) return;
    // Set before the callback, so an Awake that toggles its own object cannot be awoken a second
    // time.
    b._awoken = true;
    _pendingBehaviours.push_back(&b);
    _unstarted.push_back(&b);
    Guarded(&b, [&] { b.Awake(); });
    // The flags are tested after Awake because Awake may have disabled the behaviour, deactivated
    // the object or destroyed it with a delayed destroy.
    if (b._enabled && b.gameObject()._activeInHierarchy && !b._destroyMarked) Enable(b);
}

// _onEnableCalled pairs OnEnable with OnDisable: a repeated Enable does nothing until Disable has
// cleared it. It is set before the callback, so nested calls return at once.
void World::Enable(Behaviour& b) {
    if (b._onEnableCalled) return;
    b._onEnableCalled = true;
    Guarded(&b, [&] { b.OnEnable(); });
}

void World::Disable(Behaviour& b) {
    if (!b._onEnableCalled) return;
    b._onEnableCalled = false;
    Guarded(&b, [&] { b.OnDisable(); });
}

void World::OnEnabledChanged(Behaviour& b) {
    // Before Awake a change of the flag needs no callback; Awaken reads the flag when its time
    // comes.
    if (!b._awoken || b._destroyMarked) return;
    if (!b.gameObject()._activeInHierarchy) return;
    if (b._enabled) {
        Enable(b);
    } else {
        Disable(b);
    }
}

// Updates the flags of the whole subtree before any callback runs and records just the objects
// that flipped. A child with _activeSelf false under a parent being switched on stays inactive, so
// neither it nor the objects below it are listed.
void World::Propagate(GameObject& go, bool parentActive, std::vector<GameObject*>& on,
                      std::vector<GameObject*>& off) {
    const bool now = parentActive && go._activeSelf;
    if (now != go._activeInHierarchy) {
        go._activeInHierarchy = now;
        (now ? on : off).push_back(&go);
    }
    for (Transform* child : go._transform->children()) Propagate(child->gameObject(), now, on, off);
}

void World::OnActiveChanged(GameObject& go) {
    Transform* parent = go._transform->parent();
    const bool parentActive = parent ? parent->gameObject()._activeInHierarchy : true;
    std::vector<GameObject*> on, off;
    Propagate(go, parentActive, on, off);
    if (go._scene->kind == SceneKind::Templates) return;
    // Listeners hear of the flips even during a build, while behaviour callbacks are left to
    // EndBuild.
    for (GameObject* g : off) Engine::activeChanged.Invoke(*g);
    for (GameObject* g : on) Engine::activeChanged.Invoke(*g);
    if (_buildDepth > 0) return;
    for (GameObject* g : off) {
        for (auto& c : g->_components) {
            auto* b = CallbackTarget(c.get());
            if (!b) continue;
            Disable(*b);
            // Deactivating the object stops the behaviour's routines, whereas OnEnabledChanged,
            // which handles the behaviour's own flag, does not.
            Routines().StopOwner(b->ownerKey());
        }
    }
    for (GameObject* g : on) {
        // Walks by index because Awake or OnEnable may add components and reallocate the vector.
        // The active flag is read again each time, as an earlier callback may have switched the
        // object off.
        for (size_t i = 0; i < g->_components.size(); ++i) {
            auto* b = CallbackTarget(g->_components[i].get());
            if (!b || !g->_activeInHierarchy) continue;
            if (!b->_awoken) {
                Awaken(*b);
            } else if (b->_enabled) {
                Enable(*b);
            }
        }
    }
}

// A child follows its new parent's scene; an object detached to the root stays in the scene it was
// in. Activity is worked out afresh, since the new parent may be inactive.
void World::OnParentChanged(GameObject& go) {
    Transform* parent = go._transform->parent();
    SceneData* scene = parent ? parent->gameObject()._scene : go._scene;
    if (scene != go._scene) MoveToScene(go, scene);
    OnActiveChanged(go);
}

// Moves the subtree's entries between object lists and leaves the root lists to the caller. Each
// object goes in by sequence number, so 5 moved into a list of 3 and 7 lands between them and
// creation order holds.
void World::MoveToScene(GameObject& go, SceneData* scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        std::erase(g->_scene->objects, g);
        auto& list = scene->objects;
        auto at = std::lower_bound(list.begin(), list.end(), g,
                                   [](const GameObject* a, const GameObject* b) { return a->_sequence < b->_sequence; });
        list.insert(at, g);
        g->_scene = scene;
    }
}

void World::MakePersistent(GameObject& go) {
    // Works on the topmost ancestor, so asking for a child carries its whole tree along.
    GameObject& root = go._transform->root().gameObject();
    if (root._scene == _persistent.get() || root._scene->kind == SceneKind::Templates) return;
    // Must come before MoveToScene, which changes root._scene and with it the list that would be
    // searched.
    std::erase(root._scene->roots, &root);
    MoveToScene(root, _persistent.get());
    _persistent->roots.push_back(&root);
}

void World::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go._transform->children()) CollectSubtree(child->gameObject(), out);
}

void World::MarkForDestroy(Object* object) {
    if (!object || object->_destroyMarked) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying the transform component is not allowed; destroy its object instead.");
        (void)t;
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->_transform->Notify(TransformChange::Parent);
        std::vector<GameObject*> subtree;
        CollectSubtree(*go, subtree);
        // The whole subtree is marked at once, so later phases skip it, but just the top object is
        // queued: destroying it takes the rest along.
        for (GameObject* g : subtree) {
            g->_destroyMarked = true;
            for (auto& c : g->_components) c->_destroyMarked = true;
        }
    } else {
        object->_destroyMarked = true;
    }
    // The queue holds slot and generation, not a pointer, so an entry whose object has gone in the
    // meantime can be recognised and skipped.
    _destroyQueue.push_back({object->registrySlot(), object->registryGeneration()});
}

void World::DestroyLater(Object* object, float delay) {
    if (!object) return;
    // The due time is on the scaled clock: a delay of 2.5 at time 10 falls due at 12.5, and a time
    // scale of 0 holds it back.
    _delayed.push_back({Time::timeAsDouble() + delay, object->registrySlot(), object->registryGeneration()});
}

void World::ProcessDelayedDestroys(double now) {
    for (size_t i = 0; i < _delayed.size();) {
        if (_delayed[i].due <= now) {
            Object* o = detail::Registry::Lookup(_delayed[i].slot, _delayed[i].generation);
            // After the erase the next entry slides into index i, so i advances only in the other
            // branch. MarkForDestroy ignores the null of an object that is already gone.
            _delayed.erase(_delayed.begin() + static_cast<long>(i));
            MarkForDestroy(o);
        } else {
            ++i;
        }
    }
}

// This object alone, at once: what was Destroy()ed earlier stays pending until the end of the frame,
// and the behaviour lists keep their places (a phase walking them by index loses no one).
void World::DestroyNow(Object* object) {
    if (!object) return;
    MarkForDestroy(object);
    if (!object->_destroyMarked) return;  // refused (a transform)
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        FinalDestroy(*go);
    } else {
        FinalDestroy(*static_cast<Component*>(object));
    }
}

void World::ProcessDestroys() {
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!_destroyQueue.empty()) {
        std::vector<std::pair<uint32_t, uint32_t>> queue;
        // Taking the queue away first lets callbacks add to _destroyQueue without disturbing this
        // walk; what they add is handled in the next round.
        queue.swap(_destroyQueue);
        for (auto [slot, generation] : queue) {
            Object* o = detail::Registry::Lookup(slot, generation);
            if (!o) continue;  // gone with an ancestor already, or destroyed immediately
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                FinalDestroy(*go);
            } else {
                FinalDestroy(*static_cast<Component*>(o));
            }
        }
    }
    // Removing the nulls shifts entries, so it waits until here, when the destroy callbacks are
    // done.
    if (_listHasHoles) {
        std::erase(_behaviours, nullptr);
        std::erase(_pendingBehaviours, nullptr);
        std::erase(_unstarted, nullptr);
        _listHasHoles = false;
    }
}

// The order matters: OnDisable and OnDestroy run on a whole object, then the behaviour leaves the
// lists, listeners are told, and erasing the owning pointer frees it last.
void World::FinalDestroy(Component& c) {
    auto* b = CallbackTarget(&c);
    if (b) {
        Disable(*b);
        if (b->_awoken) Guarded(b, [&] { b->OnDestroy(); });
        Forget(*b);
        NullDead();
    }
    Engine::componentDestroyed.Invoke(c);
    GameObject& go = c.gameObject();
    // Looked up after the callbacks, since they may have added or removed components and made an
    // earlier iterator invalid.
    auto it = std::find_if(go._components.begin(), go._components.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != go._components.end()) {
        go._components.erase(it);
        go.ForgetLookups();
    }
}

void World::Forget(Behaviour& b) {
    Routines().StopOwner(b.ownerKey());
    Routines().CancelInvoke(b.ownerKey());
    _dead.insert(&b);
}

// Nulls (not erases) so a phase iterating by index stays valid; the lists are compacted at the end
// of the frame. Runs before the objects are freed, so no new object can share a dead address.
void World::NullDead() {
    if (_dead.empty()) return;
    // Covers the lists that may be in the middle of a walk, such as _startBatch, so a behaviour
    // destroyed by another's Start is found as null there.
    for (auto* list : {&_behaviours, &_pendingBehaviours, &_unstarted, &_buildAwake, &_startBatch})
        for (auto& p : *list)
            if (p && _dead.count(p)) p = nullptr;
    _dead.clear();
    _listHasHoles = true;
}

// OnDisable runs across the whole subtree before the first OnDestroy, so an OnDestroy sees its
// relatives already disabled but still allocated.
void World::FinalDestroy(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* g : subtree)
        for (auto& c : g->_components)
            if (auto* b = CallbackTarget(c.get())) Disable(*b);
    for (GameObject* g : subtree)
        for (auto& c : g->_components)
            if (auto* b = CallbackTarget(c.get()); b && b->_awoken) Guarded(b, [&] { b->OnDestroy(); });
    Release(subtree);
}

// Frees a set of objects whose callbacks have already run. Behaviours leave the lists first, then
// links to survivors are cut, listeners are told, and deletion comes last.
void World::Release(const std::vector<GameObject*>& objects) {
    for (GameObject* g : objects)
        for (auto& c : g->_components)
            if (auto* b = CallbackTarget(c.get())) Forget(*b);
    NullDead();
    // Detach each top of the set so no surviving parent keeps a dead child pointer.
    std::unordered_set<GameObject*> set(objects.begin(), objects.end());
    for (GameObject* g : objects) {
        Transform* parent = g->_transform->parent();
        // Links inside the set need no cutting, as both ends go away together.
        if (parent && set.count(&parent->gameObject())) continue;
        if (parent) {
            std::erase(parent->_children, g->_transform);
            g->_transform->_parent = nullptr;
        } else {
            std::erase(g->_scene->roots, g);
        }
    }
    // Runs from last to first, so in a list from CollectSubtree children are announced before
    // their parents. No object is deleted until all are announced, so a listener can still look at
    // the others.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* g = *it;
        for (auto ci = g->_components.rbegin(); ci != g->_components.rend(); ++ci)
            Engine::componentDestroyed.Invoke(**ci);
        Engine::gameObjectDestroyed.Invoke(*g);
    }
    for (GameObject* g : objects) {
        std::erase(g->_scene->objects, g);
        g->_transform->_children.clear();
    }
    for (GameObject* g : objects) delete g;
}

void World::EndBuild() {
    // Builds nest: an inner end just lowers the count, and the outermost one wakes everything
    // gathered.
    if (--_buildDepth > 0) return;
    std::vector<Behaviour*> list;
    list.swap(_buildAwake);
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(), BehaviourOrder);
    // Handles can die while earlier Awakes run; check each before calling.
    std::vector<std::pair<uint32_t, uint32_t>> keys;
    for (Behaviour* b : list) keys.emplace_back(b ? b->registrySlot() : 0, b ? b->registryGeneration() : 0);
    for (auto [slot, gen] : keys) {
        auto* b = static_cast<Behaviour*>(detail::Registry::Lookup(slot, gen));
        // Behaviours on inactive objects are passed over and get Awake when the object is
        // activated.
        if (b && b->gameObject()._activeInHierarchy) Awaken(*b);
    }
}

// Sorts the newcomers and merges them into the list the phases walk. Both parts must be free of
// nulls and sorted, because BehaviourOrder dereferences its arguments and inplace_merge expects
// two sorted runs.
void World::MergePending() {
    if (_pendingBehaviours.empty()) return;
    std::erase(_pendingBehaviours, nullptr);
    std::stable_sort(_pendingBehaviours.begin(), _pendingBehaviours.end(), BehaviourOrder);
    // The list may hold holes left by an immediate destroy; they go first, so the comparison and
    // the merge see live behaviours only.
    if (_listHasHoles) std::erase(_behaviours, nullptr);
    const size_t middle = _behaviours.size();
    _behaviours.insert(_behaviours.end(), _pendingBehaviours.begin(), _pendingBehaviours.end());
    _pendingBehaviours.clear();
    // If the first newcomer does not precede the last old entry, the joined list is already in
    // order. After a last entry of order 0, a newcomer of order 0 needs no merge, while one of
    // order -10 does.
    if (middle > 0 && BehaviourOrder(_behaviours[middle], _behaviours[middle - 1]))
        std::inplace_merge(_behaviours.begin(), _behaviours.begin() + static_cast<long>(middle), _behaviours.end(),
                           BehaviourOrder);
}

// Start comes just before the first phase that would call the component; the frame's own start
// step (after input) takes every component still waiting.
void World::RunPendingStarts(uint8_t phaseMask) {
    if (_unstarted.empty()) return;
    // A component created by a Start waits for the next pass.
    _startBatch.swap(_unstarted);
    std::erase(_startBatch, nullptr);
    // Components waiting on a disabled flag or an inactive object stay in order from pass to pass,
    // so most passes find the list sorted and skip the sort.
    if (!std::is_sorted(_startBatch.begin(), _startBatch.end(), BehaviourOrder))
        std::stable_sort(_startBatch.begin(), _startBatch.end(), BehaviourOrder);
    // A member rather than a local, so its capacity is reused from pass to pass.
    std::vector<Behaviour*>& waiting = _startWaiting;
    waiting.clear();
    for (size_t i = 0; i < _startBatch.size(); ++i) {
        Behaviour* b = _startBatch[i];
        // Tested at each step because an earlier Start in this batch may have destroyed the
        // behaviour.
        if (!b || b->_destroyMarked) continue;
        const bool phaseWouldCall = phaseMask == kAllPhases || (b->_callbacks & phaseMask);
        if (!b->isActiveAndEnabled() || !phaseWouldCall) {
            waiting.push_back(b);
            continue;
        }
        // Set before the call, so a Start that throws is logged once and not tried again.
        b->_started = true;
        Guarded(b, [&] { b->Start(); });
    }
    _startBatch.clear();
    // Those still waiting go ahead of behaviours added by the Starts just run, which keeps the
    // list close to sorted for the next pass.
    _unstarted.insert(_unstarted.begin(), waiting.begin(), waiting.end());
    waiting.clear();
}

template <class Fn>
void World::ForEachStarted(uint8_t mask, Fn fn) {
    // Starts run before the merge, so behaviours they create are merged too, but having no Start
    // yet they are skipped in this phase.
    RunPendingStarts(mask);
    MergePending();
    // Index loop: components added during the phase land in the pending list, not here.
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        // The conditions are read when each behaviour is reached, so one that was disabled,
        // deactivated or destroyed earlier in the phase is not called.
        if (!b || !(b->_callbacks & mask) || !b->_started || b->_destroyMarked || !b->_enabled ||
            !b->gameObject()._activeInHierarchy)
            continue;
        Guarded(b, [&] { fn(*b); });
    }
}

void World::RunFixedUpdate() { ForEachStarted(detail::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); }); }
void World::RunUpdate() { ForEachStarted(detail::kUpdate, [](Behaviour& b) { b.Update(); }); }
void World::RunLateUpdate() { ForEachStarted(detail::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); }); }

// Neither runs waiting Starts nor asks for _started, so a behaviour can get OnGUI before its
// Start.
void World::RunOnGUI() {
    MergePending();
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (!b || !(b->_callbacks & detail::kOnGUI) || b->_destroyMarked || !b->isActiveAndEnabled()) continue;
        Guarded(b, [&] { b->OnGUI(); });
    }
}

// Quit, pause and focus reach every behaviour of every loaded object, active and enabled or not,
// over a snapshot: a callback may add or destroy components.
std::vector<Ref<Behaviour>> World::AllBehaviours() const {
    std::vector<Ref<Behaviour>> out;
    for (GameObject* go : AllGameObjects(true, true))
        for (auto& c : go->_components)
            if (auto* b = CallbackTarget(c.get())) out.emplace_back(b);
    return out;
}

void World::CallAll(void (Behaviour::*callback)(bool), bool value) {
    for (const Ref<Behaviour>& r : AllBehaviours())
        if (Behaviour* b = r.Get()) Guarded(b, [&] { (b->*callback)(value); });
}

void World::CallAll(void (Behaviour::*callback)()) {
    for (const Ref<Behaviour>& r : AllBehaviours())
        if (Behaviour* b = r.Get()) Guarded(b, [&] { (b->*callback)(); });
}

// Lists the active scene before the persistent one, each in creation order; templates are left
// out.
std::vector<GameObject*> World::AllGameObjects(bool includeInactive, bool includeMarked) const {
    std::vector<GameObject*> out;
    for (const SceneData* scene : {_active.get(), _persistent.get()})
        for (GameObject* go : scene->objects)
            if ((includeInactive || go->_activeInHierarchy) && (includeMarked || !go->_destroyMarked)) out.push_back(go);
    return out;
}

void World::Unload(SceneData& scene) {
    // An object created in an OnDisable or OnDestroy here belongs to this scene and goes with it,
    // after its own callbacks: rounds repeat until a round creates nothing.
    SceneData* outerUnload = std::exchange(_unloading, &scene);
    // Holds sequence numbers rather than addresses, since a number is not given out twice while a
    // freed address can be reused by a new object.
    std::unordered_set<uint64_t> handled;
    for (;;) {
        std::vector<Ref<GameObject>> round;
        for (GameObject* g : scene.objects)
            if (handled.insert(g->_sequence).second) round.emplace_back(g);
        if (round.empty()) break;
        // OnDisable on all, then OnDestroy on all, in creation order.
        for (const Ref<GameObject>& r : round) {
            GameObject* g = r.Get();
            if (!g) continue;
            // Marking the whole round before any callback makes Awaken refuse these behaviours and
            // MarkForDestroy ignore them, so callbacks cannot revive or queue them.
            g->_destroyMarked = true;
            for (auto& c : g->_components) c->_destroyMarked = true;
        }
        for (const Ref<GameObject>& r : round)
            if (GameObject* g = r.Get())
                for (size_t i = 0; i < g->_components.size(); ++i)
                    if (auto* b = CallbackTarget(g->_components[i].get())) Disable(*b);
        for (const Ref<GameObject>& r : round)
            if (GameObject* g = r.Get())
                for (size_t i = 0; i < g->_components.size(); ++i)
                    if (auto* b = CallbackTarget(g->_components[i].get()); b && b->_awoken)
                        Guarded(b, [&] { b->OnDestroy(); });
    }
    // Puts back the previous value, so an unload started inside another one hands the target scene
    // back to it.
    _unloading = outerUnload;
    // An OnDestroy may have moved an object out of the scene (made it persistent): it stays.
    std::vector<GameObject*> objects;
    for (GameObject* g : scene.objects)
        if (handled.count(g->_sequence)) objects.push_back(g);
    Release(objects);
    // Carries out the destroys that callbacks queued during the unload for objects outside this
    // set.
    ProcessDestroys();
}

// Templates were never awake: they go without callbacks.
void World::DropTemplates() {
    // A copy, because Release erases each root from _templates->roots during the loop.
    std::vector<GameObject*> roots = _templates->roots;
    for (GameObject* r : roots) FinalDestroy(*r);
}

// Empties the world but keeps the three scene objects for reuse. Pending destroys are dropped
// first because their targets go with the scenes anyway; the active scene is unloaded before the
// persistent one, so its callbacks can still reach persistent objects.
void World::DestroyEverything() {
    _destroyQueue.clear();
    _delayed.clear();
    Unload(*_active);
    Unload(*_persistent);
    DropTemplates();
    _buildAwake.clear();
    _behaviours.clear();
    _pendingBehaviours.clear();
    _unstarted.clear();
    _listHasHoles = false;
    _active->name = "Untitled";
    _active->buildIndex = -1;
}

namespace {
// Lower execution order comes first and creation breaks ties: order -10 with sequence 9 precedes
// order 0 with sequence 2, which precedes order 0 with sequence 5. Sequence numbers are unique, so
// two different behaviours never compare as equal.
bool BehaviourOrder(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->creationSequence() < b->creationSequence();
}
}  // namespace

}  // namespace engine
