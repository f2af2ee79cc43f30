/*
 * Runs a level map built from a fixed set of world models that are reused for an unbounded row of
 * parts. Start measures the spacing between worlds, and EnableScreen needs those distances to line
 * them up around the part holding the given level and to have their bases animated. MapCamera
 * turns touches into ray hits, and a hit on another world's background makes ChangeMap move the
 * outermost world to the far end. After a win, control passes through callbacks from the delayed
 * base animation to the camera glide and then the menu. DeactivateMapScreen ends the animations
 * and gives the view back to the game.
 */
#include "games/fireball/MapScreen.h"

#include <algorithm>
#include <cmath>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BlinkEffect.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/Menu.h"
#include "games/fireball/Particles_Manager.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace skorvel::fireball {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

engine::Ref<MapScreen> MapScreen::instance;
engine::Ref<MapCamera> MapCamera::instance;

namespace {

// Clears both statics together on a reset, so that the next Awake of either class can register
// itself.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    MapScreen::instance = nullptr;
    MapCamera::instance = nullptr;
});

constexpr float kLookTime = 0.5f;
constexpr float kRingLowerTime = 0.4f;
constexpr float kFlagDelay = 0.5f;
// Twice kLookTime, so the flag starts rising half a second after the tower has finished sinking.
constexpr float kClearFlagDelay = 1.0f;
constexpr float kTowerIdlePeriod = 4.0f;
constexpr int kShortestRingTurn = 20;  // tenths of a second
constexpr int kLongestRingTurn = 60;   // excluded
constexpr float kCloudMoveDelay = 1.0f;
constexpr float kCloudMoveTime = 1.0f;

// The % operator keeps the sign of its left operand, so a negative part would give a negative
// index. Mod(-1, 6) is (-1 + 6) % 6 = 5.
int Mod(int value, int n) { return ((value % n) + n) % n; }

void Kill(const Ref<GameObject>& object) {
    if (object) engine::Tweens::Kill(object.Get());
}

FireBallGameManager* Gm() { return FireBallGameManager::instance.Get(); }

}  // namespace

// --- one base --------------------------------------------------------------------------------

void MapScreen_BaseElement::DoKillEverything() {
    Kill(TowerObj);
    Kill(Flag);
    for (const auto& ring : RingsObjsArray) Kill(ring);
}

// The flag is put at its low point at once and climbs after the delay, while the green circle
// shows immediately. Without a Flag the method returns early and done is not called, so a chain
// waiting on it stops there.
void MapScreen_BaseElement::RaiseFlag(float delay, std::function<void()> done) {
    if (!Flag) return;
    Flag->SetActive(true);
    // An earlier tween must end before the height is reset, or it would go on moving the flag from
    // its old course.
    engine::Tweens::Kill(Flag.Get());
    engine::Transform& flag = Flag->transform();
    Vector3 p = flag.localPosition();
    p.y = kFlagDown;
    flag.SetLocalPosition(p);
    if (GreenCircle) GreenCircle->SetActive(true);
    engine::Tween up = engine::LocalMoveYTween(flag, kFlagUp, kLookTime).SetEase(Ease::OutSine).SetDelay(delay);
    if (done) up.OnComplete(std::move(done));
}

// The sinking and the two-turn spin run side by side for the same 0.5 s. The callback hangs on the
// spin, so it fires once the tower is down; with no TowerObj it is not called.
void MapScreen_BaseElement::SinkTower(std::function<void()> done) {
    if (!TowerObj) return;
    engine::Transform& tower = TowerObj->transform();
    engine::LocalMoveYTween(tower, kTowerDown, kLookTime).SetEase(Ease::OutSine);
    engine::Tween turn = engine::LocalRotateTween(tower, {0.0f, 720.0f, 0.0f}, kLookTime, engine::RotateMode::FastBeyond360)
                             .SetRelative()
                             .SetEase(Ease::InSine);
    if (done) turn.OnComplete(std::move(done));
}

