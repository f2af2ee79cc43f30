/*
 * Names, prints and compares preference values by the alternative the variant holds; the type
 * names depend on the order of those alternatives.
 */
#include "platform/store/PrefValue.h"

#include <bit>
#include <charconv>

namespace engine {

const char* PrefTypeName(const PrefValue& value) {
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

std::string PrefValueText(const PrefValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    char buffer[32];
    const auto result = std::holds_alternative<int32_t>(value)
                            ? std::to_chars(buffer, buffer + sizeof buffer, std::get<int32_t>(value))
                            : std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    // to_chars writes no terminator, so result.ptr marks the end; floats get the shortest digits
    // that read back exactly, 0.1f as 0.1.
    return std::string(buffer, result.ptr);
}

bool SamePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        // Compares bits, so a NaN matches itself while 0 and -0 differ.
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace engine
