/*
 * Applies the look of a level: colours, terrain and rocks. ColorManager picks a palette from the
 * stored level, keeps a copy in CurrentColorObj and fires changeColor, on which each subscribed
 * ColorAssigner pushes the colours into materials, light, fog and camera. ThemeManager holds the
 * world flags that SetTheme, ColorAssigner and RockParentElement read, so the flags have to be set
 * before any of those run. RockManager hands out small rocks from a refillable pool and places one
 * large rock near the last base of the level.
 */
#include "games/fireball/ColorManager.h"

#include "games/fireball/BaseManager.h"
#include "games/fireball/BlinkEffect.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::Vector3;

engine::Ref<ColorManager> ColorManager::instance;
engine::Event<> ColorManager::changeColor;
engine::Ref<ThemeManager> ThemeManager::instance;
engine::Ref<RockManager> RockManager::instance;

namespace {

// The event is static like the instances, so its listeners are cleared along with them; otherwise
// entries from earlier objects would stay subscribed.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    ColorManager::instance = nullptr;
    ColorManager::changeColor.Clear();
    ThemeManager::instance = nullptr;
    RockManager::instance = nullptr;
});

// Takes unassigned materials silently, so an assigner may fill in only the slots it needs.
void Tint(const std::shared_ptr<engine::Material>& material, engine::Color32 color) {
    if (material) material->SetColor(color);
}

