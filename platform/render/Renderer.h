#pragma once
// What every drawn component shares: enabled, materials, sorting and visibility. Visibility is
// worked out in each render step (world bounds against the view of every enabled camera whose culling
// mask has the object's layer); changes call OnBecameVisible / OnBecameInvisible on every behaviour of
// the object, enabled or not. An object that goes inactive is simply no longer visible.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"

namespace engine {

class Material;

namespace detail {
struct RenderStep;
}

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    Renderer();
    // A copy is a new renderer: not yet visible, and any material instance of the original becomes
    // a shared material of the copy (its first material access copies it again).
    Renderer(const Renderer& other);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool isVisible() const { return _visible; }

    // The world-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;
    // False when there is nothing to draw (no mesh, no sprite, no points); such a renderer is never
    // visible.
    virtual bool hasGeometry() const { return true; }

    // The shared asset: changing it changes every renderer that uses it.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material, made on first access (a new default material
    // when it has none).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Own copies of every material, made on first access.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    // An unknown layer name is appended to the sorting layers, so the name reads back.
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Kept for the drawing back end; the model casts no shadows.
    ShadowCastingMode shadowCastingMode() const { return _shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { _shadowCastingMode = mode; }
    bool receiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

protected:
    // Runs once per render step before visibility, for renderers on active objects whether enabled
    // or not: trails and particles advance here.
    virtual void Advance(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

private:
    friend struct detail::RenderStep;
    std::shared_ptr<Material> Own(size_t index);

    bool _enabled = true;
    bool _visible = false;
    uint64_t _seenStep = 0;
    std::vector<std::shared_ptr<Material>> _materials;
    // Which slots hold this renderer's own copies (compared by address; a copied renderer owns none).
    std::vector<const Material*> _owned;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    ShadowCastingMode _shadowCastingMode = ShadowCastingMode::On;
    bool _receiveShadows = true;
};

}  // namespace engine
