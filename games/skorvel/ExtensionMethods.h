#pragma once
// Skorvel's static utility set: splitting with trimming, number and colour parsing that raise an
// argument error naming the bad text, a few transform and layer setters and the image fill animation.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace skorvel::game {

// What the level reader raises for a field that is not a number (or a colour).
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class ExtensionMethods {
public:
    // Trims s, splits it at every separator (empty pieces kept) and trims every piece.
    static std::vector<std::string> TrimSplit(std::string_view s, char separator);

    // Empty text reads as 0. Anything but an optionally signed decimal integer raises
    // "Invalid conversion: string ("s") to int (crashInfo)".
    static int ToInt(std::string_view s, std::string_view crashInfo);
    // Empty text reads as 0. Anything but an optionally signed decimal (digits, at most one point)
    // raises "Invalid conversion: string ("s") to float (crashInfo)".
    static float ToFloat(std::string_view s, std::string_view crashInfo);
    // Level texts are outside data: a number the level cannot hold is refused as a bad one is, with
    // the same message and its range after it: "Invalid conversion: string ("s") to int
    // (crashInfo): out of range min to max".
    static int ToIntIn(std::string_view s, std::string_view crashInfo, int min, int max);
    static float ToFloatIn(std::string_view s, std::string_view crashInfo, float min, float max);
    // "#FF3714" or "FF3714" (any form the HTML colour reader takes, with or without the hash).
    static engine::Color ToColor(std::string_view s);
    static engine::Color WithAlpha(engine::Color color, float alpha);
    // Inclusive at both ends, within the engine's float tolerance.
    static bool IsBetween(float value, float min, float max);

    static void SetLocalScaleX(engine::Transform& t, float x);
    static void SetLocalScaleY(engine::Transform& t, float y);
    static void SetPositionX(engine::Transform& t, float x);
    static void SetLocalPositionX(engine::Transform& t, float x);
    static void SetLayer(engine::GameObject& go, std::string_view layer);

    // Animates the image's fill from initialFill towards finalFill over `time` seconds of real time
    // at the current time scale. The last value written is the last one computed, not finalFill.
    // A time below the smallest positive float raises "Invalid time value: " + time.
    static engine::Routine fillRateCoroutine(engine::Ref<engine::Image> image, float initialFill, float finalFill, float time);
};

}  // namespace skorvel::game
