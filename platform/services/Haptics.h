#pragma once
// Vibration and haptic feedback.
#include <vector>

namespace engine {

enum class HapticKind { Light, Medium, Heavy, Selection, Success, Warning, Failure };

const char* HapticKindName(HapticKind kind);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate() = 0;
    virtual void Haptic(HapticKind kind) = 0;
};

// Records and traces each request; nothing vibrates on this machine.
class LocalHaptics : public Haptics {
public:
    void Vibrate() override;
    void Haptic(HapticKind kind) override;

    int vibrations = 0;
    std::vector<HapticKind> haptics;
};

}  // namespace engine
