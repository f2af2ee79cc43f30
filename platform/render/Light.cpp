/*
 * Constructing a light ensures the render step and registry.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderStep.h"

namespace engine {

Light::Light() {
    detail::EnsureRenderStep();
    detail::EnsureRenderRegistry();
}

}  // namespace engine
