#pragma once
// Level progress: which levels are unlocked and selected, the crowns of each, built anew from the
// level table and the store at every entry into the game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/waterball/DataModuleManager.h"
#include "games/waterball/tables/Tables.h"

namespace skorvel::waterball {

class LevelDataItem : public DataItemBase {
public:
    explicit LevelDataItem(std::shared_ptr<LocalModels::Bean::Level_Item> row, int maxUnLockLevel);

    const LocalModels::Bean::Level_Item& Data() const { return *data; }
    int CrownCount() const { return crownCount; }
    // Announces the row's level and saves.
    void SetCrownCount(int value);
    bool IsEnterLevel() const { return isEnterLevel; }
    void SetIsEnterLevel(bool value);
    bool IsUnLock() const { return isUnLock; }
    // Announced, not saved: the lock is worked out again on every rebuild.
    void SetIsUnLock(bool value);
    bool IsPromptFirst() const { return false; }
    void PromptLvl() {}
    // The ink limit for k crowns; 0 where the crown text has no such key.
    float CrownLimit(int k) const;

    // "k,limit" pieces separated by ";"; a piece that is not two numbers throws.
    static std::map<int, float> ParseCrowns(const std::string& crown);

    std::shared_ptr<LocalModels::Bean::Level_Item> data;
    std::string saveCrownKey;
    std::string saveEnterLevelKey;
    int crownCount = 0;
    bool isEnterLevel = false;
    bool isUnLock = false;
    std::map<int, float> dicCrown;
};

class LevelDataModule : public DataModule {
public:
    static constexpr const char* kSucceedNumKey = "Level_{0}_SucceedNum";
    static int maxUnLockLevel;

    LevelDataModule();

    static int MaxUnLockLevel() { return maxUnLockLevel; }
    static void SetMaxUnLockLevel(int value);
    // A stored 0 reads as 1.
    int NowSelectLevel();
    // Capped at the last row's level; a change also forgets a hint bought on the old level.
    void SetNowSelectLevel(int value);
    int NowSelectLevelMapID();
    int AllLevelStarNum() const { return 3 * static_cast<int>(list.size()); }
    LevelDataItem* GetSelectLevelData();
    LevelDataItem* GetDataByID(int levelID) const;
    void OnLevelPassed(int levelID, int crownCount);
    void SetLevelCrown(int levelID, int crownCount);
    int LastLevel() const { return list.empty() ? 0 : list.back()->Level; }

    std::vector<std::shared_ptr<LocalModels::Bean::Level_Item>> list;
    std::vector<std::shared_ptr<LevelDataItem>> listData;
    int nowSelectLevel = 0;
};

// An empty module with no behaviour.
class LevelDataM : public DataModule {};

// "Level_{0}_..." with the level number in place of {0}.
std::string LevelKey(const char* pattern, int level);

}  // namespace skorvel::waterball
