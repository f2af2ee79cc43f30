#pragma once
// The Zib game controller. A ball hops from tile to tile along +x while the player drags it
// sideways (z); a hop that comes down beside its tile ends the run. One component drives the whole
// scene: the track, the ball and its shadow, the camera, the menus and screens, the saved progress
// and every handler the scene's buttons call. Its servants (the shop tabs, the sounds, the timers,
// the localiser) reach it through references set by the scene.
//
// The controller's work is split by subject: GameScript.cpp (start-up, menu, the frame),
// Track.cpp (tiles, landings, combo, speed, colours, rubies), GameOver.cpp (the end of a run and
// the revive), Shop.cpp, ColorScheme.cpp, Rewards.cpp (gifts, words, the reward screen) and
// Screens.cpp (share picture, rate, settings).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Graphic;
class Camera;
class Image;
class Material;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
class TextMesh;
class Texture2D;
}  // namespace engine

namespace skorvel::zib {

class CustomButton;
class CustomLocalizer;
class CustomSoundManager;
class CustomTimer;
class ShopController;
enum class CustomSoundEntry;

class GameScript : public engine::Behaviour {
public:
    enum class GameMode { ENDLESS = 0, LEVELS = 1 };
    enum class RewardType { BALL = 0, GEMS = 1 };
    using AppResumeEvent = engine::Event<int>;

    static engine::Ref<GameScript> _current;

    // --- tuning (the scene may replace these) ---
    float defaultBallSpeed = 10.0f;
    float defaultTileGap = 8.0f;
    float defaultTweenTime = 0.295f;
    int TILE_SIZE = 2;
    int bonusComboCount = 6;
    float defaultStartScale = 3.5f;
    int rubiesPerBall = 200;
    int rubiesPerVideo = 20;
    int rubiesPerWord = 50;
    int timePerWord = 30;
    int attemptsPerReadyPlayer = 2;
    int secondsPerSocialActivity = 4;
    std::vector<int> giftsTime;
    static constexpr float designFOV = 60.0f;
    // Where the bonus letter waits: on every this many tiles placed in a run.
    int tilesPerBonusLetter = 12;
    // Runs from which the rate panel is offered at game over, and how often after.
    int attemptsBeforeRatePanel = 5;
    int ratePanelEvery = 4;

    // --- run state ---
    bool gameOver = true;
    int score = 0;
    int bestScore = 0;
    int attempts = 0;
    int rubies = 0;
    float ballSpeed = 10.0f;
    float tweenTime = 0.295f;
    float tileGap = 8.0f;
    int progress = 0;
    int tilesToSpeedChange = 0;
    float lastX = 0.0f;
    float targetX = 0.0f;
    bool mouseDown = false;
    int currentColor = 1;
    int comboCounter = 0;
    bool tileSizeMaxed = false;
    float scaleMultipler = 3.5f;
    GameMode gameMode = GameMode::ENDLESS;
    int tilesInStage = 100;
    bool stageComplete = false;
    engine::Ref<engine::Transform> shadowTargetTile;
    std::string currentBall;
    std::string currentTile;
    int giftProgressCounter = -1;
    std::string currentBonusWord;
    int currentBonusWordProgress = 0;
    int wordsCollected = 0;
    bool useNightTheme = false;
    bool ratedGame = false;
    bool suggestToOpenShop = false;
    bool suggestToOpenTilesTab = false;
    bool tapticEnabled = true;
    engine::DateTime timeStamp;
    AppResumeEvent onAppResume;
    engine::Event<> onRewardClosed;
    std::shared_ptr<engine::Texture2D> tex;
    std::string ANDROID_STORE_LINK;

    // --- ball and camera ---
    engine::Ref<engine::MeshRenderer> ball;
    engine::Ref<engine::Transform> ballTransform;
    engine::Ref<engine::SpriteRenderer> ballShadow;
    engine::Ref<engine::Transform> ballShadowTransform;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> camHolder;
    engine::Ref<engine::Transform> camHolderTransform;
    engine::Ref<engine::GameObject> overlayCam;
    engine::Vector3 defaultBallPos{0.0f, 1.0f, 0.0f};

