/*
 * Prints a rectangle's four stored fields: min corner and size, not max edges.
 */
#include "platform/math/Rect.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
