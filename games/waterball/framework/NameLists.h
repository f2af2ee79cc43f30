/*
 * Holds compile-time string constants grouped in structs that are used as namespaces, plus two
 * empty classes. There is no state and no order of calls. The constants are static constexpr
 * members, hence inline, so the header can be included in many sources without a separate
 * definition. They are plain character pointers: == between two of them compares addresses, so
 * compare their text through std::string or std::string_view.
 */
#pragma once
// Lists of names the framework carries: resource paths and view names, and the analytics counter
// and event names of the studio's reports. Nothing in the game reads most of them.
#include "platform/core/Component.h"

namespace skorvel::waterball {

// Path prefixes come first, then view names. A constant's name is not a reliable guide to its text
// here, as several differ, so look at the string before searching for a resource by name.
struct AssetsMgr {
    static constexpr const char* Paht = "";
    // The folder prefixes end in a slash so that a name can be appended as it is: UIPath followed
    // by Play_UI gives "Prefabs/UI/PlayView". Dropping the slash would join folder and name into
    // one word.
    static constexpr const char* UIPath = "Prefabs/UI/";
    // Lies inside UIPath's folder but is spelled out in full, so a change to UIPath has to be
    // repeated here.
    static constexpr const char* UIItemPath = "Prefabs/UI/UIItem/";
    static constexpr const char* MusicPath = "Music/";
    static constexpr const char* TexturePath = "Texture/";
    static constexpr const char* Panel_StartMenu = "Panel_StartMenu";
    static constexpr const char* Panel_StartMenu_2 = "Panel_StartMenu_2";
    static constexpr const char* Canvas_Loading = "Canvas_Loading";
    // From here to Turntable_UI the constants end in _UI while their strings end in View: Level_UI
    // is "LevelView".
    static constexpr const char* Level_UI = "LevelView";
    static constexpr const char* Play_UI = "PlayView";
    static constexpr const char* Start_UI = "StartView";
    static constexpr const char* Score_UI = "ScoreView";
    static constexpr const char* StarUp_UI = "StarUpView";
    static constexpr const char* Shop_UI = "ShopView";
    static constexpr const char* GetGold_UI = "GetGoldView";
    static constexpr const char* Turntable_UI = "TurntableView";
    // Screens of the game the framework was first written for.
    static constexpr const char* Armory_UI = "NewArmory_UI";
    // Like Armory_UI above, this one's text differs from its name; from Lottery_UI down to
    // Loading_UI the two are equal.
    static constexpr const char* Recharge_UI = "Pay_UI";
    static constexpr const char* Lottery_UI = "Lottery_UI";
    static constexpr const char* Weapon_UI = "Weapon_UI";
    static constexpr const char* WeaponUpgrade_UI = "WeaponUpgrade_UI";
    static constexpr const char* Card_UI = "Card_UI";
    static constexpr const char* CardDetail_UI = "CardDetail_UI";
    static constexpr const char* Mission_UI = "Mission_UI";
    static constexpr const char* DailyMission_UI = "DailyMission_UI";
    static constexpr const char* Story_UI = "Story_UI";
    static constexpr const char* Dialogue_UI = "Dialogue_UI";
    static constexpr const char* Guide_UI = "Guide_UI";
    static constexpr const char* SignIn_UI = "SignIn_UI";
    static constexpr const char* Setting_UI = "Setting_UI";
    static constexpr const char* Pause_UI = "Pause_UI";
    static constexpr const char* Revive_UI = "Revive_UI";
    static constexpr const char* Victory_UI = "Victory_UI";
    static constexpr const char* Defeat_UI = "Defeat_UI";
    static constexpr const char* Bag_UI = "Bag_UI";
    static constexpr const char* Mail_UI = "Mail_UI";
    static constexpr const char* Rank_UI = "Rank_UI";
    static constexpr const char* Gift_UI = "Gift_UI";
    static constexpr const char* Notice_UI = "Notice_UI";
    static constexpr const char* Loading_UI = "Loading_UI";
};

// Each string equals its constant's name, letter for letter. The text is what a report would
// carry, so renaming a constant is harmless to the data as long as its string stays, while editing
// the string starts a different counter.
struct BuryingPointList {
    // The Num and Count endings make separate names, for entering and for succeeding alike;
    // neither is an alias of the other.
    static constexpr const char* Level_EnterNum = "Level_EnterNum";
    static constexpr const char* Level_EnterCount = "Level_EnterCount";
    static constexpr const char* Level_SucceedNum = "Level_SucceedNum";
    static constexpr const char* Level_SucceedCount = "Level_SucceedCount";
    static constexpr const char* Game_ClickRestartCount = "Game_ClickRestartCount";
    // The Video_ names come in pairs, a click and a success, for five sources: prompt, star,
    // score, turntable and gold. The prompt pair is not spelled alike in both halves, so a success
    // name cannot be built from its click name by swapping the ending.
    static constexpr const char* Video_PromptClickCount = "Video_PromptClickCount";
    static constexpr const char* Video_PrompSucceedCount = "Video_PrompSucceedCount";
    static constexpr const char* Video_GetStarClickCount = "Video_GetStarClickCount";
    static constexpr const char* Video_GetStarSucceedCount = "Video_GetStarSucceedCount";
    static constexpr const char* Game_Start = "Game_Start";
    // The star count is written as a word, so a number from 1 to 3 has to be mapped to its
    // constant and cannot simply be appended.
    static constexpr const char* Level_Succeed_Star_One = "Level_Succeed_Star_One";
    static constexpr const char* Level_Succeed_Star_Two = "Level_Succeed_Star_Two";
    static constexpr const char* Level_Succeed_Star_Three = "Level_Succeed_Star_Three";
    static constexpr const char* Level_All_RestartCout = "Level_All_RestartCout";
    static constexpr const char* ShowInterstitial = "ShowInterstitial";
    static constexpr const char* Video_ScoreClickCount = "Video_ScoreClickCount";
    static constexpr const char* Video_ScoreSucceedCount = "Video_ScoreSucceedCount";
    static constexpr const char* Video_TurntableClickCount = "Video_TurntableClickCount";
    static constexpr const char* Video_TurntableSucceedCount = "Video_TurntableSucceedCount";
    static constexpr const char* Video_GoldClickCount = "Video_GoldClickCount";
    static constexpr const char* Video_GoldSucceedCount = "Video_GoldSucceedCount";
    static constexpr const char* Buy_Water = "Buy_Water";
    static constexpr const char* Buy_Pen = "Buy_Pen";
    static constexpr const char* Buy_Flower = "Buy_Flower";
    static constexpr const char* Used_Water = "Used_Water";
    static constexpr const char* Used_Pen = "Used_Pen";
    static constexpr const char* Used_Flower = "Used_Flower";
    static constexpr const char* Show_interstitial_request = "Show_interstitial_request";
};

// A second set of names, again with each string equal to its constant. It overlaps
// BuryingPointList in subject but not in spelling: "Buy_Water" there is "Buy_water" here, and the
// two differ in any case-sensitive match. Take a name from the list that belongs to the report
// being written.
struct QEVPoint {
    static constexpr const char* level = "level";
    static constexpr const char* Enterlevel = "Enterlevel";
    static constexpr const char* Succeedlevel = "Succeedlevel";
    static constexpr const char* Gamestart = "Gamestart";
    static constexpr const char* all_restart = "all_restart";
    static constexpr const char* show_interstitial = "show_interstitial";
    // The one string that both lists share exactly. Its capital S sets it apart from
    // show_interstitial just above.
    static constexpr const char* Show_interstitial_request = "Show_interstitial_request";
    static constexpr const char* Game_restart_click = "Game_restart_click";
    static constexpr const char* AD_prompt_click = "AD_prompt_click";
    static constexpr const char* AD_prompt_succeed = "AD_prompt_succeed";
    static constexpr const char* AD_stars_click = "AD_stars_click";
    static constexpr const char* AD_stars_succeed = "AD_stars_succeed";
    static constexpr const char* All_playgames = "All_playgames";
    static constexpr const char* AD_score_click = "AD_score_click";
    static constexpr const char* AD_score_scceed = "AD_score_scceed";
    static constexpr const char* AD_gold_click = "AD_gold_click";
    static constexpr const char* AD_gold_succeed = "AD_gold_succeed";
    static constexpr const char* Buy_water = "Buy_water";
    static constexpr const char* Buy_pen = "Buy_pen";
    static constexpr const char* Buy_flower = "Buy_flower";
    // This list has Switch_ names for water, pen and flower where BuryingPointList has Used_
    // names.
    static constexpr const char* Switch_water = "Switch_water";
    static constexpr const char* Switch_pen = "Switch_pen";
    static constexpr const char* Switch_flower = "Switch_flower";
    // Here success stands before click, the reverse of the other AD_ pairs.
    static constexpr const char* AD_turntable_succeed = "AD_turntable_succeed";
    static constexpr const char* AD_turntable_click = "AD_turntable_click";
};

class QEVPoints {};
// Overrides nothing, so it adds no behaviour of its own to an object it is attached to.
class QEVTest : public engine::Behaviour {};

}  // namespace skorvel::waterball
