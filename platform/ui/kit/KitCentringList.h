#pragma once
// The centring list: put on the object whose children are the items of a scroll view (the
// content, or a holder inside it). When a drag of the scroll view ends it picks the active child
// nearest the middle of the view, raises onCenter with it, and springs the content until that
// child sits in the middle, then raises onFinished. CenterOn does the same for a given child.
//
// The list owns where the content comes to rest, so it turns the scroll view's movement to
// unrestricted: a spring-back to the content's bounds would pull the first and last items off
// centre. It watches the scroll view's drag state rather than taking drag events itself, so
// presses on the items still drag the scroll view.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/core/Event.h"

namespace engine {

class GameObject;
class ScrollRect;
class Transform;

class KitCentringList : public Behaviour {
public:
    // How quickly the content closes on its target, per second (the share left after t seconds is
    // e^(-springStrength * t)).
    float springStrength = 8.0f;
    Event<GameObject&> onCenter;
    Event<> onFinished;

    // The one set, or the nearest above this object.
    ScrollRect* scrollView() const;
    void SetScrollView(ScrollRect* scrollView) { _scrollView = scrollView; }

    // The child last centred on, or null.
    GameObject* centeredObject() const { return _centered.Get(); }
    bool isCentering() const { return _springing; }

    // Centres the active child nearest the middle of the view; nothing without one.
    void Recenter();
    // Centres a given object (a child, or anything the content carries); null does nothing.
    void CenterOn(Transform* target);

    void Start() override;
    // A release is handled in Update, before the scroll view's LateUpdate could start a glide.
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Where the target sits relative to the middle of the view, in the view's local space.
    bool OffsetFromCentre(Transform& target, Vector2& offset) const;

    Ref<ScrollRect> _scrollView;
    Ref<GameObject> _centered;
    Vector2 _target;
    bool _springing = false;
    bool _wasDragging = false;
};

}  // namespace engine
