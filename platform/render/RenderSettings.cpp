/*
 * Keeps one process-wide set of lighting values behind static accessors. Each getter and setter
 * goes through S(), whose first call also subscribes to scene unloading. From then on an unload,
 * or a StaticState reset, replaces the whole set with the defaults at once.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"

namespace engine {

namespace {

// The member initialisers are the defaults: both resets assign a fresh Settings{}, so a field
// added here is reset with no further code.
struct Settings {
    bool fog = false;
    Color fogColor = RenderSettings::kDefaultFogColor;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambientLight = RenderSettings::kDefaultAmbientLight;
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;
};

// The handler ignores which scene was unloaded, so any unload resets the values. The static bool
// makes it subscribe once; the comma expression discards the result of Add and yields true.
Settings& S() {
    static Settings settings;
    // The unload comes before the next scene is built, so that scene's builder has the last word.
    // Hooked on first use rather than at start-up, where the event may not be constructed yet.
    static const bool hooked = (SceneManager::sceneUnloaded.Add([](Scene) { settings = Settings{}; }), true);
    (void)hooked;
    return settings;
}

[[maybe_unused]] const bool kSettingsReset = StaticState::Register([] { S() = Settings{}; });

}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color color) { S().fogColor = color; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }
float RenderSettings::fogStartDistance() { return S().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStart = distance; }
float RenderSettings::fogEndDistance() { return S().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEnd = distance; }
Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { S().ambientLight = color; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { S().ambientIntensity = intensity; }
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
// Shares ownership of the material until another is set or a reset drops it; null clears it.
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { S().skybox = std::move(material); }

}  // namespace engine
