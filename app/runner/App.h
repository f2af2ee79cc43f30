#pragma once
// Sets the app up around the engine (data folder, preferences, trace, clock, seed) and runs it:
// headless, driven by a script or until quit, or in the window.
#include <functional>

#include "app/runner/Options.h"

namespace skorvel {

// registerScenes registers every scene and prefab the app has; build index 0 starts.
int RunApp(const Options& options, const std::function<void()>& registerScenes);

}  // namespace skorvel
