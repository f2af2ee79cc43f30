/*
 * Drives a game on the board from input to result. Drags, arrow keys and ProcessSwipe meet in
 * StartTurn, which closes drag input and starts the Turn routine; Turn moves the board, waits,
 * spawns and refreshes the HUD, or counts a fruitless move towards the end of the game. The wand
 * mode runs beside this: while it is on, drags are ignored and ReadWandTap raises one building and
 * charges the stock. RegenerateGame resets the counters and the HUD and needs the board that Start
 * has set up. The routines test or look up their objects again after a wait, because these can
 * disappear meanwhile.
 */
#include "games/building2048/PlaySceneManager.h"

#include <cmath>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingController.h"
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/SantaController.h"
#include "games/building2048/Settings.h"
#include "games/building2048/ShopUIController.h"
#include "games/building2048/AgeSelectPopupUIController.h"
#include "games/building2048/Utility.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/routine/Waits.h"
#include "platform/services/Services.h"
#include "platform/services/Social.h"
#include "platform/tween/TransformTweens.h"

namespace skorvel::building2048 {

engine::Ref<PlaySceneManager> PlaySceneManager::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { PlaySceneManager::_sharedInstance = nullptr; });

constexpr float kTallCameraGrowth = 16.0f;
constexpr float kCameraDepth = -10.0f;
constexpr float kZoomStartWait = 0.15f;
constexpr float kZoomInTime = 1.0f;
constexpr float kZoomHold = 2.0f;
constexpr float kZoomOutTime = 0.3f;
// The reciprocal of kZoomOutTime, which maps the elapsed time onto 0 to 1 in Zoom; the two have to
// change together.
constexpr float kZoomOutRate = 3.33333f;
constexpr float kZoomMusicVolume = 0.3f;
constexpr float kWandDepth = 5.0f;

PlayBoardController* Board() { return PlayBoardController::_sharedInstance.Get(); }
PlaySceneUIController* Hud() { return PlaySceneUIController::_sharedInstance.Get(); }

// The ease-in-out quadratic curve from a to b at v in [0, 1].
float EaseInOutQuad(float a, float b, float v) {
    // w runs from 0 to 2 and the two halves meet in the middle. From 0 to 10, v = 0.25 gives 5 *
    // 0.25 = 1.25, v = 0.75 gives -5 * (0.5 * -1.5 - 1) = 8.75 and v = 1 gives 10. v is not
    // clamped, so callers keep it in range.
    const float w = 2.0f * v;
    if (w < 1.0f) return a + (b - a) / 2.0f * w * w;
    return a - (b - a) / 2.0f * ((w - 1.0f) * (w - 3.0f) - 1.0f);
}

}  // namespace

// A 1080 by 2340 screen has an aspect of 0.4615, so the size is about 0.1007 * 16 + 6.67 = 8.28.
// At the threshold the formula meets 6.67, the default of _gameCameraSize, so the two branches
// join without a jump as long as these values agree.
float PlaySceneManager::CameraSizeFor(float aspect, float sceneSize) {
    if (aspect < kTallAspect) return (kTallAspect - aspect) * kTallCameraGrowth + 6.67f;
    return sceneSize;
}

// Only the signs count, not the lengths: (-3, 4) gives Upper, (-3, -4) Left, (3, 4) Right and (3,
// -4) Lower. A step along a single screen axis has no diagonal and yields None.
Direction PlaySceneManager::SwipeDirection(float dx, float dy) {
    if (dx == 0.0f || dy == 0.0f) return Direction::None;
    if (dx < 0.0f) return dy > 0.0f ? Direction::Upper : Direction::Left;
    return dy > 0.0f ? Direction::Right : Direction::Lower;
}

PlaySceneManager::Theme PlaySceneManager::GetTheme() {
    const int month = engine::Clock::Now().Month();
    return month == 11 || month == 12 || month == 1 || month == 2 ? Theme::SantaVill : Theme::Normal;
}

