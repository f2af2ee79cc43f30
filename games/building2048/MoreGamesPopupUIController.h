#pragma once
// The more-games page: three promoted entries, each opening the store page and paying five wands
// the first time it is tapped.
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace skorvel::building2048 {

class MoreGamesPopupUIController : public engine::Behaviour {
public:
    static constexpr int kRewardWands = 5;
    static engine::Ref<MoreGamesPopupUIController> _sharedInstance;

    bool _isMoreGamesPopUpUIOn = false;
    engine::Ref<engine::Button> _Brackwen, _tarnvale, _Quenmoor;
    engine::Ref<engine::GameObject> _2048UI, _tarnvaleUI, _QuenmoorUI;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetVisiblePopUp(bool isVisible);
    void SetMoreGamesPopupOnOff(bool onOff) { _isMoreGamesPopUpUIOn = onOff; }
    bool GetMoreGamesPopupOnOff() const { return _isMoreGamesPopUpUIOn; }
    void SetOnSettingUI();
    void LinkToBrackwen(engine::Button* button);
    void LinkToTarnvale(engine::Button* button);
    void LinkToQuenmoor(engine::Button* button);
    void OpenItemPopupUI();
    void CloseMoreGames();

private:
    void OnEntry(int entry);
    engine::Routine Reward();
    engine::Routine CloseLater();
};

}  // namespace skorvel::building2048
