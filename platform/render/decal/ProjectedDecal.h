#pragma once
// A round mark laid on the surface ahead of its object: Rebuild casts along the object's forward
// axis, up to `depth`, against the colliders of the mask, and builds a flat disc on the surface it
// hits into the object's MeshFilter, in the object's own space, so the mark then moves with it.
// Its diameter is `size` times the object's scale; a turn about the forward axis turns the disc.
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"

namespace engine {

class ProjectedDecal : public Component {
public:
    static constexpr int kSegments = 16;
    // Just off the surface, so the disc does not fight with it for depth.
    static constexpr float kLift = 0.003f;

    float size() const { return _size; }
    void SetSize(float size) { _size = size; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask mask() const { return _mask; }
    void SetMask(LayerMask mask) { _mask = mask; }

    // True when a surface was found; otherwise the mesh is emptied.
    bool Rebuild();
    bool hasSurface() const { return _hasSurface; }

private:
    float _size = 1.0f;
    float _depth = 1.0f;
    LayerMask _mask = LayerMask::kDefaultRaycastLayers;
    bool _hasSurface = false;
};

}  // namespace engine
