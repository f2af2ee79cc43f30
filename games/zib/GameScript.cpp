/*
 * Brings the game up from saved progress, lays out a fresh run, and moves the ball, its shadow and
 * the camera during play. Start leads to Startt, which loads stored values, then calls ResetGame
 * to rebuild the track and InitMenu to show the menu. The gameOver flag splits Update in two:
 * while it is set, a tap is awaited to begin a run or resume a revived one; once StartGame clears
 * it, drags change targetX and the ball glides towards that value while running along +x. Scene
 * references may be empty, so they are tested before use and what is missing is left out.
 */
#include "games/zib/GameScript.h"

#include <cmath>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/CustomTimer.h"
#include "games/zib/Hierarchy.h"
#include "games/zib/ShopController.h"
#include "games/zib/Widgets.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/MyAds.h"

namespace skorvel::zib {

using engine::Color;
using engine::Ease;
using engine::PlayerPrefs;
using engine::Tweens;
using engine::Vector3;

engine::Ref<GameScript> GameScript::_current;

namespace {

// Only the registration matters, not the value. The callback empties the static reference, which
// would otherwise outlive the scene object it points to.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { GameScript::_current = nullptr; });

constexpr int kTargetFrameRate = 60;
constexpr int kTweenCapacity = 1000;
constexpr int kSequenceCapacity = 100;
// 640 x 1136: wider screens fit the interface by height.
constexpr float kMatchHeightAspect = 0.5633803f;
constexpr float kDesignAspect = 0.5625f;
// A drag across the whole screen moves the target 18.75 units on any screen.
constexpr float kSteerPerPixel = 0.025f * 750.0f;
constexpr float kBallFollow = 10.5f;
constexpr float kCameraFollowX = 7.0f;
constexpr float kCameraFollowZ = 3.5f;
constexpr float kCameraMaxZ = 2.0f;
constexpr float kShadowY = 0.3f;
constexpr float kShadowOffTile = 10.0f;
constexpr float kIntroTilt = -20.0f;
constexpr Vector3 kIntroCameraPos{-2.0f, 0.0f, 0.0f};
constexpr float kIntroSeconds = 2.0f;
constexpr float kTileDropStagger = 0.1f;
constexpr float kSwingFrom = -130.0f;
constexpr float kSwingTo = 40.0f;
constexpr float kSwingSeconds = 0.6f;
constexpr float kLogoFadeDelay = 0.4f;
constexpr float kLogoFadeSeconds = 1.0f;
constexpr float kShopHintDelay = 0.5f;
constexpr float kFlashPeriod = 0.5f;
constexpr float kModeSeconds = 0.4f;
constexpr float kModeRaise = 3.0f;
constexpr Color kModeGrey{0.8f, 0.8f, 0.8f, 1.0f};
constexpr float kReviveTimeScale = 0.6f;
constexpr float kReviveRampSeconds = 2.0f;
constexpr float kIndicatorDelay = 0.1f;
constexpr float kIndicatorShrink = 0.1f;
constexpr float kIndicatorDropY = -120.0f;
constexpr float kIndicatorDropSeconds = 2.5f;

}  // namespace

GameScript::GameScript() {
    bonusWords = BonusWords();
    // Each pair is a tile name and the number of collected words it asks for. The numbers must
    // keep rising, because the unlock search takes the first unflagged entry in table order: with
    // 20 words and Tile2 already flagged, Tile3 (15) is found before Tile4 (30) is considered.
    colorTilesConfig = {{"Tile2", 5},   {"Tile3", 15},  {"Tile4", 30},   {"Tile5", 40},   {"Tile6", 50},
                        {"Tile7", 60},  {"Tile8", 70},  {"Tile9", 80},   {"Tile10", 100}, {"Tile11", 120},
                        {"Tile12", 140}, {"Tile13", 160}, {"Tile14", 180}, {"Tile15", 200}};
}

// An empty reference counts as not shown, so callers need no null test of their own.
bool GameScript::IsShown(const engine::Ref<engine::GameObject>& go) const {
    const engine::GameObject* g = go.Get();
    return g && g->activeSelf();
}

void GameScript::Play(CustomSoundEntry id, float pitch) {
    if (CustomSoundManager* sound = soundManager.Get()) sound->PlaySound(id, pitch);
}

engine::Tween GameScript::After(float delay, std::function<void()> call) {
    return Tweens::DelayedCall(delay, std::move(call)).SetLink(this);
}

// --- start-up ----------------------------------------------------------------------------------

void GameScript::ApplyResetFlag() {
    // Only a stored 1 triggers the wipe; a missing key reads as 0 and leaves the progress alone.
    if (PlayerPrefs::GetInt(keys::kReset, 0) != 1) return;
    for (std::string_view key : AllKeys()) PlayerPrefs::DeleteKey(std::string(key));
    // Written after the loop, so the flag ends as 0 whether or not the loop deleted it, and the
    // next launch does not wipe again.
    PlayerPrefs::SetInt(keys::kReset, 0);
}

void GameScript::Awake() {
    _current = this;
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // Has to run before Start and Startt read the saved values, or the old progress would be
    // loaded into the fields and live on past the reset.
    ApplyResetFlag();
    PlayerPrefs::SetInt(keys::kPromptedForGDPR, 1);
}

void GameScript::Start() {
    SetShown(flash, true);
    engine::Image* indicator = loadingIndicator.Get();
    // Without an indicator there is no tween to wait for, so the start-up runs at once.
    if (!indicator) {
        Startt();
        return;
    }
    indicator->gameObject().SetActive(true);
    // The theme is read straight from the store because useNightTheme is not loaded until Startt.
    indicator->SetColor(PlayerPrefs::GetInt(keys::kUseNightTheme, 0) == 1 ? Color::white() : defaultDarkColor2);
    // The rest of the start-up hangs on this tween's completion: 0.1 s of delay plus 0.1 s of
    // shrinking, so Startt runs about 0.2 s in. Killing the tween early would leave the game
    // without a menu or a track.
    engine::ScaleTween(indicator->transform(), 0.0f, kIndicatorShrink)
        .SetDelay(kIndicatorDelay)
        .SetEase(Ease::InBack)
        .OnComplete([this] { Startt(); });
    engine::AnchorPosYTween(indicator->rectTransform(), kIndicatorDropY, kIndicatorDropSeconds).SetEase(Ease::OutBounce);
    if (engine::ParticleSystem* p = ballPerfectParticles.Get()) p->Play();
}

void GameScript::Startt() {
    SetShown(loadingIndicator, false);
    Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);

