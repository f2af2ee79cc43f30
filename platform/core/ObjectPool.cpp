/*
 * Recycles clones of a template. Each clone is recorded against its template's instance id when
 * made, and that record is how Return finds the right pool later. Spares and issued objects are
 * held through Ref, so those destroyed elsewhere read empty; Take skips them and Prepare sweeps
 * them out. The pools are static state, emptied by a registered reset.
 */
#include "platform/core/ObjectPool.h"

#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"

namespace engine {

namespace {

struct Pool {
    std::vector<Ref<GameObject>> spares;
};

struct Pools {
    std::unordered_map<int, Pool> byTemplate;  // template instance id -> its pool
    std::unordered_map<int, int> origin;       // handed-out object's id -> its template's id
    // Live handed-out objects, so origin entries of objects destroyed with their scene can go.
    std::vector<Ref<GameObject>> issued;
};

Pools& P() {
    static Pools pools;
    return pools;
}

[[maybe_unused]] const bool kReset = StaticState::Register([] { P() = {}; });

// The order matters: origin is keyed by plain ids, which can't tell whether an object still lives,
// so issued is purged first and origin rebuilt from what is left.
void ForgetDestroyed() {
    Pools& p = P();
    std::erase_if(p.issued, [](const Ref<GameObject>& ref) { return !ref; });
    std::unordered_map<int, int> live;
    for (const auto& ref : p.issued)
        if (auto it = p.origin.find(ref->GetInstanceID()); it != p.origin.end()) live.insert(*it);
    p.origin = std::move(live);
    for (auto& [id, pool] : p.byTemplate) std::erase_if(pool.spares, [](const Ref<GameObject>& r) { return !r; });
}

GameObject* Clone(const GameObject& original) {
    GameObject* copy = Instantiate(original);
    Pools& p = P();
    // Spares are recorded here too, so an object that Take later draws from the spares is already
    // known to Return.
    p.origin[copy->GetInstanceID()] = original.GetInstanceID();
    p.issued.emplace_back(copy);
    return copy;
}

}  // namespace

void ObjectPool::Prepare(const GameObject& original, int count) {
    ForgetDestroyed();
    // This reference outlives the Clone calls below even if waking a clone adds another pool,
    // because unordered_map keeps its elements in place when it rehashes.
    Pool& pool = P().byTemplate[original.GetInstanceID()];
    for (int i = 0; i < count; ++i) {
        GameObject* spare = Clone(original);
        spare->SetActive(false);
        pool.spares.emplace_back(spare);
    }
}

GameObject* ObjectPool::Take(const GameObject& original) {
    Pool& pool = P().byTemplate[original.GetInstanceID()];
    while (!pool.spares.empty()) {
        GameObject* spare = pool.spares.back().Get();
        // Popped before activation, so a nested Take triggered by SetActive can't get the same
        // object.
        pool.spares.pop_back();
        // A spare marked for destruction (its scene is going) is no use any more.
        if (!spare || spare->IsMarkedForDestroy()) continue;
        spare->SetActive(true);
        return spare;
    }
    return Clone(original);
}

bool ObjectPool::Return(GameObject& object) {
    Pools& p = P();
    const auto it = p.origin.find(object.GetInstanceID());
    if (it == p.origin.end()) return false;
    Pool& pool = p.byTemplate[it->second];
    // A second Return of a waiting spare succeeds without adding it again; otherwise two later
    // Takes would hand out one object.
    for (const auto& spare : pool.spares)
        if (spare.Get() == &object) return true;
    object.SetActive(false);
    pool.spares.emplace_back(&object);
    return true;
}

bool ObjectPool::HasPool(const GameObject& original) { return P().byTemplate.contains(original.GetInstanceID()); }

int ObjectPool::SpareCount(const GameObject& original) {
    const auto it = P().byTemplate.find(original.GetInstanceID());
    if (it == P().byTemplate.end()) return 0;
    int n = 0;
    for (const auto& spare : it->second.spares) n += spare && !spare->IsMarkedForDestroy();
    return n;
}

}  // namespace engine
