#pragma once
// The layout step: sizes are gathered bottom-up and set top-down, first horizontally, then
// vertically (so wrapped text knows its width before it reports its height). Each frame it
// rebuilds only where something changed: a rect, its parent, its active state, its components or
// what a layout element reports mark the object, and the step rebuilds from the topmost object
// whose layout depends on it (up through the layout groups above).
#include <cstdint>

namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every root canvas, changed or not.
    static void RebuildAll();
    // What was marked since the last step, under enabled root canvases; the frame's layout step.
    static void RebuildMarked();
};

namespace detail {
// Something a layout result depends on changed on this object.
void MarkLayoutDirty(const GameObject& go);
// Only the object's place changed: what cares is a layout group on its parent.
void MarkParentLayoutDirty(const GameObject& go);
// Cached rects are good while this stamp stands; a rect value changing anywhere moves it.
uint64_t RectStamp();
void InvalidateRects();
// Moves when the UI's structure changes: objects, components, parents, sibling order, active or
// enabled flags. What the pointer raycast gathers per canvas is good while it stands.
uint64_t StructureStamp();
void StructureChanged();
// Hooks the marks into the engine's events; every RectTransform constructor calls it.
void EnsureLayoutMarks();
}  // namespace detail

}  // namespace engine
