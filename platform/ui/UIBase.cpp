#include "platform/ui/UIBase.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"

namespace engine {

UIBase::UIBase() { detail::EnsureUISystems(); }
UIBase::UIBase(const UIBase& other) : Behaviour(other) {}

RectTransform& UIBase::rectTransform() const { return UI::EnsureRect(gameObject()); }

}  // namespace engine
