#pragma once
// The pieces the "GamePlay" scene builder is made of: the shared materials, the 3D world (terrain,
// bases, templates, shooter, effects), the screens, the world map and the skin carousel. Each piece
// creates its objects top-down and hands back what the managers are wired to.
#include <memory>
#include <string>
#include <vector>

#include "games/fireball/Data.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

class BallsManager;
class Base;
class CannonSelectionScreen;
class CountinueScreen;
class FireBallGameManager;
class HUD_Manager;
class LevelClearScreen;
class MapScreen;
class Menu;
class Particles_Manager;
class RingsManager;
class StackManager;
class TankAnimation;
class TankElement;
class ThemeManager;

// Layer of the carousel's models, seen by its camera alone.
inline constexpr int kCharacterScreenLayer = 11;

struct Materials {
    std::shared_ptr<engine::Material> base, pillar, stone, water, ground, barrier, track, player, ball, mask, piece,
        arrow, chestFrame, chestPanel, gem, white, dark, chocolateWater;
    static Materials Make();
};

// An object showing a mesh, as a child of parent at a local position and scale.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, engine::Vector3 position,
                          engine::Vector3 scale = engine::Vector3::one());
std::shared_ptr<engine::Material> Colored(const std::string& name, engine::Color color);

struct World {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Light> light;
    engine::Ref<TankAnimation> tank;
    engine::Ref<engine::Transform> cameraParent;
    std::vector<engine::Ref<Base>> bases;
    engine::Ref<BallsManager> balls;
};

// The gameplay world: light, terrains, bases, the shooter with its camera and skins, and the
// templates and holders of rings, tower, balls and rewards. Wires the managers it is given.
World BuildWorld(const Materials& m, const data::Skins& skins, engine::Transform& templates);
// Effects for the particle manager.
void BuildEffects(Particles_Manager& particles, engine::Transform& templates);

struct Screens {
    engine::Ref<Menu> menu;
    engine::Ref<HUD_Manager> hud;
};

// The HUD, the menu, the continue popup, the level-clear screen and the leftover screens.
Screens BuildScreens(BallsManager& balls);
// A menu without the level arrows and the way back: the map's own, when the map is the main menu.
Menu* BuildMapMenu(engine::GameObject& canvas);
// The world map at x = 499, its camera and its own screen; hidden until opened.
void BuildWorldMap(MapScreen& map, const std::vector<data::MapWorld>& worlds, engine::GameObject& gameplayCamera);
// The skin carousel: its stage camera, the scrolling cards with their models and its screen.
void BuildCarousel(CannonSelectionScreen& carousel, const data::Skins& skins);

// One skin model: a tank or a character with its cannon, its front towards its local -Z.
TankElement* BuildSkinModel(const data::Skin& skin, engine::Transform& parent, int layer);

}  // namespace skorvel::fireball
