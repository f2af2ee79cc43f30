/*
 * Loads the deployment settings on first use and keeps them for later calls. Get starts from the
 * compiled-in defaults and lets each reader overwrite its own field only after the JSON value has
 * passed its check, so one bad entry costs only itself. The Constants accessors at the end are
 * thin views of the same cached object.
 */
#include "games/building2048/Settings.h"

#include <cctype>
#include <optional>

#include "games/building2048/Constants.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"

namespace skorvel::building2048 {

namespace {

// Empty means not read yet. Get hands out references into this object, so none should be kept
// across the reset registered below.
std::optional<Settings>& Cached() {
    static std::optional<Settings> cached;
    return cached;
}

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Cached().reset(); });

void Refuse(const char* key, const char* want) {
    engine::Debug::LogWarning(std::string(Settings::kPath) + ": '" + key + "' must be " + want +
                              "; the built-in value stays.");
}

// The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsHex(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void Read(const nlohmann::json& json, const char* key, std::string& field) {
    const auto it = json.find(key);
    // An absent key keeps the default without a warning; only a present but unusable one is
    // logged.
    if (it == json.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) return Refuse(key, "a non-empty text");
    field = it->get<std::string>();
}

// Secrets are checked for shape only; their text never reaches the log.
void ReadHex(const nlohmann::json& json, const char* key, size_t length, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string() || !IsHex(it->get<std::string>(), length))
        return Refuse(key, length == 32 ? "32 hexadecimal digits" : "16 hexadecimal digits");
    field = it->get<std::string>();
}

template <size_t N>
void ReadList(const nlohmann::json& json, const char* key, std::array<std::string, N>& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() != N) return Refuse(key, "a list with one text per age");
    // The whole list is checked before anything is copied, so a bad item cannot leave defaults and
    // file values mixed. With N = 8, a list of seven is refused entirely.
    for (const auto& item : *it)
        if (!item.is_string() || item.get<std::string>().empty()) return Refuse(key, "a list of texts");
    for (size_t i = 0; i < N; ++i) field[i] = (*it)[i].get<std::string>();
}

}  // namespace

const Settings& Settings::Get() {
    auto& cached = Cached();
    if (cached) return *cached;
    // Filled with the defaults before the file is opened, so a failed load is remembered too and
    // is not retried on the next call.
    cached.emplace();
    const auto json = engine::Resources::LoadJson(kPath);
    if (!json || !json->is_object()) return *cached;
    Settings& s = *cached;
    Read(*json, "cloudUrl", s.cloudUrl);
    Read(*json, "cloudAppKey", s.cloudAppKey);
    ReadHex(*json, "encoderKey", 32, s.encoderKey);
    ReadHex(*json, "encoderIv", 16, s.encoderIv);
    ReadList(*json, "leaderboardIds", s.leaderboardIds);
    ReadList(*json, "wonderAchievementIds", s.wonderAchievementIds);
    Read(*json, "resultAchievementId", s.resultAchievementId);
    Read(*json, "probeUrl", s.probeUrl);
    Read(*json, "debugServer", s.debugServer);
    return s;
}

const std::string& Constants::_gameDataServerUrl() { return Settings::Get().cloudUrl; }
const std::string& Constants::_gameDataServerAppKey() { return Settings::Get().cloudAppKey; }
const std::string& Constants::_leaderboardId(int ageIndex) {
    // Clamp comes before the cast, since a negative index would become a huge size_t.
    return Settings::Get().leaderboardIds[static_cast<size_t>(Clamp(ageIndex))];
}

}  // namespace skorvel::building2048
