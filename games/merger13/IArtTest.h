#pragma once
// What the HUD asks of the active art variant: the game-over panel and the star offer.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::merger13 {

class IArtTest {
public:
    virtual ~IArtTest() = default;
    virtual void SetCommonUI(engine::GameObject* playArea, engine::GameObject* boardView, engine::GameObject* boardUI,
                             engine::GameObject* boardPlay) = 0;
    virtual void ShowGameOver() = 0;
    virtual void HideGameOver() = 0;
    virtual void ShowGetStar() = 0;
    virtual void HideGetStar() = 0;
    virtual void StopGetMoreStar() = 0;
};

}  // namespace skorvel::merger13
