/*
 * Turns raycasts off once, at construction; nothing else here touches the flag.
 */
#include "platform/ui/kit/KitLabel.h"

namespace engine {

KitLabel::KitLabel() { SetRaycastTarget(false); }

}  // namespace engine