    // --- track ---
    std::vector<engine::Ref<engine::Transform>> tilesPool;  // oldest first
    std::vector<engine::Ref<engine::Transform>> rubiesPool;
    engine::Ref<engine::SpriteRenderer> perfect;
    std::vector<engine::Ref<engine::SpriteRenderer>> perfectRings;
    std::shared_ptr<engine::Material> tilesMaterial;
    std::vector<engine::Color> colors;
    std::vector<engine::Color> stageColors;
    engine::Ref<engine::GameObject> finishSign;
    engine::Ref<engine::GameObject> bonusWordLetter;  // a 3D text over a bubble sprite (child 0)
    engine::Ref<engine::ParticleSystem> ingameRubiesParticles;
    engine::Ref<engine::ParticleSystem> ballPerfectParticles;
    engine::Ref<engine::ParticleSystem> stageFinishedParticles;

    // --- menu ---
    engine::Ref<engine::GameObject> menuContainer;
    engine::Ref<engine::GameObject> tapToPlay;
    engine::Ref<engine::Text> gameLogo;
    engine::Ref<CustomButton> shopButton;
    engine::Ref<CustomButton> settingsButton;
    engine::Ref<engine::Text> menuBestCounter;
    engine::Ref<engine::RectTransform> menu_GameModeSlider;
    engine::Ref<engine::GameObject> menu_GameModeEndlessContainer;
    engine::Ref<engine::GameObject> menu_GameModeLevelsContainer;

    // --- play screen ---
    engine::Ref<engine::GameObject> gameContainer;
    engine::Ref<engine::Text> scoreCounter;
    engine::Ref<engine::Text> gameplayBestCounter;
    engine::Ref<engine::Text> rubiesCounter;
    engine::Ref<engine::RectTransform> rubiesCounterTransform;
    engine::Ref<engine::Text> bonusWordGameplay;

    // --- other screens ---
    engine::Ref<engine::Image> flash;
    engine::Ref<engine::Image> whitePanel;
    engine::Ref<engine::Image> loadingIndicator;
    engine::Ref<engine::GameObject> settingsContainer;
    engine::Ref<engine::GameObject> tapticButton;
    engine::Ref<engine::GameObject> shopContainer;
    engine::Ref<ShopController> shopBallsController;
    engine::Ref<ShopController> shopTilesController;
    engine::Ref<engine::GameObject> shopBallsButton;
    engine::Ref<engine::GameObject> shopTilesButton;
    engine::Ref<engine::GameObject> reviveContainer;
    engine::Ref<engine::GameObject> reviveSkipButton;
    engine::Ref<engine::Button> reviveAcceptButton;
    engine::Ref<engine::Image> reviveAcceptProgress;
    engine::Ref<engine::GameObject> gameoverContainer;
    engine::Ref<engine::GameObject> gameoverButtons;
    engine::Ref<engine::GameObject> sharePic;
    engine::Ref<engine::GameObject> rewardContainer;
    engine::Ref<engine::GameObject> rewardOneMorePanel;
    engine::Ref<engine::GameObject> rewardGetWordNowPanel;
    engine::Ref<engine::GameObject> rewardCallerContainer;
    engine::Ref<engine::GameObject> rewardBox;
    std::shared_ptr<engine::Material> rewardBoxMaterial1;
    std::shared_ptr<engine::Material> rewardBoxMaterial2;
    std::shared_ptr<engine::Material> rewardBoxMaterial3;
    engine::Ref<engine::ParticleSystem> receiveRubiesParticles;
    engine::Ref<engine::ParticleSystem> confettiParticles;
    engine::AnimationCurve customEase;
    engine::Ref<engine::GameObject> videoPanel;
    engine::Ref<engine::GameObject> ratePanel;
    engine::Ref<engine::GameObject> giftPanel;
    engine::Ref<engine::GameObject> ballPanel;
    engine::Ref<engine::GameObject> ballReminderPanel;
    engine::Ref<engine::GameObject> giftReminderPanel;
    engine::Ref<engine::GameObject> likePanel;
    engine::Ref<engine::GameObject> glombaPanel;
    engine::Ref<engine::GameObject> bonusWordPanel;
    engine::Ref<engine::GameObject> whatsNewPanel;
    engine::Color defaultBlueDarkColor;
    engine::Color defaultDarkColor;
    engine::Color defaultDarkColor2;
    std::string day;    // sprite names of the night/day button's two faces
    std::string night;
    engine::Ref<CustomTimer> giftTimer;
    engine::Ref<CustomTimer> wordTimer;
    engine::Ref<CustomSoundManager> soundManager;
    engine::Ref<CustomLocalizer> localizer;
    // Labels and marks of our own screens that take the scheme's text colour, as the score does.
    std::vector<engine::Ref<engine::Graphic>> themedGraphics;

