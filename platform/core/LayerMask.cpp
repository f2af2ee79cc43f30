/*
 * Keeps one process-wide table of 32 layer names, looks it up in both directions and folds names
 * into bit masks. The registered reset hook puts back the built-in names and so drops those set
 * since.
 */
#include "platform/core/LayerMask.h"

#include <array>

#include "platform/core/StaticState.h"

namespace engine {

namespace {

std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltIn();
    return names;
}

const bool kLayerReset = StaticState::Register([] { Names() = BuiltIn(); });

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Empty entries are skipped so that looking up "" gives -1 and not the first unnamed layer, 3.
    // With duplicate names the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Unknown names add no bit: {"Water", "Nope"} gives 1 << 4 = 16.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
