// Level maps as data: assets/Maps/map<N>.json lists a map's emitters (the first is the main one)
// and its pieces, in the map's own frame (the map sits at the play field's centre).
//
//   {"emitters": [{"x": -1.8, "y": 3.2, "angle": 0, "spawnNum": 60, "state": "WATER", "waitTime": 10,
//                  "minNumPer": 1, "maxNumPer": 1, "interval": 0.015}],
//    "pieces": [{"type": "wall", "x": 0, "y": -4.6, "w": 6, "h": 0.4, "angle": 0}, ...]}
//
// Piece types: wall (static; "name" may make it "top"), cup (succeedNum, onStartBody, w, h),
// sponge, drop (a block that falls once the water starts), bound (a trigger that restarts the level
// when a cup enters it), yellow and bule (static obstacles), point (a marker).
#include <nlohmann/json.hpp>

#include "games/waterball/FlowObject.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/ObsBase.h"
#include "games/waterball/Prefabs.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/resources/Resources.h"
#include "platform/ui/kit/TweenComponents.h"

namespace skorvel::waterball {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using nlohmann::json;

namespace {

constexpr const char* kFolder = "Maps";
// Thickness of a cup's sides and bottom, which Cup also takes off the width of its inner trigger.
constexpr float kCupWall = 0.1f;
constexpr float kCupMass = 10.0f;
constexpr Color kYellow{0.96f, 0.78f, 0.20f, 1.0f};
constexpr Color kBlue{0.30f, 0.45f, 0.90f, 1.0f};
constexpr Color kDrop{0.62f, 0.44f, 0.30f, 1.0f};
// Alpha 0 makes the bound's picture invisible; the trigger works without it.
constexpr Color kBound{1.0f, 0.3f, 0.3f, 0.0f};

// Accepts whole and fractional numbers. A missing key, a value of another type, or a j that is not
// an object gives the fallback.
float Num(const json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
// Stricter than Num: a number written with a fraction does not count, so "spawnNum": 60.0 gives
// the fallback, not 60.
int Int(const json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
std::string Text(const json& j, const char* key, const std::string& fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The match is case-sensitive, and any other name, misspelled ones included, means water.
STATES StateOf(const std::string& name) {
    if (name == "GAS") return STATES::GAS;
    if (name == "LAVA") return STATES::LAVA;
    return STATES::WATER;
}

// A piece's own object at its place and turn.
GameObject* Place(GameObject& map, const json& piece, const std::string& name) {
    // The piece hangs under the map, so x, y and angle are in the map's frame, and a missing one
    // counts as 0. The object keeps its default scale, so callers must give sizes to their
    // colliders and pictures themselves.
    GameObject* go = GameObject::Create(name, &map.transform());
    go->transform().SetLocalPosition({Num(piece, "x", 0.0f), Num(piece, "y", 0.0f), 0.0f});
    go->transform().SetLocalEulerAngles({0.0f, 0.0f, Num(piece, "angle", 0.0f)});
    return go;
}

// Walls hold a resting line as well as the line holds on to them.
std::shared_ptr<engine::PhysicsMaterial2D> WallPhysics() {
    // Built on the first call and shared by the colliders that Solid makes, so changing it later
    // changes them together.
    static const auto material = [] {
        auto m = std::make_shared<engine::PhysicsMaterial2D>();
        m->name = "Wall";
        m->friction = 0.8f;
        return m;
    }();
    return material;
}

engine::BoxCollider2D* Solid(GameObject& go, Vector2 size) {
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetSharedMaterial(WallPhysics());
    return box;
}

// A solid box on its own object, drawn as a tinted square.
GameObject* SolidBox(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color color, int order = 0) {
    engine::SpriteRenderer* picture = Block(parent, name, at, size, color, order);
    // The collider sits on the picture's own object and is given as 1 by 1, unlike in Wall and
    // Obstacle, where it sits on the unscaled piece and takes the full size.
    Solid(picture->gameObject(), {1.0f, 1.0f});
    return &picture->gameObject();
}

Vector2 SizeOf(const json& piece, Vector2 fallback) { return {Num(piece, "w", fallback.x), Num(piece, "h", fallback.y)}; }

// Builds an open-topped cup from three solid boxes, with a trigger inside and a face behind. The
// boxes have no body of their own; they hang under the cup's object and move with it.
void Cup(GameObject& map, const json& piece) {
    GameObject* go = Place(map, piece, "Cup");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity does not move the cup while the body stays in this mode.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Heavy enough that the water it catches does not shove it along the floor.
    body->SetMass(Num(piece, "mass", kCupMass));
    auto* cup = go->AddComponent<ObsCup>();
    cup->succeedNum = Int(piece, "succeedNum", 20);
    // Unlike the helpers above, value throws when the key is present but not a boolean.
    cup->onStartBody = piece.value("onStartBody", false);
    const Vector2 size = SizeOf(piece, {1.3f, 1.1f});
    const float hw = size.x / 2.0f, hh = size.y / 2.0f;
    // The boxes are pulled in by half their thickness so that their outer faces meet the given
    // size. At 1.3 by 1.1 the bottom's centre is at y -0.5 and the sides are at x -0.6 and 0.6.
    SolidBox(*go, "bottom", {0.0f, -hh + kCupWall / 2.0f}, {size.x, kCupWall}, palette::kGlass, 2);
    SolidBox(*go, "left", {-hw + kCupWall / 2.0f, 0.0f}, {kCupWall, size.y}, palette::kGlass, 2);
    SolidBox(*go, "right", {hw - kCupWall / 2.0f, 0.0f}, {kCupWall, size.y}, palette::kGlass, 2);
    GameObject* area = GameObject::Create("area", &go->transform());
    area->transform().SetLocalPosition({0.0f, -0.05f * size.y, 0.0f});
    auto* trigger = area->AddComponent<engine::BoxCollider2D>();
    // Narrower by both sides and lower than the rim: at 1.3 by 1.1 it is 1.1 wide and 0.88 high,
    // centred at -0.055, so its top is at 0.385 while the rim is at 0.55.
    trigger->SetSize({size.x - 2.0f * kCupWall, size.y * 0.8f});
    trigger->SetIsTrigger(true);
    GameObject* face = GameObject::Create("face", &go->transform());
    face->transform().SetLocalPosition({0.0f, -0.1f * size.y, 0.0f});
    face->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    auto* expression = face->AddComponent<engine::SpriteRenderer>();
    expression->SetSprite(engine::Sprites::Load("Texture/UI_expression_2"));
    // Below the order of 2 given to the glass boxes, so the face is drawn behind them.
    expression->SetSortingOrder(-1);
    cup->expression = expression;
}

void Sponge(GameObject& map, const json& piece) {
    const Vector2 size = SizeOf(piece, {1.0f, 0.5f});
    GameObject* go = Place(map, piece, "Sponge");
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    // Set up without Solid, so the sponge does not get the wall's friction.
    collider->SetSize(size);
    GameObject* picture = &Block(*go, "picture", {0.0f, 0.0f}, size, palette::kSponge, 0)->gameObject();
    auto* sponge = go->AddComponent<ObsSponge>();
    auto* tween = picture->AddComponent<engine::KitColorTween>();
    tween->duration = 1.0f;
    // Held back at first; the sponge receives the tween in listChange. It sits on the picture's
    // object because that is what changes colour.
    tween->SetEnabled(false);
    sponge->listChange.emplace_back(tween);
}

void Drop(GameObject& map, const json& piece) {
    GameObject* go = Place(map, piece, "Drop");
    const Vector2 size = SizeOf(piece, {1.0f, 0.3f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Starts kinematic, so the block hangs in place until its body type is changed.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetMass(Num(piece, "mass", 1.0f));
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Block(*go, "picture", {0.0f, 0.0f}, size, kDrop, 0);
    go->AddComponent<ObsDrop>()->onStartBody = piece.value("onStartBody", false);
}

void Bound(GameObject& map, const json& piece) {
    GameObject* go = Place(map, piece, "Bound");
    auto* trigger = go->AddComponent<engine::BoxCollider2D>();
    // The same size and fallback are used for the picture below; keep the two equal so that the
    // picture shows the real trigger area.
    trigger->SetSize(SizeOf(piece, {6.0f, 0.5f}));
    trigger->SetIsTrigger(true);
    go->AddComponent<ObsBoundRestartGame>();
    Block(*go, "picture", {0.0f, 0.0f}, SizeOf(piece, {6.0f, 0.5f}), kBound, 0);
}

// The obstacle kinds differ in name, colour and the Marker component, whose type is what tells
// them apart in code.
template <class Marker>
void Obstacle(GameObject& map, const json& piece, const char* name, Color color) {
    const Vector2 size = SizeOf(piece, {0.6f, 0.6f});
    GameObject* go = Place(map, piece, name);
    Solid(*go, size);
    Block(*go, "picture", {0.0f, 0.0f}, size, color, 0);
    go->AddComponent<Marker>();
}

void Wall(GameObject& map, const json& piece) {
    GameObject* go = Place(map, piece, Text(piece, "name", "wall"));
    const Vector2 size = SizeOf(piece, {1.0f, 0.2f});
    Solid(*go, size);
    Block(*go, "picture", {0.0f, 0.0f}, size, palette::kWall, 0);
}

// Draws the pipe and returns the settings of its flow. The index goes into the object's name, so
// the first emitter is "Emitter0".
FlowEmissionInfo Emitter(GameObject& map, const json& e, int index) {
    GameObject* pipe = Place(map, e, "Emitter" + std::to_string(index));
    const STATES state = StateOf(Text(e, "state", "WATER"));
    const Color color = state == STATES::GAS ? palette::kGas : state == STATES::LAVA ? palette::kLava : palette::kWall;
    Block(*pipe, "pipe", {0.0f, 0.15f}, {0.42f, 0.5f}, color, 0);
    Block(*pipe, "mouth", {0.0f, -0.12f}, {0.52f, 0.1f}, palette::kInk, 0);
    GameObject* point = GameObject::Create("Point", &pipe->transform());
    // Drops start 0.3 from the pipe's origin, just beyond the mouth, whose far edge is at 0.17.
    // The point is a child of the pipe and turns with it: at an angle of 180 it lies above the
    // origin.
    point->transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    FlowEmissionInfo info;
    info.waitTime = Int(e, "waitTime", 10);
    info.spawnNum = Int(e, "spawnNum", 50);
    info.minNumPer = Int(e, "minNumPer", 1);
    info.maxNumPer = Int(e, "maxNumPer", 1);
    info.spawn_interval = Num(e, "interval", 0.015f);
    info.particlesState = state;
    info.emissPoint = &point->transform();
    return info;
}

void BuildMap(GameObject& root, const json& data) {
    // Only the root is moved to the play field's centre; the pieces keep the local places written
    // in the file.
    root.transform().SetPosition({kFieldX, 0.0f, 0.0f});
    auto* map = root.AddComponent<MapElement>();
    // A map without emitters keeps the default emission of its MapElement.
    const json emitters = data.value("emitters", json::array());
    for (size_t i = 0; i < emitters.size(); ++i) {
        FlowEmissionInfo info = Emitter(root, emitters[i], static_cast<int>(i));
        if (i == 0)
            map->emission = info;
        else
            map->emissList.push_back(info);
    }
    for (const json& piece : data.value("pieces", json::array())) {
        // A piece without a type, or with an unknown one, becomes a wall through the last branch
        // below.
        const std::string type = Text(piece, "type", "wall");
        if (type == "cup")
            Cup(root, piece);
        else if (type == "sponge")
            Sponge(root, piece);
        else if (type == "drop")
            Drop(root, piece);
        else if (type == "bound")
            Bound(root, piece);
        else if (type == "yellow")
            Obstacle<ObsYellow>(root, piece, "Obs_yellow", kYellow);
        else if (type == "bule")
            Obstacle<ObsBule>(root, piece, "Obs_bule", kBlue);
        else if (type == "point")
            Place(root, piece, "Point")->AddComponent<ObsPoint>();
        else
            Wall(root, piece);
    }
}

}  // namespace

// Registers a builder for each readable map text and returns how many were registered. Nothing is
// built here; the builder receives the root object when it is run.
int RegisterMapPrefabs() {
    int count = 0;
    for (const engine::TextAsset& asset : engine::Resources::LoadAllText(kFolder)) {
        // rfind with position 0 matches only at the start of the name, so other texts in the
        // folder are passed over silently.
        if (asset.name.rfind("map", 0) != 0) continue;
        // With false as the third argument a syntax error gives a discarded value instead of an
        // exception, so one bad file is logged and the others still load.
        json data = json::parse(asset.text, nullptr, false);
        if (data.is_discarded() || !data.is_object()) {
            engine::Debug::LogError(std::string(kFolder) + "/" + asset.name + ": not a map");
            continue;
        }
        // Cutting off "map" leaves the number: "map12" is registered as "Prefabs/Map/map12", the
        // path MapControl::LoadMap(12) asks for. The two must stay in step.
        engine::Prefabs::Register(MapControl::kTemplate + asset.name.substr(3),
                                  [data = std::move(data)](GameObject& root) { BuildMap(root, data); });
        ++count;
    }
    return count;
}

}  // namespace skorvel::waterball
