/*
 * Declares two scene behaviours, each reachable through its own static reference, so other code
 * can find the popup without holding a pointer to it. Each keeps a plain flag for being open,
 * apart from the call that shows or hides it. China's popup adds a second flag for its help
 * picture.
 */
#pragma once
// The special ages: the panel that chooses Egypt (6) or China (7), and China's mission popup with
// its two missions, the one-time instant play and the buy button.
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class SpecialAgePopupUIController : public engine::Behaviour {
public:
    // An engine Ref and not a raw pointer, so test it before use: it is empty while no panel
    // exists.
    static engine::Ref<SpecialAgePopupUIController> _sharedInstance;

    engine::Ref<engine::Button> _backButton, _specialAgeEgyptSelectButton, _specialAgeChinaSelectButton;
    engine::Ref<engine::Image> _selectedImage;
    bool _isSpecialAgePopUIOn = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetVisiblePopUp(bool visible);
    void SetSpecailAgeButtonState();
    void SetOnUnlockedImage(int buttonIndex, bool isEnabled);
    // Stores the flag and touches no object of the panel.
    void SetSpecialAgePopupOnOff(bool on) { _isSpecialAgePopUIOn = on; }
    bool GetSpecialAgePopupOnOff() const { return _isSpecialAgePopUIOn; }
    void OnAgeButton(int ageIndex);
    // The unlocked special age, after the player said yes.
    static void PlaySpecialAge(int ageIndex);
};

class ChinaMissionPopupUIController : public engine::Behaviour {
public:
    static constexpr const char* kPlayChinaByAd = "PlayChinaByAd";
    static engine::Ref<ChinaMissionPopupUIController> _sharedInstance;

    engine::Ref<engine::Image> _specialAgeProgress;
    engine::Ref<engine::Button> _helpButton, _adPlayButton, _buySpecialAgeButton, _chinaAgePlayButton, _backButton;
    engine::Ref<engine::Text> _missionClearCount, _mission1Text, _mission2Text, _mission2Process;
    engine::Ref<engine::GameObject> _mission1Check, _mission2Check, _helpImage;
    bool _isMissionPopUpUIOn = false;
    // Kept apart from the popup's own flag, so closing one does not by itself say anything about
    // the other.
    bool _isHelpPopUpOn = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetVisiblePopUp(bool visible);
    void SetOnSettingUI();
    void SetChinaMissionPopupOnOff(bool on) { _isMissionPopUpUIOn = on; }
    bool GetChinaMissionPopupOnOff() const { return _isMissionPopUpUIOn; }
    void SetHelpPopUpVisible();

private:
    void OnHelp();
    void OnBack();
    void OnInstantPlay();
    void OnBuy();
    void OnUnlock();
};

}  // namespace skorvel::building2048
