// The gameplay world of "GamePlay": light and fog, the seven terrains, the four bases, the shooter
// with its camera and skins, and the templates the managers copy (rings, colliders, TNT, tower
// pieces, balls, gem and chest).
#include <cmath>
#include <string>

#include "games/fireball/BallElement.h"
#include "games/fireball/BallsManager.h"
#include "games/fireball/BaseManager.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/Leftovers.h"
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/RingObject.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/SceneParts.h"
#include "games/fireball/ShakeEffect.h"
#include "games/fireball/Shapes.h"
#include "games/fireball/StackManager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::fireball {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// A base's points, in its own space: the tank drives in along +Z to face the tower.
constexpr Vector3 kStackPoint{0.0f, 0.6f, 12.5f};
// Local to the base, like the other points here. It lies 8.5 short of the stack point in Z (12.5 -
// 4.0), and the platform disc begins at 12.5 - 7.6 = 4.9, so the tank stands on the path just
// before the platform's edge.
constexpr Vector3 kTankPoint{0.0f, 0.85f, 4.0f};
constexpr Vector3 kMiddlePoint{0.0f, 0.85f, 1.0f};
constexpr float kPlatformRadius = 7.6f;
constexpr int kBaseCount = 4;
constexpr float kWaterHeight = -3.3f;
// Both camera points are local to CameraParent. This one is also the camera's starting position in
// BuildWorld, so the first frame agrees with CameraManager's zoomedPos.
constexpr Vector3 kZoomedCamera{0.0f, 2.6f, -3.6f};
constexpr Vector3 kPlayCamera{0.0f, 5.6f, -6.8f};
constexpr float kCameraPitch = 24.0f;

// Expects an HTML colour string such as "#DFF3FF". The parse result is not looked at, so a
// mistyped literal gives no error here.
Color Hex(const char* text) {
    Color c;
    engine::ColorUtility::TryParseHtmlString(text, c);
    return c;
}

// The scene's fog and ambient light are the app's: the next scene gets the engine's own back.
class SceneLight : public engine::Behaviour {
public:
    // Undoes what BuildWorld switches on. Fog mode and distances are not put back, so a later
    // scene that turns fog on has to set its own.
    void OnDestroy() override {
        engine::RenderSettings::SetFog(false);
        engine::RenderSettings::SetAmbientLight(engine::RenderSettings::kDefaultAmbientLight);
    }
};

// An object with nothing to draw, used as a parent, pivot or marker point. The position is local
// to the parent, so it follows whatever moves the parent.
GameObject* Group(const std::string& name, Transform* parent, Vector3 position = Vector3::zero()) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    return go;
}

// The object is made inactive before it is returned, so callers add their components and children
// to something already switched off. The template itself then takes no part in play and is there
// to be copied.
GameObject* Template(const std::string& name, Transform& templates) {
    GameObject* go = GameObject::Create(name, &templates);
    go->SetActive(false);
    return go;
}

// The character size is fixed, so the font size alone sets how large one label looks against
// another, for example 64 for the hit count and 44 for the boss label.
engine::TextMesh* Label3D(const std::string& name, Transform* parent, Vector3 position, const std::string& text,
                          int size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    auto* mesh = go->AddComponent<engine::TextMesh>();
    mesh->SetText(text);
    mesh->SetFontSize(size);
    mesh->SetCharacterSize(0.08f);
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    mesh->SetAlignment(engine::TextAlignment::Center);
    mesh->SetFontStyle(engine::FontStyle::Bold);
    mesh->SetColor(color);
    return mesh;
}

