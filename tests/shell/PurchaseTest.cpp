/*
 * Checks the remove-ads purchase from the store call to its effects on the hub. The tests either
 * hand a product id straight to ProcessPurchase, as if the store had completed it, or start a buy
 * and step frames until the local store answers. Results are read from the saved "RemoveAds1" key,
 * the toasts, the log lines, the store's recorded calls and the state of the banner and the house
 * interstitial. The store must be initialised first, which the fixture waits for.
 */
#include <gmock/gmock.h>

#include "ShellFixture.h"
#include "platform/render/Sprites.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/InterMyAds.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/TrapIAP.h"

namespace {

using engine::PlayerPrefs;
using skorvel::AdsAll;
using skorvel::InterMyAds;
using skorvel::TrapIAP;

// The hub, with the store initialised and the banner up.
class Purchase : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Load("MainMenuGame");
        // Initialising the store and bringing up the banner take some frames; 70 of them are about
        // 1.2 s. The assertions stop a test that would start without either.
        Step(70);
        ASSERT_TRUE(TrapIAP::IsInitialized());
        ASSERT_TRUE(engine::Services::localAds().isBannerVisible());
    }
    static int Buys() {
        int n = 0;
        // rfind with position 0 is a prefix test, and its result adds 1 for each recorded call
        // that starts with "Buy(".
        for (const auto& call : engine::Services::localStore().calls) n += call.rfind("Buy(", 0) == 0;
        return n;
    }
    // A house interstitial on screen, still counting down or already closable.
    static InterMyAds& HouseInterstitial(bool closable) {
        skorvel::MyAds* ads = skorvel::MyAds::GetInstance();
        ads->MyAdsClass = {
            {"PromoA", "App A", "https://s.example/a", "com.x.a", 1, "https://i.example/a", "", 0}};
        ads->_numberAds = 1;
        ads->isAppInstall = {false};
        ads->_SpriteAdsGame = {engine::Sprites::Load("ads/promo_a")};
        InterMyAds& inter = *InterMyAds::GetInstance();
        inter.ShowInterstitial();
        // 200 frames are about 3.3 s, past the countdown; 30 frames are half a second, still
        // inside it.
        Step(closable ? 200 : 30);
        return inter;
    }
};

TEST_F(Purchase, ACompletedRemovalTurnsEveryAdOffAtOnce) {
    struct Case {
        const char* product;
        const char* event;
    };
    for (const Case c : {Case{TrapIAP::kProductIDConsumable, "OKRemovebyIap"},
                         Case{TrapIAP::kProductIDNonConsumable, "RemovebyIap"}}) {
        SCOPED_TRACE(c.product);
        // The first case leaves the key saved and the button and banner frame hidden, so they are
        // put back for the second. The button is reached through its parent's transform because
        // GameObject::Find passes over inactive objects.
        PlayerPrefs::DeleteKey("RemoveAds1");
        engine::GameObject::Find("Canvas")->transform().Find("RemoveAds")->gameObject().SetActive(true);
        AdsAll::Instance->_BoderBanner->SetActive(true);
        InterMyAds& inter = HouseInterstitial(true);
        const auto result = TrapIAP::Instance->ProcessPurchase(c.product);
        EXPECT_EQ(result, engine::PurchaseProcessingResult::Complete);
        EXPECT_TRUE(Logged("RemoveAds", "State", c.event));
        EXPECT_EQ(Toasts().back(), "Thank you, Ads Removed!");
        EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds1"), 1);
        // Null here means hidden: Find returns active objects only.
        EXPECT_EQ(engine::GameObject::Find("RemoveAds"), nullptr);
        EXPECT_FALSE(engine::Services::localAds().isBannerVisible());
        EXPECT_FALSE(AdsAll::Instance->_BoderBanner->activeSelf());
        EXPECT_FALSE(inter.gameObject().activeSelf());
    }
    EXPECT_TRUE(LoggedLine("ProcessPurchase: PASS. Product: 'marvok_skorvelrise_removeadsIOS'"));
}

