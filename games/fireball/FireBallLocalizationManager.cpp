/*
 * Loads one language's strings into a map and answers lookups by key. Awake picks the file from
 * the device language, LoadLocalizedText fetches and parses it, and the free function Localized
 * serves callers through the static instance. Failures are logged rather than thrown, and lookups
 * then fall back to a fixed text.
 */
#include "games/fireball/FireBallLocalizationManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"

namespace skorvel::fireball {

engine::Ref<FireBallLocalizationManager> FireBallLocalizationManager::instance;

namespace {
[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { FireBallLocalizationManager::instance = nullptr; });
}

// A second manager still loads a table of its own, but Localized reads from the first.
void FireBallLocalizationManager::Awake() {
    if (!instance) instance = this;
    GetSystemLanguage();
}

std::string FireBallLocalizationManager::FileFor(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::French: return "Localization_French";
        case L::German: return "Localization_German";
        case L::Italian: return "Localization_Italian";
        case L::Japanese: return "Localization_Japanese";
        case L::Portuguese: return "Localization_Portuguese";
        case L::Russian: return "Localization_Russian";
        case L::Spanish: return "Localization_Spanish";
        case L::ChineseSimplified: return "Localization_ChineseSimplified";
        case L::ChineseTraditional: return "Localization_ChineseTraditional";
        // English and every language not listed above share this file.
        default: return "Localization_English";
    }
}

void FireBallLocalizationManager::GetSystemLanguage() {
    LoadLocalizedText(FileFor(engine::Application::systemLanguage()));
}

bool FireBallLocalizationManager::LoadFromText(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("items") || !data["items"].is_array()) {
        error = "not a string table";
        return false;
    }
    for (const nlohmann::json& item : data["items"]) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("value") ||
            !item["value"].is_string()) {
            error = "an item without string key and value";
            return false;
        }
        std::string key = item["key"].get<std::string>();
        // Also matches entries from before this call, so loading on top of a filled table fails at
        // the first shared key; LoadLocalizedText clears the map beforehand.
        if (localizedText.contains(key)) {
            error = "the key \"" + key + "\" appears twice";
            return false;
        }
        localizedText.emplace(std::move(key), item["value"].get<std::string>());
    }
    return true;
}

void FireBallLocalizationManager::LoadLocalizedText(const std::string& fileName) {
    // Emptied before the fetch, so a missing file leaves no strings of the previous language
    // behind.
    localizedText.clear();
    isReady = false;
    const auto asset = engine::Resources::LoadText(std::string(kFolder) + fileName);
    if (!asset) {
        engine::Debug::LogError("Cannot find the string table " + std::string(kFolder) + fileName);
        return;
    }
    std::string error;
    // On a parse error isReady stays false, yet entries read before the fault remain and can still
    // be looked up.
    if (!LoadFromText(asset->text, error)) {
        engine::Debug::LogError("String table " + fileName + ": " + error);
        return;
    }
    isReady = true;
}

// The map's transparent comparator allows the search by string_view without building a temporary
// string. isReady is not consulted.
std::string FireBallLocalizationManager::GetLocalizedValue(std::string_view key) const {
    auto it = localizedText.find(key);
    return it == localizedText.end() ? std::string(missingTextString) : it->second;
}

std::string Localized(std::string_view key) {
    FireBallLocalizationManager* table = FireBallLocalizationManager::instance.Get();
    return table ? table->GetLocalizedValue(key) : std::string(FireBallLocalizationManager::missingTextString);
}

void LocalizedText::Start() {
    // An empty key leaves the text as set in the scene instead of replacing it with the
    // missing-text string.
    if (key.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetText(Localized(key));
}

}  // namespace skorvel::fireball
