#pragma once
// A touch button turned into a drag: the handle starts a drag on the controller's swipe signal and
// ends it when the button goes up; the mover moves an object with the finger, keeping the offset
// between finger and object and the object's distance from the camera.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace skorvel::OruButton {

class Button;
class TouchButtonController;

class DraggingHandle : public engine::Behaviour {
public:
    engine::Event<DraggingHandle*> onStartDragging;
    engine::Event<DraggingHandle*> onStopDragging;
    engine::Ref<Button> button;
    engine::Ref<TouchButtonController> touchButtonController;
    bool dragging = false;

    bool IsDragging() const { return dragging; }
    float DraggingDistance() const;
    engine::Vector2 DraggingMovement() const;
    engine::Vector2 DraggingPosition() const;
    engine::Vector2 DraggingStartPosition() const;
    void GiveToTouch(int a_iTouchIndex);
    void ForceDraggingStart();
    void StartDragging();
    void StopDragging();

    void Start() override;
    void OnDestroy() override;
    void OnSwipe(bool a_bSwiping);
    void OnUp();

private:
    bool subscribed = false;
};

class DraggingMover : public engine::Behaviour {
public:
    engine::Ref<DraggingHandle> draggingHandle;
    engine::Ref<engine::Transform> transformToDrag;
    engine::Ref<engine::Camera> draggingMovementCamera;
    engine::Vector2 dragOffset;

    bool IsDragging() const;
    engine::Camera* DraggingMovementCamera() const { return draggingMovementCamera.Get(); }
    engine::Vector3 ComputeWorldDraggingPosition(engine::Vector2 a_f2Position, engine::Vector2 a_f2Offset) const;

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnStartDragging(DraggingHandle* handle);

private:
    bool subscribed = false;
};

}  // namespace skorvel::OruButton
