#pragma once
// The three kinds of track item: numbered blocks that cost one ball and one point of value per hit,
// pickups that add their value in balls, and thin walls between columns. A block's colour follows
// its value along a hue ramp.
#include "games/coilrun/Spawner.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
class TextMesh;
class Transform;
struct Collision2D;
}  // namespace engine

namespace skorvel::coilrun {

class Block : public SpawnItem {
public:
    int value = 0;
    engine::Ref<engine::TextMesh> valueTextComponent;
    engine::Ref<engine::SpriteRenderer> colorImage;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::Animator> animator;

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override;
    void Hit();
    void Kill();

private:
    void OnValueChange();
};

class Block_Collider : public engine::Behaviour {
public:
    engine::Ref<Block> block;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    void Touch(const engine::Collision2D& collision);
};

class BallItem : public SpawnItem {
public:
    int value = 0;
    engine::Ref<engine::TextMesh> valueTextComponent;
    engine::Ref<engine::Transform> top;

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override;
    void Hit() { DestroyPoolInstance(); }
};

class BallItem_Collider : public engine::Behaviour {
public:
    engine::Ref<BallItem> ballItem;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Bar : public SpawnItem {
public:
    float height = 2.1f;
    float width = 0.16f;
    // The wall's picture, drawn sliced to the wall's size.
    engine::Ref<engine::SpriteRenderer> imageRectTransform;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    float Height() const { return height; }
    void SetHeight(float value);
    float Width() const { return width; }
    void SetWidth(float value);
    float Extent() const override { return height * 0.5f; }
    void Resize();
};

class BlockColorManager : public engine::Behaviour {
public:
    float a = 1.0f;
    float hBegin = 0.0f;
    float hEnd = 180.0f;
    float s = 210.0f;
    float b = 210.0f;
    int blockValueBegin = 1;
    int blockValueEnd = 50;

    static BlockColorManager* Instance() { return instance.Get(); }
    int BlockValueBegin() const { return blockValueBegin; }
    int BlockValueEnd() const { return blockValueEnd; }
    engine::Color GetBlockColor(int blockValue) const;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<BlockColorManager> instance;
};

}  // namespace skorvel::coilrun