// Walks the children that exist at the time of the call. Parts added afterwards keep their own
// layer, so call it once the model is complete.
void SetLayerDeep(GameObject& go, int layer) {
    go.SetLayer(layer);
    for (Transform* child : go.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

// --- terrains --------------------------------------------------------------------------------

// A rock group shows one variant per world when its terrain is shown.
void RockGroup(Transform* parent, Vector3 at, float size, const Materials& m) {
    // The five variants are built on the same spot and none is switched off here. They are handed
    // to RockParentElement, one field per world.
    GameObject* group = Group("RockGroup", parent, at);
    auto* element = group->AddComponent<RockParentElement>();
    // Makes a rock with a smaller pebble beside it, both scaled from the group's size. With size
    // 2.2 the rock is 2.2 by 1.32 by 1.98 and the pebble 0.88, set 1.76 to the side. The world's
    // material goes to the rock, while the pebble is plain stone in every variant.
    auto variant = [&](const char* name, std::shared_ptr<engine::Material> material, bool cube) {
        GameObject* v = Group(name, &group->transform());
        Solid("Rock", &v->transform(), cube ? shapes::Cube() : shapes::Sphere(), std::move(material), {0.0f, 0.0f, 0.0f},
              {size, size * 0.6f, size * 0.9f});
        Solid("Pebble", &v->transform(), cube ? shapes::Cube() : shapes::Sphere(), m.stone,
              {size * 0.8f, -size * 0.15f, size * 0.3f}, Vector3::one() * size * 0.4f);
        return v;
    };
    // Each field must get the variant for its own world. The last argument picks the shape: cubes
    // for ice and chocolate, spheres for the other three.
    element->SeaTheme = variant("SeaTheme", m.stone, false);
    element->IceTheme = variant("IceTheme", Colored("Ice", Hex("#DFF3FF")), true);
    element->DesertTheme = variant("DesertTheme", Colored("Sandstone", Hex("#D9A066")), false);
    element->ForestTheme = variant("ForestTheme", Colored("Moss", Hex("#5A8F29")), false);
    element->ChocolateTheme = variant("ChocolateTheme", Colored("Chocolate", Hex("#5E3023")), true);
}

// For worlds with solid ground. The plane is centred 60 ahead in Z because play runs forward from
// the origin, and being a child it is shown and hidden together with its terrain.
GameObject* Terrain(const std::string& name, Transform* parent, std::shared_ptr<engine::Material> ground, float height) {
    GameObject* terrain = Group(name, parent);
    Solid("Ground", &terrain->transform(), shapes::Plane(), std::move(ground), {0.0f, height, 60.0f},
          {40.0f, 1.0f, 40.0f});
    return terrain;
}

void BuildTerrains(ThemeManager& theme, Transform* root, const Materials& m) {
    // Sea: sand islands in open water.
    GameObject* sea = Group("SeaTerrain", root);
    // The island centres sit exactly at water height, so the water plane cuts through them and the
    // upper part shows as land.
    for (Vector3 at : {Vector3(-18, kWaterHeight, 10), Vector3(20, kWaterHeight, 35), Vector3(-22, kWaterHeight, 55),
                       Vector3(16, kWaterHeight, 80)})
        Solid("Island", &sea->transform(), shapes::Sphere(), m.ground, at, {9.0f, 1.6f, 7.0f});
    for (Vector3 at : {Vector3(-14, -2.8f, 22), Vector3(13, -2.8f, 50)}) RockGroup(&sea->transform(), at, 2.2f, m);
    theme.SeaTerrain = sea;
    // The water hangs under the root and not under SeaTerrain, so hiding the terrain does not hide
    // the water. The theme manager holds it in a field of its own for that reason.
    theme.SeaWater = Solid("SeaWater", root, shapes::Plane(), m.water, {0.0f, kWaterHeight, 60.0f}, {40.0f, 1.0f, 40.0f});

    GameObject* ice = Terrain("IceTerrain", root, Colored("Snow", Hex("#F2F8FF")), kWaterHeight);
    for (Vector3 at : {Vector3(-15, -2.6f, 18), Vector3(17, -2.6f, 42), Vector3(-19, -2.6f, 70)})
        RockGroup(&ice->transform(), at, 2.6f, m);
    theme.IceTerrain = ice;

    GameObject* desert = Terrain("DesertTerrain", root, Colored("Sand", Hex("#EDC9AF")), kWaterHeight);
    for (Vector3 at : {Vector3(-20, -3.3f, 25), Vector3(22, -3.3f, 60)})
        Solid("Dune", &desert->transform(), shapes::Sphere(), Colored("Dune", Hex("#E2B485")), at, {14.0f, 3.0f, 10.0f});
    for (Vector3 at : {Vector3(-12, -2.3f, 12), Vector3(12, -2.3f, 30), Vector3(-13, -2.3f, 48)})
        Solid("Cactus", &desert->transform(), shapes::Capsule(), Colored("Cactus", Hex("#4F7942")), at, {0.7f, 1.4f, 0.7f});
    RockGroup(&desert->transform(), {15, -2.8f, 70}, 2.0f, m);
    theme.DesertTerrain = desert;

    GameObject* forest = Terrain("ForestTerrain", root, Colored("Grass", Hex("#7FB069")), kWaterHeight);
    // These are the feet of the trees, at ground height. The trunk's centre is 1.5 above and the
    // crown's 4.0 above, so for a foot at -3.3 the crown is centred at 0.7.
    for (Vector3 at : {Vector3(-12, -3.3f, 10), Vector3(12, -3.3f, 24), Vector3(-14, -3.3f, 40), Vector3(13, -3.3f, 58),
                       Vector3(-12, -3.3f, 74)}) {
        Solid("Trunk", &forest->transform(), shapes::Cylinder(), Colored("Bark", Hex("#6B4226")), at + Vector3(0, 1.5f, 0),
              {0.6f, 1.5f, 0.6f});
        Solid("Crown", &forest->transform(), shapes::Sphere(), Colored("Leaves", Hex("#2D6A4F")), at + Vector3(0, 4.0f, 0),
              {3.2f, 3.6f, 3.2f});
    }
    RockGroup(&forest->transform(), {16, -2.8f, 40}, 2.0f, m);
    theme.ForestTerrain = forest;

    GameObject* bowl = Terrain("SuperBowlTerrain", root, Colored("Field", Hex("#4C9A2A")), kWaterHeight);
    // Stripes lie at Z 0, 10, and so on up to 70. They are raised 0.02 above the field because two
    // surfaces at the same height would flicker against each other.
    for (int i = 0; i < 8; ++i)
        Solid("Stripe", &bowl->transform(), shapes::Cube(), m.white, {0.0f, kWaterHeight + 0.02f, 10.0f * static_cast<float>(i)},
              {60.0f, 0.02f, 0.4f});
    theme.SuperBowlTerrain = bowl;

    GameObject* green = Terrain("GreenThemeTerrain", root, Colored("Meadow", Hex("#9BC53D")), kWaterHeight);
    for (Vector3 at : {Vector3(-13, -2.9f, 16), Vector3(14, -2.9f, 36), Vector3(-15, -2.9f, 62)})
        Solid("Bush", &green->transform(), shapes::Sphere(), Colored("Bush", Hex("#55A630")), at, {3.0f, 2.0f, 3.0f});
    theme.GreenThemeTerrain = green;

    GameObject* chocolate = Group("ChocolateThemeTerrain", root);
    for (Vector3 at : {Vector3(-16, -2.7f, 14), Vector3(18, -2.7f, 38), Vector3(-18, -2.7f, 66)}) {
        Solid("Bar", &chocolate->transform(), shapes::Cube(), Colored("ChocolateBar", Hex("#7B3F00")), at, {5.0f, 1.2f, 3.0f});
        // The rocks are placed relative to their bar: a bar at (-16, -2.7, 14) gets its group at
        // (-12.5, -2.5, 17).
        RockGroup(&chocolate->transform(), at + Vector3(3.5f, 0.2f, 3.0f), 1.6f, m);
    }
    theme.ChocolateThemeTerrain = chocolate;
    // Like the sea, this water is a separate object under the root. The chocolate terrain has no
    // ground plane, so without it the bars would hang over nothing.
    theme.ChocolateWater =
        Solid("ChocolateWater", root, shapes::Plane(), m.chocolateWater, {0.0f, kWaterHeight, 60.0f}, {40.0f, 1.0f, 40.0f});
}

void BuildRocks(RockManager& rocks, const Materials& m) {
    // A fixed stock of hidden rocks, four small and two large, made once so that none has to be
    // created during play. Nothing here places or shows them.
    for (int i = 0; i < 4; ++i) {
        GameObject* rock = Solid("SmallRock", &rocks.transform(), shapes::Sphere(), m.stone, Vector3::zero(),
                                 {1.2f, 0.8f, 1.0f});
        rock->SetActive(false);
        rocks.RockSmallArray.emplace_back(rock);
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* rock = Solid("EnvironmentRock", &rocks.transform(), shapes::Sphere(), m.stone,
                                 {0.0f, -2.0f, 0.0f}, {12.0f, 7.0f, 9.0f});
        rock->SetActive(false);
        rocks.EnvironmentRockArray.emplace_back(rock);
    }
}

// --- bases -----------------------------------------------------------------------------------

Base* BuildBase(int index, Transform* parent, const Materials& m) {
    // The bases differ only in name at this point. All of them start on the same spot at the
    // common base height and overlap until they are moved along the route.
    GameObject* go = Group("Base" + std::to_string(index), parent, {0.0f, BaseManager::kBaseHeight, 0.0f});
    auto* base = go->AddComponent<Base>();
    Transform* t = &go->transform();
    // The disc is centred on the stack point, not on the base's origin. The scale is a width,
    // hence twice the radius: 15.2, reaching from Z 4.9 to 20.1.
    Solid("Platform", t, shapes::Cylinder(), m.base, {kStackPoint.x, -0.05f, kStackPoint.z},
          {2.0f * kPlatformRadius, 0.05f, 2.0f * kPlatformRadius});
    Solid("Pillar", t, shapes::Cylinder(), m.pillar, {kStackPoint.x, -3.2f, kStackPoint.z}, {11.0f, 3.0f, 11.0f});
    // Centred at 2.5 and 7 long, the path runs from Z -1 to 6. It passes under the middle and tank
    // points and overlaps the platform by about 1, which leaves no gap between them.
    Solid("Path", t, shapes::Cube(), m.base, {0.0f, 0.0f, 2.5f}, {2.4f, 0.06f, 7.0f});
    Solid("PathPillar", t, shapes::Cube(), m.pillar, {0.0f, -2.2f, 2.5f}, {1.8f, 4.0f, 6.0f});
    // Raised slightly so that the disc lies on top of the path where the tank stops, instead of
    // inside it.
    Solid("Marker", t, shapes::Cylinder(), m.mask, {kTankPoint.x, 0.06f, kTankPoint.z}, {1.8f, 0.01f, 1.8f});
    // The points are stored as child transforms and not as coordinates, so they stay correct in
    // world space when the base is moved or turned.
    base->StackPos = &Group("StackPos", t, kStackPoint)->transform();
    base->TankPos = &Group("TankPos", t, kTankPoint)->transform();
    base->MiddlePos = &Group("MiddlePos", t, kMiddlePoint)->transform();

    // The catch in front of the tower, at the height the balls fly. A shot moves up to a unit between
    // two physics steps, so the catch is deep enough that none passes it unseen.
    GameObject* catcher = Group("StaticCollider", t, {0.0f, 0.75f, kStackPoint.z - 1.7f});
    // The tag is how a hit on the tower's catch can be told from a hit on a ring collider
    // ("Border") or a crate ("TNT").
    catcher->SetTag("Base");
    auto* box = catcher->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // The centre is at Z 10.8, so the box covers 10.2 to 11.4. Its depth of 1.2 exceeds the one
    // unit a shot may travel in a step; making it thinner would let shots skip over it. In height
    // it covers 0.15 to 1.35.
    box->SetSize({2.6f, 1.2f, 1.2f});
    base->StaticCollider = catcher;

    // The text stands at Z 10.9, in front of the tower's centre and above the catch, whose top is
    // at 1.35. The boss label sits about one unit higher.
    base->HitText = Label3D("HitText", t, {0.0f, 1.55f, kStackPoint.z - 1.6f}, "0", 64, Color::white());
    base->BossLevelText = Label3D("BossLevelText", t, {0.0f, 2.6f, kStackPoint.z - 1.6f}, "BOSS", 44, Hex("#FF4D4D"));
    GameObject* arrows = Group("ArrowsImage", t, {0.0f, 0.08f, 6.2f});
    for (int k = 0; k < 2; ++k)
        Solid("Arrow", &arrows->transform(), shapes::Arrow(), m.arrow, {0.0f, 0.0f, 0.9f * static_cast<float>(k)},
              {0.9f, 1.0f, 0.7f});
    // Depends on the loop above having made the arrows as the group's first two children. Anything
    // added to the group before them would shift these indices.
    base->ArrowsImage = arrows->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    // Both arrows share the first one's material, so one colour change shows on both.
    if (auto* second = arrows->transform().GetChild(1)->gameObject().GetComponent<engine::MeshRenderer>())
        second->SetSharedMaterial(base->ArrowsImage->material());
    base->Arrow_HighlightColor = Hex("#FFFFFF");
    // The same white as the highlight at a quarter of its opacity, so going from one to the other
    // is a fade and not a change of hue.
    base->Arrow_DullColor = Color(1.0f, 1.0f, 1.0f, 0.25f);
    for (float x : {-3.0f, 3.0f}) base->ConfettiParticlePos.emplace_back(&Group("Confetti", t, {x, 1.2f, kStackPoint.z})->transform());
    return base;
}

// --- templates -------------------------------------------------------------------------------

void BuildRingTemplates(RingsManager& rings, Transform& templates, const Materials& m) {
    GameObject* part = Template("RingPart", templates);
    // The filter gets no mesh here, since the shape depends on the RingObject settings below. The
    // barrier material is the same object ColorAssigner receives as ColliderMat, so recolouring it
    // reaches the copies that share it.
    part->AddComponent<engine::MeshFilter>();
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m.barrier);
    auto* ring = part->AddComponent<RingObject>();
    ring->height = 0.5f;
    ring->heightSegments = 1;
    ring->_normalType = NormalsType::Vertex;
    ring->_pivotpos = PivotPosition::Botttom;
    ring->radialMapping = true;
    rings.ringPartTemplate = part;
    rings.RingParentMat = m.track;

    // The trigger sits on a child, so the tagged object reported by a hit is the child. Code that
    // needs the copied holder has to go up to its parent.
    GameObject* holder = Template("ColliderHolder", templates);
    GameObject* collider = GameObject::Create("Collider", &holder->transform());
    collider->SetTag("Border");
    auto* box = collider->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Radially deep enough for a shot's longest move between two physics steps.
    box->SetSize({0.5f, 0.5f, 0.7f});
    rings.colliderTemplate = holder;

    GameObject* tnt = Template("TNT", templates);
    Solid("Crate", &tnt->transform(), shapes::Cube(), Colored("TNT", Hex("#D62828")), {0.0f, 0.0f, 0.0f},
          {0.45f, 0.45f, 0.45f});
    // The band is 0.02 wider than the crate, so it stands out 0.01 on each side and is not lost in
    // the crate's faces.
    Solid("Band", &tnt->transform(), shapes::Cube(), Colored("TNTBand", Hex("#F7D488")), {0.0f, 0.0f, 0.0f},
          {0.47f, 0.12f, 0.47f});
    GameObject* trigger = GameObject::Create("TNTCollider", &tnt->transform());
    trigger->SetTag("TNT");
    auto* tntBox = trigger->AddComponent<engine::BoxCollider>();
    tntBox->SetIsTrigger(true);
    // Deeper than the 0.45 crate along Z, so a fast shot registers even if it would step past the
    // visible box.
    tntBox->SetSize({0.4f, 0.5f, 0.7f});
    rings.tntTemplate = tnt;
}

void BuildPieceTemplate(StackManager& stack, Transform& templates, const Materials& m) {
    GameObject* piece = Template("Piece", templates);
    auto* element = piece->AddComponent<StackElement>();
    // Every piece carries all the shapes, stored so that the index in ChildsArray equals the
    // StackElementType value. Keep the loop in that order, or a lookup by type will find the wrong
    // shape.
    for (int type = 0; type < kStackElementTypeCount; ++type) {
        GameObject* shape = Solid("Shape" + std::to_string(type), &piece->transform(),
                                  shapes::StackShape(static_cast<StackElementType>(type)), m.piece, Vector3::zero());
        element->ChildsArray.emplace_back(shape);
    }
    stack.pieceTemplate = piece;
    // The same material the shapes were built with, so the stack manager has the original to work
    // from when it colours pieces.
    stack.SourceMat = m.piece;
}

void BuildBallTemplates(BallsManager& balls, Transform& templates, const Materials& m) {
    // Both balls share this setup and differ only in scale. The result is inert: the collider is
    // off and the body is kinematic without gravity, so physics neither pushes nor drops it. The
    // collider has to be enabled before a copy can hit anything.
    auto ball = [&](const char* name, Vector3 look) {
        GameObject* go = Template(name, templates);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(shapes::Sphere());
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m.ball);
        go->transform().SetLocalScale(look);
        auto* collider = go->AddComponent<engine::SphereCollider>();
        collider->SetIsTrigger(true);
        collider->SetEnabled(false);
        // The catch, ring, TNT and reward triggers have no rigidbody of their own, so the ball
        // brings the one that takes part in those contacts.
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        go->AddComponent<BallElement>();
        return go;
    };
    balls.ballTemplate = ball("Ball", Vector3::one());
    // Stretched along Z, the direction in which a base faces its tower.
    balls.rugbyBallTemplate = ball("RugbyBall", {0.6f, 0.6f, 0.9f});
}

