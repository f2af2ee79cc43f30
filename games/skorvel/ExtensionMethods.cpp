/*
 * Parses level text strictly, adjusts single components of transforms and animates an image's
 * fill. The number readers first check the characters, then let the engine parse, and raise one
 * shared error text from either step. The ranged readers build on the plain ones, so they inherit
 * the rule that empty text is 0. The setters read a whole vector, change one part and write it
 * back. Apart from the fill routine, each call finishes its work at once and keeps no state.
 */
#include "games/skorvel/ExtensionMethods.h"

#include <cctype>
#include <cstdint>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/TextCase.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Image.h"

namespace skorvel::game {

using engine::Format;
using engine::Mathf;

namespace {

// Digits with at most one sign in front; the level files never hold anything fancier, and a
// stray comma or exponent is far more likely a typo than a number.
bool IsPlainInteger(std::string_view s) {
    // A leading sign is skipped, so empty text and a lone sign both end up at the size test below
    // and are refused.
    size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// The point may stand at either end: "5." and ".5" pass, while "1.2.3" fails at the second point.
bool IsPlainDecimal(std::string_view s) {
    size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; i < s.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values, which bytes
        // outside ASCII can have.
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++digits;
        } else if (s[i] == '.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    // Requiring a digit refuses "", "-" and ".", which the loop alone would let through.
    return digits > 0;
}

std::string Conversion(std::string_view s, std::string_view type, std::string_view crashInfo) {
    std::string message = "Invalid conversion: string (\"";
    message += s;
    message += "\") to ";
    message += type;
    message += " (";
    message += crashInfo;
    message += ")";
    return message;
}

}  // namespace

std::vector<std::string> ExtensionMethods::TrimSplit(std::string_view s, char separator) {
    std::vector<std::string> pieces = engine::Split(engine::Trim(s), separator);
    // The trimmed text is copied into a new string before the assignment, so the piece is not
    // overwritten while it is being read. With a comma, " 1, ,3 " gives "1", "" and "3".
    for (std::string& piece : pieces) piece = std::string(engine::Trim(piece));
    return pieces;
}

int ExtensionMethods::ToInt(std::string_view s, std::string_view crashInfo) {
    if (s.empty()) return 0;
    int32_t value = 0;
    // The character check comes first, so text such as "1,000" never reaches the parser; a failed
    // parse raises the same error.
    if (!IsPlainInteger(s) || !Format::TryParseInt(s, value)) throw ArgumentException(Conversion(s, "int", crashInfo));
    return value;
}

float ExtensionMethods::ToFloat(std::string_view s, std::string_view crashInfo) {
    if (s.empty()) return 0.0f;
    float value = 0.0f;
    if (!IsPlainDecimal(s) || !Format::TryParseFloat(s, value))
        throw ArgumentException(Conversion(s, "float", crashInfo));
    return value;
}

// Empty text becomes 0 and is then checked like any number, so it is refused when min is 1.
int ExtensionMethods::ToIntIn(std::string_view s, std::string_view crashInfo, int min, int max) {
    const int value = ToInt(s, crashInfo);
    if (value < min || value > max)
        throw ArgumentException(Conversion(s, "int", crashInfo) + ": out of range " + std::to_string(min) + " to " +
                                std::to_string(max));
    return value;
}

float ExtensionMethods::ToFloatIn(std::string_view s, std::string_view crashInfo, float min, float max) {
    const float value = ToFloat(s, crashInfo);
    // Written as a negated test so that NaN, for which every comparison is false, is refused too.
    if (!(value >= min && value <= max))
        throw ArgumentException(Conversion(s, "float", crashInfo) + ": out of range " + Format::Float(min) + " to " +
                                Format::Float(max));
    return value;
}

engine::Color ExtensionMethods::ToColor(std::string_view s) {
    engine::Color color;
    // The text is tried as given first, so the hash is added only to text the reader did not
    // accept, such as "FF3714".
    if (engine::ColorUtility::TryParseHtmlString(s, color)) return color;
    if (engine::ColorUtility::TryParseHtmlString("#" + std::string(s), color)) return color;
    throw ArgumentException("Invalid conversion: string (\"" + std::string(s) + "\") to color");
}

engine::Color ExtensionMethods::WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

bool ExtensionMethods::IsBetween(float value, float min, float max) {
    // Approximately admits a value that rounding has pushed just past an end.
    return (value > min || Mathf::Approximately(value, min)) && (value < max || Mathf::Approximately(value, max));
}

void ExtensionMethods::SetLocalScaleX(engine::Transform& t, float x) {
    engine::Vector3 s = t.localScale();
    s.x = x;
    t.SetLocalScale(s);
}

void ExtensionMethods::SetLocalScaleY(engine::Transform& t, float y) {
    engine::Vector3 s = t.localScale();
    s.y = y;
    t.SetLocalScale(s);
}

void ExtensionMethods::SetPositionX(engine::Transform& t, float x) {
    engine::Vector3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}

void ExtensionMethods::SetLocalPositionX(engine::Transform& t, float x) {
    engine::Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

// The layer is given by name and looked up on each call.
void ExtensionMethods::SetLayer(engine::GameObject& go, std::string_view layer) {
    go.SetLayer(engine::LayerMask::NameToLayer(layer));
}

// The time scale is read once at the start. For 2 s at scale 0.5, the target is 1 scaled second,
// which takes 2 real seconds to add up; a later change of scale alters the real length.
engine::Routine ExtensionMethods::fillRateCoroutine(engine::Ref<engine::Image> image, float initialFill,
                                                    float finalFill, float time) {
    if (time < Mathf::Epsilon) throw ArgumentException("Invalid time value: " + Format::Float(time));
    // The ends are clamped to 0..1, but the values computed between them are not clamped again.
    initialFill = Mathf::Clamp01(initialFill);
    finalFill = Mathf::Clamp01(finalFill);
    // Scaled frame times add up to time × scale over `time` real seconds.
    time *= engine::Time::timeScale();
    if (time < Mathf::Epsilon) {
        // Stopped time would divide by zero: show the end at once.
        if (image) image->SetFillAmount(finalFill);
        co_return;
    }
    float elapsed = 0.0f;
    // At least one value is written, and the last can pass the end: 0 to 1 over 1 s with 0.3 s
    // frames gives 0.3, 0.6, 0.9 and 1.2.
    do {
        elapsed += engine::Time::deltaTime();
        // The image can be destroyed between frames, so it is tested on every pass.
        if (!image) co_return;
        image->SetFillAmount(initialFill + elapsed * (finalFill - initialFill) / time);
        co_await engine::WaitForEndOfFrame();
    } while (elapsed < time);
}

}  // namespace skorvel::game
