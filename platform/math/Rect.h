#pragma once
// An axis-aligned 2D rectangle by corner and size: UI rects, viewports, sprite pixel rects.
#include <iosfwd>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving a min edge keeps the max edge where it is, and the other way round.
    constexpr void setXMin(float value) {
        width = xMax() - value;
        x = value;
    }
    constexpr void setYMin(float value) {
        height = yMax() - value;
        y = value;
    }
    constexpr void setXMax(float value) { width = value - x; }
    constexpr void setYMax(float value) { height = value - y; }
    constexpr void setMin(Vector2 value) {
        setXMin(value.x);
        setYMin(value.y);
    }
    constexpr void setMax(Vector2 value) {
        setXMax(value.x);
        setYMax(value.y);
    }
    constexpr void setPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr void setSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    constexpr void setCenter(Vector2 value) {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    // Min edges inside, max edges outside, so rects that tile a plane claim each point once.
    // With allowInverse, a rect of negative width or height is read by its true extent.
    constexpr bool Contains(Vector2 point, bool allowInverse = false) const {
        const Rect r = allowInverse ? Normalized(*this) : *this;
        return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
    }
    constexpr bool Contains(Vector3 point, bool allowInverse = false) const {
        return Contains(Vector2(point.x, point.y), allowInverse);
    }
    // Open on every edge: rects that only touch do not overlap.
    constexpr bool Overlaps(Rect other, bool allowInverse = false) const {
        const Rect a = allowInverse ? Normalized(*this) : *this;
        const Rect b = allowInverse ? Normalized(other) : other;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }

    // (0, 0) is the min corner and (1, 1) the max corner.
    static constexpr Vector2 NormalizedToPoint(Rect rect, Vector2 normalized) {
        return {Mathf::LerpUnclamped(rect.x, rect.xMax(), normalized.x),
                Mathf::LerpUnclamped(rect.y, rect.yMax(), normalized.y)};
    }
    static constexpr Vector2 PointToNormalized(Rect rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    constexpr bool operator==(const Rect&) const = default;

private:
    static constexpr Rect Normalized(Rect r) {
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace engine
