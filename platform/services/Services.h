#pragma once
// Where the app finds its outside services. Each starts as the local implementation; a test may
// put its own in place. The engine's reset (StaticState) brings back fresh local ones, so a
// reference taken from here lasts until the next reset.
#include <memory>

namespace engine {

class AdNetwork;
class Analytics;
class PurchaseStore;
class Social;
class NativeBridge;
class CrashReporting;
class Device;
class ShareService;
class Haptics;
class RemoteSettings;

class LocalAdNetwork;
class LocalAnalytics;
class LocalPurchaseStore;
class LocalSocial;
class LocalNativeBridge;
class LocalCrashReporting;
class LocalDevice;
class LocalShare;
class LocalHaptics;
class LocalRemoteSettings;

class Services {
public:
    static AdNetwork& ads();
    static Analytics& analytics();
    static PurchaseStore& store();
    static Social& social();
    static NativeBridge& native();
    static CrashReporting& crash();
    static Device& device();
    static ShareService& share();
    static Haptics& haptics();
    static RemoteSettings& remoteSettings();

    // A replacement stays until the next reset; nullptr puts the local one back.
    static void SetAds(std::shared_ptr<AdNetwork> service);
    static void SetAnalytics(std::shared_ptr<Analytics> service);
    static void SetStore(std::shared_ptr<PurchaseStore> service);
    static void SetSocial(std::shared_ptr<Social> service);
    static void SetNative(std::shared_ptr<NativeBridge> service);
    static void SetCrash(std::shared_ptr<CrashReporting> service);
    static void SetDevice(std::shared_ptr<Device> service);
    static void SetShare(std::shared_ptr<ShareService> service);
    static void SetHaptics(std::shared_ptr<Haptics> service);
    static void SetRemoteSettings(std::shared_ptr<RemoteSettings> service);

    // The local implementations, for the runner's switches and the window's test ad, whether or
    // not they are the current ones.
    static LocalAdNetwork& localAds();
    static LocalAnalytics& localAnalytics();
    static LocalPurchaseStore& localStore();
    static LocalSocial& localSocial();
    static LocalNativeBridge& localNative();
    static LocalCrashReporting& localCrash();
    static LocalDevice& localDevice();
    static LocalShare& localShare();
    static LocalHaptics& localHaptics();
    static LocalRemoteSettings& localRemoteSettings();

    // App start-up: routes Application::OpenURL to the native bridge's recorder and starts the
    // remote settings. Calling it again changes nothing.
    static void Start();
    // Fresh local services, no replacements, nothing queued; what the engine's reset runs.
    static void Reset();
};

}  // namespace engine
