#pragma once
// Sizing helpers that stretch a view root to another rectangle (the canvas, a parent) or to the
// screen as the camera sees it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace skorvel::waterball {

class UIAdaptive : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> mRectTran;

    void Awake() override;
    // Takes the target's size.
    virtual void AdaptiveToObject(engine::RectTransform* target);
};

class UIAdaptiveObject : public UIAdaptive {
public:
    engine::Ref<engine::RectTransform> adaptiveObjRectTran;
    void Start() override;
};

class UIAdaptiveParent : public UIAdaptiveObject {
public:
    void Start() override;
};

class UIAdaptiveScreen : public UIAdaptive {
public:
    // The main camera unless scene data names another.
    engine::Ref<engine::Camera> cam;
    void Awake() override;
};

// Used by the UI manager on every view root it attaches.
class UIAdaptivePoivt : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> mRectTran;
    virtual void AdaptiveToObject(engine::RectTransform* target);
};

}  // namespace skorvel::waterball
