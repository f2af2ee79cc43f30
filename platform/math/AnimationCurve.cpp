/*
 * Builds keyframe curves and evaluates them by cubic Hermite interpolation. The factories pass
 * their keys through the constructor to setKeys, which sorts them, and Evaluate relies on that
 * order for its binary search. AddKey and MoveKey insert at the sorted position, so edits keep the
 * order too.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve shrinks to a single key holding
    // valueStart.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 0) to (2, 10) the slope is 5, and with both inner tangents at 5 the cubic reduces
    // to the straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (!(time > _keys.front().time)) return _keys.front().value;  // NaN included
    if (time >= _keys.back().time) return _keys.back().value;
    // The end checks above guarantee a key on each side. next is strictly later than time and the
    // key before it is not, so dt below is above zero even when keys share a time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // An infinite tangent marks a step: hold the left value until the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes per unit of time,
    // so dt scales them to the segment.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = _keys[static_cast<size_t>(index)];
    // The old key goes first, so a replacement at the same time isn't refused as a duplicate of
    // it.
    _keys.erase(_keys.begin() + index);
    const int placed = AddKey(key);
    if (placed < 0) AddKey(old);
    return placed;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    _keys.erase(_keys.begin() + index);
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // Equal times are kept here, unlike in AddKey, and the stable sort leaves them in the given
    // order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    _keys = std::move(keys);
}

}  // namespace engine
