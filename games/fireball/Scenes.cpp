/*
 * Builds two scenes entirely in code: the playable game and an editor for ring patterns. Each
 * builder loads the design tables, creates objects, adds components and fills in their public
 * fields, so no scene asset is read here. Both turn pattern designs into inactive PresetPattern
 * objects through the same helper; the game keeps one pool per difficulty, while the editor joins
 * them into a single list. Objects that serve as templates hang under a "Templates" holder, which
 * each builder switches off as its last step.
 */
#include "games/fireball/Scenes.h"

#include <cmath>
#include <string>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BallsManager.h"
#include "games/fireball/BaseManager.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/CannonSelectionScreen.h"
#include "games/fireball/CircleGenerator_Editor.h"
#include "games/fireball/CircleRotatetor_Editor.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/Data.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Leftovers.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/Menu.h"
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/RotateRing_Editor.h"
#include "games/fireball/SceneParts.h"
#include "games/fireball/StackManager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/SceneKit.h"

namespace skorvel::fireball {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Number of hit clips. They are loaded by name as Hit1 to Hit7, so raising this needs a clip for
// each new number.
constexpr int kHitTones = 7;

// The pools' templates: one inactive object per design, under the level manager.
void AddPool(std::vector<Ref<PresetPattern>>& pool, const std::vector<data::Pattern>& designs, Transform& holder) {
    // Designs are appended in table order and the pool is not cleared first, so repeated calls on
    // one vector join several tables end to end.
    for (const data::Pattern& design : designs) {
        GameObject* go = GameObject::Create(design.name, &holder);
        // Switched off before the component goes on, so the PresetPattern is added to an object
        // that is already inactive.
        go->SetActive(false);
        auto* pattern = go->AddComponent<PresetPattern>();
        pattern->RingList = design.rings;
        pool.emplace_back(pattern);
    }
}

// Lower numbers start earlier, so the calls are listed in start-up order, from -100 for the game
// manager to -30 for the map screen. Keep the gaps when adding a type, so that one can be slotted
// in without renumbering the rest.
void SetExecutionOrder() {
    // The game manager's start-up comes first: every other start-up reads its flags.
    engine::Engine::SetExecutionOrder<FireBallGameManager>(-100);
    engine::Engine::SetExecutionOrder<FireBallLocalizationManager>(-90);
    engine::Engine::SetExecutionOrder<TankAnimation>(-50);
    engine::Engine::SetExecutionOrder<StackManager>(-45);
    engine::Engine::SetExecutionOrder<CannonSelectionScreen>(-40);
    engine::Engine::SetExecutionOrder<MapCamera>(-35);
    engine::Engine::SetExecutionOrder<MapScreen>(-30);
}

}  // namespace

