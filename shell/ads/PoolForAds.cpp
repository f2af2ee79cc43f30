/*
 * Start fills one list of inactive copies per template, and GetPoolObject hands out the first
 * inactive one. Nothing is handed back by a call: deactivating a copy frees it. The caller must
 * activate what it gets, or the next request returns the same object.
 */
#include "shell/ads/PoolForAds.h"

#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"

namespace skorvel {

engine::Ref<PoolForAds> PoolForAds::current;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { PoolForAds::current = nullptr; });

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

void PoolForAds::Awake() { current = this; }

void PoolForAds::Start() {
    // An empty template slot still gets its list, so an index means the same in Pool and _pooled.
    _pooled.assign(Pool.size(), {});
    for (size_t t = 0; t < Pool.size(); ++t)
        for (int i = 0; i < PoolCount; ++i) MakeCopy(static_cast<int>(t));
}

engine::GameObject* PoolForAds::MakeCopy(int index) {
    const engine::GameObject* templ = Pool[static_cast<size_t>(index)].Get();
    if (!templ) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*templ);
    engine::Vector3 p = copy->transform().position();
    p.x = kParkedX;
    copy->transform().SetPosition(p);
    std::string name = copy->name();
    // A copy named "Icon(Clone)" becomes "Icon" again.
    if (name.ends_with(kCloneSuffix)) name.resize(name.size() - kCloneSuffix.size());
    copy->SetName(name);
    copy->SetActive(false);
    _pooled[static_cast<size_t>(index)].push_back(copy);
    return copy;
}

engine::GameObject* PoolForAds::GetPoolObject(int index) {
    // Until Start has run _pooled is empty, so any index gives null.
    if (index < 0 || index >= static_cast<int>(_pooled.size())) return nullptr;
    for (const auto& pooled : _pooled[static_cast<size_t>(index)])
        if (pooled && !pooled->activeSelf()) return pooled.Get();
    return Willgrow ? MakeCopy(index) : nullptr;
}

}  // namespace skorvel
