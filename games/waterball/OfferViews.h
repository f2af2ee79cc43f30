#pragma once
// Two registered offer screens: gold for a video, and a level result raised from two crowns to
// three for a video. Their video rewards hang on "OnViewVideo", which nothing raises.
#include <any>

#include "games/waterball/framework/UIMediator.h"

namespace engine {
class Button;
}

namespace skorvel::waterball {

class GetGoldView : public UIMediator {
public:
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnCollect;
    bool canClickVideo = false;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnBtnSkipClick() { ToCloseMenu(); }
    void OnBtnCollectClick() {}
    void OnViewVideoCallBack(const std::any& data);
    void DoReward();
};

class StarUpView : public UIMediator {
public:
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnCollect;
    bool canClickVideo = false;
    int starNum = 2;

    void BindElement() override;
    void OnOpen() override;
    void ToCloseMenu() override;
    void OnBtnSkipClick() { ToCloseMenu(); }
    void OnBtnCollectClick() {}
    void OnViewVideoCallBack(const std::any& data);
    void DoReward();
};

}  // namespace skorvel::waterball
