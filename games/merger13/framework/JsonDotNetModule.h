#pragma once
// The services' JSON: objects are written with their public fields in declaration order,
// enumerations as integers and grids as arrays of row arrays, and read back strictly.
#include <optional>
#include <string>
#include <string_view>

#include "games/merger13/framework/JsonValue.h"

namespace skorvel::merger13 {

class IJsonService {
public:
    virtual ~IJsonService() = default;
    virtual std::string ToJson(const Json& value) = 0;
    // None for text that is not JSON.
    virtual std::optional<Json> Parse(std::string_view text) = 0;

    // None for text that is not JSON, is null, or does not read as a T.
    template <class T>
    std::optional<T> FromJson(std::string_view text) {
        const auto json = Parse(text);
        if (!json || json->is_null()) return std::nullopt;
        T value{};
        if (!ReadJson(*json, value)) return std::nullopt;
        return value;
    }
};

class JsonDotNetModule : public IJsonService {
public:
    std::string ToJson(const Json& value) override;
    std::optional<Json> Parse(std::string_view text) override;
};

// The same two operations through the engine's own JSON reading, which keeps no member order. The
// game does not use it.
class EngineJsonModule : public IJsonService {
public:
    std::string ToJson(const Json& value) override;
    std::optional<Json> Parse(std::string_view text) override;
};

}  // namespace skorvel::merger13
