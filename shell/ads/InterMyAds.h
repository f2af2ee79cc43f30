#pragma once
// The house interstitial: one promoted app full screen, closable after a 3-second countdown.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace skorvel {

class InterMyAds : public engine::Behaviour {
public:
    static constexpr float kCloseSeconds = 3.0f;

    static engine::Ref<InterMyAds> _current;

    // Scene data.
    engine::Ref<engine::Image> _iConGame;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _des;
    engine::Ref<engine::Text> _BtClose;
    engine::Ref<engine::GameObject> _removeAds;
    engine::Ref<engine::RectTransform> _popUpAds;

    int _indexAds = -1;
    int _currentAdsShow = 0;
    float _timeClose = -1.0f;
    bool _isOkToClose = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    static InterMyAds* GetInstance();
    bool CheckInsterstitialAvailable() const;
    void ShowInterstitial();
    // Bound to a tap on the ad and to the close button.
    void ClickAds();
    void CloseAds();
};

}  // namespace skorvel
