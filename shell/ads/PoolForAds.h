#pragma once
// An object pool of the house-ad kit; nothing takes objects from it yet.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel {

class PoolForAds : public engine::Behaviour {
public:
    static constexpr float kParkedX = -100.0f;

    static engine::Ref<PoolForAds> current;

    std::vector<engine::Ref<engine::GameObject>> Pool;  // templates, scene data
    int PoolCount = 3;
    bool Willgrow = true;

    void Awake() override;
    void Start() override;

    // The first inactive copy of template index, a new one when all are out and the pool may
    // grow, else null.
    engine::GameObject* GetPoolObject(int index);

private:
    engine::GameObject* MakeCopy(int index);
    std::vector<std::vector<engine::Ref<engine::GameObject>>> _pooled;
};

}  // namespace skorvel
