/*
 * Creates the game's materials on first request and keeps them in function-local statics, so every
 * caller shares the same objects and a recolour shows wherever one is used. It also names the
 * physics layers and switches off collisions between chosen pairs. SetUpLayers and RestoreLayers
 * change engine-wide state and belong together as a pair around the game's run.
 */
#include "games/skorvel/Assets.h"

#include <array>
#include <string>

#include "platform/core/LayerMask.h"
#include "platform/math/Color.h"
#include "platform/physics3d/PhysicMaterial.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Material.h"

namespace skorvel::game {

namespace {

// Each call makes a new material; sharing comes from the statics that hold the results.
std::shared_ptr<engine::Material> Make(const char* name, const char* shader, engine::Color color) {
    auto m = std::make_shared<engine::Material>(shader);
    m->SetName(name);
    m->SetColor(color);
    return m;
}

// Pairs each layer number with the name SetUpLayers gives it. A new layer constant needs an entry
// here, and entries in kApart if it must ignore others.
constexpr struct {
    int layer;
    const char* name;
} kLayers[] = {{kPlayerLayer, "Player"},         {kObstacleLayer, "Obstacle"}, {kHolePlayerLayer, "HolePlayer"},
               {kHoleObstaclesLayer, "HoleObstacles"}, {kFloorLayer, "Floor"},       {kHoleFloorLayer, "HoleFloor"}};

// What sinks falls through the platform onto the pit floor; nothing else reaches the pit floor.
constexpr std::array<std::pair<int, int>, 8> kApart = {{{kHolePlayerLayer, kFloorLayer},
                                                         {kHoleObstaclesLayer, kFloorLayer},
                                                         {kPlayerLayer, kHoleFloorLayer},
                                                         {kObstacleLayer, kHoleFloorLayer},
                                                         {0, kHoleFloorLayer},
                                                         {kFloorLayer, kHoleFloorLayer},
                                                         {kHoleFloorLayer, kHoleFloorLayer},
                                                         {kFloorLayer, kFloorLayer}}};

}  // namespace

const std::shared_ptr<engine::Material>& Assets::obstacleMaterial(int index) {
    // Built once, on the first call, so colours changed later stay changed for the rest of the
    // process. Entries 1 and 2 start with the same colour but are separate objects and can be
    // recoloured apart.
    static const std::array<std::shared_ptr<engine::Material>, kObstacleMaterialCount> materials = {
        Make("Obstacle0", "Standard", engine::Color::white()),
        Make("Obstacle1", "Standard", engine::Color(1.0f, 0.22f, 0.08f)),
        Make("Obstacle2", "Standard", engine::Color(1.0f, 0.22f, 0.08f)),
        Make("Obstacle3", "Standard", engine::Color::white()),
        Make("GlassPiece", "Transparent", engine::Color(0.75f, 0.9f, 1.0f, 0.45f)),
        Make("FloorLike", "Standard", engine::Color(0.07f, 0.1f, 0.11f)),
    };
    // at() throws std::out_of_range for a bad index. A negative one becomes a huge size_t in the
    // cast and is caught the same way.
    return materials.at(static_cast<size_t>(index));
}

const std::shared_ptr<engine::Material>& Assets::floorMaterial() {
    // Starts with the same colour as obstacle entry 5 but is a separate object, so a new floor
    // colour has to be set on both to keep them alike.
    static const auto m = Make("Floor", "Standard", engine::Color(0.07f, 0.1f, 0.11f));
    return m;
}

const std::shared_ptr<engine::Material>& Assets::holeMaterial() {
    static const auto m = Make("Hole", "Standard", engine::Color(0.02f, 0.02f, 0.03f));
    return m;
}

const std::shared_ptr<engine::Material>& Assets::glowMaterial() {
    // The last colour component is the alpha: 0.33 lets about two thirds of the background
    // through.
    static const auto m = Make("Glow", "Transparent", engine::Color(1.0f, 1.0f, 1.0f, 0.33f));
    return m;
}

const std::shared_ptr<engine::Material>& Assets::glassShardMaterial() {
    static const auto m = Make("GlassShard", "Transparent", engine::Color(0.8f, 0.95f, 1.0f, 0.5f));
    return m;
}

const std::shared_ptr<engine::Material>& Assets::shellMaterial() {
    // White starts with full alpha; the transparent shader is what lets a lower alpha set later
    // take effect.
    static const auto m = Make("Shell", "Transparent", engine::Color::white());
    return m;
}

const std::shared_ptr<engine::Material>& Assets::finishMaterial() {
    static const auto m = Make("Finish", "Standard", engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    return m;
}

const std::shared_ptr<engine::PhysicMaterial>& Assets::physMat(int index) {
    static const std::array<std::shared_ptr<engine::PhysicMaterial>, 2> materials = [] {
        auto slide = std::make_shared<engine::PhysicMaterial>();
        slide->name = "Frictionless";
        slide->dynamicFriction = 0.0f;
        slide->staticFriction = 0.0f;
        // Minimum asks for the smaller friction of the two surfaces: 0 against 0.6 gives 0, where
        // an average would give 0.3 and slow the slide.
        slide->frictionCombine = engine::PhysicMaterialCombine::Minimum;
        auto hit = std::make_shared<engine::PhysicMaterial>();
        hit->name = "AfterHit";
        hit->dynamicFriction = 0.4f;
        hit->staticFriction = 0.4f;
        // A little bounce, together with the friction above, replaces the free slide once this
        // material is put on.
        hit->bounciness = 0.1f;
        return std::array<std::shared_ptr<engine::PhysicMaterial>, 2>{slide, hit};
    }();
    return materials.at(static_cast<size_t>(index));
}

void Assets::SetUpLayers() {
    for (const auto& l : kLayers) {
        // Goes through all 32 layers and clears the name elsewhere, so that a lookup by name finds
        // one layer only. If layer 8 were called "Player", it would lose the name before layer 20
        // gets it.
        for (int other = 0; other < 32; ++other)
            if (other != l.layer && engine::LayerMask::LayerToName(other) == l.name) engine::LayerMask::SetLayerName(other, "");
        engine::LayerMask::SetLayerName(l.layer, l.name);
    }
    // Layers 22 and 23 ignore the floor on 24 but not the pit floor on 25, so an object moved to
    // one of them drops through the first and lands on the second.
    for (const auto& [a, b] : kApart) engine::Physics::IgnoreLayerCollision(a, b, true);
}

// Turns the listed collisions back on; the layer names stay as SetUpLayers left them.
void Assets::RestoreLayers() {
    for (const auto& [a, b] : kApart) engine::Physics::IgnoreLayerCollision(a, b, false);
}

}  // namespace skorvel::game
