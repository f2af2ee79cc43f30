/*
 * Holds the current notice in one shared slot: Set replaces it or, given an empty optional, clears
 * it, and current() returns a reference to that same slot.
 */
#include "platform/render/ScreenNotice.h"

#include "platform/core/StaticState.h"

namespace engine {

namespace {

std::optional<ScreenNotice>& Current() {
    static std::optional<ScreenNotice> notice;
    return notice;
}

[[maybe_unused]] const bool kReset = StaticState::Register([] { Current().reset(); });

}  // namespace

void ScreenNotices::Set(std::optional<ScreenNotice> notice) { Current() = std::move(notice); }
const std::optional<ScreenNotice>& ScreenNotices::current() { return Current(); }

}  // namespace engine
