/*
 * Turns contacts between the snake's balls and the track items into value changes, new balls,
 * sounds and returns to the pool. The collider components find the ball through its Ball_Collider
 * and pass the contact on to the Block or BallItem they refer to. The items keep their own text,
 * colour and size in step with their numbers, and their Extent() feeds the base class's test for
 * leaving the view.
 */
#include "games/coilrun/TrackItems.h"

#include <cmath>
#include <string>

#include "games/coilrun/BallMovement.h"
#include "games/coilrun/BallSnake.h"
#include "games/coilrun/Factories.h"
#include "games/coilrun/HSBColor.h"
#include "games/coilrun/SoundSnake.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::coilrun {

engine::Ref<BlockColorManager> BlockColorManager::instance;

// --- Block -----------------------------------------------------------------------------------------

void Block::SetValue(int newValue) {
    if (newValue == value) return;
    value = newValue;
    OnValueChange();
}

void Block::OnValueChange() {
    if (engine::TextMesh* text = valueTextComponent.Get()) text->SetText(std::to_string(value));
    if (engine::SpriteRenderer* face = colorImage.Get())
        if (const BlockColorManager* colors = BlockColorManager::Instance()) face->SetColor(colors->GetBlockColor(value));
}

float Block::Extent() const {
    const engine::BoxCollider2D* box = boxCollider.Get();
    return box ? box->size().y * 0.5f : 0.0f;
}

void Block::Hit() {
    value -= 1;
    // Tested before the text is refreshed, so a finished block goes back to the pool without
    // showing 0.
    if (value <= 0) {
        Kill();
        return;
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        a->Play("Hit");
        if (const BallMovementManager* m = BallMovementManager::Instance()) a->SetFloat("speed", m->BlockHitAnimationSpeed());
    }
    OnValueChange();
}

void Block::Kill() {
    // The effect takes the block's position before the block goes back to its pool.
    if (BlockFxFactory* fx = BlockFxFactory::Instance()) fx->CreateBlockFx()->transform().SetPosition(transform().position());
    DestroyPoolInstance();
}

void Block_Collider::OnCollisionEnter2D(const engine::Collision2D& collision) { Touch(collision); }
void Block_Collider::OnCollisionStay2D(const engine::Collision2D& collision) { Touch(collision); }

// Only the lower face takes hits: a head sliding along a block's side does nothing.
void Block_Collider::Touch(const engine::Collision2D& collision) {
    if (collision.contactCount() == 0) return;
    const engine::Vector2 normal = collision.GetContact(0).normal;
    // The normal must point up more than sideways: (0.6, 0.8) counts, while (0.8, 0.6) and an
    // exact 45 degrees do not.
    if (!(normal.y > 0.0f && std::abs(normal.x) < std::abs(normal.y))) return;
    const Ball_Collider* marker = collision.collider ? collision.collider->GetComponent<Ball_Collider>() : nullptr;
    Ball* ball = marker ? marker->ball.Get() : nullptr;
    Block* target = block.Get();
    // Stay contacts come repeatedly, so CanHit() decides which of them cost a ball and a point.
    if (!ball || !target || !ball->CanHit()) return;
    // The manager and the ball are told first, because the block's own Hit may end in Kill and
    // return it to the pool.
    if (BallMovementManager* m = BallMovementManager::Instance()) m->NotifyBallHitBlock(target);
    ball->Hit(target);
    target->Hit();
}

// --- pickup ----------------------------------------------------------------------------------------

void BallItem::SetValue(int newValue) {
    if (newValue == value) return;
    value = newValue;
    if (engine::TextMesh* text = valueTextComponent.Get()) text->SetText(std::to_string(value));
}

float BallItem::Extent() const {
    // The local height of `top` serves as the distance from centre to upper edge; without it the
    // item leaves the track when its centre drops below the view.
    const engine::Transform* t = top.Get();
    return t ? t->localPosition().y : 0.0f;
}

void BallItem_Collider::OnTriggerEnter2D(engine::Collider2D& other) {
    const Ball_Collider* marker = other.GetComponent<Ball_Collider>();
    BallItem* item = ballItem.Get();
    if (!marker || !item) return;
    if (SoundSnake* sound = SoundSnake::Instance.Get()) sound->PlaySoundFXLoop(1);
    // The balls are added before the pickup goes back to its pool. Without a ball or snake it is
    // used up all the same.
    if (Ball* ball = marker->ball.Get())
        if (BallSnake* snake = ball->ballSnake.Get()) snake->CreateBalls(item->value);
    item->DestroyPoolInstance();
}

// --- wall ------------------------------------------------------------------------------------------

void Bar::SetHeight(float value) {
    if (value == height) return;
    height = value;
    Resize();
}

void Bar::SetWidth(float value) {
    if (value == width) return;
    width = value;
    Resize();
}

void Bar::Resize() {
    if (engine::SpriteRenderer* picture = imageRectTransform.Get()) {
        const engine::Vector3 scale = picture->transform().localScale();
        // Dividing by the scale cancels it: a width of 0.16 at scale 0.5 needs size 0.32. The
        // scale must not be zero.
        picture->SetSize({width / scale.x, height / scale.y});
    }
    if (engine::BoxCollider2D* box = boxCollider.Get()) box->SetSize({width, height});
}

// --- colours ---------------------------------------------------------------------------------------

void BlockColorManager::Awake() { oru::ClaimInstance(instance, this); }
void BlockColorManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

engine::Color BlockColorManager::GetBlockColor(int blockValue) const {
    const float span = static_cast<float>(blockValueEnd - blockValueBegin);
    // Values outside the range take the end colours, and a range of zero length takes hBegin. With
    // the defaults, 1 gives hue 0, 20 gives 19/49 of 180, about 70, and 50 gives 180.
    const float t = span != 0.0f ? engine::Mathf::Clamp01(static_cast<float>(blockValue - blockValueBegin) / span) : 0.0f;
    const float hue = hBegin + (hEnd - hBegin) * t;
    return HSBColor(hue / 360.0f, s / 255.0f, b / 255.0f, a).ToColor();
}

}  // namespace skorvel::coilrun
