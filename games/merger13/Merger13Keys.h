#pragma once
// The preference keys Merger13 writes. Its saved board and game record live in the secure store
// under hashed names; the services layer's plain flag is the one key it writes in the clear.
#include <string>
#include <vector>

namespace skorvel::merger13::keys {

inline constexpr const char* kSaveGame = "SaveGame";
inline constexpr const char* kSaveData = "SaveData";

// The store keys the secure store keeps these names under, with this build's settings.
std::vector<std::string> HashedStoreKeys();
// Every key to register as owned: the plain ones and the hashed ones.
std::vector<std::string> AllKeys();

}  // namespace skorvel::merger13::keys
