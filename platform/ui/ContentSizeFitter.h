#pragma once
// Sizes its own rect to its layout's minimum or preferred size (a label to its text, a list's
// content to its rows), in the layout step.
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UIBase.h"

namespace engine {

class ContentSizeFitter : public UIBase, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; MarkLayoutDirty(); }
    FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; MarkLayoutDirty(); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
