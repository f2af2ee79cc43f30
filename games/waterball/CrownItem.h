#pragma once
// One crown of a screen: the slot, its background and its icon.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::waterball {

struct CrownItem {
    engine::Ref<engine::GameObject> objItem;
    engine::Ref<engine::GameObject> objCrownBg;
    engine::Ref<engine::GameObject> objCronwIcon;
};

}  // namespace skorvel::waterball
