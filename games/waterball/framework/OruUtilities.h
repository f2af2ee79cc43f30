#pragma once
// Small maths and shuffling helpers.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Random.h"

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace skorvel::waterball::OruUtilities {

class Angle2DUtility {
public:
    // atan2(y, x) in degrees.
    static float Angle(engine::Vector2 vector);
    static float ExpressAngleBetween180AndMinus180(float angle);
    static float ExpressAngleBetween0AndMinus360(float angle);
    static float DistanceBetweenAngleSigned(engine::Vector2 from, engine::Vector2 to);
    static float DistanceBetweenAngleSigned(float from, float to);
};

class RandomUtility {
public:
    // A generator of its own, seeded once from the engine's seed sequence (the clock in the app,
    // the run's seed in the runner); tests may seed it.
    static engine::RandomGenerator& rng();

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1; --n) {
            const auto pick = static_cast<size_t>(rng().Range(0, static_cast<int>(n)));
            std::swap(list[pick], list[n - 1]);
        }
    }
    template <class T>
    static void ShuffleAndRepeatIfIndexOutOfRange(std::vector<T>& list, int& index) {
        if (index >= 0 && static_cast<size_t>(index) < list.size()) return;
        Shuffle(list);
        index = 0;
    }
    // A deck that reshuffles once dealt out; an empty deck deals none.
    template <class T>
    static std::optional<T> NextShuffled(std::vector<T>& list, int& index) {
        if (list.empty()) return std::nullopt;
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        T element = list[static_cast<size_t>(index)];
        ++index;
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        return element;
    }
};

enum class E2DSpaceAxis { X = 0, Y = 1 };
enum class E3DSpaceAxis { X = 0, Y = 1, Z = 2 };

class _2DSpaceUtility {
public:
    static constexpr int mc_i2DSpaceAxisCount = 2;
    static int ComplementaryAxis(int axis) { return (axis + 1) % mc_i2DSpaceAxisCount; }
    static float GetValueOnAxis(engine::Vector2 v, int axis);
    static engine::Vector2 AxisVector(int axis);
    static float GetValueOnComplementaryAxis(engine::Vector2 v, int axis) { return GetValueOnAxis(v, ComplementaryAxis(axis)); }
    static engine::Vector2 ComplementaryAxisVector(int axis) { return AxisVector(ComplementaryAxis(axis)); }
    // Setting a value through these has no effect.
    static void SetValueOnAxis(engine::Vector2, int, float) {}
};

class _3DSpaceUtility {
public:
    static constexpr int mc_i3DSpaceAxisCount = 3;
    static float GetValueOnAxis(engine::Vector3 v, int axis);
    static void SetValueOnAxis(engine::Vector3, int, float) {}
};

}  // namespace skorvel::waterball::OruUtilities
