#pragma once
// A plain full-screen notice drawn over everything else: what covers the app and for how long (a
// test ad, in the window). Nothing is drawn while none is set. The drawing back ends read it; who
// sets it (the app, from the ad network) is up to the app.
#include <optional>
#include <string>

#include "platform/math/Color.h"

namespace engine {

struct ScreenNotice {
    std::string title;   // what it is
    std::string detail;  // a second line: the countdown
    Color background{0.05f, 0.06f, 0.09f, 1.0f};
};

class ScreenNotices {
public:
    static void Set(std::optional<ScreenNotice> notice);
    static const std::optional<ScreenNotice>& current();
};

}  // namespace engine