void BuildRewardTemplates(BaseManager& bases, Transform& templates, const Materials& m) {
    GameObject* gem = Template("Gem", templates);
    gem->SetTag("Gem");
    // Gems and chests use the same component. The isGem flag and the object's tag tell them apart,
    // and the two have to agree.
    auto* gemReward = gem->AddComponent<Gem>();
    gemReward->isGem = true;
    Solid("Diamond", &gem->transform(), shapes::Gem(), m.gem, {0.0f, 0.3f, 0.0f}, {0.45f, 0.55f, 0.45f});
    auto* gemCollider = gem->AddComponent<engine::SphereCollider>();
    gemCollider->SetIsTrigger(true);
    // Raised to the diamond's centre so that the sphere surrounds what is seen. At 0.55 the radius
    // is generous compared with a stone 0.45 wide.
    gemCollider->SetCenter({0.0f, 0.3f, 0.0f});
    gemCollider->SetRadius(0.55f);
    bases.gemTemplate = gem;

    GameObject* chest = Template("Chest", templates);
    chest->SetTag("TreasureBox");
    auto* box = chest->AddComponent<Gem>();
    box->isGem = false;
    auto* chestCollider = chest->AddComponent<engine::BoxCollider>();
    chestCollider->SetIsTrigger(true);
    chestCollider->SetCenter({0.0f, 0.35f, 0.0f});
    chestCollider->SetSize({1.4f, 0.9f, 1.1f});
    Transform* c = &chest->transform();
    box->BodySkeleton = Solid("BodySkeleton", c, shapes::Cube(), m.chestFrame, {0.0f, 0.3f, 0.0f}, {1.3f, 0.6f, 0.9f});
    // Slightly wider and deeper than the frame, so the panel shows as a strip standing 0.02 proud
    // of it on each side.
    box->BodyMiddle = Solid("BodyMiddle", c, shapes::Cube(), m.chestPanel, {0.0f, 0.3f, 0.0f}, {1.34f, 0.3f, 0.94f});
    // The lid turns about its back edge.
    GameObject* lid = Group("DoorSkeleton", c, {0.0f, 0.6f, 0.45f});
    // The offset of -0.45 cancels the hinge's +0.45, so the closed lid is centred over the body
    // while its pivot stays at the back edge. Every part of the lid needs this offset and must be
    // a child of the hinge to swing with it.
    Solid("Frame", &lid->transform(), shapes::Cube(), m.chestFrame, {0.0f, 0.12f, -0.45f}, {1.3f, 0.24f, 0.9f});
    box->DoorSkeleton = lid;
    box->DoorMiddle = Solid("DoorMiddle", &lid->transform(), shapes::Cube(), m.chestPanel, {0.0f, 0.12f, -0.45f},
                            {1.34f, 0.12f, 0.94f});
    box->DoorInside = Solid("DoorInside", &lid->transform(), shapes::Cube(), m.chestPanel, {0.0f, 0.01f, -0.45f},
                            {1.2f, 0.02f, 0.8f});
    // A child of the chest and not of the lid, so the gems stay in place when the lid turns. At
    // 0.62 they rest just above the body's top at 0.6, hidden by the closed lid.
    GameObject* inside = Group("Gems", c, {0.0f, 0.62f, 0.0f});
    for (float x : {-0.35f, 0.0f, 0.35f})
        box->GemsForAnimArray.emplace_back(
            Solid("ChestGem", &inside->transform(), shapes::Gem(), m.gem, {x, 0.0f, 0.0f}, Vector3::one() * 0.18f));
    bases.chestTemplate = chest;
}

}  // namespace

