#pragma once
// A float curve over time from keyframes with tangents: ease curves for tweens, tuning values.
// Between keys it is the cubic Hermite of the two keys' values and tangents; before the first
// key and after the last it holds the end values.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line through both points (both tangents the slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Keys stay sorted by time. AddKey refuses a second key at the same time and returns -1;
    // otherwise it returns the new key's index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index (re-sorting if its time moved); returns its new index, or -1
    // when index is out of range or another key already sits at that time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return _keys; }
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys.at(static_cast<size_t>(index)); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
