#pragma once
// The tower of a sub-level: one stacked piece per hit needed, raised into place with a spin, kept
// turning slowly, and lowered by a piece height whenever a ball takes its bottom piece, so the next
// piece comes to the height the balls fly at. Its rise gates the start of input.
#include <memory>
#include <utility>
#include <vector>

#include "games/fireball/StackTower.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace skorvel::fireball {

// One piece: its shape children, indexed by StackElementType.
class StackElement : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ChildsArray;
    engine::Ref<engine::GameObject> CurrentActiveChild;
    std::shared_ptr<engine::Material> MyMaterial;
    engine::Color32 myColor;

    // Shows shape _index with the material, records its colour and drops the other shapes.
    void SetMatColors(int _index, std::shared_ptr<engine::Material> _sharedMat);
};

// Shuffles a list once per scene, from the shared generator seeded with 0, so the order is the same
// in every run.
class ShuffleManager {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list);
};

class StackManager : public engine::Behaviour {
public:
    static engine::Ref<StackManager> instance;

    static constexpr float kPieceHeight = 0.55f;
    static constexpr float kRiseLift = 0.5f;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kSinkTime = 1.0f;
    static constexpr float kStepTime = 0.12f;
    static constexpr float kShrinkTime = 0.25f;
    static constexpr float kPieceLife = 0.3f;
    static constexpr float kSwallowLife = 1.0f;
    static constexpr float kSpinPeriod = 18.0f;
    static constexpr float kShatterHeight = -1.9f;
    static constexpr int kSinkTweenId = 1;

    engine::Ref<engine::GameObject> pieceTemplate;
    std::shared_ptr<engine::Material> SourceMat;
    std::vector<engine::Ref<engine::GameObject>> stackList;
    engine::Vector3 defaultPos;
    engine::Vector3 newPos;
    std::vector<std::shared_ptr<engine::Material>> StackMaterials;
    float spaceDiffInHeight = kPieceHeight;
    int stackSkinsCounter = 0;
    std::vector<StackTower> StackTowerArray;
    std::vector<StackTower> StackTowerFruitsArrayV17AB;
    std::vector<StackTower> StackTowerOtherArrayV17AB;
    std::vector<StackTower> StackTowerSharpArrayV17AB;
    StackTower CurrentTower;
    int currentTowerNumber = 0;
    bool isStackOut = false;
    int stackRotateDir = 1;
    int stackAngleDir = 1;

    void Awake() override;
    void Start() override;

    void AssignCurrentTower(int _index, int _number);
    void RemoveLast();
    void Remove_FireBallEffect(int _destroyNumber);
    void SwallowEffect(int _destroyNumber);
    void StopRotation();
    void ClearStack();
    // The tower has risen.
    void StartInput();

private:
    void GenerateStack(int n);
    void StartEffect();
    void StartSlowRotate();
    void StartDownEffect();
    // Lowers the holder by d pieces after several came off at once; it narrows for good.
    void LowerAfterMany(int d);
    engine::GameObject* TakeBottom();
};

template <class T>
void ShuffleManager::Shuffle(std::vector<T>& list) {
    engine::Random::InitState(0);
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(engine::Random::Range(0, n))]);
}

}  // namespace skorvel::fireball
