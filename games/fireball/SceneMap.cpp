// The world map (six world models of seven bases, far off at x = 499) and the skin carousel (its
// stage camera over the cards of a scrolling list), both hidden until opened.
#include <string>

#include "games/fireball/CannonSelectionScreen.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/Menu.h"
#include "games/fireball/RingObject.h"
#include "games/fireball/SceneParts.h"
#include "games/fireball/ShakeEffect.h"
#include "games/fireball/Shapes.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/kit/KitCentringList.h"
#include "platform/ui/kit/KitLabel.h"
#include "platform/ui/kit/KitPanel.h"
#include "shell/SceneKit.h"

namespace skorvel::fireball {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Depth of one world along the map root's local Z. World i starts at local z = -56 * i, so
// changing this moves the worlds, their ground and their drag area together, but not the props or
// the bases, whose z values are independent of it.
constexpr float kWorldLength = 56.0f;
constexpr float kWorldWidth = 44.0f;
// Tilt of the map camera about X, in degrees.
constexpr float kMapPitch = 62.0f;
const Color kOrange{1.0f, 0.55f, 0.15f, 1.0f};
const Color kGrey{0.3f, 0.33f, 0.42f, 1.0f};
const Color kButton{0.2f, 0.5f, 0.95f, 1.0f};

// Makes an empty parent object. The position is local to parent, and rotation and scale stay at
// their defaults, so children can be laid out around the group's own origin and later moved as
// one.
GameObject* Group(const std::string& name, Transform* parent, Vector3 position = Vector3::zero()) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    return go;
}

// Builds a bold, centred KitLabel on its own node. With a key, a LocalizedText is added beside it;
// without one, the text stays free for code that writes numbers or composed strings, as with
// TotalGemText and CurrentLevelText.
engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                    int fontSize, Color color = Color::white(), const char* key = nullptr) {
    GameObject* go = kit::Node(parent, name, at, size);
    auto* label = go->AddComponent<engine::KitLabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontStyle(engine::FontStyle::Bold);
    if (key) go->AddComponent<LocalizedText>()->key = key;
    return label;
}

// Makes the button first and then lays a label of the same size over its centre. The label is
// created whatever the text is, and BuildCarousel relies on that when it looks up the gem button's
// KitLabel to write the price.
engine::Button* Btn(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, const std::string& handler,
                    std::function<void()> onClick, Color color, const std::string& text, const char* key = nullptr,
                    int fontSize = 28) {
    engine::Button* b = kit::Button(parent, name, "", "", at, size, handler, std::move(onClick), color);
    Label(b->gameObject(), "Label", text, {0.0f, 0.0f}, size, fontSize, Color::white(), key);
    return b;
}

// A flat ring for the map's little towers.
std::shared_ptr<engine::Mesh> MapRing(float inner, float outer) {
    // Each call generates a new mesh, because the radii are baked into the geometry. MapBase calls
    // it once per ring, so two equal rings on different bases do not share a mesh.
    auto mesh = std::make_shared<engine::Mesh>();
    RingObject::GenerateGeometry(*mesh, inner, outer, 0.12f, 48, 1, 250.0f, true, NormalsType::Vertex,
                                 PivotPosition::Botttom);
    return mesh;
}