// --- skins -----------------------------------------------------------------------------------

TankElement* BuildSkinModel(const data::Skin& skin, Transform& parent, int layer) {
    // Builds a complete model from one skin record: the element's data first, then the body parts,
    // then the cannon, and the layer last. The layer is a parameter so that the same model can be
    // made for a different camera.
    GameObject* model = GameObject::Create("Model_" + skin.name, &parent);
    auto* element = model->AddComponent<TankElement>();
    element->myName = skin.name;
    element->isAnimated = skin.animated;
    element->_characterBehaviour = skin.behaviour;
    element->MyColor = skin.body;
    Transform* t = &model->transform();
    auto body = Colored("Skin_" + skin.name, skin.body);
    auto accent = Colored("Accent_" + skin.name, skin.accent);
    auto dark = Colored("Eye", Hex("#1B1B1E"));
    auto metal = Colored("Cannon", Hex("#3A3F47"));
    // The cannon: along -Z, the model's front.
    auto cannon = [&](Transform* at, Vector3 position) {
        GameObject* barrel = Solid("Barrel", at, shapes::Cylinder(), metal, position, {0.32f, 0.42f, 0.32f});
        // The cylinder stands upright by default. A quarter turn about X lays it along Z, as a
        // barrel.
        barrel->transform().SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        // The muzzle lies 0.5 ahead of the barrel's centre, at Z -1.05 for a tank and -0.95 for an
        // animated figure. It is a sibling of the barrel, so the barrel's rotation and scale do
        // not distort the offset.
        GameObject* fire = Group("FirePos", at, position + Vector3(0.0f, 0.0f, -0.5f));
        element->FirePos = &fire->transform();
    };
    // Unanimated skins are tanks and the others are figures. FireNozzle is set only in the tank
    // branch, so code that turns the nozzle must first check which kind it has.
    if (!skin.animated) {
        Solid("Hull", t, shapes::Cube(), body, {0.0f, -0.55f, 0.0f}, {1.2f, 0.45f, 1.4f});
        Solid("TrackL", t, shapes::Cube(), accent, {-0.65f, -0.7f, 0.0f}, {0.22f, 0.25f, 1.5f});
        Solid("TrackR", t, shapes::Cube(), accent, {0.65f, -0.7f, 0.0f}, {0.22f, 0.25f, 1.5f});
        Solid("Turret", t, shapes::Sphere(), body, {0.0f, -0.2f, 0.1f}, {0.8f, 0.5f, 0.8f});
        // Barrel and muzzle both hang from the nozzle, so moving or turning it carries the firing
        // point along. The turret is not part of it and stays still.
        GameObject* nozzle = Group("FireNozzle", t);
        element->FireNozzle = &nozzle->transform();
        cannon(&nozzle->transform(), {0.0f, -0.1f, -0.55f});
    } else {
        Solid("Body", t, shapes::Sphere(), body, {0.0f, -0.35f, 0.0f}, {1.0f, 0.9f, 1.0f});
        Solid("Head", t, shapes::Sphere(), body, {0.0f, 0.25f, -0.1f}, {0.75f, 0.7f, 0.75f});
        auto white = Colored("EyeWhite", Color::white());
        for (float x : {-0.17f, 0.17f}) Solid("Eye", t, shapes::Sphere(), white, {x, 0.32f, -0.42f}, Vector3::one() * 0.18f);
        // Placed 0.08 in front of the eye white's centre. The smaller pupil would otherwise be
        // buried inside it.
        for (float x : {-0.17f, 0.17f}) Solid("Pupil", t, shapes::Sphere(), dark, {x, 0.32f, -0.5f}, Vector3::one() * 0.09f);
        // The skin's name picks the extra parts and must match exactly. An animated skin with any
        // other name gets the crest and tail of the last branch.
        if (skin.name == "Pony") {
            for (float x : {-0.22f, 0.22f}) Solid("Ear", t, shapes::Capsule(), accent, {x, 0.65f, 0.0f}, {0.14f, 0.14f, 0.14f});
            Solid("Mane", t, shapes::Capsule(), accent, {0.0f, 0.35f, 0.3f}, {0.2f, 0.35f, 0.2f});
        } else if (skin.name == "Whale") {
            Solid("Tail", t, shapes::Sphere(), accent, {0.0f, -0.1f, 0.6f}, {0.7f, 0.15f, 0.35f});
            Solid("Spout", t, shapes::Cylinder(), accent, {0.0f, 0.7f, 0.0f}, {0.08f, 0.12f, 0.08f});
        } else if (skin.name == "Octopus") {
            for (int k = 0; k < 6; ++k) {
                // About 60 degrees in radians, so six steps close the circle. For k = 1 the
                // tentacle is at X 0.225 and Z 0.39, on a ring of radius 0.45.
                const float a = static_cast<float>(k) * 1.047f;
                Solid("Tentacle", t, shapes::Capsule(), accent, {0.45f * std::cos(a), -0.72f, 0.45f * std::sin(a)},
                      {0.16f, 0.16f, 0.16f});
            }
        } else if (skin.name == "Pig") {
            Solid("Snout", t, shapes::Cylinder(), accent, {0.0f, 0.18f, -0.45f}, {0.28f, 0.06f, 0.28f})
                ->transform()
                .SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
            for (float x : {-0.25f, 0.25f}) Solid("Ear", t, shapes::Sphere(), accent, {x, 0.6f, 0.0f}, {0.2f, 0.1f, 0.2f});
        } else {
            Solid("Crest", t, shapes::Capsule(), accent, {0.0f, 0.55f, 0.2f}, {0.12f, 0.3f, 0.12f});
            Solid("Tail", t, shapes::Sphere(), accent, {0.0f, -0.75f, 0.35f}, {0.25f, 0.25f, 0.25f});
        }
        cannon(t, {0.0f, -0.1f, -0.45f});
    }
    // Has to follow every Solid and Group call above, including those in the cannon, because it
    // reaches only the children already attached.
    SetLayerDeep(*model, layer);
    return element;
}

