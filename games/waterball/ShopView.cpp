/*
 * Fills the shop's three tabs and handles buying and choosing items. BindElement splits the offers
 * by item type and gives each recycling list a callback; the callback goes through Row and SetItem
 * to ShopItemBase::SetItemData, which draws one slot. A click on a slot either selects an owned
 * item or buys a new one, then raises Event_SelectItemID, which brings the view back to refresh
 * the matching list. Gold changes arrive over the same bus and redraw the visible tab, since price
 * colours depend on the balance.
 */
#include "games/waterball/ShopView.h"

#include "games/waterball/CommonTools.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/ShopDataModule.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace skorvel::waterball {

namespace {
constexpr engine::Color kTabOn{0.35f, 0.8f, 0.35f, 1.0f};
constexpr engine::Color kPriceShort{0.9f, 0.15f, 0.15f, 1.0f};

int Gold() { return WaterGameManager::Instance()->Gold(); }
}  // namespace

// --- ShopItemBase ---

void ShopItemBase::InitView() {
    // The handler holds a Ref and tests it, so a click that arrives after the slot is gone does
    // nothing.
    if (btnClick)
        btnClick->onClick.AddListener("ShopItemBase.OnBtnClick", [ref = engine::Ref<ShopItemBase>(this)] {
            if (ref) ref->OnBtnClick();
        });
}

// Redraws a slot for a new offer. Slots are recycled, so each branch has to set both text and
// colour, or the look of the previous offer would remain.
void ShopItemBase::SetItemData(const std::any& data, int) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The payload
    // must be exactly shared_ptr<ShopItemData>, which is what ShopView::SetItem passes.
    const auto* offer = std::any_cast<std::shared_ptr<ShopItemData>>(&data);
    shopItemData = offer ? *offer : nullptr;
    const auto* items = Module<ItemTempDataModule>();
    itemData = shopItemData && items ? items->GetDataByID(shopItemData->data->ItemId) : nullptr;
    // Without an item the widgets keep their earlier look, but OnBtnClick also tests itemData, so
    // such a slot ignores clicks.
    if (!itemData) return;
    if (picSelect) picSelect->gameObject().SetActive(itemData->IsSelect());
    if (picMask) picMask->SetActive(!itemData->IsHave());
    if (lblMoney) {
        if (itemData->IsHave()) {
            lblMoney->SetColor(engine::Color::black());
            lblMoney->SetText(itemData->IsSelect() ? "" : "Use");
        } else {
            const int price = shopItemData->data->Price;
            lblMoney->SetText(std::to_string(price));
            // Uses the same comparison as OnBtnClick: with 80 gold a price of 80 is white and can
            // be bought, while 81 is red and is refused.
            lblMoney->SetColor(Gold() < price ? kPriceShort : engine::Color::white());
        }
    }
    if (picIcon) {
        // For water the Icon column holds a hex colour that tints the image; for the other types
        // it is a sprite name under Texture/.
        if (itemData->Type() == ItemTempType::Water) {
            picIcon->SetColor(CommonTools::HexToColorOr(itemData->data->Icon));
        } else {
            picIcon->SetSprite("Texture/" + itemData->data->Icon);
        }
    }
}

// An owned item becomes the selected one of its type; any other item is bought if the gold
// suffices. Buying does not select, so using a new item takes a second click.
void ShopItemBase::OnBtnClick() {
    if (!itemData || !shopItemData) return;
    const ItemTempType type = itemData->Type();
    if (itemData->IsHave()) {
        // Clears the flag on all items of the type, including the clicked one, before setting it
        // again, so that just one stays selected per type.
        if (const auto* items = Module<ItemTempDataModule>())
            for (const auto& item : items->GetDataListByType(type)) item->SetIsSelect(false);
        itemData->SetIsSelect(true);
        if (type == ItemTempType::Water)
            if (EventDispatcher* bus = Bus())
                bus->InvokeTrigger(EventNameList::Event_SelectWaterColorChange, itemData->data->Icon);
        // The choice is saved under a key per type, as the item's ID and not the shop offer's ID.
        PlayerPrefsTools::SetData(ItemTempData::SelectionKey(type), itemData->data->ID);
    } else {
        const int price = shopItemData->data->Price;
        if (Gold() < price) {
            TipsView::ShowTips(GameConfigs::Tip_NoGold);
            // Leaves before the event below, since neither ownership nor selection has changed.
            return;
        }
        // Ownership is set before the gold is taken, so a slot redrawn during DoConsume already
        // shows the item as owned.
        itemData->SetIsHave(true);
        RewardBoxView::Show(itemData->data->Icon, static_cast<int>(type), 0, nullptr);
        // The amount is signed: a price of 80 is passed as -80, while the video reward further
        // down passes a positive amount.
        WaterGameManager::Instance()->DoConsume(ItemType::Gold, -price);
    }
    // Carries the item type, not an ID; ShopView::OnRefreshItemByIndex uses it to pick the list to
    // redraw.
    if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_SelectItemID, type);
}