    // Fixed tables, made with the component.
    std::vector<std::string> bonusWords;
    std::vector<std::pair<std::string, int>> colorTilesConfig;

    GameScript();

    // --- engine-driven ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // --- start-up, menu and the frame (GameScript.cpp) ---
    void Startt();
    void AdjustFOV();
    void ResetGame();
    void InitMenu();
    void ResetMenu();
    void InitGame();
    void StartGame();
    void InitTapToPlay();
    void ResetTapToPlay();
    void ToggleGameMode();
    void ToggleUIInput(bool allowInput);
    // Deletes every Zib key when "reset" reads 1; the hub's and other games' keys stay.
    static void ApplyResetFlag();
    static float FieldOfViewFor(float aspect);

    // --- track (Track.cpp) ---
    void SpawnTile(float delay);
    void CheckGround(bool init);
    void ProceedJump(bool success);
    void ShowPerfectRing(engine::SpriteRenderer& ring, engine::Transform& tile, float delay, int step);
    void MakeTilesFlush();
    void ChangeGlobalColor(bool init);
    void UpdateScore();
    void ApplyRuby(int count);
    void CollectRuby(engine::Transform& ruby);
    void TrySpawnRuby(engine::Transform& tile);
    void AttachRuby(engine::Transform& ruby, engine::Transform& to);
    // Puts the bonus letter on a tile placed in a run, every tilesPerBonusLetter tiles.
    void TryPlaceBonusLetter(engine::Transform& tile);
    // ENDLESS: score / 100; LEVELS: stage / number of stage colours.
    float Difficulty() const;
    int stage() const;
    engine::Color TrackColor() const;

    // --- end of a run (GameOver.cpp) ---
    void FinishGame();
    void SuggestRevive();
    void HideRevive(bool success);
    void StartVideo();
    void Revive();
    void StartGameFromRevive();
    void FinishGameConfirmed();
    void InitGameOver(bool recover);
    void ResetGameOver(bool save);
    void Retry();
    void GameOver();
    void OnVideoFailed();
    void OnVideoCompleted();
    // The panels offered on the game-over screen, in slots from the top.
    void OfferGameOverPanels();

    // --- shop (Shop.cpp) ---
    void OpenShop();
    void CloseShop();
    void SwitchShopTabs(engine::GameObject* button);
    void UpdateBall(const std::string& name);
    void UpdateTile(const std::string& name);
    void ApplyBall();
    void ApplyTile();
    void PatchTileColorsShop(const std::vector<std::pair<std::string, int>>& tilesList);
    // The first item, in table order, with no flag yet and few enough words; empty when none.
    std::string CheckTileColorsAvailableToUnlock(const std::vector<std::pair<std::string, int>>& tilesList) const;
    void DownloadGlomba(engine::GameObject* button);
    void GotoFacebook(const std::string& id);
    void GotoTwitter(const std::string& id);

