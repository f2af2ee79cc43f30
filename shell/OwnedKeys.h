#pragma once
// The preference keys the app writes, registered by their owners (the shell and each game) from
// their own key constants. A house-ad record named after one is refused: launching it would write
// 1 over the player's own state (bought ads, first start, progress).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace skorvel {

// Whole keys, as their owner's constants spell them.
void RegisterOwnedKeys(std::initializer_list<std::string_view> keys);
// Families of keys that carry a number or a name after the prefix ("Age_", "Unlock_Cannon_").
void RegisterOwnedKeyPrefixes(std::initializer_list<std::string_view> prefixes);

// The empty key and "engine." keys are always owned.
bool IsAppOwnedPrefKey(std::string_view key);

// What is registered, for tests that check every key a game writes.
std::vector<std::string> OwnedKeys();
std::vector<std::string> OwnedKeyPrefixes();

}  // namespace skorvel
