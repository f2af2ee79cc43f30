#pragma once
// When to ask for a rating: confirmed game overs are counted per app version, and on the tenth of
// a version a player who has neither been asked in it nor rated is asked. An opportunity handled
// without a pending request lets the after-rate placement report an interstitial opportunity.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace skorvel::OruRate {

class SnakeRateManager : public engine::Behaviour {
public:
    static constexpr const char* kOpportunityCountKey = "RateManager_OpportunityCount2";
    static constexpr const char* kLastVersionKey = "RateManager_LastVersion2";
    static constexpr const char* kAlreadyAskedKey = "RateManager_AlreadyAsked2";
    static constexpr const char* kAlreadyRatedKey = "RateManager_AlreadyRated2";
    // On the store host the app's settings name; the package goes in "id".
    static constexpr const char* kStoreDetailsPath = "/store/apps/details?id=";

    int opportunityCountBeforeCanRate = 10;
    int goodPreRating = 4;
    bool debug_forceCanRate = false;

    static engine::Event<> onAskToRate;
    static engine::Event<> afterRateOpportunity;

    static SnakeRateManager* Instance() { return instance.Get(); }
    static int OpportunityCount();
    static void SetOpportunityCount(int count);
    static std::string LastVersion();
    static void SetLastVersion(const std::string& version);
    static bool AlreadyAsked();
    static void SetAlreadyAsked(bool asked);
    static bool AlreadyRated();
    static void SetAlreadyRated(bool rated);

    void NotifyRateOpportunity();
    void AskToRate();
    void AfterRateOpportunity();
    void NotifyHandleAskRateEnd() { AfterRateOpportunity(); }
    void Rate();

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SnakeRateManager> instance;
};

namespace Ads {

class InterstitialPlacementAfterRateOpportunity : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void AfterRateOpportunity();
};

}  // namespace Ads

}  // namespace skorvel::OruRate