// Narrower than the theme: January and February keep SantaVill, but Turn asks for both tests, so
// no Santa roll takes place in them.
bool PlaySceneManager::SantaMonths() {
    const int month = engine::Clock::Now().Month();
    return month == 11 || month == 12;
}

// Awake pushes the scene's own handler, hence a limit of one and not zero. A missing HUD or key
// manager counts as nothing in the way.
bool PlaySceneManager::IsBoardInFront() {
    if (PlaySceneUIController* hud = Hud(); hud && hud->_isResultUI) return false;
    AndroidBackButtonManager* keys = AndroidBackButtonManager::_sharedInstance.Get();
    return !keys || keys->handlers().size() <= 1;
}

void PlaySceneManager::Awake() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    _sharedInstance = this;
    BuildingGameManager::GetSharedInstance();
    // The casts prevent an integer division, which would give 0 on a portrait screen.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (aspect < kTallAspect) {
        // Stored as well as applied, because Zoom starts from _gameCameraSize and returns to it.
        _gameCameraSize = CameraSizeFor(aspect, _gameCameraSize);
        if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(_gameCameraSize);
    }
    if (engine::GameObject* background = engine::GameObject::Find("BackgroundCanvas/BackgroundImage"))
        _bgImage = background->GetComponent<SpriteChangeController>();
    _theme = GetTheme();
    PushBack(this, &PlaySceneManager::BackButtonEvent);
}

void PlaySceneManager::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void PlaySceneManager::Start() {
    const bool special = GameDataManager::GetSpeicalAdPlay() || GameDataManager::GetChinaAdPlay();
    const int selected = GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex;
    // The board has to be set up before RegenerateGame, which sets its tile age and asks it for
    // score and history. Special plays get the 4 by 4 board even when the selected age is the
    // space age.
    if (PlayBoardController* board = Board()) board->InitBoard(!special && selected == Constants::kSpaceAge ? 5 : 4);
    RegenerateGame();
}

void PlaySceneManager::RegenerateGame() {
    const int age = GameDataManager::PlayAge();
    const bool special = GameDataManager::GetSpeicalAdPlay() || GameDataManager::GetChinaAdPlay();
    GameDataManager* data = GameDataManager::GetSharedInstance();
    if (_bgImage) _bgImage->SetSprite(age, false);
    if (!special) engine::Debug::Log("ageindex - " + std::to_string(age));

    PlayBoardController* board = Board();
    PlaySceneUIController* hud = Hud();
    if (hud) {
        hud->SetBestScore(data->_playerStat._bestScore);
        hud->SetScore(board ? board->GetCurrentScore() : 0);
    }
    // Value 1 hides the pad and 2 shows it; other values change nothing. With no pad in the scene
    // the same setting opens or closes drag input instead.
    const int control = GameDataManager::GetController();
    if (ControllerManager* pad = ControllerManager::_sharedInstance.Get()) {
        if (control == 1) pad->SetVisible(false);
        if (control == 2) pad->SetVisible(true);
    } else if (control == 1 || control == 2) {
        SetOnOffInput(control == 1);
    }
    _isUseItemNoti = false;
    if (_isEvolveMode) {
        SetOnOffEvolveMode(false);
        if (board) board->SetOnOffPlusItemBoard(false);
    }
    if (hud && board) {
        hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Undo, board->GetPrevStateCount() > 1);
        hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::LevelUp, true);
        hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Clear, board->CheckPossibleClearItem());
        hud->SetItemTextColor();
    }
    if (board) board->SetTileAge(age);
    if (hud) {
        const auto a = static_cast<size_t>(age);
        const int progress = data->_playerStat._unlockBuildingIndex[a];
        // The progress is a zero-based index, so the count shown is one higher. With progress 6
        // and 4 already seen, the button shows 7 and a badge of 2.
        hud->SetBuildingInfoButton(progress + 1, Constants::WonderLevel(age), progress - data->_currentUnlockBuildingCount[a]);
    }
    if (!special) BuildingAudioManager::GetSharedInstance()->PlayBGM(age, 1.0f);
    _moveCount = 0;
    if (SantaMonths()) {
        // A cool time of -1 means that a roll has set Santa off and no new cool time has been
        // given since; a new game leaves that state as it is.
        if (GameDataManager::GetIsFirstSanta()) {
            GameDataManager::SetIsFirstSanta(false);
            _santaCoolTime = Constants::_startSantaCoolTime;
        } else if (_santaCoolTime >= 0) {
            _santaCoolTime = Constants::_nextSantaCoolTime[static_cast<size_t>(age)];
        }
        _santaPercentage = Constants::_santaPercentage[static_cast<size_t>(age)];
    }
}

