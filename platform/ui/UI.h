#pragma once
// Helpers for scene builders, the runner and tests: finding buttons by the handler they are bound
// to, where things are on screen, and what text a player can see.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;
class Transform;

class UI {
public:
    // The object's RectTransform, added if it has none.
    static RectTransform& EnsureRect(GameObject& go);
    // A new object with a RectTransform.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    // Active, enabled and interactable buttons with a listener of that handler name, in hierarchy
    // order (active scene, then the persistent objects).
    static std::vector<Button*> FindButtonsByHandler(std::string_view handlerName);
    // The rect's centre in screen pixels.
    static Vector2 ScreenCenter(RectTransform& rect);
    // The smallest screen-pixel rect holding the rect's corners.
    static Rect ScreenRect(RectTransform& rect);
    // The object a press at this point would hit, or null.
    static GameObject* TopmostRaycastTarget(Vector2 screenPosition);
    // The object a click at this point would reach: the nearest click handler at or above the hit
    // (a button, when its label is hit), or null.
    static GameObject* ClickHandlerAt(Vector2 screenPosition);
    // Active, enabled Text and TextMesh strings whose alpha after canvas groups is above zero and
    // whose rect meets the screen, in hierarchy order, then the last frame's OnGUI labels. Raw
    // strings, tags included.
    static std::vector<std::string> VisibleTexts();
};

}  // namespace engine