// Builds one level's spot on the map and hands its movable parts to the MapScreen_BaseElement. The
// Vector2 lies on the ground plane: at.x becomes local x and at.y becomes local z. Tower, rings
// and flag are placed at the component's own "Up" heights, so its constants and this layout must
// agree.
MapScreen_BaseElement* MapBase(Transform* world, Vector2 at, const data::MapWorld& look,
                               const std::shared_ptr<engine::Material>& ground) {
    GameObject* go = Group("MapBase", world, {at.x, 0.0f, at.y});
    auto* base = go->AddComponent<MapScreen_BaseElement>();
    Transform* t = &go->transform();
    Solid("Platform", t, shapes::Cylinder(), ground, {0.0f, -0.1f, 0.0f}, {3.4f, 0.1f, 3.4f});
    // The disc uses the same mesh as the platform but is 2.6 wide against 3.4 and sits slightly
    // higher, so a rim of the platform stays visible around it when it is shown.
    base->GreenCircle = Solid("GreenCircle", t, shapes::Cylinder(), Colored("Done", Color(0.3f, 0.85f, 0.4f, 1.0f)),
                              {0.0f, 0.02f, 0.0f}, {2.6f, 0.02f, 2.6f});
    GameObject* tower = Group("TowerObj", t, {0.0f, MapScreen_BaseElement::kTowerUp, 0.0f});
    const Color storey[] = {Color(1.0f, 0.42f, 0.42f, 1.0f), Color(1.0f, 0.85f, 0.24f, 1.0f), Color(0.42f, 0.8f, 0.47f, 1.0f)};
    // Stacks three pieces at heights 0, 0.45 and 0.9 inside the tower group, so moving TowerObj
    // moves them together. The loop bound has to match the length of storey, which is indexed by
    // k.
    for (int k = 0; k < 3; ++k)
        Solid("Piece", &tower->transform(), shapes::StackShape(StackElementType::Hexagon), Colored("MapPiece", storey[k]),
              {0.0f, 0.45f * static_cast<float>(k), 0.0f}, {0.55f, 0.8f, 0.55f});
    base->TowerObj = tower;
    auto ringLook = Colored("MapRing", Color(0.94f, 0.17f, 0.17f, 1.0f));
    for (int k = 0; k < 2; ++k) {
        // Ring k = 0 runs from radius 1.0 to 1.18 and ring k = 1 from 1.35 to 1.53, which leaves a
        // gap of 0.17 between them.
        const float inner = 1.0f + 0.35f * static_cast<float>(k);
        base->RingsObjsArray.emplace_back(Solid("Ring", t, MapRing(inner, inner + 0.18f), ringLook,
                                                {0.0f, MapScreen_BaseElement::kRingUp, 0.0f}));
    }
    // The group's origin is at the top of the flag: the pole and the cloth have negative heights
    // below it. Keep this in mind when changing kFlagUp, which places the top and not the foot.
    GameObject* flag = Group("Flag", t, {0.9f, MapScreen_BaseElement::kFlagUp, 0.0f});
    Solid("Pole", &flag->transform(), shapes::Cylinder(), Colored("Pole", Color::white()), {0.0f, -0.9f, 0.0f},
          {0.08f, 0.9f, 0.08f});
    // Half the cloth's width is 0.35, the same as its x offset, so its inner edge falls on the
    // pole's axis. The accent colour comes from the world's data, so flags differ between worlds.
    Solid("Cloth", &flag->transform(), shapes::Cube(), Colored("Cloth", look.accent), {0.35f, -0.3f, 0.0f},
          {0.7f, 0.45f, 0.04f});
    base->Flag = flag;
    return base;
}