// --- input ----------------------------------------------------------------------------------------

void PlaySceneManager::PointerDown() {
    if (!_isInputEnable) return;
    _startPos = _oldPos = engine::Input::mousePosition();
    _isSwipeStart = true;
}

void PlaySceneManager::PointerUp() { _isSwipeStart = false; }

// The distance is measured from where the press began, but the direction comes from the last step
// alone. With a press at (100, 100), a previous point (130, 140) and a new one (136, 146), the
// distance is about 58 and the step (6, 6) gives Right. A None step starts nothing, and the next
// drag event tries again.
void PlaySceneManager::OnDrag() {
    if (!_isInputEnable || _isEvolveMode || !_isSwipeStart) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Vector3::Distance(pointer, _startPos) > kSwipeThreshold) {
        const Direction dir = SwipeDirection(pointer.x - _oldPos.x, pointer.y - _oldPos.y);
        if (dir != Direction::None) StartTurn(dir);
    }
    _oldPos = pointer;
}

// Does not consult _isInputEnable: outside control mode 1 Turn leaves that flag off, which stops
// drags while turns can still start here.
void PlaySceneManager::ProcessSwipe(Direction dir) {
    if (!IsBoardInFront()) return;
    StartTurn(dir);
}

// Closing input holds drags back until Turn opens it again, and clearing _isSwipeStart makes one
// press worth one move at most, however far the pointer travels.
void PlaySceneManager::StartTurn(Direction dir) {
    SetOnOffInput(false);
    _isSwipeStart = false;
    StartRoutine(Turn(dir));
}

void PlaySceneManager::Update() {
    ReadWandTap();
    if (!IsBoardInFront()) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        StartTurn(Direction::Upper);
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        StartTurn(Direction::Lower);
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        StartTurn(Direction::Left);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        StartTurn(Direction::Right);
    } else if (Input::GetKeyUp(KeyCode::E)) {
        // The wand's own stock test: with no wand left the shop opens instead.
        if (GameDataManager::GetSharedInstance()->_playerStat._levelUpItemCount < 1) {
            if (ShopUIController* shop = ShopUIController::_sharedInstance.Get()) shop->SetOnSettingUI();
        } else {
            SetOnOffEvolveMode(true);
        }
    }
}

void PlaySceneManager::ReadWandTap() {
    if (!_isEvolveMode) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    auto tileUnder = [camera]() -> TileController* {
        engine::Vector3 screen = engine::Input::mousePosition();
        screen.z = kWandDepth;
        const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
        const auto hits = engine::Physics2D::OverlapPointAll({world.x, world.y});
        return hits.empty() ? nullptr : hits.front()->gameObject().GetComponent<TileController>();
    };
    // The press only remembers the tile. The wand acts on release, and only over the remembered
    // tile, so sliding to another one changes nothing.
    if (engine::Input::GetMouseButtonDown(0))
        if (TileController* tile = tileUnder()) _touchedTile = tile;
    if (!engine::Input::GetMouseButtonUp(0) || !_touchedTile) return;
    TileController* tile = tileUnder();
    BuildingController* building = tile ? tile->GetBuilding() : nullptr;
    // An empty tile, a different tile or a building the wand may not raise leaves the mode on and
    // the stock untouched, so the player can tap again.
    if (tile != _touchedTile.Get() || !building || !PlayBoardController::IsWandEligible(*building)) return;
    PlayBoardController* board = Board();
    if (!board) return;
    SetOnOffEvolveMode(false);
    BuildingAudioManager::Play(kWandSound);
    board->PlusOneLevel(building);
    building->ApplyLevel();
    // Saved after the raise, so that the history entry holds the board as the wand left it.
    board->SaveCurrentBuildingState();
    board->SetOnOffPlusItemBoard(false);
    GameDataManager* data = GameDataManager::GetSharedInstance();
    data->_playerStat._levelUpItemCount -= 1;
    data->SaveData(false);
    if (PlaySceneUIController* hud = Hud()) {
        hud->SetItemCount(PlaySceneUIController::ItemType::LevelUp, data->_playerStat._levelUpItemCount);
        hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Clear, board->CheckPossibleClearItem());
    }
}

