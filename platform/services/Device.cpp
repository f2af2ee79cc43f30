#include "platform/services/Device.h"

#include <cctype>
#include <random>

#include "platform/store/PlayerPrefs.h"

namespace engine {

namespace {
constexpr size_t kDeviceIdDigits = 32;
}

std::string LocalDevice::NewDeviceId() {
    // Not the engine's generator: an id must differ between installs, and drawing it must not
    // shift the seeded game stream.
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < kDeviceIdDigits; ++i) id += kHex[digit(source)];
    return id;
}

bool LocalDevice::IsDeviceId(const std::string& id) {
    if (id.size() != kDeviceIdDigits) return false;
    for (unsigned char c : id)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::string LocalDevice::deviceUniqueIdentifier() {
    if (!_override.empty()) return _override;
    const std::string stored = PlayerPrefs::GetString(kDeviceIdKey, "");
    if (IsDeviceId(stored)) return _made = stored;
    // First run, or the store was switched after the id was made: keep the one this run has used.
    if (_made.empty()) _made = NewDeviceId();
    PlayerPrefs::SetString(kDeviceIdKey, _made);
    return _made;
}

}  // namespace engine