// Later steps use what earlier ones made. BuildWorld has to run before the stack manager is looked
// up, before the screens, which take its balls, and before the map, which takes its camera and
// light. The start-up order is set before any component is added.
void BuildGamePlayScene() {
    SetExecutionOrder();
    engine::LayerMask::SetLayerName(kCharacterScreenLayer, "CharacterScreen");
    // The tables are read into locals before the first object is created; the code below hands
    // them out to the managers and builders.
    const data::PatternPools pools = data::LoadPatterns();
    const data::TowerSets towers = data::LoadTowers();
    const data::Palettes palettes = data::LoadPalettes();
    const data::Skins skins = data::LoadSkins();
    const std::vector<data::MapWorld> worlds = data::LoadWorlds();
    const Materials m = Materials::Make();

    GameObject* gmObject = GameObject::Create("FireBallGameManager");
    auto* gm = gmObject->AddComponent<FireBallGameManager>();
    // Our scene's variants: the world map behind the menu's map button, and the cloud moving on
    // when a level finishes a world.
    gm->isV112_MapScreen_HomeBtn = true;
    gm->isV112_MapScreen_WorldOver_CloundAnimation = true;
    GameObject::Create("FireBallLocalizationManager")->AddComponent<FireBallLocalizationManager>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // Passed as parent to the pattern pools, the world builder and the effects builder, so it has
    // to exist before all three.
    GameObject* templates = GameObject::Create("Templates");
    GameObject* levelObject = GameObject::Create("LevelManager");
    auto* levels = levelObject->AddComponent<LevelManager>();
    GameObject* poolHolder = GameObject::Create("PatternPools", &templates->transform());
    // The four difficulties stay in separate lists here, so an index into one pool means nothing
    // in another.
    AddPool(levels->EasyPatterns, pools.easy, poolHolder->transform());
    AddPool(levels->MediumPatterns, pools.medium, poolHolder->transform());
    AddPool(levels->HardPatterns, pools.hard, poolHolder->transform());
    AddPool(levels->ExpertPatterns, pools.expert, poolHolder->transform());

    // The returned bundle is used several more times below: the camera parent here, then the
    // balls, the camera and the light.
    World world = BuildWorld(m, skins, templates->transform());
    gm->CameraParent = world.cameraParent;
    // No StackManager is added in this function, so the lookup relies on BuildWorld having made
    // one. The result is used at once without a null check.
    auto* stack = engine::FindObjectOfType<StackManager>();
    stack->StackTowerFruitsArrayV17AB = towers.fruit;
    stack->StackTowerOtherArrayV17AB = towers.other;
    stack->StackTowerSharpArrayV17AB = towers.sharp;

    GameObject* colorObject = GameObject::Create("ColorManager");
    auto* colors = colorObject->AddComponent<ColorManager>();
    colors->AllColors = palettes.all;
    colors->ColorIndexes = palettes.order;
    colors->BoostTheme = palettes.boost;

    GameObject* particleObject = GameObject::Create("Particles_Manager");
    BuildEffects(*particleObject->AddComponent<Particles_Manager>(), templates->transform());

    GameObject* audio = GameObject::Create("AudioManager");
    auto* effects = audio->AddComponent<AudioManager>();
    effects->LevelFailSound = engine::AudioClips::Load("FireBall/Sounds/LevelFail");
    effects->LevelClearSound = engine::AudioClips::Load("FireBall/Sounds/LevelClear");
    effects->MapLevelClear = engine::AudioClips::Load("FireBall/Sounds/MapLevelClear");
    auto* pitch = GameObject::Create("AudioManager_Pitch")->AddComponent<AudioManager_Pitch>();
    // The index counts from 0 and the clip names from 1: perfectClips[0] is Hit1 and
    // perfectClips[6] is Hit7. The order in the list is therefore the order of the numbers in the
    // names.
    for (int i = 0; i < kHitTones; ++i)
        pitch->perfectClips.push_back(engine::AudioClips::Load("FireBall/Sounds/Hit" + std::to_string(i + 1)));

    // The balls object is passed by reference, so world.balls must not be null by this point.
    BuildScreens(*world.balls);
    GameObject* mapObject = GameObject::Create("MapScreen");
    auto* map = mapObject->AddComponent<MapScreen>();
    // The map works with the camera object made by BuildWorld rather than one created here.
    BuildWorldMap(*map, worlds, world.camera->gameObject());
    map->DefaultLight = world.light;
    GameObject* carouselObject = GameObject::Create("CannonSelectionScreen");
    BuildCarousel(*carouselObject->AddComponent<CannonSelectionScreen>(), skins);

    // Helpers the scene carries: the retry scheduler and a frame-rate label kept hidden.
    GameObject::Create("ExponentialBackoff")->AddComponent<ExponentialBackoff>();
    GameObject* fps = GameObject::Create("FPSCounter");
    fps->AddComponent<FPSCounter>();
    fps->SetActive(false);
    // Done last, after every builder that parents something under the holder has finished.
    templates->SetActive(false);
}

// --- the pattern editor ----------------------------------------------------------------------

