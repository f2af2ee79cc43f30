#pragma once
// The screens around play: the HUD (level, score, gems, sub-level dots, the hit label at the base,
// the fire-ball button bar, the fever banner, near-miss popups), the continue popup after a failed
// shot and the level-clear screen. The continue popup is the ad layer's reward target for FireBall.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Text;
}  // namespace engine

namespace skorvel::fireball {

// A coloured copy of a text drawn just behind it, so a label stays legible over the scene.
class TextOutline : public engine::Behaviour {
public:
    static constexpr float kOffset = 2.0f;
    engine::Ref<engine::Text> source;
    engine::Ref<engine::Text> shadow;
    void SetColor(engine::Color color);
    void LateUpdate() override;
};

class HUD_Manager : public engine::Behaviour {
public:
    static engine::Ref<HUD_Manager> instance;
    static constexpr float kDotSpacing = 15.0f;
    static constexpr float kParkedDotX = 2048.0f;
    static constexpr float kCountUpTime = 2.0f;
    static constexpr float kBarSlide = 66.0f;
    static constexpr float kBarSlideTime = 0.3f;
    static constexpr uint8_t kLaterDotAlpha = 128;

    engine::Ref<engine::Text> LevelNumberText, scoreText, gemText;
    int hitCount = 0;
    int rewardHitCount = 0;
    std::vector<engine::Ref<engine::GameObject>> DotsList;
    engine::Ref<engine::GameObject> FireBallBarObj;
    engine::Vector3 DefaultPosFireBallBtn;
    engine::Ref<engine::GameObject> nearMissTemplate;
    engine::Ref<engine::Text> FeverText;
    engine::Color32 FeverTextStartColor{255, 255, 255, 255};
    engine::Color32 FeverTextEndColor{255, 255, 255, 255};
    engine::AnimationCurve FeverAnimCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int finalHitNum = 0;
    int hitAnimCounter = 0;

    void Awake() override;
    void Start() override;

    void EnableScreen(bool isEnable);
    void CreateDots();
    void SetHitCountValues();
    void BallHit(int _decreaseNumber);
    int GetHitCount() const { return hitCount; }
    void UpdateHitText();
    void UpdateScoreText();
    void UpdateGemText();
    void StartHitLabelAnim(int _tempHitNumb);
    void SetFireBallBarObj(bool isEnable);
    void GenerateNearMissObj(engine::Vector3 _pos, int _score);
    void ActivateFeverText(bool isEnable);

private:
    void SetHitLabel(int value);
    engine::Tween _barTween;
    engine::Tween _feverColor;
    engine::Tween _feverScale;
};

class NearMissEffect : public engine::Behaviour {
public:
    static constexpr float kWait = 1.0f;
    static constexpr float kFade = 0.5f;
    static constexpr float kRise = 60.0f;
    static constexpr float kRiseTime = 1.5f;

    engine::Ref<engine::Text> text, scoreText;
    engine::Ref<TextOutline> textOutline, scoreTextOutline;

    void SetText(int _score);
};

class CountinueScreen : public engine::Behaviour {
public:
    static engine::Ref<CountinueScreen> instance;
    static constexpr float kCountdown = 4.0f;
    static constexpr float kEmphasis = 0.25f;
    static constexpr const char* kNoVideo = "No Video Available!, try again after 7s";

    engine::Ref<engine::Image> CircleFill;
    engine::Ref<engine::GameObject> VideoAdObj, LivesObj, BuyObj, UseLivesObj;
    engine::Ref<engine::Text> HeartText, scoreText, BestScoreText;

    void Awake() override;
    void Start() override;

    void EnablePopup(bool isEnable);
    void CountinueBtnClick();
    void CountinueLivesBtnClick();
    void CloseBtn();
    void RewardBallFire();
    void SetIcons(bool _isFromEnable);
    void AdShowSuccess(bool _isSuccess);

private:
    void FillComplete();
    engine::Tween _countdown;
};

class LevelClearScreen : public engine::Behaviour {
public:
    static engine::Ref<LevelClearScreen> instance;
    // The localised clear text carries this where the level number goes.
    static constexpr const char* kLevelPlaceholder = "10";

    engine::Ref<engine::Text> LevelClearText, scoreText, BestScoreText;
    engine::Ref<engine::GameObject> RateBtn, LeaderboardBtn;

    void Awake() override;
    void Start() override;

    void EnableObj(bool isEnable);
    void NextLevelBtn();
    void MainMenuBtn();
    void RateBtnClick();
};

// Records the run score as the best when it is at least the stored one; returns the best. A stored
// value that is not the text of an integer counts as 0.
int64_t RecordBestScore(int64_t score);

// Every occurrence of what in text replaced by with.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);

}  // namespace skorvel::fireball
