/*
 * Builds the player's level progress from the level table and the store, and writes changes back.
 * The constructor reads the unlock mark and the selected level, then makes one item per table row,
 * which reads its own crown count and works out its lock from that mark. A passed level goes
 * through OnLevelPassed, which raises the mark, turns newly won crowns into stars and opens the
 * next row. The mark is static, so module objects share it, and it must be loaded before the items
 * are built.
 */
#include "games/waterball/LevelDataModule.h"

#include <stdexcept>

#include "games/waterball/GameControl.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "platform/core/Format.h"
#include "platform/core/StaticState.h"

namespace skorvel::waterball {

using P = PlayerPrefsTools;

int LevelDataModule::maxUnLockLevel = 0;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { LevelDataModule::maxUnLockLevel = 0; });

// Without an event bus the change still takes effect but is not announced.
void AnnounceLevel(int level) {
    if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_RefreshLevelItem, level);
}
}  // namespace

// The pattern must contain "{0}": otherwise find gives npos and replace throws std::out_of_range.
// Level 7 turns "Level_{0}_SucceedNum" into "Level_7_SucceedNum".
std::string LevelKey(const char* pattern, int level) {
    std::string key = pattern;
    key.replace(key.find("{0}"), 3, std::to_string(level));
    return key;
}

// --- LevelDataItem ---

LevelDataItem::LevelDataItem(std::shared_ptr<LocalModels::Bean::Level_Item> row, int maxUnLock)
    : data(std::move(row)) {
    saveCrownKey = std::string(P::LevelCrownCount) + std::to_string(data->ID) + "_";
    saveEnterLevelKey = std::string(P::LevelEnterLevel) + std::to_string(data->ID) + "_";
    crownCount = P::GetInt(saveCrownKey, 0);
    isEnterLevel = P::GetBool(saveEnterLevelKey, false);
    // Written back even when nothing was stored, so the key exists from the first build on.
    P::SetData(saveEnterLevelKey, isEnterLevel);
    // With a mark of 4, a row whose UnlockPreposition is 4 is open and one with 5 stays locked.
    isUnLock = maxUnLock >= data->UnlockPreposition;
    dicCrown = ParseCrowns(data->Crown);
}

// "1,30;2,20;" gives 30 for key 1 and 20 for key 2; the empty piece after the last ";" is skipped.
// A key that appears twice keeps its later limit.
std::map<int, float> LevelDataItem::ParseCrowns(const std::string& crown) {
    std::map<int, float> limits;
    size_t start = 0;
    while (start <= crown.size()) {
        // After the last ";" find gives npos, which min turns into the text's size; start then
        // lands one past the size and the loop ends.
        const size_t end = std::min(crown.find(';', start), crown.size());
        const std::string piece = crown.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const size_t comma = piece.find(',');
        int key = 0;
        float limit = 0.0f;
        if (comma == std::string::npos || !engine::Format::TryParseInt(piece.substr(0, comma), key) ||
            !engine::Format::TryParseFloat(piece.substr(comma + 1), limit))
            throw std::invalid_argument("Crown piece \"" + piece + "\" is not two numbers");
        limits[key] = limit;
    }
    return limits;
}

float LevelDataItem::CrownLimit(int k) const {
    auto it = dicCrown.find(k);
    return it == dicCrown.end() ? 0.0f : it->second;
}

void LevelDataItem::SetCrownCount(int value) {
    // Set before the announcement, so a listener that reads this item sees the new count.
    crownCount = value;
    AnnounceLevel(data->Level);
    P::SetData(saveCrownKey, value);
}

void LevelDataItem::SetIsEnterLevel(bool value) {
    isEnterLevel = value;
    P::SetData(saveEnterLevelKey, value);
}

void LevelDataItem::SetIsUnLock(bool value) {
    isUnLock = value;
    AnnounceLevel(data->Level);
}

// --- LevelDataModule ---

LevelDataModule::LevelDataModule() {
    list = DataModuleManager::Instance()->tables().GetLevel_ItemModelInstance().GetAllElements();
    maxUnLockLevel = P::GetInt(P::MaxUnLockLevel, 0);
    nowSelectLevel = P::GetInt(P::NowSelectLevel, 0);
    for (const auto& row : list) listData.push_back(std::make_shared<LevelDataItem>(row, maxUnLockLevel));
}

void LevelDataModule::SetMaxUnLockLevel(int value) {
    maxUnLockLevel = value;
    P::SetData(P::MaxUnLockLevel, value);
}

int LevelDataModule::NowSelectLevel() {
    if (nowSelectLevel == 0) nowSelectLevel = 1;
    return nowSelectLevel;
}

void LevelDataModule::SetNowSelectLevel(int value) {
    if (value != nowSelectLevel)
        if (GameControl* control = GameControl::Instance()) control->isShowPromptLine = false;
    // On an empty table LastLevel is 0, so 0 is stored, and NowSelectLevel later turns it into 1.
    nowSelectLevel = std::min(value, LastLevel());
    P::SetData(P::NowSelectLevel, nowSelectLevel);
}

int LevelDataModule::NowSelectLevelMapID() {
    const LevelDataItem* item = GetDataByID(NowSelectLevel());
    return item ? item->data->Map : 0;
}

LevelDataItem* LevelDataModule::GetSelectLevelData() { return GetDataByID(NowSelectLevel()); }

// Binary search, so listData must stay in ascending order of ID. The pointer belongs to listData;
// an ID without a row gives null.
LevelDataItem* LevelDataModule::GetDataByID(int levelID) const {
    int start = 0, end = static_cast<int>(listData.size()) - 1;
    while (start <= end) {
        const int middle = (start + end) / 2;
        const int id = listData[static_cast<size_t>(middle)]->data->ID;
        if (id == levelID) return listData[static_cast<size_t>(middle)].get();
        if (levelID < id)
            end = middle - 1;
        else
            start = middle + 1;
    }
    return nullptr;
}

void LevelDataModule::OnLevelPassed(int levelID, int crownCount) {
    const std::string succeedKey = LevelKey(kSucceedNumKey, levelID);
    if (!P::HasKey(succeedKey)) P::SetData(succeedKey, 1);
    // The mark only rises here: passing level 3 again with a mark of 8 leaves it at 8.
    if (maxUnLockLevel < levelID) SetMaxUnLockLevel(levelID);
    SetLevelCrown(levelID, crownCount);
    if (LevelDataItem* next = GetDataByID(levelID + 1); next && next->data->UnlockPreposition == levelID)
        next->SetIsUnLock(true);
}

void LevelDataModule::SetLevelCrown(int levelID, int c) {
    LevelDataItem* item = GetDataByID(levelID);
    if (!item) return;
    // Taken before SetCrownCount overwrites the old count: going from 1 crown to 3 adds 2 stars.
    const int d = c - item->crownCount;
    if (d >= 1)
        if (GameControl* control = GameControl::Instance()) control->SetStarNum(control->StarNum() + d);
    item->SetCrownCount(c);
}

}  // namespace skorvel::waterball