namespace {

const Color kCellDim{0.3f, 0.32f, 0.38f, 1.0f};
const Color kEditorButton{0.2f, 0.5f, 0.95f, 1.0f};
// Radius of the circle of cells. Its circumference is about 754, so 36 cells sit about 21 apart,
// which leaves a gap of about 7 between faces 14 wide. More cells or larger faces need a larger
// radius.
constexpr float kCellRing = 120.0f;

// 36 cells around a circle, each a button that toggles itself.
GameObject* RingDisplay(Transform& templates, bool withMotion) {
    GameObject* ring = engine::UI::Create("RingDisplay", &templates);
    engine::UI::EnsureRect(*ring).SetSizeDelta({10.0f, 10.0f});
    // The ring is a template, so it is hidden before its cells are added.
    ring->SetActive(false);
    for (int c = 0; c < kCellsPerRing; ++c) {
        // The object's name is the cell number, "0" to "35".
        GameObject* cell = engine::UI::Create(std::to_string(c), &ring->transform());
        engine::UI::EnsureRect(*cell).SetSizeDelta({14.0f, 14.0f});
        // Cell c is centred at 10c + 10 degrees from +X towards +Z, drawn here with +Z up the screen.
        const float a = (10.0f * static_cast<float>(c) + 10.0f) * 3.14159265f / 180.0f;
        // Cell 0 lies at 10 degrees, about (118, 21); cell 8 at 90 degrees, the top of the circle;
        // cell 35 at 360 degrees, straight right at (120, 0).
        engine::UI::EnsureRect(*cell).SetAnchoredPosition({kCellRing * std::cos(a), kCellRing * std::sin(a)});
        // The cell object only holds the position. The image, the toggle part and the button all
        // sit on this child, and the part and the button share the one image.
        GameObject* face = engine::UI::Create("Face", &cell->transform());
        engine::UI::EnsureRect(*face).SetSizeDelta({14.0f, 14.0f});
        auto* image = face->AddComponent<engine::Image>();
        image->SetColor(kCellDim);
        auto* part = face->AddComponent<PartElement_Editor>();
        part->image = image;
        auto* button = face->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        // Bound to the part created in this same pass, so a click toggles its own cell and no
        // other.
        button->onClick.AddPersistentListener("PartElement_Editor.ClickOnMe", kit::Bind(part, &PartElement_Editor::ClickOnMe));
    }
    // Only the template for the motion panel carries the rotating component; the cell panel's
    // rings stay still.
    if (withMotion) ring->AddComponent<RotateRing_Editor>();
    return ring;
}

// Makes a white box with an input field on it and two labels inside: dark text for what is typed
// and smaller grey text for the hint. Both labels are 10 units narrower and 4 lower than the box,
// so the text keeps clear of its border.
engine::InputField* Field(GameObject& parent, const std::string& name, Vector2 at, const std::string& hint) {
    GameObject* go = kit::Node(parent, name, at, {150.0f, 40.0f});
    auto* back = go->AddComponent<engine::Image>();
    back->SetColor(Color::white());
    auto* field = go->AddComponent<engine::InputField>();
    engine::Text* text = kit::Label(*go, "Text", "", {0.0f, 0.0f}, {140.0f, 36.0f}, 20, Color(0.1f, 0.1f, 0.12f, 1.0f));
    field->SetTextComponent(text);
    engine::Text* placeholder = kit::Label(*go, "Placeholder", hint, {0.0f, 0.0f}, {140.0f, 36.0f}, 16, Color(0.5f, 0.5f, 0.55f, 1.0f));
    field->SetPlaceholder(placeholder);
    return field;
}

}  // namespace

