#pragma once
// Services keep their small records as JSON text under keys of their own ("engine.*"), so they
// never meet the game's keys. A missing or damaged value reads as the empty record.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The stored array, or [] when the key is missing, not an array or not JSON.
nlohmann::ordered_json ReadPrefsArray(const std::string& key);
// The stored object, or {} likewise.
nlohmann::ordered_json ReadPrefsObject(const std::string& key);
void WritePrefsJson(const std::string& key, const nlohmann::ordered_json& value);

}  // namespace engine
