/*
 * Sells the removal of ads through the platform store. Start asks the store to initialize and
 * gives it a listener; the answer sets two static pointers, and until then buying and restoring
 * just log and return. A finished purchase comes back through the listener to ProcessPurchase,
 * which marks ads as removed and takes down the ads on screen. The listener looks the component up
 * on every answer, so a component may come and go while the store keeps running.
 */
#include "shell/ads/TrapIAP.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "shell/ads/AdsAdmob.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/InterMyAds.h"
#include "shell/ads/MyTipView.h"
#include "shell/ads/StoreLink.h"

namespace skorvel {

engine::Ref<TrapIAP> TrapIAP::Instance;
// Both are set together in OnInitialized to the same store object, which this class does not own.
// Being static, they outlast a single component, so a later one can buy at once.
engine::PurchaseStore* TrapIAP::m_StoreController = nullptr;
engine::PurchaseStore* TrapIAP::m_StoreExtensionProvider = nullptr;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    TrapIAP::Instance = nullptr;
    TrapIAP::m_StoreController = nullptr;
    TrapIAP::m_StoreExtensionProvider = nullptr;
});

// The store keeps its listener for the run; answers go to the purchase component while it exists.
class StoreBridge : public engine::StoreListener {
public:
    void OnInitialized() override {
        if (TrapIAP* iap = TrapIAP::Instance.Get()) iap->OnInitialized(engine::Services::store());
    }
    void OnInitializeFailed(engine::InitializationFailureReason reason) override {
        if (TrapIAP* iap = TrapIAP::Instance.Get()) iap->OnInitializeFailed(reason);
    }
    engine::PurchaseProcessingResult ProcessPurchase(const std::string& productId,
                                                     const std::string&) override {
        if (TrapIAP* iap = TrapIAP::Instance.Get()) return iap->ProcessPurchase(productId);
        // Nobody to apply it now: keep it open rather than lose what the player paid for.
        return engine::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailureReason reason) override {
        if (TrapIAP* iap = TrapIAP::Instance.Get()) iap->OnPurchaseFailed(productId, reason);
    }
};

// A function-local static lives until the program ends, so the address given to the store stays
// valid after any TrapIAP is gone.
StoreBridge& Bridge() {
    static StoreBridge bridge;
    return bridge;
}

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case engine::RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case engine::RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
    }
    // Reached for any platform value the switch does not name.
    return "Unknown";
}

std::string Quoted(std::string_view format, const std::string& value) {
    std::string text(format);
    // Replaces the first "{0}" only, the 3 being its length: "Product: '{0}'" with "abc" gives
    // "Product: 'abc'". A format without the mark comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

void TrapIAP::Awake() { Instance = this; }

void TrapIAP::Start() {
    // A component created after a successful set-up finds the pointer filled and skips this; after
    // a failed one it tries again.
    if (!m_StoreController) InitializePurchasing();
}

bool TrapIAP::IsInitialized() { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }

void TrapIAP::InitializePurchasing() {
    if (IsInitialized()) return;
    engine::Services::store().Initialize({{kProductIDConsumable, engine::ProductType::Consumable},
                                          {kProductIDNonConsumable, engine::ProductType::NonConsumable}},
                                         &Bridge());
}

void TrapIAP::BuyConsumable() {
    // The consumable can be bought repeatedly, so this check keeps a player whose ads are already
    // removed from paying again.
    if (AdsAll::_RemoveAds()) {
        MyTipView::ShowTips("Ads Removed!");
        return;
    }
    BuyProductID(kProductIDConsumable);
}

void TrapIAP::BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }

void TrapIAP::BuySubscription() { BuyProductID(kProductIDSubscription); }

void TrapIAP::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const engine::Product* product = m_StoreController->FindProduct(productId);
    // The null test must come first, as an unknown id gives no product to ask about availability.
    if (!product || !product->availableToPurchase) {
        engine::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    engine::Debug::Log(Quoted("Purchasing product asychronously: '{0}'", product->id));
    // This only starts the purchase. The outcome arrives later in ProcessPurchase or
    // OnPurchaseFailed, so nothing may be granted here.
    m_StoreController->Buy(product->id);
}

