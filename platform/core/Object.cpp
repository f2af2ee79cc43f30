/*
 * Gives every engine object a slot in a shared table, plus a generation that a handle must match
 * to resolve. Constructors acquire a slot, or during cloning fill one reserved earlier, and the
 * destructor releases it under a new generation. The static destroy and persistence calls only
 * sort out their argument and pass it on to World.
 */
#include "platform/core/Object.h"

#include "platform/core/World.h"

namespace engine {

namespace detail {

std::vector<Slot>& Registry::_slots = *new std::vector<Slot>(1);  // slot 0 stays empty: a zeroed handle never matches
std::vector<uint32_t>& Registry::_free = *new std::vector<uint32_t>;
CloneRemap* CloneRemap::current = nullptr;

uint32_t Registry::Acquire(Object* object, uint32_t& generation) {
    const uint32_t slot = Reserve(generation);
    _slots[slot].object = object;
    return slot;
}

uint32_t Registry::Reserve(uint32_t& generation) {
    uint32_t slot;
    // The most recently freed slot is reused first, and the table grows only when none is free.
    // Either way the object pointer is null, so Lookup gives null until Acquire or Fill stores
    // one.
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.push_back({});
    }
    generation = _slots[slot].generation;
    return slot;
}

void Registry::Release(uint32_t slot) {
    Slot& s = _slots[slot];
    s.object = nullptr;
    // Outdates existing handles before the slot can be reused: a handle to slot 7, generation 3,
    // finds generation 4 here and reads empty, even with a new object in the slot.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 marks an empty handle
    _free.push_back(slot);
}

size_t Registry::LiveCount() {
    size_t n = 0;
    for (const Slot& s : _slots) n += s.object != nullptr;
    return n;
}

}  // namespace detail

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) { _slot = detail::Registry::Acquire(this, _generation); }

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::Object(const Object& other) : _name(other._name), _instanceId(NextInstanceId()) {
    // A copy made by Instantiate takes the slot reserved for it, so handles copied before it was
    // built already point at it.
    if (detail::CloneRemap* remap = detail::CloneRemap::current) {
        auto it = remap->bySlot.find(other._slot);
        // An object copied during the clone but not part of the subtree has no matching entry and
        // falls through to a fresh slot.
        if (it != remap->bySlot.end() && it->second.sourceGeneration == other._generation) {
            _slot = it->second.slot;
            _generation = it->second.generation;
            detail::Registry::Fill(_slot, this);
            return;
        }
    }
    _slot = detail::Registry::Acquire(this, _generation);
}

Object::~Object() { detail::Registry::Release(_slot); }

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        World::Get().DestroyLater(object, delay);
    } else {
        World::Get().MarkForDestroy(object);
    }
}

void Object::DestroyImmediate(Object* object) { World::Get().DestroyNow(object); }

void Object::DontDestroyOnLoad(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        World::Get().MakePersistent(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        World::Get().MakePersistent(c->gameObject());
    }
}

}  // namespace engine
