#pragma once
// Fitting the UI to the screen when the game scene starts: PotraitUI narrows a full-screen
// rectangle to 9:16 on screens wider than that, SquareBoxUI makes a rectangle (and its box
// collider) square inside its parent.
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/ui/RectTransform.h"

namespace skorvel::merger13 {

class PotraitUI : public engine::Behaviour {
public:
    static constexpr float kPortrait = 16.0f / 9.0f;

    engine::Ref<engine::RectTransform> m_RectT, m_ParentT;
    engine::Vector2 m_LastSize;

    void Refresh();
    void Update() override;
};

class SquareBoxUI : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectT, m_ParentT;
    engine::Ref<engine::BoxCollider2D> m_Box;
    engine::Vector2 m_LastSize;
    bool isSquareToSmaller = true;

    void Refresh();
    void Update() override;
    static engine::Vector2 NormalizeAnchor(engine::Vector2 anchor, engine::Vector2 size) {
        return {anchor.x / size.x, anchor.y / size.y};
    }
    static engine::Vector2 UnNormalizeAnchor(engine::Vector2 anchor, engine::Vector2 size) {
        return {anchor.x * size.x, anchor.y * size.y};
    }
};

class AutoFixUIController : public engine::Behaviour,
                            public IController,
                            public IEventBehaviour,
                            public IEventStart {
public:
    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override;
};

}  // namespace skorvel::merger13
