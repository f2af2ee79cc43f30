/*
 * Reads the settings file once and lays its values over the built-in ones. Each key is checked by
 * itself, so one bad entry keeps its built-in value while the others still apply. The result stays
 * in Cached until the StaticState reset empties it, and the next Get then loads again.
 */
#include "games/waterball/framework/WaterBallSettings.h"

#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"

namespace skorvel::waterball {

namespace {

// A function-local static exists from its first use, so code that runs during static
// initialisation can reach it in any order.
std::optional<WaterBallSettings>& Cached() {
    static std::optional<WaterBallSettings> cached;
    return cached;
}

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Cached().reset(); });

// Takes only the key's name and the rule, so the refused value has no way into the log.
void Refuse(const char* key, const char* rule) {
    engine::Debug::LogWarning(std::string(WaterBallSettings::kPath) + ": '" + key + "' " + rule +
                              "; the built-in value stays.");
}

// True for an empty text as well; ReadDigits rules that out with its length check.
bool AllDigits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

void ReadText(const nlohmann::json& json, const char* key, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) return Refuse(key, "must be a non-empty text");
    field = it->get<std::string>();
}

void ReadDigits(const nlohmann::json& json, const char* key, size_t length, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    // The type test comes first because get throws on a value that is not a text. The message
    // knows the lengths 32 and 8, so another length needs its own wording.
    if (!it->is_string() || it->get<std::string>().size() != length || !AllDigits(it->get<std::string>()))
        return Refuse(key, length == 32 ? "must be 32 decimal digits" : "must be 8 decimal digits");
    field = it->get<std::string>();
}

void ReadBytes(const nlohmann::json& json, const char* key, std::array<uint8_t, 8>& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() != field.size()) return Refuse(key, "must be 8 numbers from 0 to 255");
    // Collected apart from the field, so a bad fifth number leaves the whole built-in vector in
    // place and not a mix of both.
    std::array<uint8_t, 8> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto& v = (*it)[i];
        if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 255)
            return Refuse(key, "must be 8 numbers from 0 to 255");
        bytes[i] = static_cast<uint8_t>(v.get<int>());
    }
    field = bytes;
}

}  // namespace

// The reference points into the cache, so don't hold it across a reset.
const WaterBallSettings& WaterBallSettings::Get() {
    auto& cached = Cached();
    if (cached) return *cached;
    // Filled with the built-in values before loading, so each return below has a complete object.
    // A missing file is remembered as well and not looked for again until the reset.
    cached.emplace();
    const auto json = engine::Resources::LoadJson(kPath);
    if (!json || !json->is_object()) return *cached;
    WaterBallSettings& s = *cached;
    ReadText(*json, "pacingUrl", s.pacingUrl);
    ReadText(*json, "timeUrl", s.timeUrl);
    ReadDigits(*json, "cipherKey", 32, s.cipherKey);
    ReadDigits(*json, "desKey", 8, s.desKey);
    ReadBytes(*json, "desIv", s.desIv);
    return s;
}

}  // namespace skorvel::waterball
