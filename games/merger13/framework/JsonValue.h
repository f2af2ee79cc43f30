#pragma once
// Strict reading of stored JSON into plain values: a value of the wrong kind, or a number out of
// the field's range, fails the whole read instead of turning into something else, so a damaged or
// foreign save reads as absent. Records add their own ReadJson beside their type.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skorvel::merger13 {

using Json = nlohmann::ordered_json;

inline bool ReadJson(const Json& json, int& out) {
    if (!json.is_number_integer()) return false;
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    const auto value = json.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

inline bool ReadJson(const Json& json, int64_t& out) {
    if (!json.is_number_integer()) return false;
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
    out = json.get<int64_t>();
    return true;
}

inline bool ReadJson(const Json& json, float& out) {
    if (!json.is_number()) return false;
    const double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

inline bool ReadJson(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

inline bool ReadJson(const Json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

template <class T>
bool ReadJson(const Json& json, std::vector<T>& out) {
    if (!json.is_array()) return false;
    std::vector<T> items(json.size());
    for (size_t i = 0; i < json.size(); ++i)
        if (!ReadJson(json[i], items[i])) return false;
    out = std::move(items);
    return true;
}

// null reads as none.
template <class T>
bool ReadJson(const Json& json, std::optional<T>& out) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (!ReadJson(json, value)) return false;
    out = std::move(value);
    return true;
}

// A member that is there must read; one that is missing keeps its value.
template <class T>
bool ReadMember(const Json& object, const char* name, T& field) {
    const auto it = object.find(name);
    return it == object.end() || ReadJson(*it, field);
}

}  // namespace skorvel::merger13
