/*
 * Tests the global render state and what a frame passes to the backend. Quality outlives a scene
 * load, fog does not, and sorting layers keep their ids when reordered. Scene changes are
 * requested with LoadScene and checked after a Step. The backend test swaps in a recorder that
 * counts the cameras, renderers and lights of the frame it is given.
 */
#include "RenderFixture.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Rendering.h"
#include "platform/render/SortingLayer.h"

using namespace engine;

namespace {

class Settings : public RenderTest {};

TEST_F(Settings, QualityHasSixLevelsFromTheTopAndSurvivesSceneLoads) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(QualitySettings::names().size(), 6u);
    // Levels out of range are clamped to 0..5, not refused: 9 gives 5 and -2 gives 0. The increase
    // then leaves 1, a value that differs from both the default and the limits, so surviving the
    // load is visible.
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    QualitySettings::SetQualityLevel(-2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::IncreaseLevel();
    RenderSettings::SetFog(true);
    SceneManager::Register("QualityNext", [] {});
    SceneManager::LoadScene("QualityNext");
    Step();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(RenderSettings::fog()) << "fog belongs to the scene that set it";
}

TEST_F(Settings, SceneBuilderSetsItsOwnLighting) {
    // The builder's fog is still set after the load, so the clearing of old scene settings must
    // not come after the builder runs.
    SceneManager::Register("Foggy", [] {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor(Color::red());
    });
    SceneManager::LoadScene("Foggy");
    Step();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), Color::red());
}

TEST_F(Settings, SortingLayersByNameKeepTheirIds) {
    SortingLayer::SetLayers({"Background", "Default", "Foreground"});
    auto* r = Primitives::Create(PrimitiveType::Quad)->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->sortingLayerName(), "Default");
    r->SetSortingLayerName("Foreground");
    const int id = r->sortingLayerID();
    // An id is stable, while its value is the layer's position in the current list. Foreground
    // goes from 2 to 0 when the list is replaced, and the renderer follows by id.
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(id), 2);
    SortingLayer::SetLayers({"Foreground", "Default"});
    EXPECT_EQ(r->sortingLayerName(), "Foreground");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(id), 0);
    r->SetSortingLayerName("Effects");  // never declared: appended so the name reads back
    EXPECT_EQ(r->sortingLayerName(), "Effects");
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Effects"), 2);
    // A lookup by name does not declare the layer, unlike setting it on a renderer.
    EXPECT_EQ(SortingLayer::NameToID("Nope"), -1);
}

// Records what the render step hands over.
class RecordingBackend : public NullRenderBackend {
public:
    // Keeps only the counts, because the frame is just borrowed for the call, then passes it on to
    // the base class.
    void Render(const RenderFrame& frame) override {
        cameras = frame.cameras.size();
        renderers = frame.renderers.size();
        lights = frame.lights.size();
        NullRenderBackend::Render(frame);
    }
    size_t cameras = 0, renderers = 0, lights = 0;
};

TEST_F(Settings, BackendGetsEnabledCamerasVisibleRenderersAndLights) {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move below, which hands ownership to Rendering and empties the unique_ptr.
    RecordingBackend* recording = backend.get();
    Rendering::SetBackend(std::move(backend));
    MakeCamera(true);
    MakeCamera(true)->SetEnabled(false);
    Primitives::Create(PrimitiveType::Cube);
    // Far outside the orthographic view, so it is culled and the renderer count stays at 1.
    Primitives::Create(PrimitiveType::Cube)->transform().SetPosition({50.0f, 0.0f, 0.0f});
    GameObject::Create("Sun")->AddComponent<Light>()->SetType(LightType::Directional);
    GameObject::Create("Off")->AddComponent<Light>()->SetEnabled(false);
    Step();
    EXPECT_EQ(recording->cameras, 1u);
    EXPECT_EQ(recording->renderers, 1u);
    EXPECT_EQ(recording->lights, 1u);
    // Done last, after the final read through recording.
    Rendering::SetBackend(nullptr);
}

}  // namespace