// --- the world -------------------------------------------------------------------------------

World BuildWorld(const Materials& m, const data::Skins& skins, Transform& templates) {
    // Fills the scene in order of need: light first, then each manager with the objects and
    // templates it works from, then the shooter and camera, and last the colour assigner, which
    // refers to the light and camera. The returned struct just points at objects the scene holds.
    World world;
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    engine::RenderSettings::SetFogStartDistance(80.0f);
    // Linear fog is complete at 220, before the camera's far plane at 250, so distant objects have
    // faded out by the time they would be cut off. Keep this below the far plane.
    engine::RenderSettings::SetFogEndDistance(220.0f);
    engine::RenderSettings::SetAmbientLight(Color(0.55f, 0.55f, 0.6f, 1.0f));
    GameObject::Create("SceneLight")->AddComponent<SceneLight>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(1.0f);
    world.light = light;

    GameObject* themes = GameObject::Create("ThemeManager");
    BuildTerrains(*themes->AddComponent<ThemeManager>(), &themes->transform(), m);
    GameObject* rocks = GameObject::Create("RockManager");
    BuildRocks(*rocks->AddComponent<RockManager>(), m);

    GameObject* basesObject = GameObject::Create("BaseManager");
    auto* bases = basesObject->AddComponent<BaseManager>();
    GameObject* baseHolder = GameObject::Create("Bases");
    for (int i = 0; i < kBaseCount; ++i) {
        Base* base = BuildBase(i, &baseHolder->transform(), m);
        bases->BaseArray.emplace_back(base);
        // Both lists get the same pointers in the same order, so an index means the same base in
        // either.
        world.bases.emplace_back(base);
    }
    BuildRewardTemplates(*bases, templates, m);

    GameObject* ringsObject = GameObject::Create("RingsManager");
    BuildRingTemplates(*ringsObject->AddComponent<RingsManager>(), templates, m);

    GameObject* stackObject = GameObject::Create("StackManager");
    auto* stack = stackObject->AddComponent<StackManager>();
    BuildPieceTemplate(*stack, templates, m);

    GameObject* ballsObject = GameObject::Create("BallsManager");
    auto* balls = ballsObject->AddComponent<BallsManager>();
    BuildBallTemplates(*balls, templates, m);
    world.balls = balls;

    // The shooter, with the gameplay camera behind it.
    GameObject* shooter = GameObject::Create("TankParent");
    shooter->transform().SetPosition({0.0f, TankAnimation::kRouteHeight, 0.0f});
    auto* tank = shooter->AddComponent<TankAnimation>();
    world.tank = tank;
    // The camera hangs from a pivot under the shooter, so it travels with the shooter, while the
    // pivot can be turned without turning the tank.
    GameObject* pivot = Group("CameraParent", &shooter->transform());
    world.cameraParent = &pivot->transform();
    GameObject* cameraObject = GameObject::Create("Main Camera", &pivot->transform());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetLocalPosition(kZoomedCamera);
    cameraObject->transform().SetLocalRotation(Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetFieldOfView(60.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(250.0f);
    // Sets every layer bit except the character screen's, so models built on that layer are not
    // drawn in the gameplay view. The models below are built on layer 0.
    camera->SetCullingMask(~(1u << kCharacterScreenLayer));
    auto* glide = cameraObject->AddComponent<CameraManager>();
    // The two ends of the camera's glide, from close behind the shooter up and back by 3.0 and
    // 3.2. The pitch is set once above and suits both.
    glide->zoomedPos = kZoomedCamera;
    glide->finalPos = kPlayCamera;
    cameraObject->AddComponent<ShakeEffect>();
    world.camera = camera;
    // One model per record, in the order of skins.models, so a skin's index there is also its
    // index in AllTankArray. They are all built on the same spot, and none is hidden here.
    for (const data::Skin& skin : skins.models)
        tank->AllTankArray.emplace_back(BuildSkinModel(skin, shooter->transform(), 0));
    tank->DefaultSkinsArray = skins.defaultList;
    tank->NewSkinsArray = skins.newList;
    tank->Skins_V13Array = skins.v13List;
    // A tank body takes the palette's shooter colour.
    if (!tank->AllTankArray.empty() && tank->AllTankArray.front() && !tank->AllTankArray.front()->isAnimated)
        for (auto* renderer : tank->AllTankArray.front()->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (renderer->gameObject().name() == "Hull" || renderer->gameObject().name() == "Turret")
                renderer->SetSharedMaterial(m.player);

    GameObject* assigner = GameObject::Create("ColorAssigner");
    auto* colors = assigner->AddComponent<ColorAssigner>();
    // These are the very materials the world was built with, not copies. Changing a colour on one
    // therefore recolours every object that shares it, without looking any of them up.
    colors->BaseMat = m.base;
    colors->PillarMat = m.pillar;
    colors->StoneMat = m.stone;
    colors->WaterMat = m.water;
    colors->GroundMat = m.ground;
    colors->ColliderMat = m.barrier;
    colors->ColliderParentMat = m.track;
    colors->PlayerMat = m.player;
    colors->PlayerBallMat = m.ball;
    colors->MaskMat = m.mask;
    colors->DirectionalLight = light;
    colors->gameplayCamera = camera;
    return world;
}

}  // namespace skorvel::fireball
