/*
 * Declares two panels with the same life cycle: Awake fills the references and the static
 * instance, Start hides the panel, the SetOn method opens it and CloseUI closes it. Other code
 * reaches them through the static instance, which is empty before Awake and after OnDestroy and
 * has to be tested.
 */
#pragma once
// The settings screen (effects and music switches, control type, language, help, achievements,
// version) and the language screen that reloads the play scene in the chosen language.
#include <array>

#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class SpriteChangeController;

class SettingUIController : public engine::Behaviour {
public:
    static engine::Ref<SettingUIController> _sharedInstance;

    engine::Ref<engine::Text> _versionText;
    engine::Ref<engine::Button> _sfxButton, _bgmButton, _languageButton, _helpButton, _closeButton, _restoreButton,
        _achievementButton, _swipeButton, _directionalButton;
    // Markers on the two control buttons; at most one is switched on at a time.
    engine::Ref<engine::GameObject> _swipeButtonSelected, _directionalButtonSelected;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnSettingUI();
    void CloseUI();
    // A separate method so that PushBack and RemoveBack can name the same handler.
    void BackButtonEvent() { CloseUI(); }

private:
    void OnSfx();
    void OnBgm();
    void OnLanguage();
    void OnHelp();
    void OnAchievements();
    void OnRestore();
    // Takes 1 for swiping or 2 for the direction pad.
    void OnControl(int type);
    void ShowSwitch(engine::Button* button, bool muted, const char* onId, const char* offId);
};

class LanguageSettingUIController : public engine::Behaviour {
public:
    // Must match the numbered buttons in the scene, 0 to 13.
    static constexpr int kLanguages = 14;
    static engine::Ref<LanguageSettingUIController> _sharedInstance;

    engine::Ref<engine::Text> _titleText;
    std::array<engine::Ref<engine::Button>, kLanguages> _languageButton{};
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Image> _selectedImage;
    engine::Ref<engine::ScrollRect> _scrollRect;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnUI();
    void CloseUI();
    void BackButtonEvent() { CloseUI(); }
    void OnLanguageButton(int index);
};

}  // namespace skorvel::building2048
