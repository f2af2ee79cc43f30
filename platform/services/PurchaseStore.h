#pragma once
// In-app purchases as the purchase component sees them: products registered at start-up, buys
// answered through a listener, owned non-consumables restorable. Every answer arrives on the main
// thread in the input phase of a later frame.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = true;
    std::string localizedPriceString;
    // An owned non-consumable carries its receipt.
    bool hasReceipt = false;
    std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* ProductTypeName(ProductType type);
const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Complete consumes a consumable at once; Pending keeps the purchase open until
    // ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const std::string& productId,
                                                     const std::string& receipt) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class PurchaseStore {
public:
    virtual ~PurchaseStore() = default;

    // The listener must outlive the store's use of it (the purchase component lives for the run).
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) = 0;
    virtual bool isInitialized() const = 0;
    // Empty until initialised.
    virtual const std::vector<Product>& products() const = 0;
    virtual const Product* FindProduct(const std::string& productId) const = 0;

    // Returns false when refused at once (not initialised: there is nobody to tell); otherwise the
    // outcome reaches the listener.
    virtual bool Buy(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Delivers ProcessPurchase again for each owned non-consumable, then the callback.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

}  // namespace engine