void MapScreen_BaseElement::LowerRings() {
    for (const auto& ring : RingsObjsArray)
        if (ring) engine::LocalMoveYTween(ring->transform(), kRingDown, kRingLowerTime).SetEase(Ease::InSine);
}

// Chooses between two looks. A base below currentLevel counts as cleared: flag up, tower and rings
// down. The current level and later ones get no flag, and their rings and tower rise and turn.
void MapScreen_BaseElement::SetLevel(int currentLevel) {
    if (levelNumber < currentLevel) {
        RaiseFlag(kFlagDelay, nullptr);
        SinkTower(nullptr);
        LowerRings();
        return;
    }
    if (GreenCircle) GreenCircle->SetActive(false);
    if (Flag) Flag->SetActive(false);
    for (const auto& ring : RingsObjsArray) {
        if (!ring) continue;
        engine::Transform& t = ring->transform();
        // The ring may still carry an endless spin from an earlier call, which would fight the
        // position and rotation set below.
        engine::Tweens::Kill(ring.Get());
        Vector3 p = t.localPosition();
        p.y = kRingDown;
        t.SetLocalPosition(p);
        engine::LocalMoveYTween(t, kRingUp, kLookTime).SetEase(Ease::OutSine);
        t.SetLocalRotation(engine::Quaternion::identity());
        // Direction is a coin flip and the period is 2.0 to 5.9 s, as the upper bound is excluded.
        // These draws use the shared generator too, but LevelManager::CreateNewLevel seeds it
        // again before its own draws, so the level plan isn't affected.
        const float turn = engine::Random::Range(0, 2) == 0 ? 360.0f : -360.0f;
        const float period = static_cast<float>(engine::Random::Range(kShortestRingTurn, kLongestRingTurn)) / 10.0f;
        engine::LocalRotateTween(t, {0.0f, turn, 0.0f}, period, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    if (TowerObj) {
        engine::Transform& t = TowerObj->transform();
        engine::Tweens::Kill(TowerObj.Get());
        Vector3 p = t.localPosition();
        p.y = kTowerDown;
        t.SetLocalPosition(p);
        t.SetLocalRotation(engine::Quaternion::identity());
        engine::LocalMoveYTween(t, kTowerUp, kLookTime).SetEase(Ease::OutSine);
        // The tween may finish after the tower is gone, so the callback holds a Ref it can test
        // instead of a bare pointer.
        Ref<Transform> tower = &t;
        engine::LocalRotateTween(t, {0.0f, 720.0f, 0.0f}, kLookTime, engine::RotateMode::FastBeyond360)
            .SetEase(Ease::OutSine)
            .OnComplete([tower] {
                if (!tower) return;
                engine::LocalRotateTween(*tower, {0.0f, 360.0f, 0.0f}, kTowerIdlePeriod, engine::RotateMode::FastBeyond360)
                    .SetRelative()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental);
            });
    }
}

// Timeline: tower and rings start down at 0 s, sound and confetti come at 0.5 s when the tower has
// sunk, the flag rises from 1.0 s to 1.5 s, and done then runs. RaiseFlag has lit the green circle
// by the time the confetti uses its position.
void MapScreen_BaseElement::ClearLevelEffect(std::function<void()> done) {
    Ref<MapScreen_BaseElement> self = this;
    SinkTower([self] {
        if (!self) return;
        if (AudioManager::instance) AudioManager::instance->PlayMapLevelClearSound();
        if (Particles_Manager::instance && self->GreenCircle)
            Particles_Manager::instance->Play_SingleConffetiParticle(self->GreenCircle->transform());
    });
    LowerRings();
    RaiseFlag(kClearFlagDelay, std::move(done));
}

// --- one world -------------------------------------------------------------------------------

void MapScreen_World::SetTheme(int currentLevel) {
    for (size_t k = 0; k < AllBase.size(); ++k) {
        if (!AllBase[k]) continue;
        // With seven bases per world, base 0 of part 2 becomes 0 + 1 + 14 = level 15. Parts before
        // the first give numbers of 0 or less, which SetLevel treats as cleared for a positive
        // current level.
        AllBase[k]->levelNumber = static_cast<int>(k) + 1 + MapScreen::kBasesPerWorld * LevelThemeNumber;
        AllBase[k]->SetLevel(currentLevel);
    }
}

void MapScreen_World::ClearLevelEffect(int baseIndex, std::function<void()> done) {
    // A bad index or an empty entry drops done without calling it, so the camera glide that
    // follows a clear doesn't start.
    if (baseIndex >= 0 && baseIndex < static_cast<int>(AllBase.size()) && AllBase[static_cast<size_t>(baseIndex)])
        AllBase[static_cast<size_t>(baseIndex)]->ClearLevelEffect(std::move(done));
}

void MapScreen_World::KillEverythingInWorld() {
    for (const auto& base : AllBase)
        if (base) base->DoKillEverything();
}

// --- the screen ------------------------------------------------------------------------------

int MapScreen::GetThemeNumber(int level) { return Mod(PartOf(level), kWorldModels); }

void MapScreen::Awake() {
    if (!instance) instance = this;
}

void MapScreen::Start() {
    if (!instance) instance = this;
    // Both sides are cast first, since integer division would turn 1920 / 1080 into 1. That screen
    // gives 1.78 and the normal field of view; 2400 / 1080 gives 2.22 and the tall one.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (mapCamera) mapCamera->SetFieldOfView(ratio > 1.9f ? kTallFov : kFov);
    RepositionedWorldsArray = AllWorldsArray;
    for (size_t i = 0; i < RepositionedWorldsArray.size(); ++i) {
        MapScreen_World* world = RepositionedWorldsArray[i].Get();
        if (!world) continue;
        world->myNumber = static_cast<int>(i);
        // Taken from the authored positions, so it has to happen before EnableScreen overwrites
        // them. The distance stays with its world when the world changes slot. The first world has
        // no predecessor and uses a constant, which matters once it leaves slot 0.
        world->myDifferenceInZ =
            i == 0 ? kFirstWorldDifference
                   : world->transform().localPosition().z - RepositionedWorldsArray[i - 1]->transform().localPosition().z;
    }
    if (mapRoot) mapRoot->SetActive(false);
    if (mapUi) mapUi->SetActive(false);
    if (mapCamera) mapCamera->gameObject().SetActive(false);
    if (MapLight) MapLight->SetEnabled(false);
}

bool MapScreen::isOpen() const { return mapRoot && mapRoot->activeSelf(); }

// Finds the circle by model and base, so the level should lie in the shown window: levels one full
// cycle of models apart share the same object. Any missing link on the way gives nullptr.
Transform* MapScreen::GreenCircleOf(int level) const {
    const int model = GetThemeNumber(level);
    if (model >= static_cast<int>(AllWorldsArray.size()) || !AllWorldsArray[static_cast<size_t>(model)]) return nullptr;
    const auto& bases = AllWorldsArray[static_cast<size_t>(model)]->AllBase;
    const size_t index = static_cast<size_t>(Mod(level - 1, kBasesPerWorld));
    if (index >= bases.size() || !bases[index] || !bases[index]->GreenCircle) return nullptr;
    return &bases[index]->GreenCircle->transform();
}

Vector3 MapScreen::CameraSpotFor(int level) const {
    Transform* circle = GreenCircleOf(level);
    const float z = circle ? circle->position().z : 0.0f;
    return {kCameraOffset.x, kCameraOffset.y, z + kCameraOffset.z};
}

// Looks up by part number, not by slot, so it returns nullptr for a part outside the current
// window.
MapScreen_World* MapScreen::RepositionedObject(int part) const {
    for (const auto& world : RepositionedWorldsArray)
        if (world && world->LevelThemeNumber == part) return world.Get();
    return nullptr;
}

// Opens the map on a level. The order matters: worlds get their slots and part numbers, then their
// z positions, and after that the camera, cloud and marker are placed from those positions.
void MapScreen::EnableScreen(int level) {
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect();
    const int p = PartOf(level);
    currentPartNumber = scrollingPartNumber = p;
    const int m = Mod(p, kWorldModels);
    const int slots = static_cast<int>(AllWorldsArray.size());
    RepositionedWorldsArray.assign(static_cast<size_t>(slots), nullptr);
    for (int k = 0; k < slots; ++k) {
        // Slot k shows part p + k - 3, with the models following on in their cycle.
        const int offset = k - kWindowBefore;
        // For level 15, part 2, slot 0 gets model Mod(2 - 3, 6) = 5 as part -1, slot 3 gets model
        // 2 as part 2, and slot 5 gets model 4 as part 4. This relies on AllWorldsArray holding
        // kWorldModels entries, because m wraps by that constant and the slots by the array size.
        MapScreen_World* world = AllWorldsArray[static_cast<size_t>(Mod(m + offset, slots))].Get();
        RepositionedWorldsArray[static_cast<size_t>(k)] = world;
        if (!world) continue;
        world->myNumber = k;
        world->LevelThemeNumber = p + offset;
    }
    float z = 0.0f;
    for (int k = 0; k < slots; ++k) {
        MapScreen_World* world = RepositionedWorldsArray[static_cast<size_t>(k)].Get();
        if (!world) continue;
        // Slot 0 sits at z = 0 and a later world adds its own distance to the running sum, so the
        // gaps match the authored ones in whatever order the models come.
        if (k > 0) z += world->myDifferenceInZ;
        Vector3 position = world->transform().localPosition();
        position.z = z;
        world->transform().SetLocalPosition(position);
    }
    if (mapRoot) mapRoot->SetActive(true);
    if (mapUi) mapUi->SetActive(true);
    if (mapCamera) mapCamera->gameObject().SetActive(true);
    for (const auto& world : RepositionedWorldsArray)
        if (world) world->SetTheme(level);
    if (mapCamera) mapCamera->transform().SetPosition(CameraSpotFor(level));

    if (MapScreen_HomeBtnObj) MapScreen_HomeBtnObj->SetActive(false);
    if (MapScreen_MainMenuObj) MapScreen_MainMenuObj->SetActive(false);
    FireBallGameManager* gm = Gm();
    if (gm && (gm->isV112_MapScreen_HomeBtn || gm->isV112_MapScreen_WorldOver_CloundAnimation)) {
        if (MapScreen_HomeBtnObj) MapScreen_HomeBtnObj->SetActive(true);
    } else if (gm && gm->isV112_MapScreen_AsMainMenu && MapScreen_MainMenuObj) {
        // The old menu is hidden while the reference still points at it; after that the map's own
        // menu is asked to take over the static. Right after a cleared level the menu stays
        // hidden, and EnableMenu shows it when the glide is over.
        if (Menu::instance) Menu::instance->EnableObj(false);
        Menu::instance = nullptr;
        if (Menu* own = MapScreen_MainMenuObj->GetComponent<Menu>()) own->AssignInstance();
        if (!gm->isLevelCleared) MapScreen_MainMenuObj->SetActive(true);
    }
    if (CurrentLevelText) CurrentLevelText->SetText(Localized("LEVEL") + " " + std::to_string(keys::StoredLevel()));
    if (gameplayCameraObj) gameplayCameraObj->SetActive(false);
    if (DefaultLight) DefaultLight->SetEnabled(false);
    if (MapLight) MapLight->SetEnabled(true);
    // Delayed, and registered under a name so that DeactivateMapScreen can cancel it if the map
    // closes first.
    Invoke("ChangeFogColor", [this] { ChangeFogColor(); }, kFogDelay);
    SetCloud();
    if (isThemeChanged) {
        RemoveCloud();
        isThemeChanged = false;
    }
    ActivateCurrentLevelParticle();
}

void MapScreen::ChangeFogColor() {
    // Has to be read before the next line replaces the colour, because DeactivateMapScreen
    // restores this value.
    prevFogColor = engine::Color32(engine::RenderSettings::fogColor());
    engine::RenderSettings::SetFogColor(MapFogColor);
}

// Reads the world's current position, so it gives the right spot once EnableScreen has laid the
// worlds out. An invalid model yields 0.
float MapScreen::CloudZ(int model) const {
    if (model < 0 || model >= static_cast<int>(AllWorldsArray.size()) || !AllWorldsArray[static_cast<size_t>(model)])
        return 0.0f;
    const MapScreen_World& world = *AllWorldsArray[static_cast<size_t>(model)];
    const float d = world.themeName == "DesertTheme" ? kDesertCloudDistance : kCloudDistance;
    return world.transform().localPosition().z - d;
}

void MapScreen::SetCloud() {
    if (!CloudObj || !Gm()) return;
    Vector3 p = CloudObj->localPosition();
    p.z = CloudZ(Gm()->currentTheme);
    CloudObj->SetLocalPosition(p);
}

// Plays the unlocking of a theme: the cloud jumps back to the previous theme's spot, waits 1 s and
// glides to the current one in another second.
void MapScreen::RemoveCloud() {
    if (!CloudObj || !Gm()) return;
    Vector3 p = CloudObj->localPosition();
    p.z = CloudZ(Gm()->prevTheme);
    CloudObj->SetLocalPosition(p);
    engine::LocalMoveZTween(*CloudObj, CloudZ(Gm()->currentTheme), kCloudMoveTime)
        .SetEase(Ease::InOutSine)
        .SetDelay(kCloudMoveDelay);
    // ApplyLimits measures its upper bound from this number, so dragging now reaches one part
    // further.
    ++currentPartNumber;
}

void MapScreen::ActivateCurrentLevelParticle() {
    if (!CurrentLevelParticleObj) return;
    // If the level has no circle the marker keeps its old position but is still switched on.
    if (Transform* circle = GreenCircleOf(keys::StoredLevel()))
        CurrentLevelParticleObj->SetPosition(circle->position() - Vector3(0.0f, kMarkerDrop, 0.0f));
    CurrentLevelParticleObj->gameObject().SetActive(true);
}

void MapScreen::ActivateLevelClearEffect(int level) {
    if (CurrentLevelParticleObj) CurrentLevelParticleObj->gameObject().SetActive(false);
    // Kept in a field because two later steps need it: the delayed effect, and MoveCamera, which
    // aims at this level plus one.
    levelNumberOnEffect = level;
    Invoke("DelayLevelClearEffect", [this] { DelayLevelClearEffect(); }, kClearEffectDelay);
}

void MapScreen::DelayLevelClearEffect() {
    const int n = levelNumberOnEffect;
    const int model = GetThemeNumber(n);
    if (model >= static_cast<int>(AllWorldsArray.size()) || !AllWorldsArray[static_cast<size_t>(model)]) return;
    Ref<MapScreen> self = this;
    // Level 14 is base Mod(13, 7) = 6, the last of its world. The callback holds a Ref because the
    // screen may be gone when the flag has finished rising.
    AllWorldsArray[static_cast<size_t>(model)]->ClearLevelEffect(Mod(n - 1, kBasesPerWorld), [self] {
        if (self) self->MoveCamera();
    });
}

void MapScreen::MoveCamera() {
    if (!mapCamera) return;
    // The next level's base: base n mod 7 of model floor(n / 7) mod 6.
    const Vector3 spot = CameraSpotFor(levelNumberOnEffect + 1);
    Ref<MapScreen> self = this;
    engine::MoveTween(mapCamera->transform(), spot, kCameraGlide).SetEase(Ease::InOutSine).OnComplete([self] {
        if (self) self->EnableMenu();
    });
}

void MapScreen::EnableMenu() {
    if (!Gm() || !Gm()->isV112_MapScreen_AsMainMenu) return;
    if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(true);
    if (Menu::instance) Menu::instance->EnableObj(true);
    ActivateCurrentLevelParticle();
}

void MapScreen::DeactivateMapScreen() {
    // Ring and tower spins loop without end, so they have to be stopped here or they would run on
    // behind the closed map.
    for (const auto& world : AllWorldsArray)
        if (world) world->KillEverythingInWorld();
    if (gameplayCameraObj) gameplayCameraObj->SetActive(true);
    if (MapScreen_HomeBtnObj) MapScreen_HomeBtnObj->SetActive(false);
    if (MapScreen_MainMenuObj) MapScreen_MainMenuObj->SetActive(false);
    if (mapRoot) mapRoot->SetActive(false);
    if (mapUi) mapUi->SetActive(false);
    if (mapCamera) mapCamera->gameObject().SetActive(false);
    CancelInvoke("ChangeFogColor");
    engine::RenderSettings::SetFogColor(prevFogColor);
    if (MapLight) MapLight->SetEnabled(false);
    if (DefaultLight) DefaultLight->SetEnabled(true);
}

// The menu is enabled last, because DeactivateMapScreen hides MapScreen_MainMenuObj, which may
// hold the active menu.
void MapScreen::BackBtnClick() {
    if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(true);
    DeactivateMapScreen();
    if (Menu::instance) Menu::instance->EnableObj(true);
}

// Expects the background to be a direct child of its world. currentMap is updated even if the same
// background is touched again, since ApplyLimits reads it; the first touch of a new background is
// what shifts the slots.
void MapScreen::ChangeMap(GameObject& touchedBackground) {
    Transform* parent = touchedBackground.transform().parent();
    MapScreen_World* world = parent ? parent->gameObject().GetComponent<MapScreen_World>() : nullptr;
    if (!world) return;
    currentMap = world;
    if (!prevTouchBG) prevTouchBG = &touchedBackground;
    if (prevTouchBG.Get() == &touchedBackground) return;
    Transform* previousParent = prevTouchBG->transform().parent();
    MapScreen_World* previous = previousParent ? previousParent->gameObject().GetComponent<MapScreen_World>() : nullptr;
    auto& slots = RepositionedWorldsArray;
    // Two entries are the minimum for the neighbour lookups at size() - 2 and at index 1.
    if (slots.size() >= 2) {
        const int level = keys::StoredLevel();
        // Moving to a higher slot sends the front world to the back. Parts -1 to 4 become 0 to 5:
        // the moved world goes from -1 to -1 + 6 = 5, and its model still fits because the models
        // repeat every six parts.
        if (previous && previous->myNumber < world->myNumber) {
            engine::Ref<MapScreen_World> moved = slots.front();
            slots.erase(slots.begin());
            slots.push_back(moved);
            // Slot numbers must match the new order, as the next touch compares them to tell the
            // direction.
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]) slots[i]->myNumber = static_cast<int>(i);
            if (moved && slots[slots.size() - 2]) {
                Vector3 p = moved->transform().localPosition();
                p.z = slots[slots.size() - 2]->transform().localPosition().z + moved->myDifferenceInZ;
                moved->transform().SetLocalPosition(p);
                moved->LevelThemeNumber += kWorldModels;
                moved->SetTheme(level);
            }
        } else {
            engine::Ref<MapScreen_World> moved = slots.back();
            slots.pop_back();
            slots.insert(slots.begin(), moved);
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]) slots[i]->myNumber = static_cast<int>(i);
            if (moved && slots[1]) {
                Vector3 p = moved->transform().localPosition();
                // The gap is stored in the world that comes after it, so the old front world's
                // distance is subtracted here, while the other branch adds the moved world's own.
                p.z = slots[1]->transform().localPosition().z - slots[1]->myDifferenceInZ;
                moved->transform().SetLocalPosition(p);
                moved->LevelThemeNumber -= kWorldModels;
                moved->SetTheme(level);
            }
        }
    }
    prevTouchBG = &touchedBackground;
}

