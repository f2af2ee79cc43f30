/*
 * Runs the start screen and the level list. StartView shows the gold, keeps the sound setting and
 * leads to the game, the level list or the shop; its close also switches off the main animation
 * that the home buttons switch on. LevelView lays the levels out in recycled rows of GroupItem,
 * each cell being a LevelItem that shows lock and crowns. Starting from either screen raises the
 * Load state, and a level cell stores the chosen level first.
 */
#include "games/waterball/StartView.h"

#include <cmath>

#include "games/waterball/CommonTools.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/Application.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/ads/StoreLink.h"
#include "shell/ads/MyAds.h"

namespace skorvel::waterball {

namespace {
const char* UI = GameConfigs::ResourcesPath_UI;

// Does nothing when no MyAds instance exists, so the buttons work without ads.
void ShowAdNextFrame() {
    if (MyAds* ads = MyAds::instance.Get()) ads->ShowDelay(MyAds::_SHOW_TOP_RIGHT);
}
}  // namespace

// --- StartView ---

void StartView::BindElement() {
    btnStart = FindComponet<engine::Button>("btnStartGame");
    btnLevel = FindComponet<engine::Button>("btnLevel");
    btnRating = FindComponet<engine::Button>("btnRating");
    btnSound = FindComponet<engine::Button>("btnSound");
    btnShop = FindComponet<engine::Button>("btnShop");
    btnAddGold = FindComponet<engine::Button>("AddGold");
    btnBack = FindComponet<engine::Button>("btnBack");
    // The icon and the button sit on the same node, so this looks up btnSound a second time as an
    // Image.
    picSound = FindComponet<engine::Image>("btnSound");
    lblGoldValue = FindComponet<engine::Text>("lblGoldValue");
    // Sound is on until the player has saved another choice. The value is read before ApplySound,
    // which pushes it to the sound manager and the icon.
    isSound = PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true);
    ApplySound();
    SetBtnFunc(btnStart.Get(), &StartView::OnBtnStartClick, "StartView.OnBtnStartClick");
    SetBtnFunc(btnLevel.Get(), &StartView::OnBtnLevelClick, "StartView.OnBtnLevelClick");
    SetBtnFunc(btnRating.Get(), &StartView::OnBtnRatingClick, "StartView.OnBtnRatingClick");
    SetBtnFunc(btnSound.Get(), &StartView::OnBtnSoundClick, "StartView.OnBtnSoundClick");
    SetBtnFunc(btnShop.Get(), &StartView::OnBtnShopClick, "StartView.OnBtnShopClick");
    // The add-gold button leads to the shop as well, under a listener name of its own.
    SetBtnFunc(btnAddGold.Get(), &StartView::OnBtnShopClick, "StartView.OnBtnAddGoldClick");
    // The way back to the hub.
    if (btnBack) SetBtnFunc(btnBack.Get(), [] { MainAll::BackMM(); }, true, "MainAll.BackMM");
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_GoldChange, {this, &StartView::OnGoldChange});
}

void StartView::OnOpen() {
    UIMediator::OnOpen();
    // Called directly with an empty payload to fill the label; the handler ignores its argument
    // and reads the balance itself.
    OnGoldChange({});
    GameControl::Instance()->ClearGame();
}

void StartView::ToCloseMenu() {
    UIMediator::ToCloseMenu();
    // Live() is tested for null here, so closing also works when there is no game control.
    if (GameControl* control = GameControl::Live()) control->ShowMainCoffeeAni(false);
}

void StartView::OnGoldChange(const std::any&) {
    if (lblGoldValue) lblGoldValue->SetText(std::to_string(WaterGameManager::Instance()->Gold()));
}

// One flag drives both music and effects. The icon is updated even when there is no sound manager,
// so it keeps matching the flag.
void StartView::ApplySound() {
    if (PlaySoundManager* sound = PlaySoundManager::Instance.Get()) {
        sound->SetMusic(isSound);
        sound->SetSound(isSound);
    }
    if (picSound) picSound->SetSprite(isSound ? kSoundOn : kSoundOff);
}

void StartView::OnBtnSoundClick() {
    isSound = !isSound;
    ApplySound();
    // Saved so that the next BindElement restores the choice.
    PlayerPrefsTools::SetData(PlayerPrefsTools::Option_Sound, isSound);
}

// Keeps the start screen up for kCloseDelay seconds after the click, while the Load state has
// already been raised.
engine::Routine StartView::CloseLater() {
    co_await engine::WaitForSeconds(kCloseDelay);
    ToCloseMenu();
}

void StartView::OnBtnStartClick() {
    ShowAdNextFrame();
    CommonTools::PlayButtonSound();
    GameControl::RaiseState(GameState::Load);
    StartRoutine(CloseLater());
}

void StartView::OnBtnLevelClick() {
    ShowAdNextFrame();
    CommonTools::PlayButtonSound();
    engine::Ref<StartView> self(this);
    // The swap happens in the mask's callback, and the Ref is tested because this view may be gone
    // by then. LevelView is opened before this screen closes.
    LoadMask::Load([self] {
        WaterUIManager::Instance()->OpenUI("LevelView", UI);
        if (self) self->ToCloseMenu();
    });
}

void StartView::OnBtnShopClick() {
    CommonTools::PlayButtonSound();
    engine::Ref<StartView> self(this);
    LoadMask::Load([self] {
        WaterUIManager::Instance()->OpenUI("ShopView", UI);
        if (self) self->ToCloseMenu();
    });
}

void StartView::OnBtnRatingClick() { engine::Application::OpenURL(AppDetailsUrl()); }

// --- level list ---

