/*
 * Lays a chain of balls along the path its head has travelled and shortens the chain by one for a
 * block hit. Every frame the trail takes in the head's position, and the other balls are placed by
 * walking back along it. A hit enters through the ball, which handles score and effects; the snake
 * then drops the head, promotes the next ball and hands it to the manager that the camera reads.
 * When the last ball goes, its place and block are stored so a continue can relaunch there.
 */
#include "games/coilrun/BallSnake.h"

#include <string>

#include "games/coilrun/BallMovement.h"
#include "games/coilrun/Factories.h"
#include "games/coilrun/SoundSnake.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/ScoreManager.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::coilrun {

using engine::Vector3;
using GameFramework::Game;
using GameFramework::SimpleGame::ContinueManager;
using GameFramework::SimpleGame::ScoreManager;

engine::Ref<BallManager> BallManager::instance;
engine::Ref<BallSnake> BallSnake::instance;

// --- Ball ------------------------------------------------------------------------------------------

float Ball::Radius() const {
    const engine::CircleCollider2D* c = sphereCollider.Get();
    return c ? c->radius() : 0.0f;
}

bool Ball::CanHit() const {
    if (const BallMovementManager* m = BallMovementManager::Instance(); m && m->isHitting) return false;
    const BallSnake* snake = ballSnake.Get();
    return snake && snake->CanHit(this);
}

// The effect is placed while the ball is still where it struck. The pool return comes last: if
// another ball is left, the manager already follows that one, so returning this ball can't clear
// it.
void Ball::Hit(Block* block) {
    if (SoundSnake* sound = SoundSnake::Instance.Get()) sound->PlaySoundFXLoop(0);
    if (ScoreManager* score = ScoreManager::Instance()) score->AddScore(1);
    if (BallFxFactory* fx = BallFxFactory::Instance()) fx->CreateBallFx()->transform().SetPosition(transform().position());
    if (BallSnake* snake = ballSnake.Get()) snake->Hit(this, block);
    DestroyPoolInstance();
}

// --- BallManager -----------------------------------------------------------------------------------

void BallManager::Awake() { oru::ClaimInstance(instance, this); }
void BallManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

Ball* BallManager::MainBall() const {
    Ball* ball = mainBall.Get();
    return ball && !ball->PoolInstanceIsDestroyed() ? ball : nullptr;
}

// The token belongs to the old ball's event, so it is used up before a new one overwrites it.
// Setting the same ball again returns early, which keeps a single subscription.
void BallManager::SetMainBall(Ball* ball) {
    if (mainBall.Get() == ball) return;
    if (Ball* old = mainBall.Get()) old->onDestroyPoolInstance.Remove(returnToken);
    mainBall = ball;
    if (ball) returnToken = ball->onDestroyPoolInstance.Add([this] { OnMainBallReturned(); });
}

void BallManager::OnMainBallReturned() {
    if (Ball* old = mainBall.Get()) old->onDestroyPoolInstance.Remove(returnToken);
    mainBall = nullptr;
}

// --- BallSnake -------------------------------------------------------------------------------------

void BallSnake::OnAwake() {
    if (!oru::ClaimInstance(instance, this)) return;
    ContinueManager::onContinue.Add(this, &BallSnake::OnContinue);
}

void BallSnake::OnAwakeEnd() {
    ContinueManager::onContinue.Remove(this, &BallSnake::OnContinue);
    oru::ReleaseInstance(instance, this);
}

void BallSnake::OnLoadGame() { LaunchSnake(transform().position()); }

void BallSnake::LaunchSnake(Vector3 position) {
    points.clear();
    balls.clear();
    CreateBalls(startBallCount);
    if (balls.empty()) return;
    SetMainBall();
    Ball* head = mainBall.Get();
    if (Ball_MovementController* mover = head->movementController.Get())
        mover->SetPosition_Physical(position);
    else
        head->transform().SetPosition(position);
    // Two equal points start the trail: the first follows the head, the second is the mark from
    // which the next trail step is measured.
    points.push_back(head->transform().position());
    points.push_back(head->transform().position());
}

// New balls join at the tail and get no position here; the next UpdateSnake lays them on the
// trail.
void BallSnake::CreateBalls(int count) {
    BallFactory* factory = BallFactory::Instance();
    if (!factory) {
        engine::Debug::LogWarning("BallSnake: the scene has no ball factory");
        return;
    }
    for (int i = 0; i < count; ++i) {
        Ball* ball = factory->CreateBall();
        ball->ballSnake = this;
        if (Ball_MovementController* mover = ball->movementController.Get()) mover->active = false;
        balls.emplace_back(ball);
    }
}

void BallSnake::SetMainBall() {
    mainBall = balls.front();
    if (BallManager* manager = BallManager::Instance()) manager->SetMainBall(mainBall.Get());
    if (Ball_MovementController* mover = mainBall->movementController.Get()) mover->SetActive(true);
}

