#pragma once
// The base of every UI component: a Behaviour that lives on an object with a RectTransform.
#include "platform/core/Component.h"

namespace engine {

class RectTransform;

class UIBase : public Behaviour {
public:
    UIBase();
    UIBase(const UIBase& other);

    bool IsActive() const { return isActiveAndEnabled(); }
    // Adds one if the builder did not.
    RectTransform& rectTransform() const;

protected:
    // A value the layout step reads changed: it reruns here in the next step.
    void MarkLayoutDirty() const;
    void OnEnabledFlagChanged() override;
};

namespace detail {
// Hooks the UI's steps into the frame; idempotent. Every UI component's constructor calls it.
void EnsureUISystems();
}  // namespace detail

}  // namespace engine
