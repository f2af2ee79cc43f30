#pragma once
// What the app asks of the phone's own side: leave to the background, look for and launch other
// apps, open a store page.
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace engine {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // The app's task goes to the background; the app is not closed.
    virtual void SendToBackground() = 0;
    virtual bool IsAppInstalled(const std::string& package) = 0;
    // False when the app is not installed.
    virtual bool LaunchApp(const std::string& package) = 0;
    // Opens "market://details?id=<package>"; false for a malformed package name.
    virtual bool OpenStorePage(const std::string& package) = 0;

    // Raised by SendToBackground. The app wires it: the runner sends pause(true) and a frame later
    // pause(false), the window minimises (and pause follows from the window's own events).
    Event<> onBackground;
};

// Android package names: letters, digits, '.' and '_', nothing else (no quotes, slashes, spaces).
bool IsValidPackageName(std::string_view package);
// "market://details?id=<package>", or "" when the name is not valid.
std::string StorePageUrl(std::string_view package);
// The store's web page for a store address (market://, itms-apps://, itms://); other addresses
// come back unchanged.
std::string StoreWebUrl(std::string_view url);

}  // namespace engine