// Builds one world: ground, drag area, props, bases and the dotted path between them. The index
// decides where the world stands, as local z = -56 * index. The minus sign goes with the half turn
// of the root in BuildWorldMap, which makes later worlds lie further along world +Z.
MapScreen_World* MapWorldModel(int index, Transform* root, const data::MapWorld& look) {
    GameObject* go = Group("World" + std::to_string(index), root, {0.0f, 0.0f, -kWorldLength * static_cast<float>(index)});
    auto* world = go->AddComponent<MapScreen_World>();
    world->themeName = look.themeName;
    Transform* t = &go->transform();
    auto ground = Colored("MapGround" + std::to_string(index), look.ground);
    // The slab is 0.6 shorter than the world's slot and centred in it, so it stops 0.3 short of
    // each end and neighbouring worlds are parted by a visible gap of 0.6.
    Solid("Ground", t, shapes::Cube(), ground, {0.0f, -0.6f, kWorldLength / 2.0f}, {kWorldWidth, 1.0f, kWorldLength - 0.6f});
    GameObject* background = Group("Background", t, {0.0f, -0.3f, kWorldLength / 2.0f});
    background->SetTag("BackgroundMap");
    // This box has no mesh of its own. It takes the full 56 of the slot, unlike the visible
    // ground, so the boxes of neighbouring worlds meet and there is no hole over the gap between
    // the slabs.
    background->AddComponent<engine::BoxCollider>()->SetSize({kWorldWidth, 0.6f, kWorldLength});
    auto accent = Colored("MapAccent" + std::to_string(index), look.accent);
    for (int k = 0; k < 6; ++k) {
        // Even k goes left and odd k right, while k % 3 varies the distance. The props land at x =
        // -15, 17, -19, 15, -17, 19 with z rising from 6 to 46, so they keep to the sides, inside
        // the half width of 22.
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        Solid("Prop", t, shapes::Sphere(), accent, {side * (15.0f + 2.0f * static_cast<float>(k % 3)), 0.5f, 6.0f + 8.0f * static_cast<float>(k)},
              {3.0f, 2.0f, 3.0f});
    }
    auto path = Colored("MapPath", Color(1.0f, 1.0f, 1.0f, 1.0f));
    for (size_t k = 0; k < look.bases.size(); ++k) {
        world->AllBase.emplace_back(MapBase(t, look.bases[k], look, ground));
        // Only a base with a successor gets dots. Writing the test as k + 1 < size avoids both a
        // read past the last base and the unsigned wrap that size() - 1 would give on an empty
        // list.
        if (k + 1 < look.bases.size()) {
            const Vector2 a = look.bases[k], b = look.bases[k + 1];
            for (int s = 1; s < 4; ++s) {
                // Dots sit at one, two and three quarters of the way, leaving the ends to the
                // platforms. Between (0, 0) and (4, 8) they fall on (1, 2), (2, 4) and (3, 6).
                const Vector2 p = a + (b - a) * (static_cast<float>(s) / 4.0f);
                Solid("Dot", t, shapes::Cylinder(), path, {p.x, 0.0f, p.y}, {0.4f, 0.02f, 0.4f});
            }
        }
    }
    return world;
}

}  // namespace

