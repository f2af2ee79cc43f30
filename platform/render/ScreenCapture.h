#pragma once
// Pictures of the screen. Headless, the picture is the cameras' clears (see NullRenderBackend), so a
// capture has the screen's size and the cameras' background colours.
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace engine {

class Texture2D;

class ScreenCapture {
public:
    // The last drawn frame as an RGBA32 texture, each pixel repeated superSize times per axis.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);
    // Writes a PNG of this frame once it is drawn. A relative path is taken inside the persistent
    // data folder, as on the phone.
    static void CaptureScreenshot(const std::string& path, int superSize = 1);

    // Raised for each file written (path, width, height); the runner traces it.
    static Event<const std::string&, int, int> captured;
};

}  // namespace engine