    UpdateBall(PlayerPrefs::GetString(keys::kBall, kDefaultBall));
    UpdateTile(PlayerPrefs::GetString(keys::kTile, kDefaultTile));
    // Written at every launch, so the default and random items have their flags again even after
    // ApplyResetFlag has deleted all the keys.
    for (const char* always : {kDefaultBall, kRandomBall, kDefaultTile, kRandomTile}) PlayerPrefs::SetInt(always, 1);
    if (ShopController* balls = shopBallsController.Get()) balls->InitWith(currentBall);
    if (ShopController* tiles = shopTilesController.Get()) tiles->InitWith(currentTile);

    // These loads must come before ResetGame and InitMenu below: InitMenu prints bestScore and
    // picks the short or the full menu from attempts.
    rubies = PlayerPrefs::GetInt(keys::kRubies, 0);
    bestScore = PlayerPrefs::GetInt(keys::kBestScore, 0);
    attempts = PlayerPrefs::GetInt(keys::kAttempts, 0);
    if (CustomSoundManager* sound = soundManager.Get()) sound->SetSound(PlayerPrefs::GetInt(keys::kSound, 1) == 1);
    // The fallback is -1 rather than 0, so a counter that was never stored can be told from one
    // stored as 0.
    giftProgressCounter = PlayerPrefs::GetInt(keys::kGiftProgressCounter, -1);
    useNightTheme = PlayerPrefs::GetInt(keys::kUseNightTheme, 0) == 1;
    currentBonusWordProgress = PlayerPrefs::GetInt(keys::kCurrentBonusWordProgress, 0);
    // front() needs a non-empty list. The constructor fills bonusWords, and whatever replaces it
    // must keep at least one word.
    currentBonusWord = PlayerPrefs::GetString(keys::kCurrentBonusWord, bonusWords.front());
    wordsCollected = PlayerPrefs::GetInt(keys::kWordsCollected, 0);
    ApplyRuby(0);
    ratedGame = PlayerPrefs::GetInt(keys::kRatedGame, 0) == 1;

