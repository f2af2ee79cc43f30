#pragma once
// One pool per kind of thing on the track, each a scene singleton that parents what it hands out
// under a root of its own.
#include "games/coilrun/BallSnake.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/Pool.h"
#include "games/coilrun/framework/SingletonSlot.h"

namespace engine {
class ParticleSystem;
}

namespace skorvel::coilrun {

// The burst of a consumed head ball.
class BallFx : public OruPool::PoolInstance {
public:
    engine::Ref<engine::ParticleSystem> particleSystemComponent;
    void Awake() override;
    void LateUpdate() override;
};

// The burst of a broken block.
class BlockFx : public OruPool::PoolInstance {
public:
    engine::Ref<engine::ParticleSystem> particleSystemComponent;
    void LateUpdate() override;
};

// A pool that is a scene singleton and hands out under its root.
template <class Self, class Kind>
class Factory : public OruPool::Pool<Kind> {
public:
    static Self* Instance() { return instance.Get(); }

    void PoolStartUp() override {
        if (!oru::ClaimInstance(instance, static_cast<Self*>(this))) return;
        OruPool::Pool<Kind>::PoolStartUp();
    }
    void OnDestroy() override { oru::ReleaseInstance(instance, static_cast<Self*>(this)); }

protected:
    Kind* HandOut(engine::Transform* root) {
        Kind* item = this->CreatePoolInstance();
        item->transform().SetParent(root, false);
        return item;
    }

private:
    static inline engine::Ref<Self> instance;
};

class BallFactory : public Factory<BallFactory, Ball> {
public:
    engine::Ref<engine::Transform> ballsRoot;
    Ball* CreateBall() { return HandOut(ballsRoot.Get()); }
};

class BallFxFactory : public Factory<BallFxFactory, BallFx> {
public:
    engine::Ref<engine::Transform> blockFxsRoot;
    engine::Ref<BallFx> ballFxModel;
    BallFx* CreateBallFx() { return HandOut(blockFxsRoot.Get()); }
};

class BallItemFactory : public Factory<BallItemFactory, BallItem> {
public:
    engine::Ref<engine::Transform> ballItemsRoot;
    BallItem* CreateBallItem() { return HandOut(ballItemsRoot.Get()); }
};

class BarFactory : public Factory<BarFactory, Bar> {
public:
    engine::Ref<engine::Transform> barsRoot;
    Bar* CreateBar() { return HandOut(barsRoot.Get()); }
};

class BlockFactory : public Factory<BlockFactory, Block> {
public:
    engine::Ref<engine::Transform> blocksRoot;
    Block* CreateBlock() { return HandOut(blocksRoot.Get()); }
};

class BlockFxFactory : public Factory<BlockFxFactory, BlockFx> {
public:
    engine::Ref<engine::Transform> blockFxsRoot;
    engine::Ref<BlockFx> blockFxModel;
    BlockFx* CreateBlockFx() { return HandOut(blockFxsRoot.Get()); }
};

}  // namespace skorvel::coilrun
