#pragma once
// Every engine object has a unique instance id and a slot in the registry. A Ref<T> holds the slot
// and its generation: once the object is gone the generation moves on and the handle reads empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class GameObject;

namespace detail {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// While Instantiate copies a subtree, handles that point inside it are redirected to the copies.
struct CloneRemap {
    struct Target {
        uint32_t sourceGeneration;
        uint32_t slot;
        uint32_t generation;
    };
    std::unordered_map<uint32_t, Target> bySlot;
    static CloneRemap* current;
};

class Registry {
public:
    static uint32_t Acquire(Object* object, uint32_t& generation);
    // A slot whose object is built later (clone copies); reads empty until Fill.
    static uint32_t Reserve(uint32_t& generation);
    static void Fill(uint32_t slot, Object* object) { _slots[slot].object = object; }
    static void Release(uint32_t slot);
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        if (slot >= _slots.size()) return nullptr;
        const Slot& s = _slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    // Never destroyed, so an object a static holds can still leave its slot at exit.
    static std::vector<Slot>& _slots;
    static std::vector<uint32_t>& _free;
};

}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object (new id, new slot) with the same name; used by Instantiate.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return _instanceId; }
    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // Marked for destruction at the end of the frame (or after delay seconds of scaled time).
    bool IsMarkedForDestroy() const { return _destroyMarked; }

    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    uint32_t registrySlot() const { return _slot; }
    uint32_t registryGeneration() const { return _generation; }

protected:
    friend class World;
    std::string _name;
    bool _destroyMarked = false;

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    int _instanceId = 0;
};

// A handle that reads empty once its target is destroyed (at the end of the frame that destroyed it).
// It holds only the registry slot and generation, so a copy made while cloning can point at an object
// that is still being built.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    Ref(T& object) { Assign(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }
    Ref(const Ref& other) : _slot(other._slot), _generation(other._generation) { Remap(); }
    Ref& operator=(const Ref& other) {
        _slot = other._slot;
        _generation = other._generation;
        Remap();
        return *this;
    }

    T* Get() const {
        Object* object = _generation ? detail::Registry::Lookup(_slot, _generation) : nullptr;
        return static_cast<T*>(object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _generation = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* object) {
        if (!object) {
            _generation = 0;
            return;
        }
        const Object* base = object;
        _slot = base->registrySlot();
        _generation = base->registryGeneration();
    }
    void Remap() {
        detail::CloneRemap* remap = detail::CloneRemap::current;
        if (!remap || !_generation) return;
        auto it = remap->bySlot.find(_slot);
        if (it == remap->bySlot.end() || it->second.sourceGeneration != _generation) return;
        _slot = it->second.slot;
        _generation = it->second.generation;
    }

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
