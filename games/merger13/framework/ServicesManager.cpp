/*
 * Every static getter goes through Ready, which fetches the singleton and runs Init, so the basic
 * modules exist whichever service is asked for first. Ad services are built separately by
 * InitServices. The result of a full-screen ad is stored as a state, and the next Update turns it
 * into one callback. Pausing and quitting both end in SaveData.
 */
#include "games/merger13/framework/ServicesManager.h"

#include "games/merger13/framework/Merger13Settings.h"
#include "games/merger13/framework/Mocks.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::merger13 {

bool ServicesManager::IsNoAds = false;

namespace {
// The static flag outlives any one manager, so a reset is registered for it. The constant exists
// to make the registration run during static initialisation.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { ServicesManager::IsNoAds = false; });
}  // namespace

ServicesManager::ServicesManager()
    : m_AndroidKochavaID(Merger13Settings::Get().androidAttributionId),
      m_IOSKochavaID(Merger13Settings::Get().iosAttributionId) {}

// A copy builds its own modules when first asked.
ServicesManager::ServicesManager(const ServicesManager& other)
    : waterball::Singleton<ServicesManager>(other),
      m_Config(other.m_Config),
      lastFullAdsTime(other.lastFullAdsTime),
      m_AndroidKochavaID(other.m_AndroidKochavaID),
      m_IOSKochavaID(other.m_IOSKochavaID) {}

// Init returns at once after its first run, so going through here on each access costs little.
ServicesManager* ServicesManager::Ready() {
    ServicesManager* self = Instance();
    self->Init();
    return self;
}

// The getters return plain pointers to objects the manager owns; they must not be deleted or kept
// beyond the manager's life.
IDataService* ServicesManager::DataNormal() { return Ready()->m_DataNormal.get(); }
IDataService* ServicesManager::DataSecure() { return Ready()->m_DataSecure.get(); }
IJsonService* ServicesManager::Json() { return Ready()->m_Json.get(); }
ITimeService* ServicesManager::Time() { return Ready()->m_Time.get(); }
ITimeServer* ServicesManager::TimeServer() { return Ready()->m_TimeServer.get(); }
IAdsService* ServicesManager::Ads() { return Ready()->m_Ads.get(); }
IAdsRewardService* ServicesManager::AdsReward() { return Ready()->m_AdsReward.get(); }
IScoreService* ServicesManager::Score() { return Ready()->m_Score.get(); }
IAnalyticABTestService* ServicesManager::ABTest() { return Ready()->m_ABTest.get(); }

// The flag is set before the modules are built, so a call that re-enters during the build returns
// instead of building twice.
void ServicesManager::Init() {
    if (isInit) return;
    isInit = true;
    InitBindingInjection();
}

void ServicesManager::InitBindingInjection() {
    // Must come first: both data modules below receive this raw pointer. Replacing m_Json later
    // would leave them with the old one.
    m_Json = std::make_shared<JsonDotNetModule>();
    m_Time = std::make_shared<TimeModule>();
    m_DataNormal = std::make_shared<PlayerPrefsModule>(m_Json.get());
    m_DataSecure = std::make_shared<SecurePlayerPrefsModule>(m_Json.get());
}

void ServicesManager::InitServices(bool isShowAds, bool /*isHaveIAP*/, bool /*isHaveLeaderBoard*/) {
    Init();
    // Only the first call counts. After a first call with isShowAds false, a later one with true
    // returns here and Ads() stays null.
    if (isInitAllServices) return;
    isInitAllServices = true;
    if (isShowAds) {
        m_Ads = std::make_shared<AdsMock>();
        m_Ads->Init(m_Config ? m_Config->AppodealConfig : AdsConfig{});
        m_AdsReward = std::make_shared<AdsRewardMock>();
        m_AdsReward->Init();
    }
    m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);
    CheckActiveCheat();
}

void ServicesManager::CheckActiveCheat() {
    if (DataSecure()->GetBool(IsActiveCheat, false)) SetActiveCheat();
}

void ServicesManager::SetActiveCheat() { DataSecure()->SetBool(IsActiveCheat, true); }

// The object is only tested for null, never dereferenced; an empty action is skipped as well.
void ServicesManager::DoActionIfNotNull(const void* obj, const std::function<void()>& action) {
    if (obj && action) action();
}

void ServicesManager::SetWaitFullAdsClose(std::function<void()> closeCallback, std::function<void()> skipCallback) {
    m_OnFullAdsFinish = std::move(closeCallback);
    m_OnFullAdsSkip = std::move(skipCallback);
    // Clears a result left from an earlier ad, which would otherwise fire the new callbacks on the
    // next Update.
    m_FullAdsState = FullAdsState::None;
}

void ServicesManager::Start() { Init(); }

void ServicesManager::Update() {
    std::function<void()>* callback = nullptr;
    if (m_FullAdsState == FullAdsState::Skip) {
        callback = &m_OnFullAdsSkip;
    } else if (m_FullAdsState == FullAdsState::Finish) {
        callback = &m_OnFullAdsFinish;
    } else {
        return;
    }
    m_FullAdsState = FullAdsState::None;
    if (*callback) {
        // The state is cleared and the callback moved out before it runs, so it can call
        // SetWaitFullAdsClose for another ad without its new callbacks being wiped afterwards. It
        // also fires only once.
        const std::function<void()> run = std::move(*callback);
        *callback = nullptr;
        run();
    }
}

void ServicesManager::SaveData() {
    // A pause can arrive before Start, and the stores must exist by then.
    Init();
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void ServicesManager::OnApplicationQuit() { SaveData(); }

void ServicesManager::ClearData() {
    Init();
    engine::PlayerPrefs::DeleteAll();
}

// Gives false when there is no ad layer, as the null test comes first.
bool ServicesManager::IsRewardLoaded() { return AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable(); }

void ServicesManager::ShowBannerBot() {
    // This game shows no banner; a manager made without its scene's configuration says so.
    if (!m_Config) engine::Debug::LogWarning("ServicesManager: no services configuration, no banner");
}

}  // namespace skorvel::merger13
