/*
 * Announces the game to the shell and the engine in one call, RegisterWaterBall: preference keys,
 * templates, view types, the main scene and the hooks. The scene's builder is only handed over
 * there, not run. ApplyWorldSettings and RestoreWorldSettings are a pair around the scene's life,
 * because the layer name and the physics substeps are set on the engine as a whole.
 */
#include "games/waterball/Register.h"

#include "games/waterball/ControlCountReWard.h"
#include "games/waterball/FlowObject.h"
#include "games/waterball/GameApp.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/OfferViews.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/Prefabs.h"
#include "games/waterball/ScoreView.h"
#include "games/waterball/ShopView.h"
#include "games/waterball/StartView.h"
#include "games/waterball/TurntableView.h"
#include "games/waterball/WaterBallHooks.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Scene.h"
#include "platform/physics2d/Physics2D.h"
#include "shell/OwnedKeys.h"

namespace skorvel::waterball {

// Defined in Scenes.cpp and declared here by hand, so a change to its signature has to be made in
// both places.
void BuildMainScene();

namespace {
// Gas drops fly in a layer of their own; no other game names this layer.
constexpr int kGasLayer = 20;
// Hundreds of small drops against 0.04-thick lines stay apart at four steps per fixed step.
constexpr int kSubsteps = 4;
}  // namespace

void ApplyWorldSettings() {
    engine::LayerMask::SetLayerName(kGasLayer, FlowObject::kGasLayer);
    engine::Physics2D::SetSubsteps(kSubsteps);
}

void RestoreWorldSettings() {
    // Clears the name only while it is still this game's, so a name another owner has since put on
    // layer 20 survives. The substeps go back to 1 whatever they were before.
    if (engine::LayerMask::LayerToName(kGasLayer) == FlowObject::kGasLayer) engine::LayerMask::SetLayerName(kGasLayer, "");
    engine::Physics2D::SetSubsteps(1);
}

void RegisterWaterBall() {
    using P = PlayerPrefsTools;
    RegisterOwnedKeys({P::MaxUnLockLevel, P::NowSelectLevel, P::Option_Sound, P::UnlockLevelStarNum, P::Player_Gold,
                       P::Player_Select_Water_ID, P::Player_Select_Flower_ID, P::Player_Select_Pen_ID,
                       WaterGameManager::kGameTimesKey, ControlCountReWard::GlassVideoCount});
    // Per level and per item: "LevelCrownCount_3_", "Level_3_EnterNum", "Player_IsHave_12".
    RegisterOwnedKeyPrefixes({P::LevelCrownCount, P::LevelIsUnlock, P::LevelEnterLevel, P::Player_IsHave, "Level_"});

    RegisterGamePrefabs();
    RegisterViewPrefabs();
    RegisterMapPrefabs();
    // The strings are the names passed to WaterUIManager::OpenUI, so "ShopView" in ScoreView.cpp
    // has to match its entry here.
    WaterUIManager::viewTypes = {
        {"Panel_StartMenu", ViewType::Of<GameMenuMediator>()}, {"LevelView", ViewType::Of<LevelView>()},
        {"PlayView", ViewType::Of<PlayView>()},                {"StartView", ViewType::Of<StartView>()},
        {"ScoreView", ViewType::Of<ScoreView>()},              {"StarUpView", ViewType::Of<StarUpView>()},
        {"ShopView", ViewType::Of<ShopView>()},                {"GetGoldView", ViewType::Of<GetGoldView>()},
        {"TurntableView", ViewType::Of<TurntableView>()},
    };
    // The lambda reads the value at each call, so a later change to GameApp::referenceResolution
    // is seen.
    WaterUIManager::referenceResolution = [] { return GameApp::referenceResolution; };
    engine::SceneManager::Register("main", BuildMainScene);
    RegisterWaterBallHooks();
}

}  // namespace skorvel::waterball
