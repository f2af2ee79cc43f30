#pragma once
// Splash dots: the ball carries the dot template; a dot is laid where the ball touches a part and
// fades to nothing over its life.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class MeshRenderer;
class ProjectedDecal;
}  // namespace engine

namespace skorvel::balldown {

class Inq : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_prefInq;  // scene data
};

class InqDot : public engine::Behaviour {
public:
    static constexpr float kMinLife = 8.0f;
    static constexpr float kMaxLife = 12.0f;
    static constexpr float kRemoveAfterFade = 0.1f;

    void Awake() override;
    void Update() override;
    void Build(engine::Color c);

    float lifeTime() const { return m_lifeTime; }

private:
    float m_lifeTime = 3.0f;
    float m_time = 0.0f;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::ProjectedDecal> m_decal;
    engine::Color m_color = engine::Color::white();
};

}  // namespace skorvel::balldown
