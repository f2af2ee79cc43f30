#pragma once
// Lets pointer events reach a canvas's graphics. A canvas with none is hit as if it had an enabled
// one; disabling it makes the canvas (and nested canvases without their own) take no pointer events.
#include "platform/ui/UIBase.h"

namespace engine {

class GraphicRaycaster : public UIBase {
public:
    bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { _ignoreReversedGraphics = value; }

private:
    bool _ignoreReversedGraphics = true;
};

}  // namespace engine
