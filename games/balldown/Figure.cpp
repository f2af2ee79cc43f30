/*
 * Builds a tower ring out of one template part, colours it, marks its walls and decides what a
 * touching ball does to it. Contacts arrive at a single part: trigger contacts go straight to
 * Enter, while solid ones pass the wall checks first. Enter then either lays a splash dot or hands
 * over to the owning ring, which breaks up and reports to the game. A part finds its ring through
 * its parent in the hierarchy, so moving the parts away in KillMe also ends their link to the
 * ring. Colours and masks reach nothing until BuildObj has filled m_parts.
 */
#include "games/balldown/Figure.h"

#include <algorithm>
#include <memory>

#include "games/balldown/Ball.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/BallMover.h"
#include "games/balldown/Effects.h"
#include "games/balldown/Inq.h"
#include "games/balldown/SoundsMan.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace skorvel::balldown {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

namespace {

// Works per component, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

}  // namespace

int Figure::PartCount(int numParts) {
    // A count of 12 becomes 10 and 0 becomes 1, so the template part always remains.
    const int count = std::clamp(numParts, 1, kMaxParts);
    if (count != numParts)
        engine::Debug::LogWarning("BallDown: a ring of " + std::to_string(numParts) + " parts is built with " +
                                  std::to_string(count));
    return count;
}

GameObject* Figure::FindFirstObj() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void Figure::BuildObj() {
    GameObject* first = FindFirstObj();
    if (!first) return;
    m_parts.clear();
    // The template part is slot 0 itself, which is why copying starts at 1.
    m_parts.emplace_back(first->GetComponent<FigurePart>());
    const int count = PartCount(m_numParts);
    for (int k = 1; k < count; ++k) {
        GameObject* part = engine::Instantiate(*first, &transform());
        // Each copy is turned from the template's pose, not from the previous copy, so rounding
        // does not add up: with 8 parts, k = 3 lands at 135 degrees. Slot k therefore sits k steps
        // around the ring, the order in which SetMask reads its mask.
        part->transform().RotateAround(transform().position(), Vector3::up(),
                                       360.0f * static_cast<float>(k) / static_cast<float>(count));
        m_parts.emplace_back(part->GetComponent<FigurePart>());
    }
}

void Figure::SetColors(engine::Color c1, engine::Color c2) {
    m_c1 = c1;
    m_c2 = c2;
    // Paints every part with the first colour; the second is kept for walls, which a later SetMask
    // paints.
    for (const auto& part : m_parts)
        if (part) part->SetColor(c1);
}

void Figure::SetMask(const std::vector<int>& mask, engine::Color c1, engine::Color c2) {
    // Stored before the call because the other overload paints from these members.
    m_c1 = c1;
    m_c2 = c2;
    SetMask(mask);
}

void Figure::SetMask(const std::vector<int>& mask) {
    // The shorter of mask and ring sets the limit: {1, 0, 0} on 8 parts makes slot 0 a wall,
    // paints slots 1 and 2 and leaves the other five as they were. A value other than 1 changes
    // the colour alone and does not turn a wall back into a trigger.
    for (size_t k = 0; k < mask.size() && k < m_parts.size(); ++k) {
        FigurePart* part = m_parts[k].Get();
        if (!part) continue;
        if (mask[k] == 1) {
            part->SetWall();
            part->SetColor(m_c2);
        } else {
            part->SetColor(m_c1);
        }
    }
}

void Figure::_TriggerEnter(FigurePart&, Vector3) {
    // The ring is already marked killed and emptied when the game hears of the crash.
    KillMe();
    if (BallDownGame* game = BallDownGame::Instance()) game->onBrickCrash();
}

void Figure::ScaleEffect() {
    auto* fx = GetComponent<EffectProc>();
    // A bump reads its rest scale from the transform, so one started in the middle of another
    // would take the enlarged size as normal and leave the ring too big.
    if (!fx || fx->HasEffects()) return;
    const Vector3 s = transform().localScale();
    // Height stays as it is; a ring at scale 1 widens to 1.2 in x and z, and the second effect
    // starts where the first ends.
    const Vector3 big(kBumpScale * s.x, s.y, kBumpScale * s.z);
    fx->AddEffect(std::make_unique<FxScale>(s, big, kBumpOut, false));
    fx->AddEffect(std::make_unique<FxScale>(big, s, kBumpBack, false));
    SoundsMan::Play("ball_brick", 0.0f);
}

