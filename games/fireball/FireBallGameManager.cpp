/*
 * Turns singleton managers into one running level. Start fixes the variant flags and saved keys,
 * then after a short delay InitiateGame picks the theme and perhaps opens the map, StartNewLevel
 * builds the level and StartSubLevel places the tank, balls, rings and tower for the current base.
 * SubLevelClear and LevelFail end a round, and canAcceptCall lets one of them through per round.
 * The managers are reached through their static instances, nearly all tested for null first, so a
 * scene lacking one skips that step. Delayed steps go through Invoke.
 */
#include "games/fireball/FireBallGameManager.h"

#include <string>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BallsManager.h"
#include "games/fireball/BaseManager.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/Menu.h"
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/StackManager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"

namespace skorvel::fireball {

using engine::PlayerPrefs;
using engine::Vector3;

engine::Ref<FireBallGameManager> FireBallGameManager::instance;

namespace {

// Registers a reset that drops the static reference, so a stale manager does not block the "first
// one wins" test in Awake.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { FireBallGameManager::instance = nullptr; });

// The old per-index skin keys, by the index they were stored under.
constexpr const char* kOldSkinNames[] = {"DefaultSkin", "Pony", "Whale", "Octopus", "Pig", "Seahorse"};
// CheckFPS passes these as quality level numbers and also saves the chosen one in the preferences.
constexpr int kSlowQuality = 1;
constexpr int kFastQuality = 2;
constexpr float kCameraTurnPeriod = 30.0f;

void Heavy() { CustomHaptic::instance().Trigger_Heavy(); }

}  // namespace

// The first manager to wake keeps the instance; a later one does not replace it.
void FireBallGameManager::Awake() {
    if (!instance) instance = this;
}

// Overwrites whatever these flags held, so a value set on them elsewhere before Start is lost. The
// scene-data flags are left alone, apart from isV110_NoFeverChest below.
void FireBallGameManager::WriteFixedFlags() {
    isV15_NearMiss = true;
    isV15_FireRate = true;
    isV15_RedBarrier = true;
    isV15_ExplodeCannon = true;
    isV17_FruitShapes = isV17_OtherShapes = isV17_SharpShapes = true;
    isV17_AnimalSkins = true;
    isV17_Splash_StayLonger = true;
    isV17_FeverMode_Trigger = true;
    isV17_IAPLives = true;
    isV17_TNT = true;
    isV110_BiggerBalls = true;
    isV110_DiffTowerLength = true;
    isV110_MovementFaster = true;
    isV110_NoBuyLivesCountinue = true;
    isV110_PositionsOfButton = true;
    isV110_ShowPath = true;
    isV110_TowerDifferentDir = true;
    isV15_Progression = isV15_3DShapes = isV15_NoBarrier_Boss = isV15_RedoTapStart = false;
    isV17_FSAds = isV17_Splash = isV17_FeverMode_Auto = isV17_FeverMode_AutoExtended = false;
    isV18_SingleFireTrigger_Tap_Btn = isV18_SingleFireTrigger_Instant = isV18_SingleFireTrigger_Tap = false;
    isV18_SingleFireTrigger_Instant_Auto = false;
    isV110_FeverMode_GoldenBall = isV110_FeverMode_GoldenBallFixedCount = isV110_CameraSmoothMovement = false;
    // Has to follow the assignments above, which switch the trigger on. With swallow fever set,
    // FeverRules() then depends on isV16_FeverMode alone.
    if (isV112_SwallowFever) {
        isV17_FeverMode_Trigger = false;
        isV110_NoFeverChest = true;
    }
}

// Turns index-based unlock keys into name-based ones, once per install. The position in
// kOldSkinNames is the old index: an unlock stored under 2 becomes an unlock for "Whale", and a
// numeric selection of 2 becomes the string "Whale". Reordering the list would hand players the
// wrong skins.
void FireBallGameManager::MigrateSkinKeys() {
    if (PlayerPrefs::GetInt(keys::SkinSet, 0) != 0) return;
    for (int i = 0; i < static_cast<int>(std::size(kOldSkinNames)); ++i) {
        // A skin that was not unlocked is skipped whole, so it cannot become the selection either.
        if (PlayerPrefs::GetInt(keys::UnlockCannonPrefix + std::to_string(i), 0) != 1) continue;
        const std::string name = kOldSkinNames[i];
        PlayerPrefs::SetInt(keys::UnlockCannonPrefix + name, 1);
        PlayerPrefs::SetInt(keys::SelectedOncePrefix + name, 1);
        // The selection was an index then; a string stored since reads as the default 0.
        if (PlayerPrefs::TypeOf(keys::SelectedCannon) != "string" && PlayerPrefs::GetInt(keys::SelectedCannon, 0) == i)
            PlayerPrefs::SetString(keys::SelectedCannon, name);
    }
    // Written last, so a run cut short is repeated at the next start; the writes above can be
    // repeated without harm.
    PlayerPrefs::SetInt(keys::SkinSet, 1);
}

// Levels count from 1, so with seven to a world level 7 gives 6 / 7 = 0, still the first world,
// and level 8 gives 7 / 7 = 1. The two flags are opposites: a home button in the first world, the
// map as main menu afterwards.
void FireBallGameManager::ApplyFirstWorldRule() {
    const int world = (keys::StoredLevel() - 1) / kLevelsPerWorld;
    isV112_MapScreen_HomeBtn = world == 0;
    isV112_MapScreen_AsMainMenu = world != 0;
}

// The order matters: isV112_NewSkins is settled before the gem grant tests it, and the flags are
// written before the delayed InitiateGame reads them.
void FireBallGameManager::Start() {
    if (!instance) instance = this;
    engine::Application::SetTargetFrameRate(kFrameRate);
    engine::Screen::SetResolution(engine::Screen::width(), engine::Screen::height(), true);
    InvokeRepeating("CheckFPS", [this] { CheckFPS(); }, kProbeDelay, kProbeInterval);
    // The V113 skins take precedence, which also withholds the first-run gems below.
    if (isV113_Skins) isV112_NewSkins = false;
    WriteFixedFlags();
    // Height over width, so portrait screens exceed 1: 1920 by 1080 gives about 1.78 and keeps its
    // field of view, 2340 by 1080 gives about 2.17 and is widened.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (ratio > kTallScreenRatio)
        if (engine::Camera* main = engine::Camera::main()) main->SetFieldOfView(kTallScreenFov);
    PlayerPrefs::SetInt(keys::UnlockCannonPrefix + std::string(keys::kDefaultSkin), 1);
    PlayerPrefs::SetInt(keys::SelectedOncePrefix + std::string(keys::kDefaultSkin), 1);
    MigrateSkinKeys();
    // FirstTimer_Gem marks the grant as done. Without it each start would set the gem count back
    // to kFirstGems.
    if (isV112_NewSkins && PlayerPrefs::GetInt(keys::FirstTimer_Gem, 0) == 0) {
        PlayerPrefs::SetInt(keys::Gem, kFirstGems);
        PlayerPrefs::SetInt(keys::FirstTimer_Gem, 1);
    }
    if (isV112_MapScreen_CompleteFirstWorld) ApplyFirstWorldRule();
    Invoke("InitiateGame", [this] { InitiateGame(); }, kInitiateDelay);
}

// Each of the first 30 calls stores one sample and returns; the next one stops the timer and
// judges the mean. At 0.1 seconds apart after a 3 second wait, that falls about 6 seconds after
// Start.
void FireBallGameManager::CheckFPS() {
    if (FPSCheckCounter < kProbeSamples) {
        // Unscaled time keeps a paused or slowed game from distorting the rate. A zero frame time
        // counts as 0 fps, which avoids a division by zero but pulls the mean down.
        const float frame = engine::Time::unscaledDeltaTime();
        FPS[static_cast<size_t>(FPSCheckCounter++)] = frame > 0.0f ? 1.0f / frame : 0.0f;
        return;
    }
    CancelInvoke("CheckFPS");
    float sum = 0.0f;
    for (float sample : FPS) sum += sample;
    // The limit itself counts as slow: a sum of 1500 over 30 samples is exactly 50 and selects
    // kSlowQuality.
    const int quality = sum / static_cast<float>(kProbeSamples) <= kSlowDeviceFps ? kSlowQuality : kFastQuality;
    if (engine::QualitySettings::GetQualityLevel() != quality) engine::QualitySettings::SetQualityLevel(quality, true);
    PlayerPrefs::SetInt(keys::QualityControl, quality);
}

// Decides whether the map appears, then builds the level in either case, so the level exists while
// the map is open.
void FireBallGameManager::InitiateGame() {
    const int level = keys::StoredLevel();
    currentTheme = MapScreen::GetThemeNumber(level);
    bool mapIsMenu = isV112_MapScreen_AsMainMenu;
    if (isV112_MapScreen_CompleteFirstWorld) {
        // Applied again because the stored level may have entered another world since Start; the
        // local copy is refreshed for the same reason.
        ApplyFirstWorldRule();
        mapIsMenu = isV112_MapScreen_AsMainMenu;
    }
    MapScreen* map = MapScreen::instance.Get();
    if (mapIsMenu && map) {
        if (isLevelCleared) {
            // Compared before prevTheme is overwritten below, otherwise a change of world would go
            // unnoticed.
            if (prevTheme != currentTheme) map->isThemeChanged = true;
            // The stored level has already moved on after a clear, so level - 1 is the one just
            // finished: with 8 stored, the map opens at 7.
            map->EnableScreen(level - 1);
            map->ActivateLevelClearEffect(level - 1);
        } else {
            map->EnableScreen(level);
        }
    } else if (isV112_MapScreen_WorldOver_CloundAnimation && isLevelCleared && prevTheme != currentTheme && map) {
        // Here the map is not the main menu and shows just for the crossing into another theme, so
        // the HUD and menu are put away.
        map->isThemeChanged = true;
        map->EnableScreen(level - 1);
        map->ActivateLevelClearEffect(level - 1);
        if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(false);
        if (Menu::instance) Menu::instance->EnableObj(false);
    }
    prevTheme = currentTheme;
    isLevelCleared = false;
    StartNewLevel();
}

// Theme flags are set before SetTheme, and the level is created before StartSubLevel reads its
// pattern number and hit values.
void FireBallGameManager::StartNewLevel() {
    ThemeManager* theme = ThemeManager::instance.Get();
    if (AnyMapFlag() && theme) {
        // Clearing first leaves at most one of the flags below set; a theme outside 1 to 5 sets
        // none of them.
        theme->ClearWorldFlags();
        switch (currentTheme) {
            case 1: theme->isChocolateTheme = true; break;
            case 2: theme->isIceTheme = true; break;
            case 3: theme->isDesertTheme = true; break;
            case 4: theme->isForestTheme = true; break;
            case 5: theme->isSuperBowl = true; break;
            default: break;
        }
    }
    if (theme) theme->SetTheme();
    if (ColorManager::instance) ColorManager::instance->SetColor();
    if (LevelManager::instance) LevelManager::instance->CreateNewLevel();
    if (HUD_Manager* hud = HUD_Manager::instance.Get()) {
        hud->CreateDots();
        hud->UpdateScoreText();
    }
    if (BaseManager::instance) BaseManager::instance->SetAllBase();
    if (BallsManager::instance) BallsManager::instance->ResetBar();
    if (AudioManager_Pitch::instance) AudioManager_Pitch::instance->SetClipCounter();
    if (TankAnimation* tank = TankAnimation::instance.Get()) tank->EnableTank();
    if (CameraManager::instance) CameraManager::instance->AssignZoomedPos();
    if (TankAnimation* tank = TankAnimation::instance.Get()) tank->PoseCharacter();
    StartSubLevel();
    if (Particles_Manager* particles = Particles_Manager::instance.Get()) {
        if (isV18_SnowFallEveryLevel || (theme && theme->isIceTheme)) {
            particles->Play_SnowFallParticle();
        } else {
            // Ends snow that may still be falling from an earlier ice level.
            particles->Stop_SnowParticle();
        }
    }
}

// Sets up the base at currentPatternNo and reopens the round. It returns before touching anything
// if the level or base manager is absent, or the base reference is empty.
void FireBallGameManager::StartSubLevel() {
    LevelManager* levels = LevelManager::instance.Get();
    BaseManager* bases = BaseManager::instance.Get();
    if (!levels || !bases) return;
    const int c = levels->currentPatternNo;
    Base* base = bases->BaseArray.at(static_cast<size_t>(c)).Get();
    if (!base) return;
    const Vector3 stackPoint = base->StackPos->position();
    if (StackManager::instance) StackManager::instance->defaultPos = stackPoint;
    if (RingsManager::instance) RingsManager::instance->transform().SetPosition(stackPoint + Vector3(0.0f, -0.5f, 0.0f));
    TankAnimation* tank = TankAnimation::instance.Get();
    // Just the first base places the tank directly; for later ones SubLevelClear has already sent
    // it along a path.
    if (c == 0 && tank) tank->AssignPosition({base->TankPos->position()});
    if (BallsManager* balls = BallsManager::instance.Get(); balls && tank) {
        engine::Transform& holder = balls->transform();
        const Vector3 forward = tank->transform().forward();
        holder.SetForward(forward);
        // The holder sits one unit behind the tank at a fixed height: a tank at (0, 0, 5) facing
        // +z puts it at (0, -1.75, 4).
        Vector3 position = tank->transform().position() - forward.normalized();
        position.y = kBallHeight;
        holder.SetPosition(position);
    }
    bases->SetStaticCollider();
    // Rearms SubLevelClear and LevelFail, which each switch this off on entry.
    canAcceptCall = true;
    if (RingsManager::instance) RingsManager::instance->GenerateRings();
    if (BallsManager::instance) BallsManager::instance->GenerateBalls();
    if (HUD_Manager::instance) HUD_Manager::instance->SetHitCountValues();
    if (StackManager* stack = StackManager::instance.Get(); stack && !stack->StackTowerArray.empty()) {
        // Shapes repeat by level: with 10 shapes, levels 1 and 11 both take index 0. The emptiness
        // test above also guards this remainder against division by zero.
        const int shapes = static_cast<int>(stack->StackTowerArray.size());
        stack->AssignCurrentTower((keys::StoredLevel() - 1) % shapes,
                                  levels->HitValuesArray.at(static_cast<size_t>(c)));
    }
    CustomHaptic::instance().Trigger_Medium();
    if (Particles_Manager::instance) Particles_Manager::instance->ClearSplashLongParticle();
}

// Ignores the request until the tower is out and the camera has settled. A missing stack or camera
// manager blocks the start, while a missing map or menu counts as closed.
void FireBallGameManager::StartGameFromMenu() {
    StackManager* stack = StackManager::instance.Get();
    CameraManager* camera = CameraManager::instance.Get();
    if (!stack || !stack->isStackOut || !camera || !camera->isMovementComplete) return;
    if (MapScreen::instance && MapScreen::instance->isOpen()) return;
    if (Menu::instance && Menu::instance->gameObject().activeSelf()) return;
    StartInput();
}

void FireBallGameManager::StartInput() {
    if (BallsManager::instance) BallsManager::instance->StartInput();
}

// Either steers the tank to the next base or schedules the level-clear step. Repeat calls, or a
// clear arriving after a failure, stop at the latch.
void FireBallGameManager::SubLevelClear() {
    if (!canAcceptCall) return;
    canAcceptCall = false;
    if (BallsManager::instance) BallsManager::instance->StopInput();
    LevelManager* levels = LevelManager::instance.Get();
    BaseManager* bases = BaseManager::instance.Get();
    if (!levels || !bases) return;
    // Taken before CheckLevelClear, because the path below needs both the old index and the one
    // current after that call.
    const int previous = levels->currentPatternNo;
    if (!levels->CheckLevelClear()) {
        TankAnimation* tank = TankAnimation::instance.Get();
        if (tank) {
            if (isV110_CharacterMove) tank->SetDefaultPos_EverySubLevelClear();
            Base* from = bases->BaseArray.at(static_cast<size_t>(previous)).Get();
            Base* to = bases->BaseArray.at(static_cast<size_t>(levels->currentPatternNo)).Get();
            // The route starts at the cleared tower, passes the next base's middle and tank points
            // and ends with its tower, so the order of the list matters.
            tank->AssignPosition({from->StackPos->position(), to->MiddlePos->position(), to->TankPos->position(),
                                  to->StackPos->position()});
        }
    } else {
        Invoke("LevelClearStep", [this] { LevelClearStep(); }, kLevelClearDelay);
    }
    Heavy();
    Invoke("SecondHaptic", [] { Heavy(); }, kSecondHapticDelay);
}

void FireBallGameManager::LevelClearStep() {
    if (LevelClearScreen::instance) LevelClearScreen::instance->EnableObj(true);
    // Saved after the screen is enabled, so CurrentLevel still holds the finished level while
    // EnableObj runs.
    PlayerPrefs::SetInt(keys::CurrentLevel, keys::StoredLevel() + 1);
}

// Shares the latch with SubLevelClear, so a second hit in the same round neither adds to the
// destroyed counter nor queues another popup.
void FireBallGameManager::LevelFail() {
    if (!canAcceptCall) return;
    canAcceptCall = false;
    PlayerPrefs::SetInt(keys::GetDestroyedCounter, PlayerPrefs::GetInt(keys::GetDestroyedCounter, 0) + 1);
    if (RingsManager::instance) RingsManager::instance->StopRingsRotation();
    if (BallsManager* balls = BallsManager::instance.Get()) {
        balls->StopInput();
        balls->StopAllBalls();
    }
    Invoke("ContinuePopup", [] {
        if (CountinueScreen::instance) CountinueScreen::instance->EnablePopup(true);
    }, kContinueDelay);
    Heavy();
}

// Undoes LevelFail: reopens the latch, turns the rings again and supplies balls before input
// returns. The current sub-level is kept rather than set up afresh.
void FireBallGameManager::ContinueGame() {
    canAcceptCall = true;
    if (RingsManager::instance) RingsManager::instance->UnpauseRingsRotation();
    if (BallsManager* balls = BallsManager::instance.Get()) {
        balls->GenerateBalls_Continue();
        balls->StartInput();
    }
    if (TankAnimation::instance) TankAnimation::instance->EnableTank();
}

// Lowers the rings and also switches off the current base's static collider, if it has one.
void FireBallGameManager::StopRings() {
    if (RingsManager* rings = RingsManager::instance.Get()) {
        rings->StopRingsRotation();
        rings->GoDown();
    }
    if (BaseManager* bases = BaseManager::instance.Get())
        if (Base* base = bases->CurrentBase(); base && base->StaticCollider) base->StaticCollider->SetActive(false);
}

void FireBallGameManager::StartCameraRotation() {
    if (!CameraParent) return;
    // One full turn takes 30 seconds, 12 degrees a second. Linear easing and relative, incremental
    // loops join the turns without a visible stop, and -1 repeats them without end.
    engine::RotateTween(*CameraParent, {0.0f, 360.0f, 0.0f}, kCameraTurnPeriod, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void FireBallGameManager::ShowInterstitial() {}

}  // namespace skorvel::fireball
