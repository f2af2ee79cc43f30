#include "platform/services/Services.h"

#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalCrashReporting.h"
#include "platform/services/LocalNativeBridge.h"
#include "platform/services/LocalPurchaseStore.h"
#include "platform/services/LocalRemoteSettings.h"
#include "platform/services/LocalSocial.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/Share.h"

namespace engine {

namespace {

template <class Interface, class Local>
struct Slot {
    std::unique_ptr<Local> local = std::make_unique<Local>();
    std::shared_ptr<Interface> replacement;
    Interface& current() { return replacement ? *replacement : *local; }
};

struct ServicesState {
    Slot<AdNetwork, LocalAdNetwork> ads;
    Slot<Analytics, LocalAnalytics> analytics;
    Slot<PurchaseStore, LocalPurchaseStore> store;
    Slot<Social, LocalSocial> social;
    Slot<NativeBridge, LocalNativeBridge> native;
    Slot<CrashReporting, LocalCrashReporting> crash;
    Slot<Device, LocalDevice> device;
    Slot<ShareService, LocalShare> share;
    Slot<Haptics, LocalHaptics> haptics;
    Slot<RemoteSettings, LocalRemoteSettings> remoteSettings;
};

// Never destroyed: services hold log sinks and callbacks that must not outlive the log at exit.
ServicesState*& StatePointer() {
    static ServicesState* state = new ServicesState;
    return state;
}
ServicesState& S() { return *StatePointer(); }

const bool kServicesReset = StaticState::Register(Services::Reset);

}  // namespace

AdNetwork& Services::ads() { return S().ads.current(); }
Analytics& Services::analytics() { return S().analytics.current(); }
PurchaseStore& Services::store() { return S().store.current(); }
Social& Services::social() { return S().social.current(); }
NativeBridge& Services::native() { return S().native.current(); }
CrashReporting& Services::crash() { return S().crash.current(); }
Device& Services::device() { return S().device.current(); }
ShareService& Services::share() { return S().share.current(); }
Haptics& Services::haptics() { return S().haptics.current(); }
RemoteSettings& Services::remoteSettings() { return S().remoteSettings.current(); }

void Services::SetAds(std::shared_ptr<AdNetwork> service) { S().ads.replacement = std::move(service); }
void Services::SetAnalytics(std::shared_ptr<Analytics> service) {
    S().analytics.replacement = std::move(service);
}
void Services::SetStore(std::shared_ptr<PurchaseStore> service) {
    S().store.replacement = std::move(service);
}
void Services::SetSocial(std::shared_ptr<Social> service) { S().social.replacement = std::move(service); }
void Services::SetNative(std::shared_ptr<NativeBridge> service) {
    S().native.replacement = std::move(service);
}
void Services::SetCrash(std::shared_ptr<CrashReporting> service) {
    S().crash.replacement = std::move(service);
}
void Services::SetDevice(std::shared_ptr<Device> service) { S().device.replacement = std::move(service); }
void Services::SetShare(std::shared_ptr<ShareService> service) { S().share.replacement = std::move(service); }
void Services::SetHaptics(std::shared_ptr<Haptics> service) { S().haptics.replacement = std::move(service); }
void Services::SetRemoteSettings(std::shared_ptr<RemoteSettings> service) {
    S().remoteSettings.replacement = std::move(service);
}

LocalAdNetwork& Services::localAds() { return *S().ads.local; }
LocalAnalytics& Services::localAnalytics() { return *S().analytics.local; }
LocalPurchaseStore& Services::localStore() { return *S().store.local; }
LocalSocial& Services::localSocial() { return *S().social.local; }
LocalNativeBridge& Services::localNative() { return *S().native.local; }
LocalCrashReporting& Services::localCrash() { return *S().crash.local; }
LocalDevice& Services::localDevice() { return *S().device.local; }
LocalShare& Services::localShare() { return *S().share.local; }
LocalHaptics& Services::localHaptics() { return *S().haptics.local; }
LocalRemoteSettings& Services::localRemoteSettings() { return *S().remoteSettings.local; }

void Services::Start() {
    (void)kServicesReset;
    // Through the registry, so the opener keeps working after a reset replaced the bridge.
    Application::SetUrlOpener([](const std::string& url) { Services::localNative().RecordOpenedUrl(url); });
    remoteSettings().Start();
}

void Services::Reset() {
    // Queued answers point into the services about to go.
    ServiceQueue::Clear();
    ServicesState*& state = StatePointer();
    ServicesState* old = state;
    state = new ServicesState;
    delete old;
}

}  // namespace engine
