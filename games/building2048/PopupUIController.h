#pragma once
// Three small modal panels: the generic dialog (a title, a text and one or two buttons), the item
// notice (how many items of which kind arrived) and the how-to-play card.
#include <string>

#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/VoidCallback.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class SpriteChangeController;
class TextLocalizationController;

class PopupUIController : public engine::Behaviour {
public:
    static engine::Ref<PopupUIController> _sharedInstance;

    engine::Ref<engine::GameObject> _uiAnchor, _divideLine;
    engine::Ref<engine::Text> _titleText, _scriptText;
    engine::Ref<engine::Button> _okButton, _noButton;
    VoidCallback _okButtonCallback, _cancelButtonCallback;
    engine::Color _defaultOkButtonColor, _defaultCancelButtonColor, _unlockButtonColor;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetOnPopupUI(const std::string& title, const std::string& script, const std::string& okButtonStringId,
                      VoidCallback okButtonCallback);
    void SetOnPopupUI(const std::string& title, const std::string& script, const std::string& okButtonStringId,
                      const std::string& noButtonStringId, VoidCallback okButtonCallback,
                      VoidCallback noButtonCallback);
    void SetOnPopupUI(const std::string& title, const std::string& script, const std::string& okButtonStringId,
                      const std::string& noButtonStringId, VoidCallback okButtonCallback,
                      VoidCallback noButtonCallback, engine::Color okButtonColor, engine::Color cancelButtonColor);
    void SetOffPopupUI();
    void SetPopUpPositionY(float pos);
    bool IsOpen() const;
    // The two-button form's back handler keeps the dialog up; the one-button form's closes it.
    void BackButtonEvent();
    void SingleButtonBackButtonEvent() { SetOffPopupUI(); }

    // The dialog of a two-button question, its texts given by id.
    static void Ask(const std::string& titleId, const std::string& textId, const std::string& yesId,
                    const std::string& noId, VoidCallback onYes);

private:
    void OnButton(bool yes);
    void Label(engine::Button* button, const std::string& id, engine::Color color);
};

class GetItemUIController : public engine::Behaviour {
public:
    static engine::Ref<GetItemUIController> _sharedInstance;

    engine::Ref<SpriteChangeController> _itemIconImage;
    engine::Ref<engine::Text> _scriptText;
    engine::Ref<engine::Button> _confirmButton;
    PlaySceneUIController::ItemType _itemType = PlaySceneUIController::ItemType::Undo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnUI(PlaySceneUIController::ItemType itemType, int count);
    void CloseUI();
    void BackButtonEvent();
    // "Next_Text" with the item's name and the count put in.
    static std::string GiftText(PlaySceneUIController::ItemType itemType, const std::string& count);
    static int IconOf(PlaySceneUIController::ItemType itemType);
};

class TutorialUIController : public engine::Behaviour {
public:
    static engine::Ref<TutorialUIController> _sharedInstance;
    engine::Ref<engine::Button> _okButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnTutorial();
    void CloseUI();
    void BackButtonEvent() { CloseUI(); }
};

}  // namespace skorvel::building2048
