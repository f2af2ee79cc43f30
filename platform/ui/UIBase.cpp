/*
 * Constructing a component sets up the UI steps and layout marks, so builders need no start-up
 * call. Flipping the enabled flag reports a structure change and then asks for a new layout.
 */
#include "platform/ui/UIBase.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UI.h"

namespace engine {

UIBase::UIBase() {
    detail::EnsureUISystems();
    detail::EnsureLayoutMarks();
}
UIBase::UIBase(const UIBase& other) : Behaviour(other) {}

RectTransform& UIBase::rectTransform() const { return UI::EnsureRect(gameObject()); }

void UIBase::MarkLayoutDirty() const { detail::MarkLayoutDirty(gameObject()); }

void UIBase::OnEnabledFlagChanged() {
    detail::StructureChanged();
    MarkLayoutDirty();
}

}  // namespace engine
