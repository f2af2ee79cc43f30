#pragma once
// A store on the device: products initialise a frame after Initialize, each buy is answered a
// frame later as the runner's `store approve|cancel|fail` says, and owned non-consumables are kept
// in the preference store so a restore finds them after a restart.
#include <string>
#include <vector>

#include "platform/services/PurchaseStore.h"

namespace engine {

enum class PurchaseOutcome { Approve, Cancel, Fail };

class LocalPurchaseStore : public PurchaseStore {
public:
    static constexpr const char* kOwnedKey = "engine.store.owned";
    static constexpr const char* kLocalPrice = "$0.99";

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
    bool isInitialized() const override { return _initialized; }
    const std::vector<Product>& products() const override { return _products; }
    const Product* FindProduct(const std::string& productId) const override;
    bool Buy(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;

    // How the purchase dialog answers every buy from now on: approve (the start), cancel
    // (UserCancelled) or fail (PaymentDeclined).
    void SetNextOutcome(PurchaseOutcome outcome) { _outcome = outcome; }
    PurchaseOutcome nextOutcome() const { return _outcome; }
    // With the store unavailable, initialisation fails with PurchasingUnavailable.
    void SetAvailable(bool available) { _available = available; }

    // Owned non-consumable ids, as kept in the preference store.
    std::vector<std::string> owned() const;
    // Purchases the listener left pending.
    const std::vector<std::string>& pendingPurchases() const { return _pending; }

    // What was asked, in order: "Initialize", "Buy(id)", "RestoreTransactions", ...
    std::vector<std::string> calls;

private:
    void Deliver(const std::string& productId, PurchaseOutcome outcome);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void MarkOwned(const std::string& productId, const std::string& receipt);
    Product* Find(const std::string& productId);

    StoreListener* _listener = nullptr;
    std::vector<Product> _products;
    std::vector<std::string> _pending;
    std::string _inFlight;
    bool _initialized = false;
    bool _initializing = false;
    bool _available = true;
    PurchaseOutcome _outcome = PurchaseOutcome::Approve;
    int _transactions = 0;
};

}  // namespace engine
