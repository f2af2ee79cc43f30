/*
 * Passes typed reads and writes straight to the engine's PlayerPrefs under the caller's key.
 * Booleans are the exception: SetData stores them as ints and GetBool reads them back the same
 * way, so the two must change together.
 */
#include "games/waterball/framework/PlayerPrefsTools.h"

#include "platform/store/PlayerPrefs.h"

namespace skorvel::waterball {

using engine::PlayerPrefs;

void PlayerPrefsTools::SetData(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
void PlayerPrefsTools::SetData(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
void PlayerPrefsTools::SetData(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void PlayerPrefsTools::SetData(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

std::string PlayerPrefsTools::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
int PlayerPrefsTools::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
float PlayerPrefsTools::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
bool PlayerPrefsTools::GetBool(const std::string& key, bool defaultValue) {
    // The key is checked first so that a stored 0 is told apart from nothing stored; a stored 2
    // reads as false even when the default is true.
    return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key, 0) == 1 : defaultValue;
}
bool PlayerPrefsTools::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

}  // namespace skorvel::waterball
