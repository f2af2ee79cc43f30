#include "games/balldown/UIProc.h"

#include "shell/ads/MyAds.h"

namespace skorvel::balldown {

engine::Ref<UIProc> UIProc::_instance;

void UIProc::Awake() { _instance = this; }

void UIProc::Reward() {
    if (m_game) m_game->Continue();
    if (m_wndGameOver) m_wndGameOver->SetActive(false);
    if (MyAds* ads = MyAds::instance.Get()) ads->Show(MyAds::_SHOW_TOP_RIGHT);
}

}  // namespace skorvel::balldown
