#pragma once
// WaterBall's typed preference helpers and its keys. Keys ending in "_" are written exactly so;
// only the ownership key gets an item ID appended.
#include <string>

namespace skorvel::waterball {

class PlayerPrefsTools {
public:
    static constexpr const char* LevelCrownCount = "LevelCrownCount_";
    static constexpr const char* LevelIsUnlock = "LevelIsUnlock_";
    static constexpr const char* LevelEnterLevel = "LevelEnterLevel_";
    static constexpr const char* MaxUnLockLevel = "MaxUnLockLevel_";
    static constexpr const char* NowSelectLevel = "NowSelectLevel_";
    static constexpr const char* Option_Sound = "Option_Sound_";
    static constexpr const char* Option_Music = "Option_Sound_";
    static constexpr const char* UnlockLevelStarNum = "UnlockLevelStarNum";
    static constexpr const char* Player_Gold = "Player_Gold_";
    static constexpr const char* Player_Select_Water_ID = "Player_Select_Water_ID_";
    static constexpr const char* Player_Select_Flower_ID = "Player_Select_Flower_ID_";
    static constexpr const char* Player_Select_Pen_ID = "Player_Select_Pen_ID_";
    static constexpr const char* Player_IsHave = "Player_IsHave_";

    static void SetData(const std::string& key, const std::string& value);
    static void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }
    static void SetData(const std::string& key, int value);
    static void SetData(const std::string& key, float value);
    // Stored as the int 1 or 0.
    static void SetData(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // True exactly when the stored int is 1; the default when the key is absent.
    static bool GetBool(const std::string& key, bool defaultValue);
    static bool HasKey(const std::string& key);
};

}  // namespace skorvel::waterball
