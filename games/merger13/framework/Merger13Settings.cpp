/*
 * Loads the publisher's values from a JSON resource over the compiled-in ones, once, and then
 * serves them from a cache. Each reader takes one field: a missing key is passed over silently, a
 * value of the wrong form is logged by key name, and in both cases the field stays as it was.
 */
#include "games/merger13/framework/Merger13Settings.h"

#include <algorithm>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"

namespace skorvel::merger13 {

namespace {

std::optional<Merger13Settings>& Cached() {
    static std::optional<Merger13Settings> cached;
    return cached;
}

// After this reset the next Get loads the resource again. A reference obtained from Get before it
// no longer points to a live object, so callers should not keep one across a reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Cached().reset(); });

bool IsLowerHex(const std::string& text, size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Valid only for characters IsLowerHex has accepted; an upper-case 'A' would give -22.
int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

void Refuse(const char* key, const char* form) {
    // The value itself is never written out: it may be key material.
    engine::Debug::LogWarning(std::string(Merger13Settings::kPath) + ": '" + key + "' must be " + form +
                              "; the built-in value stays.");
}

void ReadText(const nlohmann::json& json, const char* key, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) return Refuse(key, "a non-empty text");
    field = it->get<std::string>();
}

void ReadPhrase(const nlohmann::json& json, const char* key, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string() || !IsLowerHex(it->get<std::string>(), 32))
        return Refuse(key, "32 lower-case hexadecimal digits");
    field = it->get<std::string>();
}

void ReadSalt(const nlohmann::json& json, const char* key, std::array<uint8_t, 8>& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string() || !IsLowerHex(it->get<std::string>(), 16))
        return Refuse(key, "16 lower-case hexadecimal digits (8 bytes)");
    const std::string hex = it->get<std::string>();
    // Two digits make one byte, high half first: "7f" gives 7 * 16 + 15 = 127. The length check
    // above guarantees 16 digits for the 8 bytes.
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
}

}  // namespace

const Merger13Settings& Merger13Settings::Get() {
    auto& cached = Cached();
    if (cached) return *cached;
    // The built-in values go into the cache before loading, so the early return below still has
    // something to refer to and a missing file is not looked for on every call.
    cached.emplace();
    const auto json = engine::Resources::LoadJson(kPath);
    if (!json || !json->is_object()) return *cached;
    Merger13Settings& s = *cached;
    ReadSalt(*json, "secureSalt", s.secureSalt);
    ReadPhrase(*json, "secureKeyNamePhrase", s.secureKeyNamePhrase);
    ReadPhrase(*json, "secureCipherPhrase", s.secureCipherPhrase);
    ReadText(*json, "androidAttributionId", s.androidAttributionId);
    ReadText(*json, "iosAttributionId", s.iosAttributionId);
    ReadText(*json, "timeServerHost", s.timeServerHost);
    ReadText(*json, "shortLinkAndroid", s.shortLinkAndroid);
    return s;
}

}  // namespace skorvel::merger13
