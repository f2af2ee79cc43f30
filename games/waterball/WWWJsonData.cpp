/*
 * Downloads a JSON record at start and, once it passes the checks, puts its two lists into
 * GameConfigs, where WaterGameManager::PacingInterval reads them. Start launches Fetch, which
 * waits for the request and hands the text to Parse, and Parse reads each list through ReadArray.
 * The live values change only after the whole record is accepted.
 */
#include "games/waterball/WWWJsonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "games/waterball/framework/WaterBallSettings.h"
#include "platform/core/Debug.h"
#include "platform/net/WebRequest.h"

namespace skorvel::waterball {

namespace {
constexpr size_t kMaxEntries = 64;

// Entries must be integers from 0 to 1000000, so 2.5 and -1 both fail. Entries read before a bad
// one stay in out, so the caller must drop it on false, as Parse does.
bool ReadArray(const nlohmann::json& json, const char* key, std::vector<int>& out) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array() || it->size() > kMaxEntries) return false;
    for (const auto& v : *it) {
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000) return false;
        out.push_back(v.get<int>());
    }
    return true;
}
}  // namespace

void WWWJsonData::Start() { StartRoutine(Fetch()); }

engine::Routine WWWJsonData::Fetch() {
    auto request = engine::WebRequest::Get(WaterBallSettings::Get().pacingUrl);
    co_await request->Send();
    if (request->result() != engine::WebResult::Success) {
        engine::Debug::Log(request->error());
        co_return;
    }
    if (auto data = Parse(request->text())) {
        GameConfigs::GameLevelPoints = data->GameLevelPoints;
        GameConfigs::GameTimesInteral = data->GameTimesInteral;
    }
}

std::optional<JsonData> WWWJsonData::Parse(const std::string& text) {
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Debug::Log("pacing values: not a JSON object");
        return std::nullopt;
    }
    JsonData data;
    if (!ReadArray(json, "GameLevelPoints", data.GameLevelPoints) ||
        !ReadArray(json, "GameTimesInteral", data.GameTimesInteral) || data.GameTimesInteral.empty() ||
        !std::is_sorted(data.GameLevelPoints.begin(), data.GameLevelPoints.end())) {
        engine::Debug::Log("pacing values: GameLevelPoints and GameTimesInteral must be rising and non-empty lists of whole numbers");
        return std::nullopt;
    }
    return data;
}

}  // namespace skorvel::waterball