void Show(const engine::Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// --- palettes --------------------------------------------------------------------------------

void ColorManager::Awake() {
    if (!instance) instance = this;
}

void ColorManager::SetColor() {
    if (ColorIndexes.empty() || AllColors.empty()) return;
    const int L = keys::StoredLevel();
    const int n = static_cast<int>(ColorIndexes.size());
    // Levels count from 1 and wrap around the list: with 5 entries, level 1 gives 0 and level 7
    // gives 1. Adding n before the second remainder keeps the result in range for a level below 1,
    // so level 0 gives 4 and not -1.
    counter = ((L - 1) % n + n) % n;
    // counter indexes ColorIndexes, whose entry in turn indexes AllColors. at() throws if that
    // entry names no palette.
    CurrentColorObj = AllColors.at(static_cast<size_t>(ColorIndexes[static_cast<size_t>(counter)]));
    // With no listeners the palette is still chosen, but the blink effect is skipped too.
    if (changeColor.empty()) return;
    changeColor.Invoke();
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect();
}

// Overwrites two colours in the working copy and leaves the rest of the level's palette in force.
// AllColors is not changed, which is what lets DeactivateBoostMode restore it.
void ColorManager::ActivateBoostMode() {
    CurrentColorObj.BaseColor = BoostTheme.BaseColor;
    CurrentColorObj.ColliderParentColor = BoostTheme.ColliderParentColor;
    changeColor.Invoke();
}

void ColorManager::DeactivateBoostMode() {
    if (ColorIndexes.empty() || AllColors.empty()) return;
    // Copies the whole palette again using the counter left by SetColor, so the level's choice
    // survives the boost without being worked out anew.
    CurrentColorObj = AllColors.at(static_cast<size_t>(ColorIndexes[static_cast<size_t>(counter)]));
    changeColor.Invoke();
}

// Enabling only subscribes; colours are applied at the next changeColor. The matching removal in
// OnDisable keeps the event from calling a disabled assigner.
void ColorAssigner::OnEnable() { ColorManager::changeColor.Add(this, &ColorAssigner::SelectType); }
void ColorAssigner::OnDisable() { ColorManager::changeColor.Remove(this, &ColorAssigner::SelectType); }

void ColorAssigner::SelectType() {
    if (!ColorManager::instance) return;
    const ColorClass& p = ColorManager::instance->CurrentColorObj;
    ThemeManager* theme = ThemeManager::instance.Get();
    Tint(BaseMat, p.BaseColor);
    Tint(MaskMat, p.BaseColor);
    Tint(PillarMat, p.PillarColor);
    Tint(GroundMat, p.GroundColor);
    // The ice world overrides the palette with white stones. Without a ThemeManager the palette
    // colour is used.
    Tint(StoneMat, theme && theme->isIceTheme ? engine::Color32(255, 255, 255, 255) : p.StoneColor);
    Tint(ColliderMat, kBarrierRed);
    Tint(ColliderParentMat, p.ColliderParentColor);
    Tint(PlayerMat, p.PlayerColor);
    Tint(PlayerBallMat, p.PlayerBallColor);
    Tint(WaterMat, p.WaterColor);
    if (DirectionalLight) DirectionalLight->SetColor(p.LightColor);
    engine::RenderSettings::SetFogColor(p.FogColor);
    // The green world keeps its own camera background, though its fog still takes the palette
    // colour.
    if (!(theme && theme->isGreenTheme) && gameplayCamera) gameplayCamera->SetBackgroundColor(p.FogColor);
}

// --- worlds ----------------------------------------------------------------------------------

void ThemeManager::Awake() {
    if (!instance) instance = this;
}

// Resets the flags only; the visible terrain changes when SetTheme is next called.
void ThemeManager::ClearWorldFlags() {
    isIceTheme = isSuperBowl = isGreenTheme = isDesertTheme = isForestTheme = isChocolateTheme = false;
}

void ThemeManager::SetTheme() {
    // Everything is hidden first, so the branches below need only switch on what their world uses
    // and nothing remains from the previous one.
    for (const auto* terrain : {&SeaTerrain, &IceTerrain, &DesertTerrain, &ForestTerrain, &SuperBowlTerrain,
                                &GreenThemeTerrain, &ChocolateThemeTerrain, &SeaWater, &ChocolateWater})
        Show(*terrain, false);
    // The first flag that is set wins, so if ice and desert were both set, ice would show. With no
    // flag set the sea world appears. Only the sea and chocolate worlds show a water object.
    if (isIceTheme) {
        Show(IceTerrain, true);
    } else if (isDesertTheme) {
        Show(DesertTerrain, true);
    } else if (isForestTheme) {
        Show(ForestTerrain, true);
    } else if (isSuperBowl) {
        Show(SuperBowlTerrain, true);
    } else if (isGreenTheme) {
        Show(GreenThemeTerrain, true);
    } else if (isChocolateTheme) {
        Show(ChocolateThemeTerrain, true);
        Show(ChocolateWater, true);
    } else {
        Show(SeaTerrain, true);
        Show(SeaWater, true);
    }
}

void RockParentElement::OnEnable() {
    // Runs on each enable, so a reused rock matches the current world and not the one it was last
    // shown in.
    for (const auto* variant : {&SeaTheme, &IceTheme, &DesertTheme, &ForestTheme, &ChocolateTheme}) Show(*variant, false);
    ThemeManager* theme = ThemeManager::instance.Get();
    if (!theme) {
        Show(SeaTheme, true);
    } else if (theme->isIceTheme) {
        Show(IceTheme, true);
    } else if (theme->isDesertTheme) {
        Show(DesertTheme, true);
    } else if (theme->isForestTheme) {
        Show(ForestTheme, true);
    } else if (theme->isSuperBowl || theme->isGreenTheme) {
        // These two worlds have no rock variant, so everything stays hidden.
        return;
    } else if (theme->isChocolateTheme) {
        Show(ChocolateTheme, true);
    } else {
        Show(SeaTheme, true);
    }
}

// --- rocks -----------------------------------------------------------------------------------

void RockManager::Awake() {
    if (!instance) instance = this;
}

// Takes every small rock back from the bases, hides it and rebuilds the pool. Call it before
// placing rocks for a new layout, since PickAndSetRock only ever shrinks the pool.
void RockManager::ResetRocks() {
    RockList.clear();
    for (const auto& rock : RockSmallArray) {
        if (!rock) continue;
        rock->transform().SetParent(&transform(), true);
        rock->SetActive(false);
        RockList.push_back(rock);
    }
}

void RockManager::PickAndSetRock(engine::Transform& _base) {
    if (RockList.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(RockList.size()));
    GameObject* rock = RockList[static_cast<size_t>(index)].Get();
    // Removing the entry keeps one rock from being moved to a second base before the next reset.
    // It comes before the null check so that an empty reference is not drawn again.
    RockList.erase(RockList.begin() + index);
    if (!rock) return;
    rock->transform().SetParent(&_base, false);
    rock->transform().SetLocalPosition(kRockSpot);
    rock->transform().SetForward(_base.forward());
    rock->SetActive(true);
}

void RockManager::SetEnvironmentRocks() {
    if (EnvironmentRockArray.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(EnvironmentRockArray.size()));
    for (const auto& rock : EnvironmentRockArray) Show(rock, false);
    BaseManager* bases = BaseManager::instance.Get();
    LevelManager* levels = LevelManager::instance.Get();
    GameObject* rock = EnvironmentRockArray[static_cast<size_t>(index)].Get();
    if (!rock || !bases || !levels || levels->subLevelCount < 1) return;
    // The last base in play is at subLevelCount - 1: 6 sub-levels use index 5. at() throws if
    // there are fewer bases than that.
    Base* last = bases->BaseArray.at(static_cast<size_t>(levels->subLevelCount - 1)).Get();
    if (!last) return;
    // The rock must be turned first, because the offset below uses the rock's own forward
    // direction.
    rock->transform().SetForward(last->transform().forward());
    Vector3 spot = last->transform().position() - rock->transform().forward() * kBackdropDistance;
    // Keeps the rock's own height. With the base at (0, 3, 50) facing +z and the rock at height
    // -5, the rock ends at (0, -5, 30).
    spot.y = rock->transform().position().y;
    rock->transform().SetPosition(spot);
    rock->SetActive(true);
}

// --- UI camera fit ---------------------------------------------------------------------------

void ScaleCamera::Awake() {
    // A perspective view does not depend on the orthographic size, so without this test the loop
    // below might never end.
    if (!uiCamera || !GridTopPoint || !uiCamera->orthographic()) return;
    // Viewport x is 0 at the left edge and 0.5 at the centre. Each step widens the view and draws
    // a marker beyond the left edge inwards, until it stands at least kEdge inside.
    while (uiCamera->WorldToViewportPoint(GridTopPoint->position()).x < kEdge)
        uiCamera->SetOrthographicSize(uiCamera->orthographicSize() + kStep);
}

}  // namespace skorvel::fireball
