#pragma once
// The level's skin and ring shape: each list is cycled by the 1-based level number.
#include <vector>

#include "games/balldown/RoadSettings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::balldown {

class SkinMan : public engine::Behaviour {
public:
    SkinMan();
    SkinMan(const SkinMan& other);
    static SkinMan* Instance() { return _instance.Get(); }
    static engine::Ref<SkinMan> _instance;

    std::vector<Skin> m_list;  // scene data

    // Entry i mod count; the default skin when the list is empty (logged).
    Skin GetSkin(int i) const;
};

class ShapeMan : public engine::Behaviour {
public:
    ShapeMan();
    ShapeMan(const ShapeMan& other);
    static ShapeMan* Instance() { return _instance.Get(); }
    static engine::Ref<ShapeMan> _instance;

    // Scene data: ring templates, each carrying a Figure.
    std::vector<engine::Ref<engine::GameObject>> m_list;

    // Entry level mod count; none when the list is empty (logged).
    engine::GameObject* GetShape(int level) const;
};

// A non-negative index into a list of count entries, also for negative numbers.
int CycleIndex(int i, int count);

}  // namespace skorvel::balldown