void ShopItemGroup::Init() {
    for (auto& slot : mItemList)
        if (slot) slot->InitView();
}

// --- ShopView ---

void ShopView::BindElement() {
    waterList = FindComponet<engine::RecyclingListView>("WaterList");
    flowerList = FindComponet<engine::RecyclingListView>("FlowerList");
    penList = FindComponet<engine::RecyclingListView>("PenList");
    btnHome = FindComponet<engine::Button>("btnHome");
    picGoldIcon = FindComponet<engine::Image>("picGoldIcon");
    lblMoney = FindComponet<engine::Text>("lblGoldValue");
    btnWater = FindComponet<engine::Button>("btnWater");
    btnFlower = FindComponet<engine::Button>("btnFlower");
    btnPen = FindComponet<engine::Button>("btnPen");
    btnAddGold = FindComponet<engine::Button>("Get Gold");
    SetBtnFunc(btnWater.Get(), &ShopView::OnBtnWaterClick, "ShopView.OnBtnWaterClick");
    SetBtnFunc(btnFlower.Get(), &ShopView::OnBtnFlowerClick, "ShopView.OnBtnFlowerClick");
    SetBtnFunc(btnPen.Get(), &ShopView::OnBtnPenClick, "ShopView.OnBtnPenClick");
    SetBtnFunc(btnHome.Get(), &ShopView::OnBtnHomeClick, "ShopView.OnBtnHomeClick");

    // The offers are read before the lists are initialised because the row callbacks index into
    // these vectors. They are read once here; later changes of ownership or selection show up
    // through the shared item data.
    if (const auto* shop = Module<ShopDataModule>()) {
        listWaterData = shop->GetDataListByType(ItemTempType::Water);
        listPenData = shop->GetDataListByType(ItemTempType::Pen);
        listFlowerData = shop->GetDataListByType(ItemTempType::Flower);
    }
    waterListCount = static_cast<int>(listWaterData.size());
    penListCount = static_cast<int>(listPenData.size());
    flowerListCount = static_cast<int>(listFlowerData.size());
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_SelectItemID, {this, &ShopView::OnRefreshItemByIndex});
    // Each list callback captures this Ref and returns no row once the view is gone.
    engine::Ref<ShopView> self(this);
    if (waterList)
        waterList->Init(waterListCount, [self](engine::RecyclingListView& l, int i) {
            return self ? self->OnGetItemByIndexForWater(l, i) : nullptr;
        });
    if (penList)
        penList->Init(penListCount, [self](engine::RecyclingListView& l, int i) {
            return self ? self->OnGetItemByIndexForPen(l, i) : nullptr;
        });
    if (flowerList)
        flowerList->Init(flowerListCount, [self](engine::RecyclingListView& l, int i) {
            return self ? self->OnGetItemByIndexForFlower(l, i) : nullptr;
        });
    // Puts the tabs into a known state, with only the water list active.
    OpenList(ListType::Water);
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_GoldChange, {this, &ShopView::OnGoldChange});
    SetBtnFunc(btnAddGold.Get(), &ShopView::OnBtnAddGold, "ShopView.OnBtnAddGold");
}

void ShopView::OnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::OnViewVideo, {this, &ShopView::OnViewVideoCallBack});
}

// Names the same event, object and method as OnRegister, so that the removal matches the listener
// added there.
void ShopView::OnUnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->RemoveListenerTrigger(EventNameList::OnViewVideo, {this, &ShopView::OnViewVideoCallBack});
}

// Gold, ownership or selection may have changed while the shop was closed, so the label and all
// three lists are brought up to date, hidden ones included.
void ShopView::OnOpen() {
    UIMediator::OnOpen();
    if (lblMoney) lblMoney->SetText(std::to_string(Gold()));
    Refresh(waterList.Get());
    Refresh(flowerList.Get());
    Refresh(penList.Get());
}

void ShopView::Refresh(engine::RecyclingListView* list) {
    if (list) list->RefreshCells();
}

void ShopView::OpenList(ListType type) {
    // The order must follow the values of ListType: Flower 0, Water 1, Pen 2. The loop compares
    // the position with the enum value, so a swapped entry would open the wrong tab.
    const std::pair<engine::RecyclingListView*, engine::Button*> tabs[] = {
        {flowerList.Get(), btnFlower.Get()}, {waterList.Get(), btnWater.Get()}, {penList.Get(), btnPen.Get()}};
    for (int i = 0; i < 3; ++i) {
        const bool on = i == static_cast<int>(type);
        if (tabs[i].first) tabs[i].first->gameObject().SetActive(on);
        if (tabs[i].second)
            if (auto* image = tabs[i].second->GetComponent<engine::Image>())
                image->SetColor(on ? kTabOn : engine::Color::white());
    }
    // Redrawn after activation, because OnGoldChange skips inactive lists and this one may still
    // show old price colours.
    Refresh(tabs[static_cast<int>(type)].first);
}

