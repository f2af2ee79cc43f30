#pragma once
// The player's snake: a chain of balls of which only the head is a physical body. The other balls
// are laid each frame along the trail the head has left, a fixed spacing apart. A hit on a block
// consumes the head and scores a point; the next ball takes over; the last one ends the game.
#include <vector>

#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/Pool.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class CircleCollider2D;
class TextMesh;
}  // namespace engine

namespace skorvel::coilrun {

class BallSnake;
class Ball_MovementController;
class Block;

class Ball : public OruPool::PoolInstance {
public:
    engine::Event<> onFall;
    engine::Ref<Ball_MovementController> movementController;
    engine::Ref<engine::CircleCollider2D> sphereCollider;
    engine::Ref<BallSnake> ballSnake;

    float Radius() const;
    // Not while the hit cooldown runs; otherwise only the head.
    bool CanHit() const;
    // A block's collider reports this ball hitting it.
    void Hit(Block* block);
};

// On a ball's collider object: how blocks and pickups find the ball.
class Ball_Collider : public engine::Behaviour {
public:
    engine::Ref<Ball> ball;
};

// The camera's and the movement rules' way to the head.
class BallManager : public engine::Behaviour {
public:
    engine::Ref<Ball> mainBall;

    static BallManager* Instance() { return instance.Get(); }
    // None once the stored ball has gone back to its pool.
    Ball* MainBall() const;
    void SetMainBall(Ball* ball);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainBallReturned();
    int returnToken = 0;
    static engine::Ref<BallManager> instance;
};

class BallSnake : public GameFramework::GameBehaviour {
public:
    int startBallCount = 5;
    float trailResolution = 0.1f;
    float spacing = 0.75f;
    engine::Ref<Block> deathBlock;
    engine::Vector3 deathPosition;
    // points[0] is the head; later points are older.
    std::vector<engine::Vector3> points;
    engine::Ref<Ball> mainBall;
    std::vector<engine::Ref<Ball>> balls;

    static BallSnake* Instance() { return instance.Get(); }
    int BallCount() const { return static_cast<int>(balls.size()); }
    Ball* MainBall() const { return mainBall.Get(); }

    void LaunchSnake(engine::Vector3 position);
    void CreateBalls(int count);
    void CreateBalls() { CreateBalls(startBallCount); }
    void Give(int count) { CreateBalls(count); }
    bool CanHit(const Ball* ball) const;
    bool Hit(Ball* ball, Block* block);
    void UpdateSnake();
    void OnContinue();

    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;
    void LateUpdate() override;

private:
    void SetMainBall();
    static engine::Ref<BallSnake> instance;
};

// The ball count over the head.
class BallSnake_BallCounter : public engine::Behaviour {
public:
    engine::Ref<BallSnake> ballSnake;
    engine::Ref<engine::TextMesh> valueTextComponent;
    bool place = true;

    int Value() const;
    void LateUpdate() override;
};

}  // namespace skorvel::coilrun
