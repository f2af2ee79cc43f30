#pragma once
// The kit's label: a Text under the kit's own type, so a game can tell which toolkit a label
// belongs to (a localiser writes whichever one it finds) while both back ends draw it, layout
// measures it and the runner lists it among the visible texts exactly as any Text.
#include "platform/ui/Text.h"

namespace engine {

class KitLabel : public Text {
public:
    // Kit labels sit on their widgets without taking the presses meant for them.
    KitLabel();
};

}  // namespace engine
