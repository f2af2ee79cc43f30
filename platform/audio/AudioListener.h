#pragma once
// The scene's ears, kept on the camera. Volume and pause are app-wide, as on a device: they
// survive scene loads and hold whether or not a listener object exists.
#include "platform/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // An enable flag only: the world never calls it back.
    bool receivesCallbacks() const final { return false; }
    // Clamped to [0, 1]; scales every source.
    static float volume();
    static void SetVolume(float volume);
    // Holds the time of every source except those that ignore the listener's pause.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