void LevelItem::InitView() {
    if (btnLevel)
        UIMediator::SetBtnFunc(btnLevel.Get(), [ref = engine::Ref<LevelItem>(this)] {
            if (ref) ref->OnBtnLevelClick();
        }, true, "LevelItem.OnBtnLevelClick");
}

void LevelItem::SetItemData(const std::any& data, int index) {
    // The payload must be exactly a LevelDataItem pointer, as passed by
    // LevelView::OnGetItemByIndex; any other type leaves levelItem null, and the cell then ignores
    // clicks.
    const auto* item = std::any_cast<LevelDataItem*>(&data);
    levelItem = item ? *item : nullptr;
    mItemDataIndex = index;
    if (!levelItem) return;
    const bool open = levelItem->IsUnLock();
    if (lblLevel) {
        lblLevel->SetText(std::to_string(levelItem->data->Level));
        lblLevel->gameObject().SetActive(open);
    }
    if (groupCrown) groupCrown->SetActive(open);
    if (picLock) picLock->SetActive(!open);
    // A locked cell's background takes no raycasts; OnBtnLevelClick checks the lock again on its
    // own.
    if (picBg) picBg->SetRaycastTarget(open);
    // Lights the crowns from the left: with a count of 2, positions 0 and 1 are shown and position
    // 2 is hidden.
    for (size_t i = 0; i < crownArray.size(); ++i)
        if (crownArray[i].objCronwIcon)
            crownArray[i].objCronwIcon->SetActive(static_cast<int>(i) < levelItem->CrownCount());
}

void LevelItem::OnBtnLevelClick() {
    CommonTools::PlayButtonSound();
    if (!levelItem || !levelItem->IsUnLock()) return;
    // The level is stored before the state is raised, so whatever reacts to Load finds the new
    // choice.
    if (auto* levels = Module<LevelDataModule>()) levels->SetNowSelectLevel(levelItem->data->Level);
    GameControl::RaiseState(GameState::Load);
}

void GroupItem::Init() {
    for (auto& cell : mItemList)
        if (cell) cell->InitView();
}

void LevelView::BindElement() {
    if (engine::GameObject* node = FindNode("Content")) content = &node->transform();
    btnHome = FindComponet<engine::Button>("btnHome");
    listView = FindComponet<engine::RecyclingListView>("Scroll View");
    const auto* levels = Module<LevelDataModule>();
    const int n = levels ? static_cast<int>(levels->list.size()) : 0;
    // Rounds up so that a partly filled last row still counts. With 3 cells per row, 7 levels give
    // (7 + 2) / 3 = 3 rows, and 0 levels give 0. mItemCountPerRow must not be zero.
    listCount = (n + mItemCountPerRow - 1) / mItemCountPerRow;
    mListItemTotalCount = n;
    if (engine::RecyclingListView* list = listView.Get()) {
        engine::Ref<LevelView> self(this);
        list->Init(listCount, [self](engine::RecyclingListView& l, int index) -> engine::ListViewRow* {
            return self ? self->OnGetItemByIndex(l, index) : nullptr;
        });
    }
}

void LevelView::OnRegister() {
    SetBtnFunc(btnHome.Get(), &LevelView::OnBtnHomeClick, "LevelView.OnBtnHomeClick");
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_RefreshLevelItem, {this, &LevelView::OnRefreshItemByIndex});
    // Crowns and locks may have changed since the cells were last drawn.
    if (listView) listView->RefreshCells();
}

void LevelView::OnUnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->RemoveListenerTrigger(EventNameList::Event_RefreshLevelItem, {this, &LevelView::OnRefreshItemByIndex});
}

// Supplies one row of levels, reusing a row object when the list has one. Cells without a level
// are hidden, and a row without a GroupItem is returned unfilled.
engine::ListViewRow* LevelView::OnGetItemByIndex(engine::RecyclingListView& list, int r) {
    if (r < 0) return nullptr;
    engine::ListViewRow* row = list.TakeRow(kRowTemplate);
    if (!row) return nullptr;
    auto* group = row->GetComponent<GroupItem>();
    // Click handlers are set up only the first time a row object is used; reuse just replaces its
    // data.
    if (!row->IsInitHandlerCalled()) {
        row->SetInitHandlerCalled(true);
        if (group) group->Init();
    }
    auto* levels = Module<LevelDataModule>();
    for (int c = 0; c < mItemCountPerRow && group; ++c) {
        LevelItem* cell = static_cast<size_t>(c) < group->mItemList.size() ? group->mItemList[static_cast<size_t>(c)].Get()
                                                                           : nullptr;
        if (!cell) continue;
        // Level IDs count from 1: with 3 cells per row, row 1, cell 0 gives 3 * 1 + 0 + 1 = 4.
        // This relies on IDs running from 1 to the number of levels without gaps; a missing ID
        // leaves its cell hidden.
        const int k = mItemCountPerRow * r + c + 1;
        LevelDataItem* item = levels && k <= mListItemTotalCount ? levels->GetDataByID(k) : nullptr;
        // Set both ways, because a recycled cell may have been hidden by its previous row.
        cell->gameObject().SetActive(item != nullptr);
        if (item) cell->SetItemData(item, k);
    }
    return row;
}

// The payload is ignored and all the list's cells are refreshed, whichever level changed.
void LevelView::OnRefreshItemByIndex(const std::any&) {
    if (listView) listView->RefreshCells();
}

void LevelView::OnBtnHomeClick() {
    CommonTools::PlayButtonSound();
    engine::Ref<LevelView> self(this);
    LoadMask::Load([self] {
        if (self) self->ToCloseMenu();
        WaterUIManager::Instance()->OpenUI("StartView", UI);
        // Switches the main animation back on for the start screen; StartView::ToCloseMenu turns
        // it off again.
        GameControl::Instance()->ShowMainCoffeeAni(true);
    });
}

}  // namespace skorvel::waterball