// Builds the map's models, light, camera and canvas, and stores them in the fields of map. The
// order of worlds matters: it gives each world both its place and its index in AllWorldsArray.
void BuildWorldMap(MapScreen& map, const std::vector<data::MapWorld>& worlds, GameObject& gameplayCamera) {
    // The map faces the other way, so a level further on lies further along world +Z.
    GameObject* root = GameObject::Create("WorldMap");
    root->transform().SetPosition({MapScreen::kCameraOffset.x, 0.0f, 0.0f});
    // With the half turn, a local point (x, y, z) lands at world (root x - x, y, -z). World 2, at
    // local z = -112, therefore stands at world z = 112, and local x runs the opposite way to
    // world x.
    root->transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    map.mapRoot = root;
    for (size_t i = 0; i < worlds.size(); ++i)
        map.AllWorldsArray.emplace_back(MapWorldModel(static_cast<int>(i), &root->transform(), worlds[i]));

    GameObject* cloud = Group("CloudObj", &root->transform(), {0.0f, 3.0f, 0.0f});
    auto white = Colored("Cloud", Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The seven puffs stand 8 apart from x = -24 to 24 and are 11 wide, so they overlap into one
    // bank wider than a world. In C++ the remainder of a negative odd k is -1, so odd puffs shift
    // to z = -2 on the negative side and z = 2 on the other.
    for (int k = -3; k <= 3; ++k)
        Solid("Puff", &cloud->transform(), shapes::Sphere(), white, {8.0f * static_cast<float>(k), 0.0f, 2.0f * static_cast<float>(k % 2)},
              {11.0f, 6.0f, 8.0f});
    map.CloudObj = &cloud->transform();
    GameObject* marker = Group("CurrentLevelParticleObj", &root->transform());
    // The gem is raised 2.4 above the group's origin, so the marker can be put straight on a
    // base's position and still float above it.
    Solid("Arrow", &marker->transform(), shapes::Gem(), Colored("Marker", kOrange), {0.0f, 2.4f, 0.0f}, {0.5f, 0.8f, 0.5f});
    map.CurrentLevelParticleObj = &marker->transform();
    GameObject* mapLight = Group("MapLight", &root->transform());
    // SetRotation works in world space, so the light keeps this direction although its parent is
    // turned by 180 degrees.
    mapLight->transform().SetRotation(Quaternion::Euler(55.0f, 20.0f, 0.0f));
    auto* light = mapLight->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(0.8f);
    map.MapLight = light;
    map.MapFogColor = engine::Color32(170, 220, 255, 255);
    map.gameplayCameraObj = &gameplayCamera;

    // The camera is not a child of WorldMap, so the root's half turn does not affect it. It has no
    // yaw and looks along world +Z, the direction in which the later worlds lie.
    GameObject* cameraObject = GameObject::Create("MapCamera");
    cameraObject->transform().SetRotation(Quaternion::Euler(kMapPitch, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.67f, 0.86f, 1.0f, 1.0f));
    // Depth 1 is below the 2 of the carousel's stage camera, so the carousel is drawn after the
    // map.
    camera->SetDepth(1.0f);
    camera->SetFarClipPlane(200.0f);
    // Inverting the single bit keeps the other layers and drops only the carousel's, whose models
    // would otherwise be drawn by this camera too.
    camera->SetCullingMask(~(1u << kCharacterScreenLayer));
    cameraObject->AddComponent<MapCamera>()->thisCamera = camera;
    map.mapCamera = camera;

    GameObject* canvas = kit::Canvas("MapScreenCanvas", 25);
    map.mapUi = canvas;
    // The band is only a backdrop, so it is taken out of raycasts and a drag that starts on it is
    // not caught by it.
    kit::Picture(*canvas, "TitleBand", "", {0.0f, 405.0f}, {540.0f, 110.0f}, Color(0.05f, 0.08f, 0.15f, 0.55f))
        ->SetRaycastTarget(false);
    map.CurrentLevelText = Label(*canvas, "CurrentLevelText", "LEVEL 1", {0.0f, 420.0f}, {360.0f, 50.0f}, 34);
    map.MapScreen_HomeBtnObj = &Btn(*canvas, "HomeBtn", {0.0f, -320.0f}, {200.0f, 70.0f}, "MapScreen.BackBtnClick",
                                    kit::Bind(&map, &MapScreen::BackBtnClick), kOrange, "HOME", "HOME")
                                    ->gameObject();
    Label(*canvas, "DragHint", "DRAG TO LOOK AROUND", {0.0f, 370.0f}, {400.0f, 30.0f}, 18, Color(1, 1, 1, 0.8f), "MAP_HINT");
    // The map gets a menu of its own on this same canvas, without level arrows. BuildMenuOn stores
    // the canvas in the menu's CanvasObj, so acting on that object affects the title and the home
    // button as well. It starts switched off and is reached through MapScreen_MainMenuObj.
    Menu* own = BuildMapMenu(*canvas);
    own->gameObject().SetActive(false);
    map.MapScreen_MainMenuObj = &own->gameObject();
}

// --- carousel --------------------------------------------------------------------------------

namespace {

// Keeps an orthographic camera over the screen's pixels, where a screen canvas lays its children.
class PixelStageCamera : public engine::Behaviour {
public:
    // Set by BuildCarousel right after the component is added; while it is empty, LateUpdate does
    // nothing.
    engine::Ref<engine::Camera> stage;
    // The size is read again each frame, so the stage follows a resized or rotated screen.
    void LateUpdate() override {
        if (!stage) return;
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // The orthographic size is half the visible height, so one world unit equals one pixel. On
        // a 540x960 screen the size is 480 and the centre (270, 480), which shows x from 0 to 540
        // and y from 0 to 960.
        stage->SetOrthographicSize(h / 2.0f);
        // Close in front of the cards: the fog of the scene counts distance even for this camera.
        stage->transform().SetPosition({w / 2.0f, h / 2.0f, -75.0f});
    }
};

}  // namespace

// The stage camera and the lamp are children of the carousel, while the canvas is created
// separately and kept in UiRootObj. Showing or hiding the carousel has to deal with both.
void BuildCarousel(CannonSelectionScreen& carousel, const data::Skins& skins) {
    GameObject* stageObject = GameObject::Create("CharacterScreenCamera", &carousel.transform());
    auto* stage = stageObject->AddComponent<engine::Camera>();
    stage->SetOrthographic(true);
    stage->SetClearFlags(engine::CameraClearFlags::SolidColor);
    stage->SetBackgroundColor(Color(0.16f, 0.18f, 0.3f, 1.0f));
    stage->SetDepth(2.0f);
    stage->SetNearClipPlane(1.0f);
    stage->SetFarClipPlane(200.0f);
    // The models, this camera and the lamp are tied together by one layer: the camera draws
    // nothing else, and the lamp lights nothing else. A model built on another layer would vanish
    // from the stage.
    stage->SetCullingMask(1u << kCharacterScreenLayer);
    stageObject->AddComponent<PixelStageCamera>()->stage = stage;
    carousel.shakeCamera = stageObject->AddComponent<ShakeEffect>();
    GameObject* lamp = GameObject::Create("CharacterLight", &carousel.transform());
    lamp->transform().SetRotation(Quaternion::Euler(30.0f, -20.0f, 0.0f));
    auto* light = lamp->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetCullingMask(1u << kCharacterScreenLayer);

    GameObject* canvas = kit::Canvas("CarouselCanvas", 35);
    carousel.UiRootObj = canvas;
    Label(*canvas, "Title", "SKINS", {0.0f, 250.0f}, {400.0f, 60.0f}, 44, kOrange, "SKINS");
    GameObject* gems = kit::Node(*canvas, "TotalGems", {0.0f, 200.0f}, {200.0f, 40.0f});
    kit::Picture(*gems, "GemIcon", "", {-40.0f, 0.0f}, {20.0f, 20.0f}, Color(0.25f, 0.95f, 1.0f, 1.0f))
        ->transform()
        .SetLocalRotation(Quaternion::Euler(0, 0, 45));
    carousel.TotalGemText = Label(*gems, "TotalGemText", "0", {20.0f, 0.0f}, {100.0f, 40.0f}, 30);

    GameObject* view = kit::Node(*canvas, "ScrollView", {0.0f, 40.0f}, {540.0f, 320.0f});
    auto* hit = view->AddComponent<engine::Image>();
    // Fully transparent, yet it gives the whole view an area that can be hit, so a drag that
    // starts between two cards can still reach the ScrollRect.
    hit->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    auto* panel = view->AddComponent<engine::KitPanel>();
    engine::RectTransform* content = &engine::UI::EnsureRect(*engine::UI::Create("Cards", &view->transform()));
    content->SetSizeDelta({175.0f, 320.0f});
    scroll->SetContent(content);
    carousel.centerOnChild = content->gameObject().AddComponent<engine::KitCentringList>();
    // Cards are created in the order of skins.models, and CannonElementsArray keeps that order, so
    // an index into one is valid for the other.
    for (size_t i = 0; i < skins.models.size(); ++i) {
        const data::Skin& skin = skins.models[i];
        GameObject* card = engine::UI::Create("Card_" + skin.name, &content->transform());
        engine::UI::EnsureRect(*card).SetSizeDelta({170.0f, 300.0f});
        auto* element = card->AddComponent<CannonElement_Selection>();
        element->UnlockValuesArray.push_back(skin.unlock);
        auto* flow = card->AddComponent<coverFlowUnit>();
        flow->cellWidth = CannonSelectionScreen::kCardSpacing;
        flow->panel = panel;
        GameObject* holder = GameObject::Create("ModelHolder", &card->transform());
        // The fixed 1.6 is put on the holder and kModelScale on the model inside it. The two
        // multiply, so an animation may overwrite the model's own scale without losing the
        // holder's enlargement.
        holder->transform().SetLocalScale(Vector3::one() * 1.6f);
        holder->transform().SetLocalPosition({0.0f, -20.0f, 0.0f});
        element->tankElement = BuildSkinModel(skin, holder->transform(), kCharacterScreenLayer);
        // The carousel's copies stand at their screen size until a squash takes over.
        element->tankElement->transform().SetLocalScale(Vector3::one() * static_cast<float>(CannonSelectionScreen::kModelScale));
        carousel.CannonElementsArray.emplace_back(element);
    }
    carousel.AchivementTextKeysArray = skins.achievementKeys;

    // One bound handler is copied into the four action buttons, so SelectBtnClick is called
    // whichever of them is tapped and has to work out the meaning of the tap from the carousel's
    // state.
    auto action = kit::Bind(&carousel, &CannonSelectionScreen::SelectBtnClick);
    GameObject* actions = kit::Node(*canvas, "Actions", {0.0f, -220.0f}, {300.0f, 80.0f});
    // Select, Gem, Lock and SpecialPackage share the same place and size. Each is stored in its
    // own field so that one can be shown in place of another; two shown together would cover each
    // other.
    carousel.Select = &Btn(*actions, "Select", {0.0f, 0.0f}, {240.0f, 76.0f}, "CannonSelectionScreen.SelectBtnClick", action,
                           Color(0.3f, 0.75f, 0.35f, 1.0f), "SELECT", "SELECT", 34)
                           ->gameObject();
    engine::Button* buy = Btn(*actions, "Gem", {0.0f, 0.0f}, {240.0f, 76.0f}, "CannonSelectionScreen.SelectBtnClick", action,
                              kButton, "", nullptr, 34);
    // Finds the label that Btn always creates. It has no localization key, so the price written
    // into it is not tied to a translated string.
    carousel.GemText = buy->GetComponentInChildren<engine::KitLabel>();
    carousel.GemText->SetText("X 0");
    carousel.Gem = &buy->gameObject();
    carousel.Lock = &Btn(*actions, "Lock", {0.0f, 0.0f}, {240.0f, 76.0f}, "CannonSelectionScreen.SelectBtnClick", action,
                         kGrey, "LOCKED", "LOCKED", 30)
                         ->gameObject();
    carousel.SpecialPackage = &Btn(*actions, "SpecialPackage", {0.0f, 0.0f}, {240.0f, 76.0f},
                                   "CannonSelectionScreen.SelectBtnClick", action, kOrange, "SPECIAL", "SPECIAL_PACK", 28)
                                   ->gameObject();
    carousel.AchivementText = Label(*canvas, "AchivementText", "", {0.0f, -150.0f}, {500.0f, 40.0f}, 24);
    // The field holds the wrapping node and not the label, so switching ExplainObj takes the hint
    // with it.
    GameObject* explain = kit::Node(*canvas, "ExplainObj", {0.0f, -300.0f}, {400.0f, 40.0f});
    Label(*explain, "Hint", "NEW!", {0.0f, 0.0f}, {400.0f, 40.0f}, 26, Color(1.0f, 0.85f, 0.25f, 1.0f), "NEW_SKIN");
    carousel.ExplainObj = explain;
    Btn(*canvas, "BackBtn", {-230.0f, 440.0f}, {64.0f, 54.0f}, "CannonSelectionScreen.BackBtn",
        kit::Bind(&carousel, &CannonSelectionScreen::BackBtn), kGrey, "\u25C0");
}

}  // namespace skorvel::fireball
