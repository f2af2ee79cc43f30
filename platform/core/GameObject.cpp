/*
 * Keeps a node's component list and its lookup cache in step, and finds objects by name, path or
 * tag. Attaching or destroying a component empties the cache, and the next typed lookup refills it
 * through FileLookup. Creation, active-state changes and the object lists behind the searches go
 * through World.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, SceneData* scene) : Object(std::move(name)), _scene(scene) {}

GameObject::~GameObject() {
    // Components go in reverse order; the transform, added first, goes last.
    while (!_components.empty()) {
        // Cleared on every pass, because a component's destructor may itself look up components
        // and file pointers to ones about to go.
        ForgetLookups();
        _components.pop_back();
    }
    ForgetLookups();
}

GameObject* GameObject::Create(std::string name) { return World::Get().NewGameObject(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().NewGameObject(std::move(name), parent);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner,
                                 std::type_index /*type*/) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_cloner = cloner;
    // The cast is unchecked, so the first component attached must be the Transform.
    if (!_transform) _transform = static_cast<Transform*>(raw);
    _components.push_back(std::move(component));
    // Filed misses count as answers too, so a stale entry would hide the new component; clearing
    // comes before World is told.
    ForgetLookups();
    World::Get().OnComponentAttached(*raw);
}

const GameObject::Lookup* GameObject::FileLookup(const void* key, Match match) const {
    constexpr size_t kMaskBits = 64;
    // A mask has one bit per component; from the 65th on, null makes the caller scan.
    if (_components.size() > kMaskBits) return nullptr;
    Lookup l{key, nullptr, 0};
    for (size_t i = 0; i < _components.size(); ++i) {
        void* t = match(_components[i].get());
        if (!t) continue;
        if (!l.first) l.first = t;
        // Matches at positions 0 and 2 give the mask 5.
        l.matches |= uint64_t{1} << i;
    }
    // Filed even without a match, so repeated misses cost no scan. The returned pointer holds only
    // until the next filing or clearing.
    _lookups.push_back(l);
    return &_lookups.back();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::Get().OnActiveChanged(*this);
}

Scene GameObject::scene() const { return Scene(_scene); }
bool GameObject::isPersistent() const { return _scene && _scene->kind == SceneKind::Persistent; }

namespace {

// "A/B/C": a root named A (or any object named A when there is no slash), then children by name.
GameObject* FindByPath(std::string_view path) {
    const bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* go : World::Get().AllGameObjects(false, true)) {
        if (go->name() != first) continue;
        if (slash == std::string_view::npos) {
            // "A" matches at any depth, while "/A" matches only an object without a parent.
            if (!rooted || !go->transform().parent()) return go;
            continue;
        }
        if (go->transform().parent()) continue;
        Transform* t = go->transform().Find(path.substr(slash + 1));
        // If the rest of the path is absent or inactive under this root, the search goes on to the
        // next root of the same name.
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) { return FindByPath(nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::Get().AllGameObjects(false, true))
        if (go->_tag == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : World::Get().AllGameObjects(false, true))
        if (go->_tag == tag) out.push_back(go);
    return out;
}

namespace detail {
std::vector<GameObject*> AllGameObjects(bool includeInactive) { return World::Get().AllGameObjects(includeInactive); }
std::vector<GameObject*> LookupObjects(bool includeInactive) { return World::Get().AllGameObjects(includeInactive, true); }
}  // namespace detail

}  // namespace engine