void ShopView::OnRefreshItemByIndex(const std::any& value) {
    // A payload of another type is ignored, as are item types that have no tab.
    const auto* type = std::any_cast<ItemTempType>(&value);
    if (!type) return;
    switch (*type) {
        case ItemTempType::Flower:
            Refresh(flowerList.Get());
            break;
        case ItemTempType::Water:
            Refresh(waterList.Get());
            break;
        case ItemTempType::Pen:
            Refresh(penList.Get());
            break;
        default:
            break;
    }
}

void ShopView::OnGoldChange(const std::any& value) {
    const auto* gold = std::any_cast<int>(&value);
    // Takes the new balance from the event when it carries an int, otherwise asks the game
    // manager.
    if (lblMoney) lblMoney->SetText(std::to_string(gold ? *gold : Gold()));
    // OpenList keeps one list active at a time, so the search stops at the first active one. The
    // others are redrawn when their tab is opened.
    for (engine::RecyclingListView* list : {flowerList.Get(), waterList.Get(), penList.Get()})
        if (list && list->gameObject().activeSelf()) {
            Refresh(list);
            break;
        }
}

void ShopView::OnBtnHomeClick() {
    CommonTools::PlayButtonSound();
    // The screen swap runs in the LoadMask callback, by which time this view may be gone; the Ref
    // is tested for closing, while StartView opens either way.
    engine::Ref<ShopView> self(this);
    LoadMask::Load([self] {
        if (self) self->ToCloseMenu();
        WaterUIManager::Instance()->OpenUI("StartView", GameConfigs::ResourcesPath_UI);
        GameControl::Instance()->ShowMainCoffeeAni(true);
    });
}

void ShopView::OnViewVideoCallBack(const std::any& call) {
    const auto* value = std::any_cast<VideoCallBack>(&call);
    // Only the Reward result pays out; any other result or payload type leaves the gold untouched.
    if (!value || *value != VideoCallBack::Reward) return;
    GetGoldTween::Play("+ " + std::to_string(GameConfigs::Video_GetGold));
    WaterGameManager::Instance()->DoConsume(ItemType::Gold, GameConfigs::Video_GetGold);
}

engine::ListViewRow* ShopView::Row(engine::RecyclingListView& list, int index,
                                   const std::vector<std::shared_ptr<ShopItemData>>& offers, int count) {
    if (index < 0) return nullptr;
    engine::ListViewRow* row = list.TakeRow(kRowTemplate);
    if (!row) return nullptr;
    // Runs once per row object, not once per index, so a recycled row does not register its click
    // handlers again.
    if (!row->IsInitHandlerCalled()) {
        row->SetInitHandlerCalled(true);
        if (auto* group = row->GetComponent<ShopItemGroup>()) group->Init();
    }
    SetItem(*row, index, offers, count);
    return row;
}

engine::ListViewRow* ShopView::OnGetItemByIndexForWater(engine::RecyclingListView& list, int index) {
    return Row(list, index, listWaterData, waterListCount);
}
engine::ListViewRow* ShopView::OnGetItemByIndexForPen(engine::RecyclingListView& list, int index) {
    return Row(list, index, listPenData, penListCount);
}
engine::ListViewRow* ShopView::OnGetItemByIndexForFlower(engine::RecyclingListView& list, int index) {
    return Row(list, index, listFlowerData, flowerListCount);
}

// Spreads the offers over rows of three. Row 2, slot 1 shows offer 2 * 3 + 1 = 7, which needs a
// count of at least 8; slots past the end are hidden. The count must not exceed the size of
// offers, because the vector access is unchecked.
void ShopView::SetItem(engine::ListViewRow& row, int index, const std::vector<std::shared_ptr<ShopItemData>>& offers,
                       int count) {
    auto* group = row.GetComponent<ShopItemGroup>();
    if (!group) return;
    for (int s = 0; s < 3 && static_cast<size_t>(s) < group->mItemList.size(); ++s) {
        ShopItemBase* slot = group->mItemList[static_cast<size_t>(s)].Get();
        if (!slot) continue;
        const int offer = index * 3 + s;
        const bool shown = offer < count;
        slot->gameObject().SetActive(shown);
        if (shown) slot->SetItemData(offers[static_cast<size_t>(offer)], offer);
    }
}

}  // namespace skorvel::waterball
