#pragma once
// The layout step: for each root canvas, sizes are gathered bottom-up and set top-down, first
// horizontally, then vertically (so wrapped text knows its width before it reports its height).
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every root canvas; the frame's layout step.
    static void RebuildAll();
};

}  // namespace engine
