#pragma once
// Hit testing against every canvas, topmost first: overlay canvases above world ones, then higher
// sort order, then later in the hierarchy; within a canvas, later in the hierarchy is on top.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace engine::detail {

void RaycastAllCanvases(Vector2 screenPosition, std::vector<RaycastResult>& results);

}  // namespace engine::detail
