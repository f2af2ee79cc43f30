#pragma once
// One stored preference. The three types share one key space, so a key holds exactly one of them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

// "int", "float" or "string": the names the trace and the file use.
const char* PrefTypeName(const PrefValue& value);

// Ints in decimal, floats in the shortest text that reads back to the same float.
std::string PrefValueText(const PrefValue& value);

// Exact equality: floats compare by bits, so 0 and -0 differ and a NaN equals itself.
bool SamePrefValue(const PrefValue& a, const PrefValue& b);

}  // namespace engine
