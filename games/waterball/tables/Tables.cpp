/*
 * Fills the fields of each row class from its table's data, one read call per column. The calls
 * take no position, so their order and type are the file's layout: leaving one out or swapping two
 * gives every later field the wrong data. Each method returns true once its reads are done.
 */
#include "games/waterball/tables/Tables.h"

namespace skorvel::waterball::LocalModels::Bean {

bool Level_Item::readImpl() {
    ID = readInt();
    Level = readInt();
    Map = readInt();
    UnlockPreposition = readInt();
    RewardGold = readInt();
    // Crown is text between integers; reading it with readInt would also spoil guide, which
    // follows it.
    Crown = readLocalString();
    guide = readInt();
    return true;
}

bool Shop_Shop::readImpl() {
    ID = readInt();
    ItemId = readInt();
    Type = readInt();
    Price = readInt();
    return true;
}

bool ItemTemp_Award::readImpl() {
    ID = readInt();
    Describe = readLocalString();
    Type = readInt();
    Name = readLocalString();
    Icon = readLocalString();
    IsNormar = readInt();
    return true;
}

bool Turntable_Award::readImpl() {
    ID = readInt();
    Describe = readLocalString();
    Type = readInt();
    Name = readLocalString();
    Icon = readLocalString();
    // The first five columns match ItemTemp_Award; here two integers follow instead of one.
    power = readInt();
    num = readInt();
    return true;
}

bool VideoReward_Gold::readImpl() {
    ID = readInt();
    Gold = readInt();
    Probability = readInt();
    return true;
}

bool VideoReward_Item::readImpl() {
    ID = readInt();
    ItemId = readInt();
    Probability = readInt();
    return true;
}

bool ItemTemp_Type::readImpl() {
    ID = readInt();
    describe = readLocalString();
    AwardType = readInt();
    descIndex = readInt();
    return true;
}

bool Item_Award::readImpl() {
    ID = readInt();
    describe = readLocalString();
    type = readInt();
    name = readLocalString();
    // nameIndex stands between the two strings, so name and icon cannot be read back to back as in
    // the other award tables.
    nameIndex = readInt();
    icon = readLocalString();
    return true;
}

bool Item_Type::readImpl() {
    ID = readInt();
    describe = readLocalString();
    AwardType = readInt();
    descIndex = readInt();
    return true;
}

}  // namespace skorvel::waterball::LocalModels::Bean
