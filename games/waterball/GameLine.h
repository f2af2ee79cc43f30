#pragma once
// One drawn line: its points, its stripe, one thin box collider per segment and, once finished, a
// rigid body on its "Line" object, so the segments fall as one compound body.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
class BoxCollider2D;
class LineRenderer;
class Material;
}  // namespace engine

namespace skorvel::waterball {

class GameLine : public engine::Behaviour {
public:
    static constexpr const char* kParentName = "LineParent";
    static constexpr const char* kLineName = "Line";
    static constexpr const char* kColliderName = "Collider";
    static constexpr const char* kPlayerTag = "LineCollider";
    static constexpr const char* kPromptTag = "PromptLine";
    static constexpr float kMass = 2.0f;
    static constexpr float kDrag = 1.0f;

    std::vector<engine::Vector2> listPoint;
    std::vector<engine::Ref<engine::BoxCollider2D>> listCollider;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineLength = 0.0f;
    bool isPromptLineMove = false;

    static GameLine* Create(std::shared_ptr<engine::Material> material, engine::Color color);

    // False for a point the line already has, or once the stripe is gone.
    bool OnDrawing(engine::Vector2 point, bool isGuide);
    void OnDrawEnd();
    void AddRigidbody();
    void SetBoxColliderEnable(bool enable);
    void ChangeLineColliderSize(float size);
    void SetColor(engine::Color color);
    int GetColliderCount() const;
    float LineLength() const { return lineLength; }
    bool IsPromptLineMove() const { return isPromptLineMove; }
    void SetIsPromptLineMove(bool value) { isPromptLineMove = value; }
    void SetActive(bool active);

    engine::GameObject* lineObject() const;
};

}  // namespace skorvel::waterball
