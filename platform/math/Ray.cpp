/*
 * Prints 3D and 2D rays as origin and direction, leaving number formatting to the vector stream
 * operators.
 */
#include "platform/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Origin: " << ray.origin << ", Dir: " << ray.direction;
}

std::ostream& operator<<(std::ostream& out, const Ray2D& ray) {
    return out << "Origin: " << ray.origin << ", Dir: " << ray.direction;
}

}  // namespace engine
