#pragma once
// The regular ages 0-5: the age selection panel of the side menu, and the wonder popup that names
// an age's wonder and offers to resume or to end the game for the next age.
#include <array>

#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class SpriteChangeController;

class AgeSelectPopupUIController : public engine::Behaviour {
public:
    static constexpr int kAgeButtons = 6;
    static engine::Ref<AgeSelectPopupUIController> _sharedInstance;

    engine::Ref<engine::Button> _backButton;
    std::array<engine::Ref<engine::Button>, kAgeButtons> _ageSelectButton{};
    engine::Ref<engine::Image> _selectedImage;
    bool _isAgePopUIOn = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetVisiblePopUp(bool visible);
    void SetAgeButtonState();
    void SetOnUnlockedImage(int ageIndex, bool isEnabled);
    void SetAgePopupOnOff(bool on) { _isAgePopUIOn = on; }
    bool GetAgePopupOnOff() const { return _isAgePopUIOn; }
    void OnAgeButton(int ageIndex);
    // Rebuilds the board for the age and starts a new game there.
    static void ChooseAge(int ageIndex);
};

class UnlockNewAgeUIController : public engine::Behaviour {
public:
    static engine::Ref<UnlockNewAgeUIController> _sharedInstance;

    engine::Ref<SpriteChangeController> _wonderImage;
    engine::Ref<engine::GameObject> _effectImage;
    engine::Ref<engine::Button> _resumeButton, _nextAgeButton;
    engine::Ref<engine::Text> _scriptText, _titleText, _congText;
    engine::Ref<engine::GameObject> _leftRibbonImage, _rightRibbonImage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnUI(int ageIndex);
    void SetOffUI();
    bool GetIsOpened() const;
    void BackButtonEvent();

private:
    void OnResume();
    void OnNextAge();
};

}  // namespace skorvel::building2048
