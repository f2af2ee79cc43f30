#pragma once
// The values the shell leaves to the publisher: store host and ids, the social page, the house-ad
// list address and the ad network's ids. They come from assets/Settings/shell.json; the same values
// are compiled in, so a missing or broken file changes nothing a player sees.
#include <string>
#include <string_view>

namespace skorvel {

struct ShellSettings {
    static constexpr const char* kPath = "Settings/shell";

    std::string storeHost = "https://play.google.com";
    std::string appId = "com.marvok.skorvelrise";
    std::string developerId = "Marvok+Games";
    std::string socialPage = "https://www.facebook.com/marvokgames";
    std::string houseAdList = "https://files.marvok.example/skorvelrise/myads.txt";
    std::string adAppId = "marvok-skorvelrise-android";
    std::string adBannerUnit = "marvok-skorvelrise-banner";
    std::string adInterstitialUnit = "marvok-skorvelrise-interstitial";
    std::string adRewardedUnit = "marvok-skorvelrise-rewarded";
    std::string adMediationAdapter = "marvok-mediation-partner";

    // Read once per app run; a value of the wrong type keeps its default (logged).
    static const ShellSettings& Get();
    // The values of a settings text over the built-in ones; a text that is no JSON object keeps
    // them all.
    static ShellSettings FromText(std::string_view text);
};

}  // namespace skorvel