// Sets up two panels on one canvas, one for choosing the cells of each ring and one for giving
// rings their motion. Both receive the same list of references, so they work on the same preset
// objects and a pattern has the same index in either panel.
void BuildPatternEditorScene() {
    kit::MainCamera(Color(0.1f, 0.11f, 0.16f, 1.0f));
    kit::EventSystem();
    const data::PatternPools pools = data::LoadPatterns();
    GameObject* templates = GameObject::Create("Templates");
    GameObject* presets = GameObject::Create("Presets");
    std::vector<Ref<PresetPattern>> all;
    // The pools are joined in the order easy, medium, hard, expert. With 3 easy designs, for
    // example, the first medium one is at index 3. Adding an easy design therefore shifts the
    // index of every pattern in the later pools.
    for (const auto* pool : {&pools.easy, &pools.medium, &pools.hard, &pools.expert})
        AddPool(all, *pool, presets->transform());

    GameObject* canvas = kit::Canvas("EditorCanvas", 0);
    // Cells: count, generate, load, save.
    GameObject* cellsPanel = kit::Node(*canvas, "CircleGenerator", {0.0f, 220.0f}, {540.0f, 480.0f});
    auto* cells = cellsPanel->AddComponent<CircleGenerator_Editor>();
    // Each panel gets a ring template of its own, because the two differ in whether they carry the
    // rotating component.
    cells->ringTemplate = RingDisplay(templates->transform(), false);
    cells->RingParent = &kit::Node(*cellsPanel, "Rings", {0.0f, 40.0f}, {10.0f, 10.0f})->transform();
    cells->RingInputField = Field(*cellsPanel, "RingCount", {-180.0f, -200.0f}, "rings 1-5");
    cells->LoadPatternInput = Field(*cellsPanel, "LoadPattern", {0.0f, -200.0f}, "pattern");
    cells->presetsDesignArray = all;
    kit::Button(*cellsPanel, "Generate", "", "RINGS", {-180.0f, -160.0f}, {150.0f, 36.0f},
                "CircleGenerator_Editor.GenerateRings", kit::Bind(cells, &CircleGenerator_Editor::GenerateRings), kEditorButton);
    kit::Button(*cellsPanel, "Load", "", "LOAD", {0.0f, -160.0f}, {150.0f, 36.0f}, "CircleGenerator_Editor.LoadRing",
                kit::Bind(cells, &CircleGenerator_Editor::LoadRing), kEditorButton);
    // The lambda keeps a Ref and tests it at each press, so the call is skipped once the Ref no
    // longer refers to an editor.
    kit::Button(*cellsPanel, "Save", "", "MAKE", {180.0f, -160.0f}, {150.0f, 36.0f},
                "CircleGenerator_Editor.GenerateDesignPresets", [ref = Ref<CircleGenerator_Editor>(cells)] {
                    if (ref) ref->GenerateDesignPresets();
                }, kEditorButton);
    kit::Button(*cellsPanel, "Clear", "", "CLEAR", {180.0f, -200.0f}, {150.0f, 36.0f}, "CircleGenerator_Editor.ClearAll",
                kit::Bind(cells, &CircleGenerator_Editor::ClearAll), kEditorButton);

    // Motion: load, one row per ring, preview, save.
    GameObject* motionPanel = kit::Node(*canvas, "CircleRotatetor", {0.0f, -250.0f}, {540.0f, 440.0f});
    auto* motion = motionPanel->AddComponent<CircleRotatetor_Editor>();
    motion->ringTemplate = RingDisplay(templates->transform(), true);
    motion->RingParent = &kit::Node(*motionPanel, "Rings", {0.0f, 60.0f}, {10.0f, 10.0f})->transform();
    motion->presetsDesignArray = all;
    motion->LoadPatternInput = Field(*motionPanel, "LoadPattern", {-180.0f, -190.0f}, "pattern");
    // Template for one input row. It is hidden first, then gets three fields stacked 44 apart;
    // each is 40 tall, which leaves 4 between them.
    GameObject* row = kit::Node(*templates, "InputRow", {0.0f, 0.0f}, {86.0f, 130.0f});
    row->SetActive(false);
    auto* data = row->AddComponent<RotateInputData>();
    data->ringInput = Field(*row, "Ring", {0.0f, 44.0f}, "ring");
    data->rotationTypeInput = Field(*row, "Type", {0.0f, 0.0f}, "class 0-4");
    // The hint asks for hundredths of a second, so 150 typed here means 1.5 seconds.
    data->durationInput = Field(*row, "Duration", {0.0f, -44.0f}, "1/100 s");
    // Field makes boxes 150 wide, but the row is only 86. Scaling by 0.55 brings them to 82.5, so
    // they fit; the text inside is squeezed sideways along with the box.
    for (engine::InputField* f : {data->ringInput.Get(), data->rotationTypeInput.Get(), data->durationInput.Get()})
        f->transform().SetLocalScale({0.55f, 1.0f, 1.0f});
    // Connects the end of editing in a field to a method of the row. The event passes the typed
    // text, but the handler ignores it, since the row's methods take no argument. The Ref and the
    // method pointer are captured by value because the handler runs long after this function has
    // returned.
    auto bindRow = [data](engine::InputField* f, const char* handler, void (RotateInputData::*fn)()) {
        f->onEndEdit.AddPersistentListener(handler, [ref = Ref<RotateInputData>(data), fn](const std::string&) {
            if (ref) (ref.Get()->*fn)();
        });
    };
    bindRow(data->ringInput.Get(), "RotateInputData.SetRingNumber", &RotateInputData::SetRingNumber);
    bindRow(data->rotationTypeInput.Get(), "RotateInputData.SetRotationType", &RotateInputData::SetRotationType);
    bindRow(data->durationInput.Get(), "RotateInputData.SetDuration", &RotateInputData::SetDuration);
    // Handed over once its three fields and their listeners are in place.
    motion->inputRowTemplate = row;
    motion->RotateInputParent = &kit::Node(*motionPanel, "Inputs", {90.0f, -120.0f}, {10.0f, 10.0f})->transform();
    kit::Button(*motionPanel, "Load", "", "LOAD", {-180.0f, -150.0f}, {150.0f, 36.0f}, "CircleRotatetor_Editor.LoadRing",
                kit::Bind(motion, &CircleRotatetor_Editor::LoadRing), kEditorButton);
    kit::Button(*motionPanel, "Rotate", "", "PREVIEW", {0.0f, -190.0f}, {150.0f, 36.0f}, "CircleRotatetor_Editor.Rotate",
                kit::Bind(motion, &CircleRotatetor_Editor::Rotate), kEditorButton);
    kit::Button(*motionPanel, "Save", "", "SAVE", {180.0f, -190.0f}, {150.0f, 36.0f}, "CircleRotatetor_Editor.SaveToPreset",
                [ref = Ref<CircleRotatetor_Editor>(motion)] {
                    if (ref) ref->SaveToPreset();
                }, kEditorButton);
    kit::Button(*motionPanel, "Clear", "", "CLEAR", {180.0f, -150.0f}, {150.0f, 36.0f}, "CircleRotatetor_Editor.ClearAll",
                kit::Bind(motion, &CircleRotatetor_Editor::ClearAll), kEditorButton);
    // Hides both ring templates and the input row. The presets hang under a separate holder, and
    // each of them was already switched off when it was made.
    templates->SetActive(false);
}

}  // namespace skorvel::fireball
