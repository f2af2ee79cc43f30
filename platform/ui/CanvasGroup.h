#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down the
// hierarchy until one that ignores its parents.
#include "platform/math/Vector2.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/UIBase.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBase, public ICanvasRaycastFilter {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // Every enabled group at or above the object allows interaction.
    static bool AllowsInteraction(const GameObject& go);
    // The product of the alphas of the enabled groups at or above the object.
    static float AlphaOf(const GameObject& go);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
