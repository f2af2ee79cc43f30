/*
 * Runs a purchase flow on the device, answering initialise, buy and restore requests through
 * ServiceQueue instead of inside the call. Initialize builds the product list, using the owned ids
 * kept in preferences to give non-consumables their receipts back. Buy checks a request and queues
 * either a failure or Deliver, which creates the receipt, stores ownership and calls the listener.
 * _inFlight holds the one buy awaiting its answer, and _pending holds purchases the listener has
 * yet to confirm. The listener is held as a plain pointer, so it has to stay alive while answers
 * can arrive.
 */
#include "platform/services/LocalPurchaseStore.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Trace.h"
#include "platform/services/PrefsJson.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/TraceText.h"
#include "platform/services/RecentRecords.h"

namespace engine {

namespace {

constexpr const char* kStoreName = "LocalStore";

void TracePurchase(nlohmann::ordered_json fields) { Trace::Emit("purchase", fields); }

// Product "gems" with transaction "local-gems-1" gives
// {"Store":"LocalStore","TransactionID":"local-gems-1","Payload":"gems"}; the ordered JSON type
// keeps the fields in this order.
std::string MakeReceipt(const std::string& productId, const std::string& transactionId) {
    return nlohmann::ordered_json{
        {"Store", kStoreName}, {"TransactionID", transactionId}, {"Payload", productId}}
        .dump();
}

}  // namespace

void LocalPurchaseStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
    detail::Record(calls, "Initialize");
    // _initializing covers the gap until the queued answer. A refused call doesn't replace the
    // listener or get an answer, but after a failed initialisation both flags are false, so a
    // retry is accepted.
    if (_initialized || _initializing) {
        Debug::LogWarning("Store: already initialised.");
        return;
    }
    _listener = listener;
    _initializing = true;
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    for (const auto& p : products) ids.push_back(TraceText(p.id));
    TracePurchase({{"op", "initialize"}, {"products", ids}, {"result", "requested"}});
    ServiceQueue::Post([this, products] {
        _initializing = false;
        // Availability is read when the answer runs, so a SetAvailable made after the call still
        // counts. An unavailable store is reported ahead of an empty product list.
        if (!_available || products.empty()) {
            const auto reason = !_available ? InitializationFailureReason::PurchasingUnavailable
                                            : InitializationFailureReason::NoProductsAvailable;
            TracePurchase({{"op", "initialize"},
                           {"result", "failed"},
                           {"reason", InitializationFailureReasonName(reason)}});
            if (_listener) _listener->OnInitializeFailed(reason);
            return;
        }
        const std::vector<std::string> owns = owned();
        _products.clear();
        for (const auto& def : products) {
            Product p{def.id, def.type, true, kLocalPrice, false, ""};
            // Only non-consumables regain a receipt. Preferences keep just the product id, so the
            // receipt is rebuilt: "no_ads" gets the transaction "local-no_ads-restored".
            if (def.type == ProductType::NonConsumable &&
                std::find(owns.begin(), owns.end(), def.id) != owns.end()) {
                p.hasReceipt = true;
                p.receipt = MakeReceipt(def.id, "local-" + def.id + "-restored");
            }
            _products.push_back(std::move(p));
        }
        // Set before the listener is told, so that OnInitialized can already call Buy.
        _initialized = true;
        TracePurchase({{"op", "initialize"}, {"result", "ok"}});
        if (_listener) _listener->OnInitialized();
    });
}

// Gives null for an unknown id and for any id before initialisation succeeds. If an id was
// registered twice, the first entry is the one found.
const Product* LocalPurchaseStore::FindProduct(const std::string& productId) const {
    for (const auto& p : _products)
        if (p.id == productId) return &p;
    return nullptr;
}

Product* LocalPurchaseStore::Find(const std::string& productId) {
    // Reuses the const search; dropping const is valid because this method is non-const and
    // _products is not a const member.
    return const_cast<Product*>(std::as_const(*this).FindProduct(productId));
}

// True means that an answer will follow, not that the purchase succeeded. False is returned only
// before initialisation, and then the listener hears nothing.
bool LocalPurchaseStore::Buy(const std::string& productId) {
    detail::Record(calls, "Buy(" + productId + ")");
    if (!_initialized) {
        Debug::LogWarning("Store: Buy before the store is initialised.");
        TracePurchase({{"op", "buy"},
                       {"product", TraceText(productId)},
                       {"result", "failed"},
                       {"reason", PurchaseFailureReasonName(PurchaseFailureReason::PurchasingUnavailable)}});
        return false;
    }
    TracePurchase({{"op", "buy"}, {"product", TraceText(productId)}, {"result", "requested"}});
    const Product* product = FindProduct(productId);
    // The order of the checks decides the reason: buying an owned non-consumable while another buy
    // is waiting reports ExistingPurchasePending, not DuplicateTransaction.
    if (!product || !product->availableToPurchase) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable);
    } else if (!_inFlight.empty()) {
        Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    } else if (product->type == ProductType::NonConsumable && product->hasReceipt) {
        Fail(productId, PurchaseFailureReason::DuplicateTransaction);
    } else {
        // The dialog's answer is the one set when the player taps buy.
        _inFlight = productId;
        ServiceQueue::Post([this, productId, outcome = _outcome] { Deliver(productId, outcome); });
    }
    return true;
}

