#pragma once
// The screens of scene "Game": the panels and their fades, the level progress bar and its marks
// beside the track, the crash flash and slow motion, the continue countdown and the settings.
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class InputField;
class Slider;
class Text;
class TextMesh;
}  // namespace engine

namespace skorvel::game {

struct Buttons {
    engine::Ref<engine::Button> btn_noAds;
    engine::Ref<engine::Button> btn_restorePurchase;
    engine::Ref<engine::Button> btn_buildMode;
    engine::Ref<engine::Button> btn_submit;
    engine::Ref<engine::Button> btn_rate;
    engine::Ref<engine::Button> btn_continue;
    engine::Ref<engine::Button> btn_noThanks;
};

struct Images {
    engine::Ref<engine::Image> img_bar;
    engine::Ref<engine::Image> img_flash;
    engine::Ref<engine::Image> img_continueCountDownBar;
    engine::Ref<engine::Image> img_vibrationLine;
};

struct Texts {
    engine::Ref<engine::Text> txt_lvlStart;
    engine::Ref<engine::Text> txt_lvlEnd;
    engine::Ref<engine::Text> txt_timer;
    engine::Ref<engine::Text> txt_restartStage;
    engine::Ref<engine::Text> txt_continueStage;
    engine::Ref<engine::Text> txt_csvCode;
    engine::Ref<engine::Text> txt_review;
    engine::Ref<engine::Text> txt_rate;
    engine::Ref<engine::Text> txt_tapToRestart;
    engine::Ref<engine::Text> txt_continueQ;
    // In the world, beside the track.
    engine::Ref<engine::TextMesh> txt_welcome;
    engine::Ref<engine::TextMesh> line25;
    engine::Ref<engine::TextMesh> line50;
    engine::Ref<engine::TextMesh> line75;
    engine::Ref<engine::TextMesh> bestLine;
    engine::Ref<engine::TextMesh> successRate;
    engine::Ref<engine::TextMesh> swipeText;
};

struct InputFields {
    engine::Ref<engine::InputField> inp_review;
};

struct Sliders {
    engine::Ref<engine::Slider> sld_vibration;
};

struct Panels {
    engine::Ref<engine::GameObject> pnl_menu;
    engine::Ref<engine::GameObject> pnl_restart;
    engine::Ref<engine::GameObject> pnl_continue;
    engine::Ref<engine::GameObject> pnl_rate;
    engine::Ref<engine::GameObject> pnl_gameEnd;
    engine::Ref<engine::GameObject> pnl_inGame;
    engine::Ref<engine::GameObject> pnl_settings;
    engine::Ref<engine::GameObject> pnl_touch;
};

class UIManager : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.45f;
    static constexpr float kSlowMotionScale = 0.2f;
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr engine::Color kFlashEnd{0.6f, 0.6f, 0.6f, 0.0f};
    static constexpr int kCountdownSeconds = 10;
    static constexpr float kAfterZero = 0.2f;
    static constexpr float kContinueDelay = 0.2f;
    static constexpr float kCsvCodeAlpha = 0.5f;
    static constexpr float kMarkInset = 0.05f;
    // A mark this close to the best height (in percent) gives way to it.
    static constexpr int kMarkHideRange = 2;
    // A mark this close to BEST on screen (world units) gives way to it as well: the labels are
    // about 0.2 high and the lines a step (about 1) apart, so this only catches a shared line.
    static constexpr float kMarkClearance = 0.5f;
    static constexpr const char* kDeclineName = "btn_noThanks";

    static float max_Y;

    Buttons btns;
    Images imgs;
    Texts txts;
    InputFields inps;
    Sliders slds;
    Panels panels;
    engine::Ref<engine::GameObject> handAnimation;
    engine::Ref<engine::GameObject> fpsIndicator;
    engine::Ref<engine::GameObject> buildButton;
    engine::Ref<engine::GameObject> restartButton;

    int percentage = 0;
    float fillRate = 0.0f;
    float alreadyFilled = 0.0f;
    float noThanksDelay = 2.0f;
    bool isEndGameShown = false;

    void Start() override;
    void LateUpdate() override;

    void startGameAnim();
    void setActivePanel(engine::GameObject* panel, bool isActive, float bg_a);
    void resetFillAmount();
    void setLevelTexts(int i);
    void setWelcomeTextHeight(float f);
    void set25LineHeight(float height, float width);
    void set50LineHeight(float height, float width);
    void set75LineHeight(float height, float width);
    void setBestLineHeight(float height, engine::Color playerColor, float width);
    void closePercentageTexts();
    void setSuccessRateText();
    void gamOverAnimation(std::function<void()> onComplete);
    void slowDownTimer();
    void speedUpTimer();
    void openRestartPanel();
    void openContinuePanel();
    void openRatePanel();
    void closeRatePanel();
    void openEndGamePanel();
    void SwapRatePopupObjects(bool isReview);

    // Bound to buttons.
    void closeContinuePanel(bool isContinue);
    void closeRestartPanel();
    void closeEndGamePanel();
    void openSettingsPanel();
    void closeSettingsPanel();
    void toggleVibration(engine::Slider& slider);
    void toggleVibrationWithButton();
    void Rating();

private:
    engine::Routine countdown();
    engine::Routine continueAfterDelay();
    engine::Routine fade(engine::Ref<engine::Graphic> graphic, engine::Ref<engine::Component> control, bool isActive,
                         float alpha, bool waitForDecline);
    void placeMark(engine::TextMesh* mark, float height, float width);
    void placeQuarterMark(engine::TextMesh* mark, int value, float height, float width);
    void giveWayToBest(engine::TextMesh* mark, int value);
    // What a fade in restores: the alpha an element had when the screens started (1 for those
    // that started hidden), so a half-transparent track stays half transparent.
    float restingAlpha(const engine::Graphic& graphic) const;
    std::unordered_map<int, float> _restingAlpha;
};

}  // namespace skorvel::game
