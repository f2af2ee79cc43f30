/*
 * Declares the menu screen and the level list as mediators that override the binding and opening
 * steps, with the OnBtn methods taking the taps. The list works in rows: a row carries a
 * GroupItem, and its LevelItems each stand for one level of that row. The layout and the widget
 * references of a LevelItem come from the prefab builder, so the names, counts and fields here
 * have to agree with it.
 */
#pragma once
// WaterBall's menu: gold, play, the level list, the shop, the sound switch, the rating link and the
// way back to the hub; behind it the decorative pour. Also the level list with its rows of three.
#include <any>
#include <array>
#include <vector>

#include "games/waterball/CrownItem.h"
#include "games/waterball/framework/UIMediator.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
class Image;
class ListViewRow;
class RecyclingListView;
class Text;
}  // namespace engine

namespace skorvel::waterball {

class LevelDataItem;

class StartView : public UIMediator {
public:
    static constexpr const char* kSoundOn = "Texture/UI_Icon_SY_01";
    static constexpr const char* kSoundOff = "Texture/UI_Icon_SY_02";
    static constexpr float kCloseDelay = 0.1f;

    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnLevel;
    engine::Ref<engine::Button> btnRating;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnAddGold;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Image> picSound;
    engine::Ref<engine::Text> lblGoldValue;
    bool isSound = true;

    void BindElement() override;
    void OnOpen() override;
    void ToCloseMenu() override;

    void OnBtnStartClick();
    void OnBtnLevelClick();
    void OnBtnShopClick();
    void OnBtnRatingClick();
    void OnBtnSoundClick();
    void OnGoldChange(const std::any& data);

private:
    void ApplySound();
    engine::Routine CloseLater();
};

class GameMenuMediator : public UIMediator {};

class LevelItem : public ViewItemBase {
public:
    engine::Ref<engine::Text> lblLevel;
    engine::Ref<engine::Image> picBg;
    engine::Ref<engine::Button> btnLevel;
    engine::Ref<engine::GameObject> picLock;
    engine::Ref<engine::GameObject> groupCrown;
    // Filled from left to right by the row builder, which leaves the second member of each entry
    // null.
    std::array<CrownItem, 3> crownArray;
    int mItemDataIndex = -1;
    LevelDataItem* levelItem = nullptr;

    void InitView() override;
    void SetItemData(const std::any& data, int index) override;
    void OnBtnLevelClick();
};

class GroupItem : public engine::Behaviour {
public:
    // In column order, because the row builder appends its cells from left to right; a position in
    // this vector is the column within the row.
    std::vector<engine::Ref<LevelItem>> mItemList;
    void Init();
};

class LevelView : public UIMediator {
public:
    // Has to match the number of cells the row builder puts into a row.
    static constexpr int mItemCountPerRow = 3;
    // Has to equal the name of the hidden row that the list builder registers as its template.
    static constexpr const char* kRowTemplate = "ItemPrefab1";

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::RecyclingListView> listView;
    int listCount = 0;
    int mListItemTotalCount = 0;
    std::vector<engine::Ref<LevelItem>> listLevelItem;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    engine::ListViewRow* OnGetItemByIndex(engine::RecyclingListView& list, int index);
    void OnRefreshItemByIndex(const std::any& data);
    void OnBtnHomeClick();
};

}  // namespace skorvel::waterball