// The early return keeps the help animation and the strip slide from replaying when the mode is
// already as asked. The board's side, SetOnOffPlusItemBoard, is not called from here.
void PlaySceneManager::SetOnOffEvolveMode(bool isEvolveMode) {
    if (_isEvolveMode == isEvolveMode) return;
    _isSwipeStart = false;
    _isEvolveMode = isEvolveMode;
    if (PlaySceneUIController* hud = Hud()) hud->SetOnOffItemButtonLevelUpState(isEvolveMode);
}

// --- a turn ---------------------------------------------------------------------------------------

engine::Routine PlaySceneManager::Turn(Direction dir) {
    PlayBoardController* board = Board();
    if (!board) co_return;
    const int age = GameDataManager::PlayAge();
    board->MoveTileDirection(dir);
    if (board->GetMoveCount() > 0) {
        BuildingAudioManager::Play(kMoveSound);
        _isUseItemNoti = false;
        board->SetMoveCount(0);
        co_await engine::WaitForSeconds(kTurnWait);
        // The pointer from before the wait may be stale, so it is fetched again.
        board = Board();
        if (!board) co_return;
        if (GameDataManager::GetController() == 1) SetOnOffInput(true);
        board->Respawn(PlayBoardController::SpawnLevel(age));
        if (PlaySceneUIController* hud = Hud()) {
            hud->SetScore(board->GetCurrentScore());
            if (board->GetPrevStateCount() >= 1) hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Undo, true);
            hud->SetItemButtonInteractable(PlaySceneUIController::ItemType::Clear, board->CheckPossibleClearItem());
        }
        ++_moveCount;
        // Rolls need a positive cool time and at least that many turns played. Each miss raises
        // the chance: 0.3 with a step of 0.1, for instance, becomes 0.4 and then 0.5. A hit sets
        // the cool time to -1, which stops the rolls until a new one is set.
        if (_theme == Theme::SantaVill && SantaMonths() && _santaCoolTime >= 1 && _moveCount >= _santaCoolTime) {
            if (_santaPercentage > engine::Random::value()) {
                if (SantaController* santa = SantaController::_sharedInstance.Get()) santa->PlaySantaAction();
                _santaCoolTime = -1;
                _santaPercentage = Constants::_santaPercentage[static_cast<size_t>(age)];
            } else {
                _santaPercentage += Constants::_santaPlusPercentage[static_cast<size_t>(age)];
            }
        }
        co_return;
    }
    if (GameDataManager::GetController() == 1) SetOnOffInput(true);
    if (board->CheckMovable(Direction::Upper) || board->CheckMovable(Direction::Left)) co_return;
    // A stuck board ends the game on the second fruitless move. The first only sets the flag,
    // which leaves room for an item in between, and a successful move clears it again.
    if (_isUseItemNoti) {
        engine::Debug::Log("Game Over");
        if (PlaySceneUIController* hud = Hud()) hud->SetResultUIState(false);
        board->PlayClearAction();
    } else {
        _isUseItemNoti = true;
    }
}