    // --- colour scheme (ColorScheme.cpp) ---
    void SwitchColorScheme(bool init);
    void RefreshButtonColor(engine::GameObject& button);
    void MakeFlash();
    void CloseWhatsNew();
    engine::Color ThemeColor() const;

    // --- rewards, gifts and words (Rewards.cpp) ---
    void OpenReward(RewardType type, const std::string& info);
    void CloseReward();
    void OpenGemsReward(bool fromVideo);
    void OpenBallReward();
    // The gift panel's button: the reminder takes the gift's slot, then the gift opens.
    void OpenGift();
    void GiftReady();
    void WordReady();
    void BonusWordButtonClick();
    void PrepareBonusWordPanelToShow();
    void MakeBonusWordPanelAReminder();
    std::string GetBonusTextProgressFormatted(const std::string& color) const;
    void PaintRewardBox();
    void TrySetupGiftsNotification();
    void ShowPanel(engine::GameObject& panel, float yPos, float delay);
    void HighlightButton(engine::GameObject& buttonObject, float delay, bool sound, bool flash);
    float GetVacantPanelPlace() const;
    void SetupNotification(const std::string& bodyText, int delay, const std::string& actionText);
    // The amount of a gift: half a ball's price, held back near a ball so a video completes it.
    static int GiftAmount(int counter, int rubies, int pricePerBall, int perVideo);
    bool BonusWordComplete() const;

    // --- share, rate, settings and the rest (Screens.cpp) ---
    void Share();
    void SuggestToShare(engine::GameObject* button);
    void ShowSharePic(bool userInitiated);
    void HideSharePic();
    engine::Routine SaveScreenshot();
    engine::Routine CaptureScreen();
    void RateGame();
    void OpenSettings();
    void CloseSettings();
    void ToggleTaptic(bool refresh);
    void ResetData();
    void CheatRubies(const std::string& data);
    void PlayButtonSound();
    void PlayButtonSound2();
    void ContinueAdInit() {}
    void OnBannerLoaded() {}
    void TryRestore() {}
    void TryRemoveAds() {}
    void RemoveAds() {}
    void OpenGDPR() {}
    void ShowLeaderboard() {}
    void ShowAchievements() {}
    void SubmitAchievement(const std::string&, int) {}
    void ReportPerfectAchievement() {}
    // What the share step would post, and where the picture went (the last one saved).
    std::string shareText;
    std::string sharePicturePath;
    // The square read back from the screen for the share picture, clamped to the screen; empty
    // when nothing of it is on screen.
    static engine::Rect ShareRect(engine::Vector3 bottomLeft, engine::Vector3 topLeft, engine::Vector3 topRight,
                                  int screenWidth, int screenHeight);

    // For the frame loop and the screens: what is open.
    bool IsShown(const engine::Ref<engine::GameObject>& go) const;
    void Play(CustomSoundEntry id, float pitch = 1.0f);
    bool settingsOpen() const { return IsShown(settingsContainer); }

private:
    // A delayed call that ends with this component (and the scene).
    engine::Tween After(float delay, std::function<void()> call);
    engine::Tween TweenTrackColor(engine::Color target, float duration);
    bool GameTouch() const;
    void StartSpeedRamp();
    void PulseRubiesCounter();
    void ShowShadowUnderBall(float x, float z);
    void ShowLetterBanner();
    void CountDownRevive();
    // Each tile's drop-in, so a landing can finish one early.
    std::unordered_map<int, engine::Tween> _tileDrops;
    bool _shareMoving = false;
    // The best score this run started from: a new best is saved at once, and still shown on confirm.
    int _bestAtRunStart = 0;
};

// The bonus words, in the order they are collected from: the first is "BONUS".
const std::vector<std::string>& BonusWords();

}  // namespace skorvel::zib
