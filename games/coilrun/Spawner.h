#pragma once
// The endless track, made line by line just above the view as it climbs: a grid of five columns
// of 2x2 cells where interval lines may hold pickups and block lines hold numbered blocks, pickups
// and walls, with a barrage across all five columns every few block lines. Every load opens the
// same way: five lines with three pickups, a barrage capped by the snake's length, a short gap.
#include <unordered_set>
#include <vector>

#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/Pool.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace skorvel::coilrun {

// The base of every track item: pooled, and cleared from the track by a managed restart.
class SpawnItem : public OruPool::PoolInstance, public GameFramework::IGameBehaviour {
public:
    // Half the item's height above its centre.
    virtual float Extent() const { return 0.0f; }
    float Top() const;

    void NotifyLoadGame() override {}
    void NotifyLoadGameEnd() override { DestroyPoolInstance(); }
    void NotifyGameStart() override {}
    void NotifyGameOver() override {}

    void Awake() override;
    void OnDestroy() override;
    // Below the view, back to the pool.
    void FixedUpdate() override;

private:
    bool registered = false;
};

class SpawnManager : public engine::Behaviour {
public:
    struct StartingPhase {
        int intervalHeight = 5;
        int ballCount = 3;
    };
    struct SecondPhase {
        int intervalHeight = 3;
    };

    StartingPhase startingPhase;
    SecondPhase secondPhase;
    int intervalHeightMin = 1;
    int intervalHeightMax = 3;
    float intervalBallProbability = 0.1f;
    int minBallValue = 1;
    int maxBallValue = 5;
    int barragePeriodMin = 2;
    int barragePeriodMax = 4;
    int blockLineCountMin = 1;
    int blockLineCountMax = 3;
    int minBlockValue = 1;
    int maxBlockValue = 20;
    float minBarrageBlockValueFactor = 0.5f;
    float minFirstAndLastBlockLineValueFactor = 0.25f;
    float barProbability = 0.2f;

    static SpawnManager* Instance() { return instance.Get(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SpawnManager> instance;
};

class Spawner : public GameFramework::GameBehaviour {
public:
    struct Coordinates {
        int i = 0;  // line
        int j = 0;  // column
        bool operator==(const Coordinates&) const = default;
    };
    struct CoordinatesHash {
        size_t operator()(const Coordinates& c) const { return static_cast<size_t>(c.i ^ c.j); }
    };

    float windowTopOffset = 9.6f;
    float windowBottomOffset = -9.6f;
    float beginLineBottom = 9.6f;
    int column = 5;
    engine::Vector2 cellSize{2.0f, 2.0f};
    int currentLine = 0;
    int currentIntervalHeight = 0;
    int lineRemainingBeforeNextBlockLine = 0;
    int blockLineRemainingBeforeNextBarrage = 0;
    int currentBlockLineCountBetweenBarrage = 0;
    bool startingPhase = false;
    bool secondPhase = false;
    std::unordered_set<Coordinates, CoordinatesHash> startingPhaseBallCoordinates;
    float startOffset = 0.0f;

    static Spawner* Instance() { return instance.Get(); }
    float Bottom() const;
    float LineBottom(int line) const;
    void SelectNextIntervalHeight();
    void SelectNextIntervalHeight(int height);
    void SelectNextBarrage();

    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;
    void Update() override;

private:
    void MakeLine();
    void MakeBlock(engine::Vector3 position, bool capped, float capFactor);
    void MakeBallItem(engine::Vector3 position);
    void MakeBar(engine::Vector3 cellCentre);
    static engine::Ref<Spawner> instance;
};

}  // namespace skorvel::coilrun