    if (CustomTimer* t = giftTimer.Get()) t->Init();
    if (CustomTimer* t = wordTimer.Get()) t->Init();

    // The materials follow the model's layout: the box itself takes the first, its child 0 (the
    // lid) the second, and the lid's own children (the ribbons) the third. Reordering the children
    // in the scene would paint the wrong parts.
    if (engine::GameObject* box = rewardBox.Get()) {
        MaterialSwatch::SetMaterial(*box, rewardBoxMaterial1);
        if (engine::Transform* lid = box->transform().GetChild(0)) {
            MaterialSwatch::SetMaterial(lid->gameObject(), rewardBoxMaterial2);
            for (engine::Transform* ribbon : lid->children()) MaterialSwatch::SetMaterial(ribbon->gameObject(), rewardBoxMaterial3);
        }
    }

    // A vector assignment copies, so later changes to stageColors leave the scene's colors as they
    // were.
    stageColors = colors;

    ResetGame();
    InitMenu();
    Play(CustomSoundEntry::INTRO);
    SwitchColorScheme(true);
    PatchTileColorsShop(colorTilesConfig);
    // Must follow InitMenu, which calls resetFlash on this same button and would stop a flash
    // started earlier.
    if (suggestToOpenShop)
        if (CustomButton* shop = shopButton.Get()) shop->startFlash(kFlashPeriod);

    // The casts matter: on a portrait screen an integer division of width by height would give 0.
    // A 768 x 1024 screen gives 0.75 and is matched by height, while 720 x 1280 gives 0.5625, just
    // under the limit, and keeps the scene's setting.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (aspect > kMatchHeightAspect)
        if (engine::GameObject* game = gameContainer.Get())
            if (engine::Transform* canvas = game->transform().parent())
                if (auto* scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1.0f);

    AdjustFOV();
    const int side = engine::Screen::width();
    tex = std::make_shared<engine::Texture2D>(side, side, engine::TextureFormat::RGB24, false);
}

// Returns the vertical angle in degrees for a width / height ratio, which must be above zero. From
// 9:16 upwards it is the fixed 60.
float GameScript::FieldOfViewFor(float aspect) {
    if (aspect >= kDesignAspect) return designFOV;
    // Narrower than 9:16: keep the horizontal view a 9:16 screen has.
    const float h = std::atan(std::tan(designFOV * 0.5f * engine::Mathf::Deg2Rad) * kDesignAspect);
    // h is half the horizontal angle at 9:16, turned back here into a vertical one. For a 1:2
    // screen: tan 30° x 0.5625 = 0.325, divided by 0.5 = 0.65, whose arctangent is about 33°, so
    // the result is about 66°.
    return 2.0f * std::atan(std::tan(h) / aspect) * engine::Mathf::Rad2Deg;
}

void GameScript::AdjustFOV() {
    if (engine::Camera* c = cam.Get())
        c->SetFieldOfView(FieldOfViewFor(static_cast<float>(engine::Screen::width()) /
                                         static_cast<float>(engine::Screen::height())));
}

// --- a new run -------------------------------------------------------------------------------

