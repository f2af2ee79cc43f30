/*
 * Gives script components the same set-up on construction and the same RectTransform on demand as
 * UIBase.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"

namespace engine {

UIBehaviour::UIBehaviour() { detail::EnsureUISystems(); }
UIBehaviour::UIBehaviour(const UIBehaviour& other) : MonoBehaviour(other) {}

RectTransform& UIBehaviour::rectTransform() const { return UI::EnsureRect(gameObject()); }

}  // namespace engine
