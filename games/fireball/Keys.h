#pragma once
// FireBall's preference keys, one flat store shared with the other games. "BestScore" is a string
// here; another game keeps an integer under the same name.
#include "platform/store/PlayerPrefs.h"

namespace skorvel::fireball::keys {

inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* QualityControl = "QualityControl";
inline constexpr const char* GetDestroyedCounter = "GetDestroyedCounter";
inline constexpr const char* SkinSet = "SkinSet";
inline constexpr const char* SelectedCannon = "SelectedCannon";
inline constexpr const char* FirstTimer_Gem = "FirstTimer_Gem";
inline constexpr const char* Gem = "Gem";
inline constexpr const char* BestScore = "BestScore";
inline constexpr const char* Lives = "Lives";
inline constexpr const char* NearMissCounter = "NearMissCounter";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Haptic = "Haptic";
inline constexpr const char* HapticStatus = "HapticStatus";
inline constexpr const char* FirstTimeGameOpen = "FirstTimeGameOpen";
inline constexpr const char* FirstDateTime = "FirstDateTime";
inline constexpr const char* LastDateTime = "LastDateTime";
inline constexpr const char* PlayDaysInRow = "PlayDaysInRow";
// Running number of the patterns the editor tool generates.
inline constexpr const char* Number = "Number";
// The variant-toggle screen's keys; nothing else reads them.
inline constexpr const char* NewSkinsToggle = "NewSkinsToggle";
inline constexpr const char* HomeBtnToggle = "HomeBtnToggle";
inline constexpr const char* AsMainMenuToggle = "AsMainMenuToggle";
inline constexpr const char* CloudAnimToggle = "CloudAnimToggle";
inline constexpr const char* FirstWorldToggle = "FirstWorldToggle";

// Followed by a skin's name ("Unlock_Cannon_Whale"); the old form took an index ("Unlock_Cannon_2").
inline constexpr const char* UnlockCannonPrefix = "Unlock_Cannon_";
inline constexpr const char* SelectedOncePrefix = "SelectedOnce_";

inline constexpr int kDefaultLevel = 1;
inline constexpr const char* kDefaultSkin = "DefaultSkin";

// The level to build, stepped by the menu arrows and every cleared level.
inline int StoredLevel() { return engine::PlayerPrefs::GetInt(CurrentLevel, kDefaultLevel); }
inline int Gems() { return engine::PlayerPrefs::GetInt(Gem, 0); }
inline bool SoundOn() { return engine::PlayerPrefs::GetInt(Sound, 1) != 0; }

}  // namespace skorvel::fireball::keys
