/*
 * Loads the service keys from the settings file once and keeps a stored count of finished games,
 * forming an event name when the count hits a listed milestone.
 */
#include "games/coilrun/framework/TenjinManager.h"

#include <algorithm>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::OruTenjin {

namespace {

std::optional<TenjinSettings>& Cached() {
    static std::optional<TenjinSettings> cached;
    return cached;
}

// A reset empties the cache, so the next Get reads the file again; references returned earlier
// must not be kept across it.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Cached().reset(); });

void Read(const nlohmann::json& json, const char* key, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string()) {
        engine::Debug::LogWarning(std::string(TenjinSettings::kPath) + ": '" + key + "' must be a text; the default stays.");
        return;
    }
    field = it->get<std::string>();
}

}  // namespace

const TenjinSettings& TenjinSettings::Get() {
    auto& cached = Cached();
    if (cached) return *cached;
    // The defaults are in place before loading, so a missing or malformed file leaves them valid
    // and is not tried again on later calls.
    cached.emplace();
    const auto json = engine::Resources::LoadJson(kPath);
    if (json && json->is_object()) {
        Read(*json, "tenjinApiKey", cached->apiKey);
        Read(*json, "tenjinTestApiKey", cached->apiKey_test);
    }
    return *cached;
}

int TenjinManager::GamePlayedCount() { return engine::PlayerPrefs::GetInt(gamePlayedCount_keySave, 0); }
void TenjinManager::SetGamePlayedCount(int count) { engine::PlayerPrefs::SetInt(gamePlayedCount_keySave, count); }

void TenjinManager::OnGameOver() {
    const int count = GamePlayedCount() + 1;
    SetGamePlayedCount(count);
    // Only exact matches count: the tenth game forms "10_games_played", the eleventh leaves
    // lastEventName as it was.
    if (std::find(gamePlayedCountToTrack.begin(), gamePlayedCountToTrack.end(), count) != gamePlayedCountToTrack.end()) {
        lastEventName = std::to_string(count) + "_games_played";
        SendEvent(lastEventName);
    }
}

}  // namespace skorvel::OruTenjin