// The parts fly off and outlive the ring: they move to the tower, so the ring is left empty and
// a second contact reported in the same step finds no ring to break.
void Figure::KillMe() {
    m_killed = true;
    // A separate list is needed because the reparenting below changes the ring's own children.
    std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        GameObject& part = child->gameObject();
        // A part gets its body only now: an unbroken part is a collider on the turning tower.
        if (part.GetComponent<FigurePart>()) {
            auto* body = part.AddComponent<engine::Rigidbody>();
            // World x picks the side: -0.3 flies left, while exactly 0 flies right. The direction
            // is not normalised, so each of the three axes gets the full kFlySpeed.
            const Vector3 side = child->position().x < 0.0f ? Vector3::left() : Vector3::right();
            body->SetVelocity((side + Vector3::up() + Vector3::forward()) * kFlySpeed);
            const int x = Random::Range(-kSpinRange, kSpinRange);
            const int y = Random::Range(-kSpinRange, kSpinRange);
            const int z = Random::Range(-kSpinRange, kSpinRange);
            body->SetAngularVelocity(Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
        }
        // Debris must not touch the ball again on its way out.
        if (auto* collider = part.GetComponent<engine::Collider>()) collider->SetEnabled(false);
        Destroy(&part, kPartLife);
    }
    engine::Transform* parent = transform().parent();
    engine::Transform* tower = parent ? parent->parent() : nullptr;
    // Parts live 3 seconds but the ring 1, so parts still parented to it would vanish together
    // with it.
    for (engine::Transform* child : children) child->SetParent(tower, true);
    Destroy(&gameObject(), kRingLife);
}

Figure* FigurePart::figure() const {
    // Looked up on each call rather than cached, so the answer changes as soon as KillMe has moved
    // the part.
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<Figure>() : nullptr;
}

void FigurePart::SetWall() {
    m_wall = true;
    // Besides making the part solid, this moves its contacts from OnTriggerEnter to
    // OnCollisionEnter.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(false);
}

void FigurePart::SetColor(engine::Color c) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material()->SetColor(c);
}

void FigurePart::OnTriggerEnter(engine::Collider& other) { Enter(other); }

void FigurePart::Enter(engine::Collider& other) {
    GameObject& entering = other.gameObject();
    BallMover* bm = entering.GetComponent<BallMover>();
    Ball* b = entering.GetComponent<Ball>();
    if (b && b->IsKilled()) return;
    // An object without a mover, or with a stopped one, leaves a mark but cannot break the ring.
    if (!bm || bm->isStopped()) {
        BornInq(entering, bm, b);
        return;
    }
    Figure* fig = figure();
    if (!fig) return;
    // Keeps the smallest coordinates of the rings broken so far: with 4 stored, a ring at height 3
    // lowers y to 3.
    bm->SetLastKillPos(Min(fig->transform().position(), bm->LastKillPos()));
    fig->_TriggerEnter(*this, other.transform().position());
    if (b) b->SetKillCounter(b->KillCounter() + 1);
    bm->ResumeFall();
}

void FigurePart::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_wall) return;
    GameObject& colliding = collision.collider().gameObject();
    BallMover* bm = colliding.GetComponent<BallMover>();
    if (!bm || !bm->isMoved()) return;
    Ball* b = bm->GetComponent<Ball>();
    if (b && b->IsFireMode()) {
        // Feeding the ball's own collider to Enter lets a burning ball break a wall by the same
        // path as a normal part.
        if (auto* collider = b->GetComponent<engine::Collider>()) Enter(*collider);
        return;
    }
    // A part that has left its ring is debris of a broken ring, whose walls stop nothing.
    Figure* fig = figure();
    if (!fig || fig->IsKilled()) return;
    fig->ScaleEffect();
    bm->BallWall();
    // BornInq lays nothing while the mover reports isMoved(), so it comes after BallWall.
    BornInq(colliding, bm, b);
}

void FigurePart::BornInq(GameObject& other, BallMover*, Ball* b) {
    Inq* inq = other.GetComponent<Inq>();
    if (!inq || !inq->m_prefInq) return;
    if (BallMover* mover = other.GetComponentInParent<BallMover>(); mover && mover->isMoved()) return;
    // As a child of the part, the dot turns with the tower and flies off with the debris.
    GameObject* dot = engine::Instantiate(*inq->m_prefInq, &transform());
    const Vector3 at = inq->transform().position();
    dot->transform().SetPosition({at.x, at.y, kDotDepth});
    dot->transform().SetLocalScale(Vector3::one() * Random::Range(kDotMinScale, kDotMaxScale));
    // The draw counts as radians: 300 is about 17189 degrees, or some 47.7 turns, so the dot can
    // end up facing any way.
    dot->transform().SetLocalRotation(
        engine::Quaternion::AngleAxis(Random::Range(0.0f, kDotMaxTurn) * engine::Mathf::Rad2Deg, Vector3::forward()));
    dot->SetActive(true);
    // The ball may sit on a parent of the touching object. If none is found, Build is not called
    // and InqDot fades from its default white.
    if (!b) b = other.GetComponentInParent<Ball>();
    if (b)
        if (auto* inqDot = dot->GetComponent<InqDot>()) inqDot->Build(b->GetColor());
}

}  // namespace skorvel::balldown
