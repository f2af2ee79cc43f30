#pragma once
// The remove-ads purchase: registers the two products with the store, starts purchases and, when
// one completes, sets "RemoveAds1", hides the banner and thanks the player.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/PurchaseStore.h"

namespace skorvel {

class TrapIAP : public engine::Behaviour {
public:
    static engine::Ref<TrapIAP> Instance;
    // Set once the store reports it is initialised; the store is also its own extension provider.
    static engine::PurchaseStore* m_StoreController;
    static engine::PurchaseStore* m_StoreExtensionProvider;

    static constexpr const char* kProductIDConsumable = "marvok_skorvelrise_removeads";
    static constexpr const char* kProductIDNonConsumable = "marvok_skorvelrise_removeadsIOS";
    static constexpr const char* kProductIDSubscription = "subscription";
    static constexpr const char* kProductNameIOSSubscription = "com.marvok.skorvelrise.subscription";
    static constexpr const char* kProductNameAndroidSubscription = "marvok_skorvelrise_subscription";

    void Awake() override;
    void Start() override;

    void InitializePurchasing();
    static bool IsInitialized();
    void BuyConsumable();
    void BuyNonConsumable();
    void BuySubscription();
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    // The store's listener slots.
    void OnInitializeFailed(engine::InitializationFailureReason reason);
    engine::PurchaseProcessingResult ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailureReason reason);
    void OnInitialized(engine::PurchaseStore& controller);

private:
    void AdsRemovedByPurchase();
};

// Hides its own object (a remove-ads button) once ads are removed.
class RemoveAdsIcon : public engine::Behaviour {
public:
    void Start() override;
};

// Opens the publisher's page in the store.
class MoreGame : public engine::Behaviour {
public:
    void RemoveAds();
};

}  // namespace skorvel
