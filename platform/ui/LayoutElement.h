#pragma once
// What layout groups and size fitters ask of an object: its minimum, preferred and flexible sizes
// (negative means "no opinion"), and the controllers that set sizes in the layout step.
#include "platform/ui/UIBase.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// Sets its children's rects (layout groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sets its own rect (size fitters); runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Overrides the sizes the other components report; a negative value leaves them be.
class LayoutElement : public UIBase, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; MarkLayoutDirty(); }
    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; MarkLayoutDirty(); }
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; MarkLayoutDirty(); }
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; MarkLayoutDirty(); }
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; MarkLayoutDirty(); }
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; MarkLayoutDirty(); }
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; MarkLayoutDirty(); }
    int layoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value) { _layoutPriority = value; MarkLayoutDirty(); }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f, _minHeight = -1.0f;
    float _preferredWidth = -1.0f, _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f, _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

}  // namespace engine
