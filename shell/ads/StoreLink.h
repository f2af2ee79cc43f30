#pragma once
// Store pages the shell opens. Links from the remote house-ad list are opened only when they are
// web or store addresses: the list is not ours to trust.
#include <string>
#include <string_view>

namespace skorvel {

// The store's app-details page of this app: "<store host>/store/apps/details?id=<app id>".
std::string AppDetailsUrl();
// The publisher's page: "<store host>/store/apps/developer?id=<developer id>".
std::string DeveloperPageUrl();

// http, https or a store scheme (market, itms-apps, itms).
bool IsStoreLink(std::string_view link);
// Opens a link from the house-ad list; anything else is refused with a log line.
bool OpenStoreLink(std::string_view link);

}  // namespace skorvel
