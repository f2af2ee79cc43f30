/*
 * Takes the local purchase store through initialising, buying, restoring and confirming, with a
 * listener that writes down each callback. Requests return at once and their answers reach the
 * listener in the next Step, so a test makes its calls, steps, and then compares the log. Buy
 * returning true means only that the listener will get an answer, which may well be a failure.
 * Owned non-consumables are kept in the player prefs, and that is how they survive an engine
 * reset.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "platform/services/LocalPurchaseStore.h"
#include "platform/store/PlayerPrefs.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

constexpr const char* kRemoveAds = "com.marvok.removeads";
constexpr const char* kRemoveAdsForever = "com.marvok.removeads.forever";

// Turns each callback into one line of text, so a test can compare kinds, arguments and order in a
// single check. What ProcessPurchase returns is set through the result field and decides whether
// the store finishes the purchase or keeps it open.
class RecordingListener : public StoreListener {
public:
    void OnInitialized() override { log.push_back("OnInitialized"); }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        log.push_back(std::string("OnInitializeFailed(") + InitializationFailureReasonName(reason) + ")");
    }
    PurchaseProcessingResult ProcessPurchase(const std::string& productId,
                                             const std::string& receipt) override {
        log.push_back("ProcessPurchase(" + productId + ")");
        receipts.push_back(receipt);
        return result;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override {
        log.push_back("OnPurchaseFailed(" + productId + "," + PurchaseFailureReasonName(reason) + ")");
    }

    PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
    std::vector<std::string> log;
    std::vector<std::string> receipts;
};

class PurchaseStoreTest : public ServicesTest {
protected:
    static LocalPurchaseStore& store() { return Services::localStore(); }
    // Steps once so that the answer arrives, then clears the log, so tests see only what their own
    // calls cause. The store calls the listener through the pointer later on, so it has to be
    // alive during that step.
    void InitializeStore() {
        store().Initialize(
            {{kRemoveAds, ProductType::Consumable}, {kRemoveAdsForever, ProductType::NonConsumable}},
            &listener);
        Step();
        listener.log.clear();
    }
    RecordingListener listener;
};

TEST_F(PurchaseStoreTest, InitialisesTheProductsOnTheNextFrame) {
    store().Initialize({{kRemoveAds, ProductType::Consumable}}, &listener);
    EXPECT_FALSE(store().isInitialized());
    // Products can be looked up only after the answer, not from the moment of the request.
    EXPECT_EQ(store().FindProduct(kRemoveAds), nullptr);
    Step();
    EXPECT_THAT(listener.log, ElementsAre("OnInitialized"));
    const Product* product = store().FindProduct(kRemoveAds);
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(product->availableToPurchase);
    EXPECT_FALSE(product->hasReceipt);
}

TEST_F(PurchaseStoreTest, InitialisationFailsWithoutAStoreOrProducts) {
    store().SetAvailable(false);
    store().Initialize({{kRemoveAds, ProductType::Consumable}}, &listener);
    Step();
    EXPECT_THAT(listener.log, ElementsAre("OnInitializeFailed(PurchasingUnavailable)"));
    EXPECT_FALSE(store().isInitialized());
    // After a failed start there is no product to buy, so the call is refused outright.
    EXPECT_FALSE(store().Buy(kRemoveAds));
}

struct OutcomeCase {
    const char* name;
    PurchaseOutcome outcome;
    const char* expected;
};

class PurchaseOutcomeTest : public PurchaseStoreTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PurchaseOutcomeTest, TheDialogsAnswerArrivesOneFrameLater) {
    InitializeStore();
    // Sets the answer in advance, in place of a player pressing a button in the purchase dialog.
    store().SetNextOutcome(GetParam().outcome);
    // True for Cancel and Fail as well, since those are reported through the listener.
    EXPECT_TRUE(store().Buy(kRemoveAds));
    EXPECT_TRUE(listener.log.empty());
    Step();
    EXPECT_THAT(listener.log, ElementsAre(GetParam().expected));
    const auto traced = Traced("purchase");
    EXPECT_EQ(traced.back()["product"], kRemoveAds);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Approve", PurchaseOutcome::Approve, "ProcessPurchase(com.marvok.removeads)"},
        OutcomeCase{"Cancel", PurchaseOutcome::Cancel,
                    "OnPurchaseFailed(com.marvok.removeads,UserCancelled)"},
        OutcomeCase{"Fail", PurchaseOutcome::Fail, "OnPurchaseFailed(com.marvok.removeads,PaymentDeclined)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseStoreTest, RefusedBuysSayWhy) {
    EXPECT_FALSE(store().Buy(kRemoveAds)) << "before Initialize there is nobody to tell";
    InitializeStore();
    EXPECT_TRUE(store().Buy("com.marvok.unknown"));
    EXPECT_TRUE(store().Buy(kRemoveAds));
    // The purchase before this one has not been answered yet, and only one can be open at a time,
    // even for different products.
    EXPECT_TRUE(store().Buy(kRemoveAdsForever));
    Step();
    // Answered in the order asked, all in the next frame.
    EXPECT_THAT(listener.log,
                ElementsAre("OnPurchaseFailed(com.marvok.unknown,ProductUnavailable)",
                            "ProcessPurchase(com.marvok.removeads)",
                            "OnPurchaseFailed(com.marvok.removeads.forever,ExistingPurchasePending)"));
}

TEST_F(PurchaseStoreTest, AConsumableCanBeBoughtAgainAndIsNeverRestored) {
    InitializeStore();
    store().Buy(kRemoveAds);
    // The first purchase must be answered before the second starts, or the second would fail as
    // still pending.
    Step();
    store().Buy(kRemoveAds);
    Step();
    EXPECT_THAT(listener.log, ElementsAre("ProcessPurchase(com.marvok.removeads)",
                                          "ProcessPurchase(com.marvok.removeads)"));
    EXPECT_NE(listener.receipts[0], listener.receipts[1]) << "each purchase is its own transaction";
    // A consumable is used up on delivery, so nothing is left to restore.
    EXPECT_TRUE(store().owned().empty());
}

TEST_F(PurchaseStoreTest, AnOwnedNonConsumableIsRestoredAfterARestart) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::OpenFile(prefs));
    InitializeStore();
    store().Buy(kRemoveAdsForever);
    Step();
    EXPECT_THAT(listener.log, ElementsAre("ProcessPurchase(com.marvok.removeads.forever)"));
    // The product is owned by now, so buying it again fails instead of delivering it twice.
    store().Buy(kRemoveAdsForever);
    Step();
    EXPECT_EQ(listener.log.back(), "OnPurchaseFailed(com.marvok.removeads.forever,DuplicateTransaction)");

    // A new app run on the same data: the store forgets everything but what the prefs kept.
    Engine::Reset();
    ASSERT_TRUE(PlayerPrefs::OpenFile(prefs));
    RecordingListener restarted;
    store().Initialize(
        {{kRemoveAds, ProductType::Consumable}, {kRemoveAdsForever, ProductType::NonConsumable}}, &restarted);
    Step();
    // Ownership is read back from the prefs during initialising: the non-consumable has its
    // receipt before any restore is asked for.
    EXPECT_TRUE(store().FindProduct(kRemoveAdsForever)->hasReceipt);
    EXPECT_FALSE(store().FindProduct(kRemoveAds)->hasReceipt);

    bool restoredOk = false;
    store().RestoreTransactions([&](bool ok) {
        restoredOk = ok;
        restarted.log.push_back("restore done");
    });
    Step();
    EXPECT_TRUE(restoredOk);
    // The restored purchase goes through ProcessPurchase like a new one, and the callback comes
    // last, so a game can take it as the end of the list.
    EXPECT_THAT(restarted.log, ElementsAre("OnInitialized", "ProcessPurchase(com.marvok.removeads.forever)",
                                           "restore done"));
    // Only the non-consumable is in the stored JSON array.
    EXPECT_EQ(PlayerPrefs::GetString(LocalPurchaseStore::kOwnedKey), R"(["com.marvok.removeads.forever"])");
}

TEST_F(PurchaseStoreTest, RestoreBeforeInitialisationReportsFailure) {
    int answers = 0;
    // Starts as true, so the false expected at the end can only come from the callback.
    bool result = true;
    store().RestoreTransactions([&](bool ok) {
        ++answers;
        result = ok;
    });
    // The second step would reveal a callback that was called twice.
    Step(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
}

TEST_F(PurchaseStoreTest, APendingPurchaseStaysOpenUntilConfirmed) {
    InitializeStore();
    // Pending tells the store that the game has not yet granted the product, so the purchase must
    // not be closed.
    listener.result = PurchaseProcessingResult::Pending;
    store().Buy(kRemoveAds);
    Step();
    EXPECT_THAT(store().pendingPurchases(), ElementsAre(kRemoveAds));
    store().ConfirmPendingPurchase(kRemoveAds);
    // Confirming takes effect at once, without a step.
    EXPECT_TRUE(store().pendingPurchases().empty());
}

TEST_F(PurchaseStoreTest, ADamagedOwnedRecordReadsAsNothingOwned) {
    // Written before InitializeStore, so the store meets the broken text when it starts.
    PlayerPrefs::SetString(LocalPurchaseStore::kOwnedKey, "{not json");
    InitializeStore();
    EXPECT_TRUE(store().owned().empty());
    store().Buy(kRemoveAdsForever);
    Step();
    // The unreadable record must not block later purchases: a new one is owned as usual.
    EXPECT_THAT(store().owned(), ElementsAre(kRemoveAdsForever));
}

}  // namespace