void TrapIAP::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    // Only IPhonePlayer gets past this point; on Android the log line ends with "Current =
    // Android".
    if (platform != engine::RuntimePlatform::IPhonePlayer) {
        engine::Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                           PlatformName(platform));
        return;
    }
    engine::Debug::Log("RestorePurchases started ...");
    // The callback captures nothing and uses static calls only, so it does not depend on this
    // component still existing when the answer comes.
    m_StoreExtensionProvider->RestoreTransactions([](bool result) {
        MyTipView::ShowTips("No purchases available to restore");
        engine::Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
    });
}

// From here on IsInitialized is true. Only the address of the controller is kept, so the object
// must live as long as the pointers are set.
void TrapIAP::OnInitialized(engine::PurchaseStore& controller) {
    m_StoreController = &controller;
    m_StoreExtensionProvider = &controller;
    engine::Debug::Log("OnInitialized: PASS");
}

// The pointers are left as they are, so after a failed first set-up each attempt to buy ends at
// the check in BuyProductID.
void TrapIAP::OnInitializeFailed(engine::InitializationFailureReason reason) {
    engine::Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") +
                       engine::InitializationFailureReasonName(reason));
}

// Shared by both products that remove ads. The button is found by its object name, so renaming
// "RemoveAds" in the scene would leave it visible after a purchase.
void TrapIAP::AdsRemovedByPurchase() {
    MyTipView::ShowTips("Thank you, Ads Removed!");
    AdsAll::Set_RemoveAds(true);
    if (engine::GameObject* button = engine::GameObject::Find("RemoveAds")) button->SetActive(false);
    if (AdsAdmob* admob = AdsAdmob::Instance.Get()) admob->HideBaner();
}

engine::PurchaseProcessingResult TrapIAP::ProcessPurchase(const std::string& productId) {
    // Each helper accepts a missing component, because the store decides when a purchase is
    // delivered and the ad objects may not exist then.
    auto hideBannerFrame = [] {
        if (AdsAll* ads = AdsAll::Instance.Get(); ads && ads->_BoderBanner)
            ads->_BoderBanner->SetActive(false);
    };
    auto closeHouseInterstitial = [] {
        if (InterMyAds* inter = InterMyAds::GetInstance()) inter->CloseAds();
    };
    if (productId == kProductIDConsumable) {
        // The analytics value tells the two products apart: "OKRemovebyIap" for the consumable,
        // "RemovebyIap" for the other.
        engine::Services::analytics().LogEvent("RemoveAds", "State", "OKRemovebyIap");
        AdsRemovedByPurchase();
        hideBannerFrame();
        closeHouseInterstitial();
    } else if (productId == kProductIDNonConsumable) {
        engine::Services::analytics().LogEvent("RemoveAds", "State", "RemovebyIap");
        AdsRemovedByPurchase();
        closeHouseInterstitial();
        hideBannerFrame();
        engine::Debug::Log(Quoted("ProcessPurchase: PASS. Product: '{0}'", productId));
    } else if (productId == kProductIDSubscription) {
        engine::Debug::Log(Quoted("ProcessPurchase: PASS. Product: '{0}'", productId));
    } else {
        engine::Debug::Log(Quoted("ProcessPurchase: FAIL. Unrecognized product: '{0}'", productId));
    }
    // Complete at once: the consumable is consumed and can be bought again.
    return engine::PurchaseProcessingResult::Complete;
}

// There is nothing to roll back, since BuyProductID grants nothing in advance.
void TrapIAP::OnPurchaseFailed(const std::string& productId, engine::PurchaseFailureReason reason) {
    engine::Debug::Log("OnPurchaseFailed: FAIL. Product: '" + productId +
                       "', PurchaseFailureReason: " + engine::PurchaseFailureReasonName(reason));
}

// Covers ads removed before this icon started. The state is read once, so a purchase made while
// the icon is showing is not noticed here.
void RemoveAdsIcon::Start() {
    if (AdsAll::_RemoveAds()) gameObject().SetActive(false);
}

// Opens the publisher's store page and leaves the ads state alone. The address is built from the
// shell's settings, not the remote list, so it goes straight to OpenURL.
void MoreGame::RemoveAds() { engine::Application::OpenURL(DeveloperPageUrl()); }

}  // namespace skorvel
