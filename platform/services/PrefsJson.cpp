#include "platform/services/PrefsJson.h"

#include "platform/core/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace engine {

namespace {
nlohmann::ordered_json Read(const std::string& key, bool wantArray) {
    const std::string text = PlayerPrefs::GetString(key, "");
    auto value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (wantArray ? value.is_array() : value.is_object()) return value;
    if (!text.empty()) Debug::LogWarning("Ignoring a damaged value under '" + key + "'.");
    return wantArray ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
}
}  // namespace

nlohmann::ordered_json ReadPrefsArray(const std::string& key) { return Read(key, true); }
nlohmann::ordered_json ReadPrefsObject(const std::string& key) { return Read(key, false); }

void WritePrefsJson(const std::string& key, const nlohmann::ordered_json& value) {
    PlayerPrefs::SetString(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