void PlaySceneManager::SetOnSortUI() {
    GameDataManager* data = GameDataManager::GetSharedInstance();
    if (data->_playerStat._isAdViewSort) {
        engine::Debug::Log("Already View");
        return;
    }
    data->_playerStat._isAdViewSort = true;
    if (PlaySceneUIController* hud = Hud()) hud->SetOnOffAdSortUI(true);
    data->SaveData(false);
}

void PlaySceneManager::StartSantaCoolTime() {
    const int selected = GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex;
    // Puts the limit on the same scale as _moveCount: after 40 turns, a cool time of 30 gives 70,
    // and rolls resume at turn 70.
    _santaCoolTime = _moveCount + Constants::_nextSantaCoolTime[static_cast<size_t>(Constants::Clamp(selected))];
}

// --- the wonder zoom ------------------------------------------------------------------------------

void PlaySceneManager::SetZoom(engine::GameObject* node, bool /*unused*/) {
    const int age = GameDataManager::PlayAge();
    const engine::LocalUser& user = engine::Services::social().localUser();
    if (user.authenticated)
        engine::Services::social().ReportProgress(Settings::Get().wonderAchievementIds[static_cast<size_t>(age)], 100.0,
                                                  [](bool) {});
    BuildingAudioManager* audio = BuildingAudioManager::GetSharedInstance();
    audio->PlaySimpleSound(kWonderSound, 1.0f, false);
    audio->SetBgmVolume(kZoomMusicVolume);
    StartRoutine(Zoom(node));
}

engine::Routine PlaySceneManager::Zoom(engine::Ref<engine::GameObject> node) {
    const int age = GameDataManager::PlayAge();
    co_await engine::WaitForSeconds(kZoomStartWait);
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera || !node) co_return;
    const engine::Vector3 start = camera->transform().position();
    const engine::Vector3 wonder = node->transform().position();
    // Aims 1 unit above the wonder, or 2 in age 4. The depth stays the camera's own, since only x
    // and y come from the building.
    const engine::Vector3 target{wonder.x, wonder.y + (age == 4 ? 2.0f : 1.0f), kCameraDepth};
    // The elapsed time goes into the curve directly, which works because kZoomInTime is 1; another
    // duration would need a scale as in the zoom-out loop.
    for (float t = 0.0f; t < kZoomInTime; t += engine::Time::deltaTime()) {
        if (!camera) co_return;
        camera->transform().SetPosition(
            {EaseInOutQuad(start.x, target.x, t), EaseInOutQuad(start.y, target.y, t), kCameraDepth});
        camera->SetOrthographicSize(EaseInOutQuad(_gameCameraSize, _zoomCameraSize, t));
        co_await engine::NextFrame{};
    }
    if (!camera) co_return;
    camera->SetOrthographicSize(_zoomCameraSize);
    co_await engine::WaitForSeconds(kZoomHold);
    // The close-up lasts for kZoomHold and then for as long as the unlock panel stays open.
    while (UnlockNewAgeUIController::_sharedInstance && UnlockNewAgeUIController::_sharedInstance->GetIsOpened())
        co_await engine::NextFrame{};
    if (!camera) co_return;
    // This tween runs beside the size loop below and is not awaited; both take kZoomOutTime. It
    // goes to the scene's origin, not back to start.
    engine::MoveTween(camera->transform(), {0.0f, 0.0f, kCameraDepth}, kZoomOutTime).SetEase(engine::Ease::InOutQuad);
    for (float t = 0.0f; t < kZoomOutTime; t += engine::Time::deltaTime()) {
        if (!camera) co_return;
        // At t = 0.15 the scaled value is 0.5, so with the default sizes the camera is midway
        // between 2 and 6.67, at about 4.34.
        camera->SetOrthographicSize(EaseInOutQuad(_zoomCameraSize, _gameCameraSize, t * kZoomOutRate));
        co_await engine::NextFrame{};
    }
    if (camera) camera->SetOrthographicSize(_gameCameraSize);
    BuildingAudioManager::GetSharedInstance()->SetBgmVolume(1.0f);
}

}  // namespace skorvel::building2048
