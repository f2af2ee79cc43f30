/*
 * Starts the label with raycasts off, set once in the constructor.
 */
#include "platform/ui/kit/UILabel.h"

namespace engine {

UILabel::UILabel() { SetRaycastTarget(false); }

}  // namespace engine
