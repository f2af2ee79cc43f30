/*
 * Turns JSON values into text and back for two interchangeable services, one keeping member order
 * and one not. Both parse the same way: empty or too deeply nested text is turned away first, then
 * the library parses with exceptions off.
 */
#include "games/merger13/framework/JsonDotNetModule.h"

namespace skorvel::merger13 {

namespace {
// Deep nesting in a damaged save must not exhaust the stack.
constexpr int kMaxDepth = 64;

// Scans without parsing. Brackets inside strings do not count, and a backslash shields the next
// character, so an escaped quote does not end the string.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            // 64 open brackets pass; the 65th ends the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

std::string JsonDotNetModule::ToJson(const Json& value) { return value.dump(); }

std::optional<Json> JsonDotNetModule::Parse(std::string_view text) {
    if (text.empty() || TooDeep(text)) return std::nullopt;
    // The false argument makes bad text come back as a discarded value instead of an exception.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// The conversion to plain nlohmann::json sorts the members by name.
std::string EngineJsonModule::ToJson(const Json& value) { return nlohmann::json(value).dump(); }

std::optional<Json> EngineJsonModule::Parse(std::string_view text) {
    if (text.empty() || TooDeep(text)) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return Json(json);
}

}  // namespace skorvel::merger13
