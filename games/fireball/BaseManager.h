/*
 * Ties a level's bases to their rewards: Base holds the scene anchors, Gem is the reward that
 * takes hits, and BaseManager owns the chain of both. Gem covers gem and chest alike, with isGem
 * choosing the branch. BaseManager creates the rewards from its two templates, and
 * BaseCircleAnimation is a separate pulse that ends by clearing the rings.
 */
#pragma once
// The bases of a level, one per sub-level, laid out in a zigzag chain, and the reward behind each
// tower: a gem (one hit) on every sub-level but the last, a chest (twenty hits) on the last.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

class Base : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> TankPos, StackPos, MiddlePos;
    engine::Ref<engine::GameObject> StaticCollider;
    engine::Ref<engine::TextMesh> HitText;
    engine::Ref<engine::TextMesh> BossLevelText;
    engine::Ref<engine::MeshRenderer> ArrowsImage;
    std::vector<engine::Ref<engine::Transform>> ConfettiParticlePos;
    engine::Color Arrow_HighlightColor = engine::Color::white();
    engine::Color Arrow_DullColor = engine::Color::gray();

    void ChangeColorOfArrow(bool _isBase);
};

class Gem : public engine::Behaviour {
public:
    // World height of the burst, used in place of the chest's own y.
    static constexpr float kChestBurstHeight = -1.2f;
    static constexpr float kChestBurstScale = 2.1f;
    static constexpr uint8_t kParticleAlpha = 200;
    // One id shared by all chests, so killing it is not limited to the chest that asks.
    static constexpr int kChestSpinTweenId = 50;

    bool isGem = true;
    // Hits still needed; the reward gives way once this reaches 0.
    int hitCount = 1;
    engine::Ref<engine::GameObject> DoorSkeleton, DoorMiddle, DoorInside, BodySkeleton, BodyMiddle;
    std::vector<engine::Ref<engine::GameObject>> GemsForAnimArray;
    std::vector<engine::Color32> particleColorArray;
    // Index of the next burst colour, kept within particleColorArray by the wrap in Hit.
    int colorCounter = 0;

    void Start() override;
    void Hit();
    void AssignMat(const std::vector<std::shared_ptr<engine::Material>>& _matArray);

private:
    void OpenChest();
};

class BaseManager : public engine::Behaviour {
public:
    static engine::Ref<BaseManager> instance;
    static constexpr float kStep = 4.8f;
    // World y forced on each base that SetAllBase moves; base 0 keeps its own height.
    static constexpr float kBaseHeight = -2.5f;
    static constexpr float kRewardDrop = 0.55f;

    std::vector<engine::Ref<Base>> BaseArray;
    engine::Ref<engine::GameObject> gemTemplate;
    engine::Ref<engine::GameObject> chestTemplate;
    std::vector<engine::Ref<engine::GameObject>> GemList;

    void Awake() override;
    void SetAllBase();
    void SetStaticCollider();
    void AssignParent(engine::Transform& _parent);

    Base* CurrentBase() const;
};

class BaseCircleAnimation : public engine::Behaviour {
public:
    void ScaleAnimation();
};

}  // namespace skorvel::fireball
