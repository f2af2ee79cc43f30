#pragma once
// What the app reads of the device itself.
#include <string>

namespace engine {

class Device {
public:
    virtual ~Device() = default;
    // Made once per install and kept.
    virtual std::string deviceUniqueIdentifier() = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string operatingSystem() const = 0;
};

// A random 32-hex-digit id kept in the preference store under a key of its own; the runner sets
// a fixed one (--device-id, or one derived from the seed) instead.
class LocalDevice : public Device {
public:
    static constexpr const char* kDeviceIdKey = "engine.device.id";
    static constexpr const char* kDeviceModel = "Skorvel Test Device";
    static constexpr const char* kOperatingSystem = "Android OS 13 / API-33 (local)";

    std::string deviceUniqueIdentifier() override;
    std::string deviceModel() const override { return kDeviceModel; }
    std::string operatingSystem() const override { return kOperatingSystem; }

    // Wins over the stored id for this run and is not stored.
    void SetDeviceId(std::string id) { _override = std::move(id); }

    static std::string NewDeviceId();
    static bool IsDeviceId(const std::string& id);

private:
    std::string _override;
    std::string _made;
};

}  // namespace engine
