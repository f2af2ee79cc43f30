/*
 * Turns vectors into angles in degrees, folds angles into a fixed range, and reads or builds
 * vectors by axis number. The signed distances go through Folded, and the vector form first
 * converts both vectors with Angle.
 */
#include "games/waterball/framework/OruUtilities.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace skorvel::waterball::OruUtilities {

namespace {
// |angle| mod 360 folded into [0, 180], with the angle's sign (0 counts as positive).
float Folded(float angle) {
    float m = std::fmod(std::fabs(angle), 360.0f);
    // Past the half turn the shorter way round is taken: 270 becomes -90 and -270 becomes 90,
    // while 180 and -180 stay as they are.
    if (m > 180.0f) m -= 360.0f;
    return angle < 0.0f ? -m : m;
}
}  // namespace

float Angle2DUtility::Angle(engine::Vector2 vector) { return std::atan2(vector.y, vector.x) * engine::Mathf::Rad2Deg; }

float Angle2DUtility::ExpressAngleBetween180AndMinus180(float angle) { return Folded(angle); }

float Angle2DUtility::ExpressAngleBetween0AndMinus360(float angle) {
    const float m = std::fmod(std::fabs(angle), 360.0f);
    // A negative angle counts back from a full turn, so -90 gives 270.
    return angle < 0.0f ? 360.0f - m : m;
}

float Angle2DUtility::DistanceBetweenAngleSigned(float from, float to) { return Folded(to) - Folded(from); }

float Angle2DUtility::DistanceBetweenAngleSigned(engine::Vector2 from, engine::Vector2 to) {
    return DistanceBetweenAngleSigned(Angle(from), Angle(to));
}

engine::RandomGenerator& RandomUtility::rng() {
    static engine::RandomGenerator generator;
    return generator;
}

float _2DSpaceUtility::GetValueOnAxis(engine::Vector2 v, int axis) {
    // Any other axis number reads as 0 instead of failing.
    return axis == 0 ? v.x : axis == 1 ? v.y : 0.0f;
}

engine::Vector2 _2DSpaceUtility::AxisVector(int axis) {
    return axis == 0 ? engine::Vector2(1.0f, 0.0f) : axis == 1 ? engine::Vector2(0.0f, 1.0f) : engine::Vector2(0.0f, 0.0f);
}

float _3DSpaceUtility::GetValueOnAxis(engine::Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : axis == 2 ? v.z : 0.0f;
}

}  // namespace skorvel::waterball::OruUtilities
