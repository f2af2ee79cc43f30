/*
 * Manages a renderer's material slots and makes private copies on demand. _materials and _owned
 * run in parallel: a slot is private when its material's address equals the recorded one, and
 * shared otherwise. The setters clear the record for the slots they fill, while material() and
 * materials() go through Own, which copies a shared slot once and records the copy.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"
#include "platform/render/RenderStep.h"
#include "platform/render/SortingLayer.h"

namespace engine {

namespace {
constexpr const char* kInstanceSuffix = " (Instance)";
}

Renderer::Renderer() {
    detail::EnsureRenderStep();
    detail::EnsureRenderRegistry();
}

Renderer::Renderer(const Renderer& other)
    : Component(other), _enabled(other._enabled), _materials(other._materials), _owned(other._materials.size(), nullptr),
      _sortingLayerId(other._sortingLayerId), _sortingOrder(other._sortingOrder),
      _shadowCastingMode(other._shadowCastingMode), _receiveShadows(other._receiveShadows) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(nullptr);
    } else {
        _materials[0] = std::move(material);
        // Even a material this renderer copied earlier counts as shared once it is set here, so
        // the next material() call copies it again.
        _owned[0] = nullptr;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), nullptr);
}

std::shared_ptr<Material> Renderer::Own(size_t index) {
    std::shared_ptr<Material>& slot = _materials[index];
    // The null test matters: an empty slot can have a null record too and would otherwise pass as
    // already owned.
    if (slot && slot.get() == _owned[index]) return slot;
    auto copy = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>(*Material::defaultMaterial());
    copy->SetName(copy->name() + kInstanceSuffix);
    slot = std::move(copy);
    _owned[index] = slot.get();
    return slot;
}

std::shared_ptr<Material> Renderer::material() {
    // Own indexes straight into both vectors, so slot 0 must exist before the call.
    if (_materials.empty()) {
        _materials.push_back(nullptr);
        _owned.push_back(nullptr);
    }
    return Own(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < _materials.size(); ++i) Own(i);
    return _materials;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void Renderer::SetSortingLayerName(std::string_view name) { _sortingLayerId = SortingLayer::Define(name); }

}  // namespace engine