// Queued so that the listener is never called from inside Buy. _inFlight is left alone, since the
// refused buy never took it and another purchase may still hold it.
void LocalPurchaseStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    ServiceQueue::Post([this, productId, reason] {
        TracePurchase({{"op", "buy"},
                       {"product", TraceText(productId)},
                       {"result", "failed"},
                       {"reason", PurchaseFailureReasonName(reason)}});
        if (_listener) _listener->OnPurchaseFailed(productId, reason);
    });
}

void LocalPurchaseStore::Deliver(const std::string& productId, PurchaseOutcome outcome) {
    // Released before the listener runs, so a handler can start the next buy at once.
    _inFlight.clear();
    if (outcome != PurchaseOutcome::Approve) {
        const auto reason = outcome == PurchaseOutcome::Cancel ? PurchaseFailureReason::UserCancelled
                                                               : PurchaseFailureReason::PaymentDeclined;
        TracePurchase({{"op", "buy"},
                       {"product", TraceText(productId)},
                       {"result", "failed"},
                       {"reason", PurchaseFailureReasonName(reason)}});
        if (_listener) _listener->OnPurchaseFailed(productId, reason);
        return;
    }
    // The counter is raised first and shared by all products: buying "gems" and then "coins" gives
    // "local-gems-1" and "local-coins-2". It starts again from 0 with each store object.
    const std::string receipt =
        MakeReceipt(productId, "local-" + productId + "-" + std::to_string(++_transactions));
    const Product* product = FindProduct(productId);
    // Ownership is written before the listener is called, so it holds whether the listener answers
    // Complete or Pending, and even with no listener.
    if (product && product->type == ProductType::NonConsumable) MarkOwned(productId, receipt);
    TracePurchase({{"op", "buy"}, {"product", TraceText(productId)}, {"result", "approved"}});
    if (!_listener) return;
    const auto result = _listener->ProcessPurchase(productId, receipt);
    TracePurchase({{"op", "process"},
                   {"product", TraceText(productId)},
                   {"result", result == PurchaseProcessingResult::Complete ? "complete" : "pending"}});
    // The id is added after ProcessPurchase returns, so it can be confirmed from then on. A
    // consumable bought twice may appear twice.
    if (result == PurchaseProcessingResult::Pending) _pending.push_back(productId);
}

void LocalPurchaseStore::ConfirmPendingPurchase(const std::string& productId) {
    detail::Record(calls, "ConfirmPendingPurchase(" + productId + ")");
    const auto it = std::find(_pending.begin(), _pending.end(), productId);
    if (it == _pending.end()) return;
    // Removes one entry, so each pending purchase of the same product needs its own confirmation.
    _pending.erase(it);
    TracePurchase({{"op", "confirm"}, {"product", TraceText(productId)}});
}

void LocalPurchaseStore::MarkOwned(const std::string& productId, const std::string& receipt) {
    if (Product* p = Find(productId)) {
        p->hasReceipt = true;
        p->receipt = receipt;
    }
    // The product in memory gets the newest receipt, while the stored list gains the id only if it
    // is absent, so buying again doesn't add a duplicate.
    auto ids = ReadPrefsArray(kOwnedKey);
    for (const auto& id : ids)
        if (id == productId) return;
    ids.push_back(productId);
    WritePrefsJson(kOwnedKey, ids);
}

std::vector<std::string> LocalPurchaseStore::owned() const {
    std::vector<std::string> ids;
    // Entries that aren't strings are skipped, because get<std::string>() would throw on them.
    for (const auto& id : ReadPrefsArray(kOwnedKey))
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

void LocalPurchaseStore::RestoreTransactions(std::function<void(bool)> callback) {
    detail::Record(calls, "RestoreTransactions");
    ServiceQueue::Post([this, done = std::move(callback)] {
        // Checked when the queued work runs, so an initialisation that finishes after the call
        // still counts.
        if (!_initialized) {
            TracePurchase({{"op", "restore"}, {"result", false}});
            if (done) done(false);
            return;
        }
        nlohmann::ordered_json restored = nlohmann::ordered_json::array();
        // owned() returns its own copy, so a listener that changes ownership during the loop
        // doesn't disturb it.
        for (const std::string& id : owned()) {
            const Product* product = FindProduct(id);
            // Only what this app registered comes back, as a store answers per app.
            if (!product || product->type != ProductType::NonConsumable) continue;
            restored.push_back(TraceText(id));
            // A receipt from a purchase made in this run is preferred over a rebuilt "-restored"
            // one.
            const std::string receipt =
                product->hasReceipt ? product->receipt : MakeReceipt(id, "local-" + id + "-restored");
            if (_listener) _listener->ProcessPurchase(id, receipt);
        }
        TracePurchase({{"op", "restore"}, {"result", true}, {"restored", restored}});
        // True means that the restore ran; it is also the answer when nothing was owned.
        if (done) done(true);
    });
}

}  // namespace engine
