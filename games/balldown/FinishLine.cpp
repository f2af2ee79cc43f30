/*
 * Reports the finish when an object with a BallMover collides with the platform, and ends fire
 * mode for a ball entering as a trigger. The burst reference doubles as the flag that the finish
 * is still to come.
 */
#include "games/balldown/FinishLine.h"

#include "games/balldown/Ball.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/BallMover.h"
#include "platform/core/Prefabs.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Collision.h"

namespace skorvel::balldown {

void FinishLine::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_prefParts || !collision.gameObject().GetComponent<BallMover>()) return;
    if (BallDownGame* game = BallDownGame::Instance()) game->onFinish();
    engine::GameObject* burst = engine::Instantiate(*m_prefParts, &transform());
    burst->SetActive(true);
    burst->transform().SetLocalPosition(engine::Vector3::zero());
    // Later contacts now return at the first check, so neither onFinish nor the burst repeats.
    m_prefParts = nullptr;
}

void FinishLine::OnTriggerEnter(engine::Collider& other) {
    Ball* ball = other.gameObject().GetComponent<Ball>();
    if (ball && ball->IsFireMode()) ball->SetFireMode(false);
}

}  // namespace skorvel::balldown
