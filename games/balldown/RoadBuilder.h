#pragma once
// The road of one level: a tower of rings, each turned 2 rad from the one above, with walls
// placed in alternating stretches by the level's settings record, a size profile seeded by the
// level, a finish platform below the last ring and a central column to match. Only the first
// 30 rings show; each broken ring reveals the next.
#include <vector>

#include "games/balldown/RoadSettings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace skorvel::balldown {

class Figure;

class RoadBuilder : public engine::Behaviour {
public:
    static constexpr int kMaskSize = 10;
    static constexpr int kVisibleRings = 30;
    // Each list entry serves two levels.
    static constexpr int kLevelsPerEntry = 2;
    // Loop levels: 100 rings, two more per level, at most 200.
    static constexpr int kLoopBaseLength = 100;
    static constexpr int kLoopLengthStep = 2;
    static constexpr int kWallChance = 60;
    static constexpr int kAddGapDraws = 10;

    // Scene data.
    engine::Ref<engine::GameObject> m_prefBrick;
    engine::Ref<engine::GameObject> m_prefFinish;
    engine::Ref<engine::GameObject> m_objCylinder;
    engine::Ref<engine::GameObject> m_objCore;
    int m_selectLevel = -1;
    float m_offset = 0.28f;
    float m_rotateStep = 2.0f;
    std::vector<RoadSettings> m_settings;
    std::vector<RoadSettings> m_seetingsLoop;

    std::vector<int> m_mask = std::vector<int>(kMaskSize, 0);

    // Rebuilds the tower; returns its ring count.
    int Build(int iLevel, const Skin& skin, engine::GameObject* shape);
    void UpdateVisible();
    engine::Vector3 TopFigurePos() const;
    void Clear();
    void HideUnvisible();

    RoadSettings GetSettings(int i);
    engine::Vector3 BuildSector(int i, int len, int fullLen, int levelNum, int fill, engine::Color c1,
                                engine::Color c2, engine::Color cW);
    void FillArrayWall(std::vector<int>& mask, int count, int percFill, float depth);
    Figure* CreateFigure(engine::Vector3 pos, float rotate);
    void CreateFinish(engine::Vector3 pos);
    float GetScale(int i, int count, int level) const;

    engine::GameObject* currShape() const { return m_currShape.Get(); }

private:
    RoadSettings& Checked(std::vector<RoadSettings>& list, size_t index, const char* listName);
    int PartsOfShape() const;

    engine::Ref<engine::GameObject> m_currShape;
};

}  // namespace skorvel::balldown