// --- dragging --------------------------------------------------------------------------------

void MapCamera::Awake() {
    if (!instance) instance = this;
    if (!thisCamera) thisCamera = GetComponent<engine::Camera>();
}

// Besides returning the hit point, this calls ChangeMap, so sampling can reorder the worlds. A hit
// on anything without the BackgroundMap tag counts as a miss.
Vector3 MapCamera::Sample(engine::Vector2 screen) {
    if (!thisCamera) return kMissPoint;
    const engine::Ray ray = thisCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, engine::LayerMask::kEverything) && hit.collider &&
        hit.collider->gameObject().CompareTag("BackgroundMap")) {
        if (MapScreen::instance) MapScreen::instance->ChangeMap(hit.collider->gameObject());
        return hit.point;
    }
    return kMissPoint;
}

// Keeps the camera from leaving the ends of the map. In part 0 there is a lower bound: a first
// world at z = 30 with a distance of 12 gives -42. From the current part on there is an upper
// bound: a next world at z = 100 gives 80.
void MapCamera::ApplyLimits() {
    MapScreen* map = MapScreen::instance.Get();
    if (!map || !map->currentMap) return;
    MapScreen_World& current = *map->currentMap;
    Vector3 p = transform().position();
    bool hasLower = false;
    float lower = 0.0f;
    if (current.LevelThemeNumber == 0) {
        if (MapScreen_World* first = map->RepositionedObject(0)) {
            lower = -(first->transform().localPosition().z + std::fabs(current.myDifferenceInZ));
            hasLower = true;
            p.z = std::clamp(p.z, lower, 10000.0f);
        }
    }
    if (current.LevelThemeNumber >= map->currentPartNumber) {
        if (MapScreen_World* next = map->RepositionedObject(map->currentPartNumber + 1)) {
            const float low = !hasLower || lower == 0.0f ? -10000.0f : lower;
            const float high = std::fabs(next->transform().localPosition().z) - 20.0f;
            // std::clamp is undefined when its upper bound is below the lower one, so high is
            // raised to low first.
            p.z = std::clamp(p.z, low, std::max(low, high));
        }
    }
    transform().SetPosition(p);
}

void MapCamera::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // Both points start equal, so a drag begins without a jump. The sample also sets
        // currentMap before the limits are first applied, if it hits a world.
        CurrentPoint = PrevCurrentPoint = Sample(touch.position);
    } else if (touch.phase == engine::TouchPhase::Moved) {
        PrevCurrentPoint = CurrentPoint;
        CurrentPoint = Sample(touch.position);
        // A miss on either side has no usable distance. After one, the next good sample is skipped
        // as well, because its predecessor is still the miss point.
        if (CurrentPoint == kMissPoint || PrevCurrentPoint == kMissPoint) return;
        // The camera moves against the finger: a hit point going from z = 5 to z = 7 gives -2
        // times the drag factor. SmoothDamp then covers part of the way, carrying velocity over
        // between calls.
        targetPosition = transform().position() + Vector3(0.0f, 0.0f, kDragFactor * (PrevCurrentPoint.z - CurrentPoint.z));
        transform().SetPosition(Vector3::SmoothDamp(transform().position(), targetPosition, velocity, smoothTime,
                                                    engine::Mathf::Infinity, engine::Time::deltaTime()));
        ApplyLimits();
    }
}

}  // namespace skorvel::fireball
