#pragma once
// A scene's lighting settings: fog, ambient light, skybox. They belong to the scene, so unloading it
// puts them back to their defaults and the next scene's builder sets its own.
#include <memory>

#include "platform/math/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(Color color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    static constexpr Color kDefaultFogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color kDefaultAmbientLight = {0.212f, 0.227f, 0.259f, 1.0f};
};

}  // namespace engine
