// The UI manager and the screens around play: opening and closing views, the shop's purchases and
// choices, the prize wheel, and leaving for the hub and coming back.
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "WaterBallFixture.h"
#include "games/waterball/CommonTools.h"
#include "games/waterball/GameApp.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/Prefabs.h"
#include "games/waterball/ShopDataModule.h"
#include "games/waterball/ShopView.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/TurntableDataModule.h"
#include "games/waterball/TurntableView.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SceneKit.h"

namespace skorvel::waterball {

// A view of the test's own that counts its hooks.
class ProbeView : public UIMediator {
public:
    // Shared by all instances, so the count can still be read after a view is destroyed and its
    // own counters are gone.
    static inline int unregisteredTotal = 0;
    int binds = 0, registers = 0, unregisters = 0;
    void BindElement() override { ++binds; }
    void OnRegister() override { ++registers; }
    void OnUnRegister() override {
        ++unregisters;
        ++unregisteredTotal;
    }
};

namespace testing {
namespace {

using engine::PlayerPrefs;
using P = PlayerPrefsTools;

class Screens : public WaterBallTest {
protected:
    // SetUp runs before each test, but the prefab and the view types are registered in shared
    // tables. The static initialiser runs once per process, so the entries are not added again for
    // each test.
    void SetUp() override {
        WaterBallTest::SetUp();
        static const bool registered = [] {
            engine::Prefabs::Register("Prefabs/UI/ProbeView", [](engine::GameObject& root) {
                // Two nodes carry the name "same" with different texts, one directly under the
                // root and one inside the later group, so a lookup by name shows which of them it
                // returns.
                engine::GameObject* a = skorvel::kit::Node(root, "same", {0, 0}, {10, 10});
                a->AddComponent<engine::Text>()->SetText("first");
                engine::GameObject* group = skorvel::kit::Node(root, "group", {0, 0}, {10, 10});
                skorvel::kit::Node(*group, "same", {0, 0}, {10, 10})->AddComponent<engine::Text>()->SetText("second");
            });
            WaterUIManager::viewTypes.push_back({"ProbeView", ViewType::Of<ProbeView>()});
            // GhostView has a view type but no template, so opening it gets past the type lookup
            // and fails at the load. NoSuchView, in the test below, fails at the lookup itself.
            WaterUIManager::viewTypes.push_back({"GhostView", ViewType::Of<ProbeView>()});
            return true;
        }();
        (void)registered;
    }
    static WaterUIManager& UI() { return *WaterUIManager::Instance(); }
    // The cast passes a null from OpenUI through, so callers check the result before using it.
    static ProbeView* Open(std::any tag = {}, std::function<void()> onClose = {}) {
        return dynamic_cast<ProbeView*>(UI().OpenUI("ProbeView", "Prefabs/UI/", std::move(tag), std::move(onClose)));
    }
    static int Gold() { return WaterGameManager::Instance()->Gold(); }
    static ItemTempDataModule& Items() { return *Module<ItemTempDataModule>(); }
    // Gives an empty string when there is no tip or it is hidden, so comparing with a message also
    // checks that the tip is on screen.
    static std::string Tip() {
        TipsView* tip = TipsView::instance.Get();
        return tip && tip->gameObject().activeSelf() ? tip->lblText->text() : std::string();
    }
    // The shop from the start screen, behind the fade.
    static ShopView& OpenShop() {
        Press("StartView.OnBtnShopClick");
        Seconds(0.6f);
        ShopView* shop = WaterUIManager::Live<ShopView>("ShopView");
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // The shop's slot showing the item with this ID, among the shown rows.
    static ShopItemBase* Slot(int itemId) {
        // Returns null when no shown slot holds the item, which is also the result while another
        // kind's list is open.
        for (ShopItemBase* slot : engine::FindObjectsOfType<ShopItemBase>())
            if (slot->itemData && slot->itemData->data->ID == itemId) return slot;
        return nullptr;
    }
};

TEST_F(Screens, UnknownViewsAndMissingTemplatesAreLoggedAndNotLoadedTwice) {
    Enter();
    Logs logs;
    EXPECT_EQ(UI().OpenUI("NoSuchView", "Prefabs/UI/"), nullptr);
    EXPECT_EQ(UI().OpenUI("GhostView", "Prefabs/UI/"), nullptr);
    EXPECT_EQ(UI().OpenUI("GhostView", "Prefabs/UI/"), nullptr);
    int ghosts = 0, tries = 0;
    for (const std::string& line : logs.lines) {
        // Each comparison adds 0 or 1. ghosts counts the exact "Not exist obj" line, and tries
        // counts other lines that name the same path, such as a message from the load itself.
        ghosts += line == "Not exist obj : Prefabs/UI/GhostView";
        tries += line.find("Prefabs/UI/GhostView") != std::string::npos && line.find("Not exist obj") == std::string::npos;
    }
    EXPECT_TRUE(logs.Has("not exist ! : NoSuchView"));
    // Both openings report the missing object, even though the second need not try the load again.
    EXPECT_EQ(ghosts, 2);
    EXPECT_LE(tries, 1);  // the failed load is remembered
}

TEST_F(Screens, AViewBindsOnceRegistersOncePerOpeningAndGoesOnTop) {
    Enter();
    int closed = 0;
    ProbeView* view = Open(std::string("first"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->binds, 1);
    EXPECT_EQ(view->registers, 1);
    // The last sibling is drawn over the ones before it, so the highest index under the parent
    // means on top.
    EXPECT_EQ(view->gameObject().transform().GetSiblingIndex(), view->gameObject().transform().parent()->childCount() - 1);
    // Opening it again keeps it open, takes the new tag and close action, and binds nothing again.
    Open(std::string("second"), [&closed] { ++closed; });
    EXPECT_EQ(view->binds, 1);
    EXPECT_EQ(view->registers, 1);
    EXPECT_EQ(std::any_cast<std::string>(view->Tag), "second");
    // Runs the stored close action directly. It is the one passed with the second opening, since
    // the first opening passed none.
    view->PlayOnCloseAction();
    EXPECT_EQ(closed, 1);
    UI().CloseUI("ProbeView");
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(view->unregisters, 1);
    // Closing only hides the view, so opening it again returns the same object and registers it a
    // second time.
    EXPECT_EQ(Open(), view);
    EXPECT_EQ(view->registers, 2);
    // The later of two nodes with one name is the one found.
    EXPECT_EQ(view->FindComponet<engine::Text>("same")->text(), "second");
}

TEST_F(Screens, ClosingAViewNeverOpenedDoesNothing) {
    Enter();
    UI().CloseUI("ProbeView");
    UI().CloseUI("LevelView");
    EXPECT_EQ(MediatorMgr::Instance()->GetMediator("ProbeView"), nullptr);
}

TEST_F(Screens, LeavingForTheHubAndComingBackGivesFreshWorkingViews) {
    Enter();
    ProbeView* view = Open();
    ASSERT_NE(view, nullptr);
    // The Ref turns false once its object is destroyed. The plain pointer would not show that, so
    // the check after the step goes through the Ref.
    engine::Ref<ProbeView> first = view;
    MainAll::BackMM();
    EXPECT_EQ(EventDispatcher::Instance, nullptr);
    // The event dispatcher is gone as soon as BackMM returns, but the views are checked only after
    // a frame, when pending destruction has been carried out.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(MediatorMgr::Instance()->GetMediator("ProbeView"), nullptr);
    // A dead view's entry never blocks the next visit's own.
    MediatorMgr::Instance()->_mediatorMap["StartView"] = nullptr;
    Enter();
    EXPECT_NE(EventDispatcher::Instance, nullptr);
    ProbeView* again = Open();
    ASSERT_NE(again, nullptr);
    // A count of one shows a newly built view that was bound for this visit.
    EXPECT_EQ(again->binds, 1);
    EXPECT_EQ(MediatorMgr::Instance()->GetMediator("ProbeView"), again);
    StartLevel();
    EXPECT_TRUE(HasButton("PlayView.OnClickPromptBtn"));
}

TEST_F(Screens, AViewDestroyedWhileOpenUnregistersOnce) {
    Enter();
    engine::Ref<ProbeView> view = Open();
    // The total is shared by the whole process and earlier tests may have raised it, so it starts
    // from zero here.
    ProbeView::unregisteredTotal = 0;
    // Destroy takes effect during the next step. The view is still open at that point, so
    // OnUnRegister has to come from its destruction and not from CloseUI.
    engine::Object::Destroy(&view->gameObject());
    Step();
    EXPECT_FALSE(view);
    EXPECT_EQ(ProbeView::unregisteredTotal, 1);
    EXPECT_EQ(MediatorMgr::Instance()->GetMediator("ProbeView"), nullptr);
    ProbeView* next = Open();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->binds, 1);
}

TEST_F(Screens, TheScreenFitsTallPhonesTheSameOnEveryEntry) {
    struct Case {
        int width, height;
        float reference, size;
    };
    // The expected values follow width/height between 9:16 (0.5625) and 9:22 (0.4091). For
    // 540x1170 the ratio is 0.4615, which is 0.658 of the way: 1920 + 0.658 * 480 gives about
    // 2235.9, and 5 + 0.658 * 1.8 gives about 6.185. A screen wider than 9:16 stays at the 9:16
    // values.
    const Case cases[] = {
        {540, 960, 1920.0f, 5.0f},     // 9:16
        {720, 1280, 1920.0f, 5.0f},    // 9:16 again
        {600, 960, 1920.0f, 5.0f},     // wider than 9:16
        {540, 1170, 2235.9f, 6.185f},  // 9:19.5
        {540, 1320, 2400.0f, 6.8f},    // 9:22
    };
    for (const Case& c : cases) {
        // The results are kept in static fields, so a second call with the same size shows that
        // nothing builds up from one entry to the next.
        for (int entry = 0; entry < 2; ++entry) {
            GameApp::FitScreen(c.width, c.height);
            EXPECT_NEAR(GameApp::referenceResolution.x, 800.0f, 1e-3f);
            EXPECT_NEAR(GameApp::referenceResolution.y, c.reference, 1.0f) << c.width << "x" << c.height;
            EXPECT_NEAR(GameApp::orthographicSize, c.size, 0.01f) << c.width << "x" << c.height;
        }
    }
}

TEST_F(Screens, BuyingWithExactlyThePriceLeavesNoGoldAndOneLessIsRefused) {
    Enter();
    ShopView& shop = OpenShop();
    const ShopItemData* offer = Module<ShopDataModule>()->GetDataByItemID(6);
    ASSERT_NE(offer, nullptr);
    const int price = offer->data->Price;
    // With true as the last argument the amount replaces the gold held; without it the amount is
    // added, and a negative one is spent. This leaves the player one coin short of the price.
    WaterGameManager::Instance()->DoConsume(ItemType::Gold, price - 1, true);
    // Fills the list again with the water items, so the price colours are worked out from the gold
    // just set.
    shop.OnRefreshItemByIndex(ItemTempType::Water);
    ShopItemBase* slot = Slot(6);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->lblMoney->text(), std::to_string(price));
    EXPECT_FALSE(slot->lblMoney->color() == engine::Color::white());  // red: not enough gold
    slot->OnBtnClick();
    EXPECT_EQ(Tip(), "Not enough gold coins!");
    EXPECT_EQ(Gold(), price - 1);
    EXPECT_FALSE(Items().GetDataByID(6)->IsHave());

