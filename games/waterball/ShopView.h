/*
 * Declares the shop view together with the slot and row components that its lists recycle.
 * ShopView holds the offers by type and hands them to ShopItemGroup rows, whose ShopItemBase slots
 * draw them and react to clicks. Slots never call the view directly; they report through the event
 * bus.
 */
#pragma once
// The shop: water colours, flowers and pens, three tabs of rows of three, bought with gold and
// chosen for use.
#include <any>
#include <memory>
#include <vector>

#include "games/waterball/framework/UIMediator.h"

namespace engine {
class Button;
class Image;
class ListViewRow;
class RecyclingListView;
class Text;
}  // namespace engine

namespace skorvel::waterball {

class ItemTempData;
class ShopItemData;
// A scoped enum declared without a base has int as its underlying type, so the full definition
// must keep int for this declaration to match.
enum class ItemTempType;

class ShopItemBase : public ViewItemBase {
public:
    engine::Ref<engine::Image> picSelect;
    engine::Ref<engine::Text> lblMoney;
    engine::Ref<engine::Image> picIcon;
    engine::Ref<engine::Button> btnClick;
    engine::Ref<engine::GameObject> picMask;
    // The slot shares ownership of its offer, while itemData is a plain pointer looked up from
    // that offer's item ID. Both are replaced on each SetItemData call and can be null.
    std::shared_ptr<ShopItemData> shopItemData;
    ItemTempData* itemData = nullptr;

    void InitView() override;
    void SetItemData(const std::any& data, int itemIndex) override;
    void OnBtnClick();
};

// The three kinds add nothing of their own; ShopItemBase tells them apart at run time by the
// item's type.
class WaterItem : public ShopItemBase {};
class PenItem : public ShopItemBase {};
class FlowerItem : public ShopItemBase {};

// A row of three shop slots.
class ShopItemGroup : public engine::Behaviour {
public:
    // Only the first three entries are filled by ShopView::SetItem; a shorter list or null entries
    // are tolerated.
    std::vector<engine::Ref<ShopItemBase>> mItemList;
    void Init();
};

class ShopView : public UIMediator {
public:
    // The values double as positions in the tab table inside OpenList, so changing them means
    // reordering that table.
    enum class ListType { Flower = 0, Water = 1, Pen = 2 };
    // All three lists ask for rows by this name, so each list needs a template called this.
    static constexpr const char* kRowTemplate = "ItemPrefab1";

    engine::Ref<engine::RecyclingListView> waterList;
    engine::Ref<engine::RecyclingListView> flowerList;
    engine::Ref<engine::RecyclingListView> penList;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Image> picGoldIcon;
    engine::Ref<engine::Text> lblMoney;
    engine::Ref<engine::Button> btnWater;
    engine::Ref<engine::Button> btnFlower;
    engine::Ref<engine::Button> btnPen;
    engine::Ref<engine::Button> btnAddGold;
    // Filled once in BindElement; slot positions are computed from the order of these vectors.
    std::vector<std::shared_ptr<ShopItemData>> listWaterData;
    std::vector<std::shared_ptr<ShopItemData>> listPenData;
    std::vector<std::shared_ptr<ShopItemData>> listFlowerData;
    int waterListCount = 0;
    int penListCount = 0;
    int flowerListCount = 0;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;

    void OpenList(ListType type);
    void OnRefreshItemByIndex(const std::any& value);
    void OnGoldChange(const std::any& value);
    void OnBtnWaterClick() { OpenList(ListType::Water); }
    void OnBtnFlowerClick() { OpenList(ListType::Flower); }
    void OnBtnPenClick() { OpenList(ListType::Pen); }
    void OnBtnHomeClick();
    void OnBtnAddGold() {}
    void OnViewVideoCallBack(const std::any& call);

    engine::ListViewRow* OnGetItemByIndexForWater(engine::RecyclingListView& list, int index);
    engine::ListViewRow* OnGetItemByIndexForPen(engine::RecyclingListView& list, int index);
    engine::ListViewRow* OnGetItemByIndexForFlower(engine::RecyclingListView& list, int index);
    void SetItem(engine::ListViewRow& row, int index, const std::vector<std::shared_ptr<ShopItemData>>& offers,
                 int count);

private:
    // Shared by the three OnGetItemByIndex callbacks, which differ only in the offers they pass.
    // Returns null for a negative index or when the list supplies no row.
    engine::ListViewRow* Row(engine::RecyclingListView& list, int index,
                             const std::vector<std::shared_ptr<ShopItemData>>& offers, int count);
    void Refresh(engine::RecyclingListView* list);
};

}  // namespace skorvel::waterball
