#include "platform/services/NativeBridge.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kStorePagePrefix = "market://details?id=";

// Store address prefix and the web page prefix that shows the same page in a browser.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kStoreWebPages{{
    {"market://details", "https://play.google.com/store/apps/details"},
    {"market://", "https://play.google.com/store/"},
    {"itms-apps://", "https://"},
    {"itms://", "https://"},
}};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace

bool IsValidPackageName(std::string_view package) {
    if (package.empty()) return false;
    for (unsigned char c : package)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

std::string StorePageUrl(std::string_view package) {
    if (!IsValidPackageName(package)) return {};
    return std::string(kStorePagePrefix) + std::string(package);
}

std::string StoreWebUrl(std::string_view url) {
    for (const auto& [store, web] : kStoreWebPages)
        if (StartsWithNoCase(url, store)) return std::string(web) + std::string(url.substr(store.size()));
    return std::string(url);
}

}  // namespace engine
