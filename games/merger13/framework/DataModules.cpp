/*
 * Stores typed values behind one interface in two ways: PlayerPrefsModule uses the engine's int,
 * float and string entries, while SecurePlayerPrefsModule turns each value into text for
 * SecurityPlayerPrefs. Objects go through jsonService in both, written as JSON text and parsed
 * again on read. No setter here calls Save, so a caller ends a batch of writes with it.
 */
#include "games/merger13/framework/IDataService.h"
#include "games/merger13/framework/SecurityPlayerPrefs.h"
#include "platform/core/Format.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::merger13 {

namespace {
// Booleans are stored as 1 or 0; -1 reads as "never written".
constexpr int kNoBool = -1;
// A stored 1 or 2 gives true and 0 gives false, whatever the default; only -1 lets the default
// through.
bool BoolOr(int stored, bool defaultValue) { return stored == kNoBool ? defaultValue : stored != 0; }
}  // namespace

using engine::PlayerPrefs;

void PlayerPrefsModule::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
// Bools share the int entries, so a 0 written by SetInt reads back as false through GetBool.
void PlayerPrefsModule::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
void PlayerPrefsModule::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void PlayerPrefsModule::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
void PlayerPrefsModule::SetObject(const std::string& key, const Json& value) {
    PlayerPrefs::SetString(key, jsonService->ToJson(value));
}
int PlayerPrefsModule::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
bool PlayerPrefsModule::GetBool(const std::string& key, bool defaultValue) {
    // Asking for -1 as the fallback tells a key that was never written from a stored false, which
    // must not turn into the default.
    return BoolOr(PlayerPrefs::GetInt(key, kNoBool), defaultValue);
}
float PlayerPrefsModule::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
std::string PlayerPrefsModule::GetString(const std::string& key, std::string defaultValue) {
    return PlayerPrefs::GetString(key, std::move(defaultValue));
}
std::optional<Json> PlayerPrefsModule::GetObject(const std::string& key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    // An absent key and a stored empty text both end here as no object, without reaching Parse.
    if (text.empty()) return std::nullopt;
    return jsonService->Parse(text);
}
void PlayerPrefsModule::Save() { PlayerPrefs::Save(); }
bool PlayerPrefsModule::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void SecurePlayerPrefsModule::SetInt(const std::string& key, int value) {
    // The number is passed on as text, so SecurityPlayerPrefs::GetInt has to understand what
    // Format::Int writes; a change to one format needs the other to follow.
    SecurityPlayerPrefs::SetString(key, engine::Format::Int(value));
}
void SecurePlayerPrefsModule::SetBool(const std::string& key, bool value) {
    SecurityPlayerPrefs::SetString(key, value ? "1" : "0");
}
void SecurePlayerPrefsModule::SetFloat(const std::string& key, float value) {
    SecurityPlayerPrefs::SetString(key, engine::Format::Float(value));
}
void SecurePlayerPrefsModule::SetString(const std::string& key, const std::string& value) {
    SecurityPlayerPrefs::SetString(key, value);
}
void SecurePlayerPrefsModule::SetObject(const std::string& key, const Json& value) {
    SecurityPlayerPrefs::SetString(key, jsonService->ToJson(value));
}
int SecurePlayerPrefsModule::GetInt(const std::string& key, int defaultValue) {
    return SecurityPlayerPrefs::GetInt(key, defaultValue);
}
bool SecurePlayerPrefsModule::GetBool(const std::string& key, bool defaultValue) {
    // Reads the "1" or "0" that SetBool wrote as an int, so both modules follow the same bool
    // rule.
    return BoolOr(GetInt(key, kNoBool), defaultValue);
}
float SecurePlayerPrefsModule::GetFloat(const std::string& key, float defaultValue) {
    return SecurityPlayerPrefs::GetFloat(key, defaultValue);
}
std::string SecurePlayerPrefsModule::GetString(const std::string& key, std::string defaultValue) {
    return SecurityPlayerPrefs::GetString(key, std::move(defaultValue));
}
std::optional<Json> SecurePlayerPrefsModule::GetObject(const std::string& key) {
    return jsonService->Parse(SecurityPlayerPrefs::GetString(key, ""));
}
void SecurePlayerPrefsModule::Save() { SecurityPlayerPrefs::Save(); }
bool SecurePlayerPrefsModule::HasKey(const std::string& key) { return SecurityPlayerPrefs::HasKey(key); }

}  // namespace skorvel::merger13
