/*
 * Builds prefab templates on demand and copies object subtrees. Load runs a registered factory
 * once between BeginTemplate and EndTemplate and caches the root by path. The Instantiate
 * functions all lead to World::Clone, which reserves registry slots, copies objects and
 * components, links and places them, and only then wakes behaviours. Copies that land in the
 * template scene stop before the waking stage.
 */
#include "platform/core/Prefabs.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/World.h"

namespace engine {

namespace {

struct PrefabState {
    std::unordered_map<std::string, Prefabs::Factory> factories;
    std::unordered_map<std::string, Ref<GameObject>> templates;
};

PrefabState& S() {
    static PrefabState state;
    return state;
}

// Only the templates are dropped; factories stay registered, so the next Load builds afresh.
const bool kPrefabReset = StaticState::Register([] { S().templates.clear(); });

// "Enemies/Orc" gives "Orc", a path without a slash is returned whole, and one ending in a slash
// gives "".
std::string LastSegment(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Prefabs::Register(std::string path, Factory factory) {
    // Drops the template built by an earlier factory, so the next Load runs the new one. It has to
    // come before path is moved from.
    S().templates.erase(path);
    S().factories[std::move(path)] = std::move(factory);
}

bool Prefabs::IsRegistered(std::string_view path) { return S().factories.count(std::string(path)) > 0; }

GameObject* Prefabs::Load(std::string_view path) {
    auto& s = S();
    const std::string key(path);
    // The cached handle reads empty once its template has been destroyed, and the template is then
    // built again.
    if (auto it = s.templates.find(key); it != s.templates.end() && it->second) return it->second.Get();
    auto factory = s.factories.find(key);
    if (factory == s.factories.end()) {
        Debug::LogWarning("No prefab registered at '" + key + "'.");
        return nullptr;
    }
    World& world = World::Get();
    world.BeginTemplate();
    GameObject* root = GameObject::Create(LastSegment(path));
    // After a std::exception the root is kept as far as it was filled, and EndTemplate still
    // closes the template build.
    try {
        factory->second(*root);
    } catch (const std::exception& e) {
        Debug::LogException(e.what());
    }
    world.EndTemplate();
    s.templates[key] = root;
    return root;
}

GameObject* World::Clone(const GameObject& original, Transform* parent, bool worldPositionStays,
                         const Vector3* position, const Quaternion* rotation) {
    std::vector<GameObject*> sources;
    CollectSubtree(const_cast<GameObject&>(original), sources);

    // Reserve a slot for every copy first, so handles inside the subtree can be redirected even to
    // objects copied after the one holding the handle.
    detail::CloneRemap remap;
    auto reserve = [&](const Object& o) {
        uint32_t generation = 0;
        const uint32_t slot = detail::Registry::Reserve(generation);
        // Keyed by source slot, with the source generation stored for checking. If the source is
        // slot 12, generation 3, and the copy gets slot 40, generation 1, a handle (12, 3) becomes
        // (40, 1), while a stale (12, 2) is left alone.
        remap.bySlot[o.registrySlot()] = {o.registryGeneration(), slot, generation};
    };
    for (GameObject* g : sources) {
        reserve(*g);
        for (auto& c : g->_components) reserve(*c);
    }

    // A given parent decides the scene, so the copy lives in the same one as its parent.
    SceneData* scene = parent ? parent->gameObject()._scene : targetScene();
    std::unordered_map<const GameObject*, GameObject*> copies;
    std::vector<GameObject*> made;
    std::vector<Component*> components;
    // Saved and put back below, so a clone started while another is copying doesn't end the outer
    // redirection. The remap is a local, so current must not point at it after this function
    // returns.
    detail::CloneRemap* outer = detail::CloneRemap::current;
    detail::CloneRemap::current = &remap;
    for (GameObject* g : sources) {
        auto* copy = new GameObject(*g, scene);
        copy->_sequence = ++_sequence;
        copies[g] = copy;
        made.push_back(copy);
        for (auto& c : g->_components) {
            std::unique_ptr<Component> cc(c->_cloner(*c));
            cc->_gameObject = copy;
            cc->_cloner = c->_cloner;
            // The first component copied is taken to be the Transform, and the cast is unchecked:
            // each object's component list must start with its Transform.
            if (!copy->_transform) copy->_transform = static_cast<Transform*>(cc.get());
            components.push_back(cc.get());
            copy->_components.push_back(std::move(cc));
            copy->ForgetLookups();
        }
    }
    detail::CloneRemap::current = outer;

    // Rebuild the hierarchy in sibling order, then place the root.
    for (GameObject* g : sources) {
        GameObject* copy = copies[g];
        scene->objects.push_back(copy);
        // Needs a pass of its own: a child comes after its parent in sources, so its copy exists
        // only once the loop above has finished.
        for (Transform* child : g->_transform->children()) {
            Transform* childCopy = copies[&child->gameObject()]->_transform;
            childCopy->_parent = copy->_transform;
            copy->_transform->_children.push_back(childCopy);
        }
    }
    GameObject* root = copies[&original];
    // Only the root is renamed, "Orc" to "Orc(Clone)"; objects below it are not touched here.
    root->_name = original.name() + "(Clone)";
    Transform& rt = *root->_transform;
    if (parent) {
        rt._parent = parent;
        parent->_children.push_back(&rt);
        // Turns the original's world position and rotation into the new parent's space: with an
        // unrotated, unscaled parent at (10, 0, 0), an original at (12, 0, 0) gets local (2, 0,
        // 0). Local scale is not adjusted. Without the flag the local values are left as copied.
        if (worldPositionStays) {
            rt._localPosition = parent->InverseTransformPoint(original._transform->position());
            rt._localRotation = Quaternion::Inverse(parent->rotation()) * original._transform->rotation();
            rt._eulerHintValid = false;
        }
    } else {
        scene->roots.push_back(root);
        // The copy becomes a root, so the original's world values have to become its local ones.
        // An original without a parent needs no conversion, as its local values are already world
        // values.
        if (original._transform->parent()) {
            rt._localPosition = original._transform->position();
            rt._localRotation = original._transform->rotation();
            rt._localScale = original._transform->lossyScale();
            rt._eulerHintValid = false;
        }
    }
    // Applied last, so an explicit position or rotation overrides the placement chosen above.
    if (position) rt.SetPosition(*position);
    if (rotation) rt.SetRotation(*rotation);

    // Pre-order, so each parent is settled before its children.
    for (GameObject* copy : made) {
        const Transform* p = copy->_transform->parent();
        // For the root, p is the caller's parent, which isn't in made but is already settled. A
        // copy with _activeSelf set still ends up inactive under an inactive parent.
        copy->_activeInHierarchy = copy->_activeSelf && (p ? p->gameObject()._activeInHierarchy : true);
    }

    // Copies made into the template scene get no componentAdded event and are never awakened here.
    if (scene->kind == SceneKind::Templates) return root;
    std::vector<Behaviour*> awake;
    for (Component* c : components) {
        // Behaviours are numbered in copy order, and componentAdded fires for every component
        // before this call awakens any of them.
        if (auto* b = CallbackTarget(c)) {
            b->_sequence = ++_sequence;
            awake.push_back(b);
        }
        Engine::componentAdded.Invoke(*c);
    }
    // While a build is in progress the behaviours are queued in _buildAwake instead of being
    // awakened here.
    if (_buildDepth > 0) {
        _buildAwake.insert(_buildAwake.end(), awake.begin(), awake.end());
        return root;
    }
    // Stable, so equal execution orders keep copy order: orders 0, -10, 0 run as -10, then the
    // first 0, then the second.
    std::stable_sort(awake.begin(), awake.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->executionOrder() < b->executionOrder();
    });
    // Awakening one behaviour may destroy another in the list, so raw pointers can't be kept
    // across the loop. Each is looked up again by slot and generation, and skipped if it is gone
    // or its object is inactive when its turn comes.
    std::vector<std::pair<uint32_t, uint32_t>> keys;
    for (Behaviour* b : awake) keys.emplace_back(b->registrySlot(), b->registryGeneration());
    for (auto [slot, gen] : keys) {
        auto* b = static_cast<Behaviour*>(detail::Registry::Lookup(slot, gen));
        if (b && b->gameObject()._activeInHierarchy) Awaken(*b);
    }
    return root;
}

GameObject* Instantiate(const GameObject& original) {
    return World::Get().Clone(original, nullptr, false, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return World::Get().Clone(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return World::Get().Clone(original, parent, false, &position, &rotation);
}

Component* InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays) {
    const GameObject& source = original.gameObject();
    const auto& list = source.components();
    // The copy's components are created in the source's order, so the original's index also finds
    // its counterpart in the copy.
    size_t index = 0;
    while (index < list.size() && list[index].get() != &original) ++index;
    GameObject* copy = World::Get().Clone(source, parent, worldPositionStays, nullptr, nullptr);
    return copy->components()[index].get();
}

}  // namespace engine
