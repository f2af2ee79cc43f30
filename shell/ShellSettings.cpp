/*
 * Loads the publisher's values once and keeps them for later calls, laying each usable text from
 * the JSON over the compiled-in default. Get reads the resource file and FromText a given string;
 * both go through ReadAll, so they accept the same keys.
 */
#include "shell/ShellSettings.h"

#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"

namespace skorvel {

namespace {

std::optional<ShellSettings>& Cached() {
    static std::optional<ShellSettings> cached;
    return cached;
}

// After a reset the next Get reads the file again; references from earlier calls are no longer
// valid.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Cached().reset(); });

// A missing key is skipped silently; a number, null or "" is logged and skipped.
void Read(const nlohmann::json& json, const char* key, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        engine::Debug::LogWarning(std::string(ShellSettings::kPath) + ": '" + key +
                                  "' must be a non-empty text; the built-in value stays.");
        return;
    }
    field = it->get<std::string>();
}

}  // namespace

namespace {

void ReadAll(const nlohmann::json& json, ShellSettings& s) {
    Read(json, "storeHost", s.storeHost);
    Read(json, "appId", s.appId);
    Read(json, "developerId", s.developerId);
    Read(json, "socialPage", s.socialPage);
    Read(json, "houseAdList", s.houseAdList);
    Read(json, "adAppId", s.adAppId);
    Read(json, "adBannerUnit", s.adBannerUnit);
    Read(json, "adInterstitialUnit", s.adInterstitialUnit);
    Read(json, "adRewardedUnit", s.adRewardedUnit);
    Read(json, "adMediationAdapter", s.adMediationAdapter);
}

}  // namespace

const ShellSettings& ShellSettings::Get() {
    auto& cached = Cached();
    if (cached) return *cached;
    // Filled with defaults before loading, so a failed load is cached too and not retried.
    cached.emplace();
    const auto json = engine::Resources::LoadJson(kPath);
    if (json && json->is_object()) ReadAll(*json, *cached);
    return *cached;
}

ShellSettings ShellSettings::FromText(std::string_view text) {
    ShellSettings s;
    // With exceptions off, broken text yields a discarded value, which is not an object.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) ReadAll(json, s);
    return s;
}

}  // namespace skorvel