bool BallSnake::CanHit(const Ball* ball) const { return ball && !balls.empty() && balls.front().Get() == ball; }

void BallSnake::UpdateSnake() {
    if (points.empty() || balls.empty()) return;
    points[0] = balls.front()->transform().position();
    if (points.size() == 1) {
        points.push_back(points[0]);
    } else if ((points[0] - points[1]).sqrMagnitude() >= trailResolution * trailResolution) {
        // points[0] moves with the head, so a copy is fixed behind it once the head is
        // trailResolution away from the last fixed point.
        points.insert(points.begin() + 1, points[0]);
    }

    size_t b = 1;
    // The distance left before the next ball, carried over between segments. With spacing 0.75 and
    // two segments of 0.5, the first places nothing and leaves 0.25; the second places a ball 0.25
    // in, and its remaining 0.25 lowers the new 0.75 to 0.5.
    float r = spacing;
    size_t i = 0;
    size_t lastUsedEnd = 0;
    for (; i + 1 < points.size() && b < balls.size(); ++i) {
        float length = Vector3::Distance(points[i], points[i + 1]);
        // Repeated points give a zero length, which would divide by zero below.
        if (!(length > 0.0f)) continue;
        const Vector3 u = (points[i + 1] - points[i]) / length;
        Vector3 c = points[i];
        while (r <= length && b < balls.size()) {
            c = c + u * r;
            if (Ball* ball = balls[b].Get()) ball->transform().SetPosition(c);
            // The older end of the last segment that holds a ball; history beyond it can be cut.
            lastUsedEnd = i + 1;
            ++b;
            length -= r;
            r = spacing;
        }
        r -= length;
    }
    // While the trail is too short for the whole body, the remaining balls gather on its oldest
    // point.
    for (; b < balls.size(); ++b)
        if (Ball* ball = balls[b].Get()) ball->transform().SetPosition(points.back());
    // The trail keeps no more history than the body needs (a lone head, its last step).
    if (balls.size() == 1 && points.size() > 2)
        points.resize(2);
    else if (lastUsedEnd > 0 && i + 1 < points.size() && lastUsedEnd + 1 < points.size())
        points.resize(lastUsedEnd + 1);
}

bool BallSnake::Hit(Ball* ball, Block* block) {
    if (!CanHit(ball)) return false;
    UpdateSnake();
    const Vector3 h = balls.empty() ? Vector3::zero() : balls.front()->transform().position();
    balls.erase(balls.begin());
    if (balls.empty()) {
        deathPosition = h;
        deathBlock = block;
        if (Game* game = Game::Instance()) game->GameOver();
        return true;
    }
    const Vector3 n = balls.front()->transform().position();
    const Vector3 d = (h - n).normalized();
    // Finds the first trail point level with or behind the next ball, seen along the line to the
    // old head. With that ball at height 0, the old head straight above and points at 0.75, 0.4,
    // 0.1 and -0.2, k is 3: two points go, and the one at 0.1 stays as the slot for the head.
    size_t k = points.size();
    for (size_t p = 0; p < points.size(); ++p)
        if (Vector3::Dot(n - points[p], d) >= 0.0f) {
            k = p;
            break;
        }
    if (k > 1) points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(k - 1));
    const Vector3 start(h.x, n.y, n.z);
    if (Ball_MovementController* mover = ball->movementController.Get())
        mover->SetPosition_Physical(start);
    else
        ball->transform().SetPosition(start);
    if (!points.empty()) points[0] = start;
    UpdateSnake();
    SetMainBall();
    return true;
}

// The block may have gone back to its pool since the death, so it is killed just when still in
// play.
void BallSnake::OnContinue() {
    engine::Debug::Log("OnContinue");
    LaunchSnake(deathPosition);
    if (Block* block = deathBlock.Get(); block && !block->PoolInstanceIsDestroyed()) block->Kill();
}

void BallSnake::LateUpdate() {
    if (const Game* game = Game::Instance(); game && game->IsGameOver()) return;
    UpdateSnake();
}

// --- counter ---------------------------------------------------------------------------------------

int BallSnake_BallCounter::Value() const {
    const BallSnake* snake = ballSnake.Get();
    return snake ? snake->BallCount() : 0;
}

void BallSnake_BallCounter::LateUpdate() {
    engine::TextMesh* text = valueTextComponent.Get();
    if (!text) return;
    const int value = Value();
    text->gameObject().SetActive(value > 0);
    text->SetText(std::to_string(value));
    const BallSnake* snake = ballSnake.Get();
    // With no head to follow, the counter stays where it was.
    if (place && snake && snake->MainBall()) transform().SetPosition(snake->MainBall()->transform().position());
}

}  // namespace skorvel::coilrun
