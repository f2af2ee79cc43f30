/*
 * Builds the shell's store page addresses from ShellSettings, and opens links from outside only
 * after their scheme has been checked.
 */
#include "shell/ads/StoreLink.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/TextCase.h"
#include "shell/ShellSettings.h"

namespace skorvel {

std::string AppDetailsUrl() {
    const ShellSettings& s = ShellSettings::Get();
    return s.storeHost + "/store/apps/details?id=" + s.appId;
}

std::string DeveloperPageUrl() {
    const ShellSettings& s = ShellSettings::Get();
    return s.storeHost + "/store/apps/developer?id=" + s.developerId;
}

bool IsStoreLink(std::string_view link) {
    // The scheme is the text before the first colon, compared in lower case: "Market:x" gives
    // "market" and passes, while "abc" has no colon and is refused.
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = engine::ToLowerInvariant(link.substr(0, colon));
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "itms-apps" ||
           scheme == "itms";
}

bool OpenStoreLink(std::string_view link) {
    if (!IsStoreLink(link)) {
        engine::Debug::LogWarning("MyAds: refused to open '" + std::string(link) +
                                  "': not a web or store address.");
        return false;
    }
    // False can thus mean a refusal or a failed OpenURL; only the refusal is logged here.
    return engine::Application::OpenURL(link);
}

}  // namespace skorvel