TEST_F(Purchase, AHouseInterstitialStillCountingDownStaysUntilItsCloseButton) {
    InterMyAds& inter = HouseInterstitial(false);
    TrapIAP::Instance->ProcessPurchase(TrapIAP::kProductIDConsumable);
    // The purchase closes an interstitial that is already closable but leaves one that is still
    // counting. After 200 more frames, 230 in all, the countdown is over and CloseAds takes
    // effect.
    EXPECT_TRUE(inter.gameObject().activeSelf());
    Step(200);
    inter.CloseAds();
    EXPECT_FALSE(inter.gameObject().activeSelf());
}

TEST_F(Purchase, OtherProductsOnlyWriteTheirLine) {
    // Both ids are answered with Complete, the recognised one and the unknown one alike; they
    // differ in the log line. Neither saves the removal or shows a toast.
    EXPECT_EQ(TrapIAP::Instance->ProcessPurchase("subscription"), engine::PurchaseProcessingResult::Complete);
    EXPECT_EQ(TrapIAP::Instance->ProcessPurchase("gold_pack"), engine::PurchaseProcessingResult::Complete);
    EXPECT_TRUE(LoggedLine("ProcessPurchase: PASS. Product: 'subscription'"));
    EXPECT_TRUE(LoggedLine("ProcessPurchase: FAIL. Unrecognized product: 'gold_pack'"));
    EXPECT_FALSE(PlayerPrefs::HasKey("RemoveAds1"));
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(Purchase, BuyingWhenAdsAreRemovedOnlySaysSo) {
    AdsAll::Set_RemoveAds(true);
    // The removed flag is checked before the store is reached, so the player gets the toast and no
    // buy is recorded.
    TrapIAP::Instance->BuyConsumable();
    EXPECT_EQ(Toasts().back(), "Ads Removed!");
    EXPECT_EQ(Buys(), 0);
}

TEST_F(Purchase, ABuyGoesThroughTheStoreAndAFailureOnlyLogs) {
    // The outcome has to be set before the buy. The opening line is logged at once, while the
    // answer comes some frames later, hence the three steps before the failure is looked for.
    engine::Services::localStore().SetNextOutcome(engine::PurchaseOutcome::Cancel);
    TrapIAP::Instance->BuyConsumable();
    EXPECT_TRUE(LoggedLine("Purchasing product asychronously: 'marvok_skorvelrise_removeads'"));
    Step(3);
    EXPECT_EQ(Buys(), 1);
    EXPECT_TRUE(
        LoggedLine("OnPurchaseFailed: FAIL. Product: 'marvok_skorvelrise_removeads', PurchaseFailureReason: "
                   "UserCancelled"));
    EXPECT_FALSE(PlayerPrefs::HasKey("RemoveAds1"));
    EXPECT_TRUE(Toasts().empty());
    // This product cannot be bought in the store, so the call ends in a log line.
    TrapIAP::Instance->BuySubscription();
    EXPECT_TRUE(LoggedLine(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
}

TEST_F(Purchase, RestoringOnAndroidIsNotSupportedAndBeforeInitialisationNothingHappens) {
    TrapIAP::Instance->RestorePurchases();
    EXPECT_TRUE(LoggedLine("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
    // Clearing the static controller puts the class back to its uninitialised state. Buying and
    // restoring then both stop at their own log line, and the store records no buy.
    TrapIAP::m_StoreController = nullptr;
    TrapIAP::Instance->BuyConsumable();
    TrapIAP::Instance->RestorePurchases();
    EXPECT_TRUE(LoggedLine("BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(LoggedLine("RestorePurchases FAIL. Not initialized."));
    EXPECT_EQ(Buys(), 0);
}

TEST_F(Purchase, TheRestoreButtonIsHiddenInTheHub) {
    EXPECT_EQ(engine::GameObject::Find("RestoreIAP"), nullptr);
}

}  // namespace
