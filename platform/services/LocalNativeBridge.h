#pragma once
// The native side on this machine: installed apps come from a configured list (the runner's
// `installed PACKAGE`) and <dataDirectory>/installed.txt; launches, store pages and every address
// the app opens are recorded. The window gives a system opener to really show web pages.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/NativeBridge.h"

namespace engine {

class LocalNativeBridge : public NativeBridge {
public:
    static constexpr const char* kInstalledFile = "installed.txt";

    void SendToBackground() override;
    bool IsAppInstalled(const std::string& package) override;
    bool LaunchApp(const std::string& package) override;
    bool OpenStorePage(const std::string& package) override;

    void SetInstalled(std::vector<std::string> packages) { _installed = std::move(packages); }
    void AddInstalled(const std::string& package) { _installed.push_back(package); }
    const std::vector<std::string>& installed() const { return _installed; }

    // Application::OpenURL ends here once the address passed its scheme check: it is recorded,
    // and shown through the system opener when there is one (store addresses as the store's web
    // page; mailto: is only recorded).
    void RecordOpenedUrl(const std::string& url);
    void SetSystemOpener(std::function<void(const std::string&)> opener) {
        _systemOpener = std::move(opener);
    }

    std::vector<std::string> openedUrls;
    std::vector<std::string> launchedApps;
    // What was asked, in order: "SendToBackground", "LaunchApp(pkg)", "OpenStorePage(pkg)".
    std::vector<std::string> calls;

private:
    bool InFile(const std::string& package) const;

    std::vector<std::string> _installed;
    std::function<void(const std::string&)> _systemOpener;
};

}  // namespace engine