void GameScript::ResetGame() {
    SetShown(overlayCam, false);
    SetShown(receiveRubiesParticles, false);
    SetShown(confettiParticles, false);
    SetShown(bonusWordGameplay, false);
    // Puts Update into its waiting branch, so the ball stands still until StartGame clears the
    // flag.
    gameOver = true;
    SetShown(gameContainer, false);
    SetShown(gameplayBestCounter, false);

    scaleMultipler = defaultStartScale;
    if (engine::SpriteRenderer* marker = perfect.Get()) {
        // Detached before the tiles are moved below; a marker still parented to a tile would be
        // carried along with it. Its parking place at x = -20 lies behind the start, and the ball
        // only runs towards +x.
        marker->transform().SetParent(nullptr);
        marker->transform().SetPosition({-20.0f, 0.0f, 0.0f});
    }
    for (const auto& ring : perfectRings)
        if (engine::SpriteRenderer* r = ring.Get()) {
            r->gameObject().SetActive(false);
            r->transform().SetParent(nullptr);
        }

    score = 0;
    progress = 0;
    tilesToSpeedChange = 0;
    comboCounter = 0;
    tileSizeMaxed = false;
    if (engine::GameObject* letter = bonusWordLetter.Get()) {
        letter->SetActive(false);
        letter->transform().SetPosition({-20.0f, 0.0f, 0.0f});
        engine::KillTweens(*letter);
    }

    ballSpeed = defaultBallSpeed;
    tweenTime = defaultTweenTime;
    // Restored before the tile loop below, which uses the gap to place the pool; a value left from
    // the last run would shift the starting place.
    tileGap = defaultTileGap;
    // Running tweens are killed before positions are set, here and for the ball, shadow and tiles.
    // A tween left over from the last run would go on writing its own values over the reset ones.
    if (engine::Transform* holder = camHolderTransform.Get()) engine::KillTweens(*holder);
    if (engine::Transform* b = ballTransform.Get()) {
        engine::KillTweens(*b);
        b->SetPosition(defaultBallPos);
        b->SetRotation(engine::Quaternion::identity());
        b->SetLocalScale(Vector3::one());
    }
    if (engine::Transform* shadow = ballShadowTransform.Get()) {
        engine::KillTweens(*shadow);
        shadow->gameObject().SetActive(true);
        shadow->SetPosition({defaultBallPos.x, kShadowY, 0.0f});
    }

    // The camera holder starts tilted by 20 degrees and turns level over two seconds. The old
    // tweens on it were killed above, so this is the only rotation at work.
    if (engine::Transform* holder = camHolderTransform.Get()) {
        holder->SetPosition(kIntroCameraPos);
        holder->SetEulerAngles({0.0f, 0.0f, kIntroTilt});
        engine::RotateTween(*holder, Vector3::zero(), kIntroSeconds).SetEase(Ease::OutCubic);
    }

    SetShown(finishSign, false);
    stageComplete = false;
    tilesInStage = 100;

    for (const auto& tile : tilesPool)
        if (engine::Transform* t = tile.Get()) {
            engine::KillTweens(*t);
            if (auto* renderer = t->gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(tilesMaterial);
            // All the tiles are gathered one gap behind the origin, at x = -8 with the default
            // gap, so each spawn below begins from the same known place.
            t->SetPosition({-tileGap, 0.0f, 0.0f});
        }
    for (const auto& ruby : rubiesPool)
        if (engine::Transform* r = ruby.Get()) r->gameObject().SetActive(false);

    currentColor = 1;
    ApplyTile();
    // The index only sets the delay: the first tile drops at once, the second after 0.1 s, the
    // third after 0.2 s.
    for (size_t i = 0; i < tilesPool.size(); ++i) SpawnTile(static_cast<float>(i) * kTileDropStagger);
    ApplyBall();
    // The pool is kept oldest first, so the front is the tile the run starts from. An empty pool
    // gives an empty reference, and Update then skips the shadow step.
    shadowTargetTile = tilesPool.empty() ? engine::Ref<engine::Transform>() : tilesPool.front();
}

// --- menu ------------------------------------------------------------------------------------

void GameScript::InitMenu() {
    MakeFlash();
    InitTapToPlay();
    SetShown(menuContainer, true);
    if (engine::Text* best = menuBestCounter.Get()) {
        best->SetText(std::to_string(bestScore));
        best->gameObject().SetActive(true);
    }
    if (CustomButton* shop = shopButton.Get()) {
        shop->gameObject().SetActive(true);
        shop->resetFlash();
    }
    // Everything is switched on first and the short menu then takes parts away, so a player who
    // moves on to the full menu finds nothing still hidden.
    SetShown(settingsButton, true);
    // What the first visits hide comes back with the full menu.
    SetShown(rubiesCounter, true);
    if (engine::RectTransform* slider = menu_GameModeSlider.Get())
        if (engine::Transform* parent = slider->transform().parent())
            if (engine::Transform* container = parent->parent()) container->gameObject().SetActive(true);
    engine::GameObject* nightDay = ChildNamed(menuContainer.Get(), "menu_NightDay");
    if (nightDay) nightDay->SetActive(true);

    // StartGame raises attempts, so with the default of 2 the short menu shows at 0 and 1
    // attempts, and the full one appears once two runs have been started.
    if (attempts < attemptsPerReadyPlayer) {
        // The first visits show only the logo and how to play.
        SetShown(rubiesCounter, false);
        SetShown(shopButton, false);
        SetShown(settingsButton, false);
        SetShown(menuBestCounter, false);
        if (engine::RectTransform* slider = menu_GameModeSlider.Get())
            if (engine::Transform* parent = slider->transform().parent())
                if (engine::Transform* container = parent->parent()) container->gameObject().SetActive(false);
        if (nightDay) nightDay->SetActive(false);
        if (engine::Text* logo = gameLogo.Get()) {
            Color c = logo->color();
            c.a = 0.0f;
            // The logo is made transparent before its delayed fade; otherwise it would stand at
            // full strength for 0.4 s and then blink out. It is fully visible after 1.4 s.
            logo->SetColor(c);
            engine::FadeTween(*logo, 1.0f, kLogoFadeSeconds).SetDelay(kLogoFadeDelay);
        }
    } else if (engine::GameObject* tap = tapToPlay.Get()) {
        if (engine::Transform* hint = tap->transform().GetChild(0)) {
            hint->SetLocalScale(Vector3::one());
            if (engine::Transform* text = hint->GetChild(0)) text->gameObject().SetActive(false);
        }
    }

    if (suggestToOpenShop)
        After(kShopHintDelay, [this] {
            // Checked when the call fires, not when it is scheduled: the player may have left the
            // menu during the half second.
            if (IsShown(menuContainer))
                if (CustomButton* shop = shopButton.Get()) HighlightButton(shop->gameObject(), 0.0f, true, true);
        });
}

void GameScript::InitTapToPlay() {
    engine::GameObject* tap = tapToPlay.Get();
    if (!tap) return;
    tap->SetActive(true);
    if (engine::GameObject* finger = ChildNamed(tap, "tutorial_Tap"))
        if (auto* rect = finger->GetComponent<engine::RectTransform>()) {
            // The swing below loops without end, so an earlier one must be killed here or two
            // would pull the finger at once. The finger is then put back at the left end, since
            // the tween starts from where it stands.
            engine::KillTweens(*finger);
            rect->SetAnchoredPosition({kSwingFrom, rect->anchoredPosition().y});
            engine::AnchorPosXTween(*rect, kSwingTo, kSwingSeconds)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
        }
}

void GameScript::ResetTapToPlay() {
    if (MyAds* ads = MyAds::instance.Get()) ads->Show(MyAds::_SHOW_TOP_RIGHT);
    if (engine::GameObject* tap = tapToPlay.Get()) {
        // The endless swing does not finish by itself, so it is stopped before its object is
        // hidden.
        if (engine::GameObject* finger = ChildNamed(tap, "tutorial_Tap")) engine::KillTweens(*finger);
        tap->SetActive(false);
    }
}

void GameScript::ResetMenu() {
    ResetTapToPlay();
    SetShown(menuContainer, false);
}

void GameScript::InitGame() {
    SetShown(gameContainer, true);
    SetShown(rubiesCounter, true);
    UpdateScore();
}

void GameScript::StartGame() {
    // The tap that starts the run may turn straight into a drag. Taking its position as the start
    // and marking the pointer as down lets the player steer without lifting the finger, and keeps
    // the first step from jumping.
    lastX = engine::Input::mousePosition().x;
    targetX = 0.0f;
    gameOver = false;
    mouseDown = true;
    // Counted at the start, so a run counts however it ends.
    attempts += 1;
    PlayerPrefs::SetInt(keys::kAttempts, attempts);
    // Taken before the run can raise bestScore, so the end of the run can still tell that the
    // record was beaten.
    _bestAtRunStart = bestScore;
    CheckGround(true);
    if (engine::Transform* shadow = ballShadowTransform.Get()) shadow->SetLocalScale({2.0f, 2.0f, 0.0f});
    Play(CustomSoundEntry::INTRO_2);
}

// --- the frame -------------------------------------------------------------------------------

bool GameScript::GameTouch() const { return engine::EventSystem::SelectedObject() == nullptr; }

// Slows the game to 0.6 of its speed and eases it back to normal over two seconds, giving the
// player time to find the ball again after a revive.
void GameScript::StartSpeedRamp() {
    engine::Time::SetTimeScale(kReviveTimeScale);
    Tweens::TimeScale(1.0f, kReviveRampSeconds).SetLink(this);
}

// Outside a run only the starting tap and Escape are handled. In a run the order is input, ball,
// shadow, camera, because the last two use the ball position worked out in the same frame.
void GameScript::Update() {
    using engine::Input;
    const float x = Input::mousePosition().x;
    if (gameOver) {
        if (IsShown(tapToPlay) && GameTouch() && Input::GetMouseButtonDown(0) &&
            !(whitePanel && whitePanel->gameObject().activeSelf())) {
            // The tap hint is used in two places. With the menu behind it the tap starts a new
            // run; without the menu it continues a revived one, which must not go through
            // StartGame, as that would count another attempt and centre the target.
            if (IsShown(menuContainer)) {
                ResetMenu();
                InitGame();
                StartGame();
            } else {
                StartSpeedRamp();
                StartGameFromRevive();
            }
        } else if (Input::GetKeyDown(engine::KeyCode::Escape)) {
            if (settingsOpen()) CloseSettings();
            if (IsShown(shopContainer)) CloseShop();
        }
        return;
    }

    if (Input::GetMouseButtonDown(0) && GameTouch() && !mouseDown) {
        mouseDown = true;
        lastX = x;
    } else if (Input::GetMouseButton(0) && GameTouch() && mouseDown) {
        // Only the movement since the last frame counts, and dragging right lowers z. On a screen
        // 750 pixels wide, 40 pixels to the right give -40 x 18.75 / 750 = -1 unit.
        targetX += (lastX - x) * kSteerPerPixel / static_cast<float>(engine::Screen::width());
        lastX = x;
    } else if (Input::GetMouseButtonUp(0) && mouseDown) {
        // Release is accepted even while an interface element is selected, so the pointer cannot
        // stay marked as down.
        mouseDown = false;
    }

    engine::Transform* b = ballTransform.Get();
    if (!b) return;
    const float dt = engine::Time::deltaTime();
    Vector3 p = b->position();
    p.x += ballSpeed * dt;
    // Closes a share of the remaining distance each frame: at 60 frames a second 10.5 / 60 =
    // 0.175, so a target 2 units away moves the ball 0.35 in the first frame and less in each one
    // after. The height p.y is written back unchanged, which leaves the hop to the code that
    // drives it.
    p.z = engine::Mathf::Lerp(p.z, targetX, dt * kBallFollow);
    b->SetPosition(p);

    if (engine::Transform* tile = shadowTargetTile.Get()) {
        // Half the tile's z scale serves both axes, which takes the tile to be square and its mesh
        // one unit wide. A tile at x = 8 with scale 3 is under the ball from 6.5 to 9.5.
        const float half = 0.5f * tile->lossyScale().z;
        const Vector3 t = tile->position();
        bool under = false;
        if (p.x > t.x + half) {
            // Once the ball has passed the far edge, the shadow waits for the next tile: index 1
            // in the pool while the score is 0, index 2 after that. If the pool is too short the
            // old target stays, and the shadow remains out of sight.
            const size_t next = score > 0 ? 2 : 1;
            if (next < tilesPool.size()) shadowTargetTile = tilesPool[next];
        } else {
            under = std::abs(p.x - t.x) < half && std::abs(p.z - t.z) < half;
        }
        // Off a tile the shadow is not switched off but set 10 units behind the ball, so it seems
        // to vanish over the gaps.
        ShowShadowUnderBall(under ? p.x : p.x - kShadowOffTile, p.z);
    }

    if (engine::Transform* holder = camHolderTransform.Get()) {
        Vector3 c = holder->position();
        c.x = engine::Mathf::Lerp(c.x, p.x, dt * kCameraFollowX);
        // The sideways follow stops at 2 units and the sign is put back after the limit: a ball at
        // z = -5 gives -2, one at 1.5 gives 1.5. The camera so stays near the middle of the track.
        const float side = std::min(std::abs(p.z), kCameraMaxZ) * (p.z < 0.0f ? -1.0f : 1.0f);
        c.z = engine::Mathf::Lerp(c.z, side, dt * kCameraFollowZ);
        c.y = 0.0f;
        holder->SetPosition(c);
    }
}

// The height is fixed, so the shadow stays on the track while the ball hops above it.
void GameScript::ShowShadowUnderBall(float x, float z) {
    if (engine::Transform* shadow = ballShadowTransform.Get()) shadow->SetPosition({x, kShadowY, z});
}

void GameScript::OnApplicationPause(bool paused) {
    if (paused) {
        timeStamp = engine::Clock::Now();
        return;
    }
    // Time away in whole seconds, with the fraction dropped: 7.9 s is reported as 7.
    const auto seconds = static_cast<int>((engine::Clock::Now() - timeStamp).ticks / engine::kTicksPerSecond);
    onAppResume.Invoke(seconds);
    // Listeners serve for one resume only and must subscribe again to hear of the next.
    onAppResume.Clear();
}

// --- mode and input --------------------------------------------------------------------------

void GameScript::ToggleGameMode() {
    gameMode = gameMode == GameMode::ENDLESS ? GameMode::LEVELS : GameMode::ENDLESS;
    // The slider's two resting places mirror each other around zero, so changing the sign moves it
    // to the other: from 60 to -60 and back.
    if (engine::RectTransform* slider = menu_GameModeSlider.Get())
        engine::AnchorPosXTween(*slider, -slider->anchoredPosition().x, kModeSeconds).SetEase(Ease::InOutCubic);
    const bool endless = gameMode == GameMode::ENDLESS;
    const Color selected = useNightTheme ? defaultDarkColor2 : Color::white();
    for (engine::GameObject* container : {menu_GameModeEndlessContainer.Get(), menu_GameModeLevelsContainer.Get()}) {
        if (!container) continue;
        // True for the endless container in endless mode and for the levels container in levels
        // mode, as two equal answers, even two noes, make a match.
        const bool chosen = (container == menu_GameModeEndlessContainer.Get()) == endless;
        const Color color = chosen ? selected : kModeGrey;
        if (auto* image = container->GetComponent<engine::Image>()) engine::ColorTween(*image, color, kModeSeconds).SetEase(Ease::InOutCubic);
        if (auto* label = container->GetComponentInChildren<engine::Text>())
            engine::ColorTween(*label, color, kModeSeconds).SetEase(Ease::InOutCubic);
        if (auto* rect = container->GetComponent<engine::RectTransform>())
            engine::AnchorPosYTween(*rect, chosen ? kModeRaise : 0.0f, kModeSeconds).SetEase(Ease::InOutCubic);
    }
    // Lays out a fresh track for the new mode. ResetGame leaves the menu container alone, so the
    // menu stays open and the next tap starts the run.
    ResetGame();
}

// Blocks touches on the canvas that holds the play screen and freezes game time along with them.
// Allowing input again sets the time scale to 1, not to the value it had before.
void GameScript::ToggleUIInput(bool allowInput) {
    if (engine::GameObject* game = gameContainer.Get())
        if (engine::Transform* canvas = game->transform().parent())
            if (auto* raycaster = canvas->gameObject().GetComponent<engine::GraphicRaycaster>())
                raycaster->SetEnabled(allowInput);
    engine::Time::SetTimeScale(allowInput ? 1.0f : 0.0f);
}

// --- fixed tables ----------------------------------------------------------------------------

const std::vector<std::string>& BonusWords() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The constructor copies the list, and Startt falls back on its first word when none is
    // saved, so the head of the list decides what a new player collects first.
    static const std::vector<std::string> kWords = {
        "BONUS",  "QWERTY", "PPAP",   "BOTTLE", "2K16",   "ZIB",     "GAME",   "COOL",     "YOLO",   "KEK",
        "LOL",    "ROFL",   "ARCADE", "ROCK",   "ASAP",   "LMAO",    "HELLO",  "LIKE",     "FOLLOW", "BRB",
        "404",    "505",    "1337",   "322",    "HTML",   "WWW",     "GOOGLE", "CHAT",     "WORD",   "APPLE",
        "TROLL",  "GEEK",   "SELFIE", "TWEET",  "SRSLY",  "JPEG",    "OOPS",   "WOOT",     "OMG",    "NOOB",
        "HASHTAG", "MORVE", "EXIT",   "COOKIE", "UNIX",   "ONLINE",  "DDOS",   "WIFI",     "LOVE",   "1703",
        "4EVER",  "FRIEND", "SWAG",   "STYLE",  "GLHF",   "MEME",    "SPAM",   "PROOF",    "BANANA", "BBQ",
        "FLAPPY", "DAB",    "ORLY",   "LUXURY", "RICH",   "DOLLAR",  "PERFECT", "GIFT",    "VAPE",   "SPORT",
        "GOLF",   "EMOJI",  "2048",   "JUMP",   "BOUNCE", "PLUSK",   "TAXI",   "ZOO",      "COLOR",  "PIANO",
        "DRIFT",  "SPEED",  "BYTE",   "BOOK",   "PLOMWICK", "CHERRY", "RUBY",  "COIN",     "HAPPY",  "GOOD",
        "RECORD", "CODE",   "SCRIPT", "VIDEO",  "NEWS",   "WEB",     "FACE",   "BREAK",    "COFFEE", "TEA",
        "PUMPKIN", "JUJU",  "BEAT",   "FLIP",   "25TH",   "THANKS",  "2018",   "SANTA",    "TURKEY", "RUSH",
        "RACE",   "1980",   "ESKETIT", "MASK",  "DISCO",  "KING",    "QUEEN",  "ACE",      "TENNIS", "FREE",
        "DASH",   "PLAY",   "PAUSE",  "WIBBET",
    };
    return kWords;
}

}  // namespace skorvel::zib
