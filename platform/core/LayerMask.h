#pragma once
// 32 named layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI" built in, the
// rest named by the project. A query given no mask uses every layer but "Ignore Raycast".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    static int NameToLayer(std::string_view name);  // -1 when no layer has the name
    static std::string LayerToName(int layer);      // "" for an unnamed layer
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Scene builders name the project's layers.
    static void SetLayerName(int layer, std::string name);

    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    uint32_t value = 0;
};

}  // namespace engine
