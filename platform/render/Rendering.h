#pragma once
// The drawing back end the render step hands the model to: the null one until the app installs
// the OpenGL one.
#include <memory>

#include "platform/render/RenderBackend.h"

namespace engine {

class Rendering {
public:
    static RenderBackend& backend();
    // Null puts the null back end back.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);

    // The render step's place in the render phase; UI drawing and the like order themselves after it.
    static constexpr int kRenderStepOrder = 0;
};

}  // namespace engine
