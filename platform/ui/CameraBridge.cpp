/*
 * Holds one optional bridge for the whole process; Install replaces it whole, and installed
 * returns null before that.
 */
#include "platform/ui/CameraBridge.h"

#include <optional>

namespace engine {

namespace {
std::optional<CameraBridge>& Slot() {
    static std::optional<CameraBridge> bridge;
    return bridge;
}
}  // namespace

void CameraBridge::Install(CameraBridge bridge) { Slot() = std::move(bridge); }
const CameraBridge* CameraBridge::installed() { return Slot() ? &*Slot() : nullptr; }

}  // namespace engine
