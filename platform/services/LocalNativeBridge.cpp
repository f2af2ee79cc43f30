/*
 * Stands in for the device's app launcher, store and browser by recording requests and answering
 * from local data. Install checks combine a list in memory with a text file, and LaunchApp only
 * reports and records the result. RecordOpenedUrl keeps each address first, then passes web and
 * store addresses to the system opener if one is set.
 */
#include "platform/services/LocalNativeBridge.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Trace.h"
#include "platform/services/TraceText.h"
#include "platform/services/RecentRecords.h"

namespace engine {

namespace {

std::string SchemeOf(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool IsStoreScheme(const std::string& scheme) {
    return scheme == "market" || scheme == "itms-apps" || scheme == "itms";
}

std::string Trimmed(std::string line) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    line.erase(line.begin(), std::find_if(line.begin(), line.end(), notSpace));
    // The reverse search's base() points just past the last non-space character, so a carriage
    // return left by getline goes too. A blank line is already empty here.
    line.erase(std::find_if(line.rbegin(), line.rend(), notSpace).base(), line.end());
    return line;
}

}  // namespace

void LocalNativeBridge::SendToBackground() {
    calls.push_back("SendToBackground");
    Trace::Emit("native", {{"op", "background"}});
    onBackground();
}

bool LocalNativeBridge::InFile(const std::string& package) const {
    const std::string& dir = Application::dataDirectory();
    if (dir.empty()) return false;
    // Read on each check: a tester may edit the file while the app runs.
    std::ifstream in(std::filesystem::path(dir) / kInstalledFile);
    std::string line;
    // A file that is absent or can't be opened yields no lines, so the answer is false.
    while (std::getline(in, line))
        if (Trimmed(line) == package) return true;
    return false;
}

bool LocalNativeBridge::IsAppInstalled(const std::string& package) {
    if (!IsValidPackageName(package)) return false;
    // The list is searched first, so the file is read only when the list has no match.
    return std::find(_installed.begin(), _installed.end(), package) != _installed.end() || InFile(package);
}

bool LocalNativeBridge::LaunchApp(const std::string& package) {
    calls.push_back("LaunchApp(" + package + ")");
    const bool installed = IsAppInstalled(package);
    // launchedApps holds successful launches only, while calls also holds the refused ones.
    if (installed) detail::Record(launchedApps, package);
    Trace::Emit("native", {{"op", "launch"}, {"package", TraceText(package)}, {"result", installed}});
    return installed;
}

bool LocalNativeBridge::OpenStorePage(const std::string& package) {
    calls.push_back("OpenStorePage(" + package + ")");
    const std::string url = StorePageUrl(package);
    if (url.empty()) {
        Debug::LogWarning("Refused to open the store page of '" + TraceText(package) +
                          "': not a package name.");
        return false;
    }
    return Application::OpenURL(url);
}

void LocalNativeBridge::RecordOpenedUrl(const std::string& url) {
    detail::Record(openedUrls, url);
    Trace::Emit("url", {{"url", TraceText(url)}});
    if (!_systemOpener) return;
    const std::string scheme = SchemeOf(url);
    if (scheme == "mailto") return;
    // Store schemes mean nothing to a desktop browser, so those addresses are turned into the
    // store's web page first.
    _systemOpener(IsStoreScheme(scheme) ? StoreWebUrl(url) : url);
}

}  // namespace engine
