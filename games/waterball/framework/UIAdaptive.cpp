/*
 * Sets a rectangle's size delta once, from another rectangle or from the camera's view; later
 * changes of the source are not followed. In the UIAdaptive family Awake finds the own rectangle
 * and Start or Awake then uses it, so an override of Awake has to call the base first.
 * UIAdaptivePoivt looks its rectangle up on each call and so needs no Awake before it.
 */
#include "games/waterball/framework/UIAdaptive.h"

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace skorvel::waterball {

namespace {
engine::RectTransform* OwnRect(engine::Component& c) { return &engine::UI::EnsureRect(c.gameObject()); }
}  // namespace

void UIAdaptive::Awake() {
    if (!mRectTran) mRectTran = OwnRect(*this);
}

void UIAdaptive::AdaptiveToObject(engine::RectTransform* target) {
    if (target && mRectTran) mRectTran->SetSizeDelta(target->sizeDelta());
}

void UIAdaptiveObject::Start() {
    if (adaptiveObjRectTran) AdaptiveToObject(adaptiveObjRectTran.Get());
}

void UIAdaptiveParent::Start() {
    // A reference already set wins over the parent. With no parent it stays null, which
    // AdaptiveToObject ignores.
    if (!adaptiveObjRectTran)
        if (engine::Transform* parent = transform().parent())
            adaptiveObjRectTran = parent->gameObject().GetComponent<engine::RectTransform>();
    AdaptiveToObject(adaptiveObjRectTran.Get());
}

void UIAdaptiveScreen::Awake() {
    UIAdaptive::Awake();
    if (!cam) cam = engine::Camera::main();
    if (!cam || !mRectTran) return;
    const engine::Vector3 low = cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 high = cam->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f});
    // Corners 7.2 by 12.8 world units apart give a size of 720 by 1280.
    mRectTran->SetSizeDelta({(high.x - low.x) * 100.0f, (high.y - low.y) * 100.0f});
}

void UIAdaptivePoivt::AdaptiveToObject(engine::RectTransform* target) {
    mRectTran = OwnRect(*this);
    if (target) mRectTran->SetSizeDelta(target->sizeDelta());
}

}  // namespace skorvel::waterball
