#pragma once
// A 2D affine map (linear part by columns, then a translation): how a collider's local geometry
// lands in its body's frame once the transform chain's rotation, scale and offset are folded in.
#include <algorithm>
#include <cmath>

#include "platform/math/Vector2.h"

namespace engine {

class Transform;

struct Pose2D {
    Vector2 position;
    float angle = 0.0f;  // radians, counter-clockwise
};

struct Affine2D {
    Vector2 c0{1.0f, 0.0f};
    Vector2 c1{0.0f, 1.0f};
    Vector2 t;

    // Loose enough to ignore float noise from recomposing a transform chain, tight enough that any
    // real edit shows.
    static constexpr float kSameTolerance = 1e-5f;

    Vector2 ApplyLinear(Vector2 v) const { return c0 * v.x + c1 * v.y; }
    Vector2 Apply(Vector2 p) const { return ApplyLinear(p) + t; }
    float determinant() const { return c0.x * c1.y - c1.x * c0.y; }
    // Radii scale by the larger axis, so a squashed circle still covers its sprite.
    float radiusScale() const { return std::max(c0.magnitude(), c1.magnitude()); }

    bool NearlyEquals(const Affine2D& o) const {
        auto close = [](Vector2 a, Vector2 b) {
            const float scale = std::max({1.0f, std::fabs(a.x), std::fabs(a.y)});
            return std::fabs(a.x - b.x) <= kSameTolerance * scale && std::fabs(a.y - b.y) <= kSameTolerance * scale;
        };
        return close(c0, o.c0) && close(c1, o.c1) && close(t, o.t);
    }

    static Affine2D FromPose(const Pose2D& pose) {
        const float c = std::cos(pose.angle), s = std::sin(pose.angle);
        return {{c, s}, {-s, c}, pose.position};
    }
    // a after b.
    static Affine2D Compose(const Affine2D& a, const Affine2D& b) {
        return {a.ApplyLinear(b.c0), a.ApplyLinear(b.c1), a.Apply(b.t)};
    }
    // The world map expressed in a body frame at pose.
    static Affine2D Relative(const Pose2D& pose, const Affine2D& world) {
        const float c = std::cos(pose.angle), s = std::sin(pose.angle);
        auto unrotate = [c, s](Vector2 v) { return Vector2(c * v.x + s * v.y, -s * v.x + c * v.y); };
        return {unrotate(world.c0), unrotate(world.c1), unrotate(world.t - pose.position)};
    }
};

// World x, y and the Z angle of a transform: the body pose it stands for.
Pose2D PoseOf(const Transform& transform);
// The transform's whole chain projected onto the XY plane.
Affine2D AffineOf(const Transform& transform);
// Writes a body pose back: x, y and the Z angle; z and any X/Y tilt are kept.
void WritePose(Transform& transform, Vector2 position, float angle);
void WritePosition(Transform& transform, Vector2 position);
// cosSin is (cos angle, sin angle), which Box2D already holds: the half angle then needs no trig.
void WriteAngle(Transform& transform, float angle, Vector2 cosSin);

}  // namespace engine