    std::vector<int> announced;
    // The address of the vector identifies this listener, and the event carries its value as an
    // int inside std::any.
    const EventHandler watch(&announced, [&announced](const std::any& d) { announced.push_back(std::any_cast<int>(d)); });
    Bus()->AddListenerTrigger(EventNameList::Event_GoldChange, watch);
    WaterGameManager::Instance()->DoConsume(ItemType::Gold, 1);
    EXPECT_EQ(slot->lblMoney->color(), engine::Color::white());  // the gold change refreshed the list
    slot->OnBtnClick();
    EXPECT_EQ(Gold(), 0);
    // The event carries the new total, not the change: adding one coin announces the price, and
    // the purchase then announces 0. The earlier setting of the gold is not in the list because
    // the listener was added after it.
    EXPECT_THAT(announced, ::testing::ElementsAre(price, 0));
    EXPECT_EQ(PlayerPrefs::GetInt(P::Player_Gold), 0);
    EXPECT_TRUE(Items().GetDataByID(6)->IsHave());
    EXPECT_EQ(PlayerPrefs::GetInt("Player_IsHave_6"), 1);
    EXPECT_EQ(shop.lblMoney->text(), "0");
    EXPECT_FALSE(slot->picMask->activeSelf());
    // The same label shows the price until the item is owned, and the action afterwards.
    EXPECT_EQ(slot->lblMoney->text(), "Use");
    ASSERT_NE(RewardBoxView::instance.Get(), nullptr);
    EXPECT_TRUE(RewardBoxView::instance->gameObject().activeSelf());
    // Spending what is not there is refused and changes nothing.
    EXPECT_FALSE(WaterGameManager::Instance()->DoConsume(ItemType::Gold, -1));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Screens, ChoosingAWaterColourRecoloursTheWaterAtOnce) {
    // Ownership is stored before Enter, so the item counts as owned when the game loads it, and
    // the tap below selects it instead of buying it.
    PlayerPrefs::SetInt("Player_IsHave_7", 1);
    Enter();
    OpenShop();
    ShopItemBase* slot = Slot(7);
    ASSERT_NE(slot, nullptr);
    slot->OnBtnClick();
    EXPECT_EQ(PlayerPrefs::GetInt(P::Player_Select_Water_ID), 7);
    EXPECT_TRUE(Items().GetDataByID(7)->IsSelect());
    // Item 5 is a water item too, and a kind has one selection at a time, so choosing 7 has to
    // clear it.
    EXPECT_FALSE(Items().GetDataByID(5)->IsSelect());
    EXPECT_TRUE(slot->picSelect->gameObject().activeSelf());
    // For a water item the Icon column holds a hex colour, not a picture name.
    const engine::Color lime = CommonTools::HexToColor(Items().GetDataByID(7)->data->Icon).value();
    EXPECT_EQ(WaterMaterial()->GetColor("_Color"), lime);        // the start screen's pour
    EXPECT_EQ(WaterMaterial()->GetColor("_WaterColor"), lime);   // the level's water surface
    // Choosing it again keeps it and writes the same key.
    slot->OnBtnClick();
    EXPECT_EQ(PlayerPrefs::GetInt(P::Player_Select_Water_ID), 7);
    EXPECT_TRUE(Items().GetDataByID(7)->IsSelect());
}

TEST_F(Screens, TheFirstRunOwnsAndSelectsOneDefaultOfEachKind) {
    Enter();
    for (ItemTempType type : {ItemTempType::Flower, ItemTempType::Water, ItemTempType::Pen}) {
        const ItemTempData* selected = Items().GetSelectData(type);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->data->IsNormar, 1);
        EXPECT_TRUE(selected->IsHave());
    }
    // The default of -1 tells a missing key from a stored 0, so this also proves that the first
    // run writes a key for each item, owned or not.
    for (const auto& item : Items().listData)
        EXPECT_EQ(PlayerPrefs::GetInt(item->isHaveKey, -1), item->data->IsNormar == 1 ? 1 : 0) << item->data->ID;
    // A kind without any item has no selection at all.
    EXPECT_EQ(Items().GetNormalData(static_cast<ItemTempType>(3)), nullptr);
    // A kind without a default falls back to its own first item, never to another kind's.
    std::vector<std::pair<ItemTempData*, int>> defaults;
    // exchange clears the default flag and hands back the old value, which is kept beside its item
    // for restoring.
    for (const auto& item : Items().listData)
        if (item->type == ItemTempType::Water) defaults.emplace_back(item.get(), std::exchange(item->data->IsNormar, 0));
    const ItemTempData* water = Items().GetNormalData(ItemTempType::Water);
    // The flags go back before the ASSERT, which would otherwise leave the function with the water
    // items still stripped of their default.
    for (auto& [item, normal] : defaults) item->data->IsNormar = normal;
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->type, ItemTempType::Water);
    EXPECT_EQ(water, Items().GetDataListByType(ItemTempType::Water).front().get());
}

TEST_F(Screens, TheWheelDrawsByWeightAndStopsOnTheDrawnSlot) {
    // The weights add up to 100 and each slot takes a range as wide as its weight: 0 to 9 is slot
    // 0, 10 to 39 is slot 2 and 40 to 99 is slot 5. The cases sit on both ends of each range, and
    // slots of weight 0 are not drawn.
    const std::vector<int> powers = {10, 0, 30, 0, 0, 60};
    struct Case {
        int r, slot;
    };
    for (const Case c : {Case{0, 0}, {9, 0}, {10, 2}, {39, 2}, {40, 5}, {99, 5}})
        EXPECT_EQ(TurntableView::DrawIndex(powers, c.r, -1), c.slot) << c.r;
    // With no weight at all there is nothing to draw, so the last argument is returned. The cases
    // above pass -1 there, which would show up as a wrong slot.
    EXPECT_EQ(TurntableView::DrawIndex({0, 0, 0, 0, 0, 0}, 0, 4), 4);
    // Slot 0 ends after eleven full turns backwards, 11 * 360 = 3960. Slot 5 stops five steps of
    // 60 degrees short of that, at -3960 + 300 = -3660.
    EXPECT_EQ(TurntableView::EndAngle(0), -3960.0f);
    EXPECT_EQ(TurntableView::EndAngle(5), -3660.0f);
}

TEST_F(Screens, TheWheelSpinsOnceAndASecondTapIsIgnored) {
    Enter();
    // The D key opens the wheel here. The press and the release each get their own frame so that
    // both are seen.
    engine::InputInjector::KeyDown(engine::KeyCode::D);
    Step();
    engine::InputInjector::KeyUp(engine::KeyCode::D);
    Step();
    TurntableView* wheel = WaterUIManager::Live<TurntableView>("TurntableView");
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->IsOpened);
    EXPECT_FALSE(wheel->BtnClose->gameObject().activeSelf());
    // A fixed seed makes the draw repeatable. The checks below still read the drawn slot from
    // mIndex and do not assume which one it is.
    engine::Random::InitState(7);
    const int before = Gold();
    Press("TurntableView.StartLottery");
    // Called directly, so the button's own state cannot stop it and the view itself has to ignore
    // the second start.
    wheel->StartLottery();  // tapped again while the button shrinks
    Seconds(3.1f);
    const auto& rows = Module<TurntableDataModule>()->GetAllItems();
    const auto& row = *rows[static_cast<size_t>(wheel->mIndex)];
    // Only a gold row changes the gold, and a second spin that paid out would show up here as a
    // different total.
    EXPECT_EQ(Gold(), before + (row.Type == TurntableView::kGoldType ? row.num : 0));
    // The rotation is compared within one turn, so the end angle is wrapped first: slot 5 ends at
    // -3660, which Repeat turns into 300.
    EXPECT_NEAR(wheel->rotateTarget->localEulerAngles().z,
                engine::Mathf::Repeat(TurntableView::EndAngle(wheel->mIndex), 360.0f), 0.01f);
    EXPECT_FALSE(wheel->BtnStart->interactable());
    // The spin is over after 3.1 s but the close button is still hidden; it has to be there by 5.2
    // s.
    EXPECT_FALSE(wheel->BtnClose->gameObject().activeSelf());
    Seconds(2.1f);
    EXPECT_TRUE(wheel->BtnClose->gameObject().activeSelf());
}

}  // namespace
}  // namespace testing
}  // namespace skorvel::waterball
