/*
 * Turns numbers, dates and time spans into culture-invariant text and parses numbers and dates
 * back, with patterns in one-letter standard or custom form. Numbers first become a Decimal,
 * digits plus a scale, so rounding, grouping and exponents work on text digits and not on binary
 * floats; ParseStandard then decides between the standard forms and CustomNumber. Dates go through
 * FormatDateCustom and its mirror ParseDateCustom, which fills a DateParts that BuildDate
 * completes and checks. When formatting, a bad pattern is logged through Debug and replaced by a
 * default form, while the parsers answer false.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Debug.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------
// Decimal digits

// A finite value as decimal digits: value = 0.d1d2d3... × 10^scale, so 123.4 is "1234" with
// scale 3. Digits carry no leading or trailing zeros; zero has none (and keeps its sign).
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Custom patterns round the exact value to this many significant digits first, 15 for a double and
// 7 for a float, so binary noise stays out: 0.1 is really 0.1000000000000000055..., which becomes
// the single digit 1.
constexpr int kCustomDoubleDigits = 15;
constexpr int kCustomFloatDigits = 7;
// Enough for the exact expansion of any double (767 significant digits at most), so ties are
// seen as ties and rounded away from zero, which to_chars' own rounding would not do.
constexpr int kExactDigits = 770;
// The general form writes plain digits for 1E-04 <= |v| < 1E+15, the exponent form outside.
constexpr int kGeneralMaxScale = 15;
// In scale terms 0.0001 is 0.1 × 10^-3, so scale -3 is the last one written plainly and 0.00001,
// with scale -4, takes the exponent form.
constexpr int kGeneralMinScale = -3;
constexpr int kGroupSize = 3;
constexpr int kDefaultFixedDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kStandardExponentDigits = 3;
constexpr int kGeneralExponentDigits = 2;
constexpr int kMaxCustomExponentDigits = 10;

// Trailing zeros add nothing to 0.d1d2..., so they go without touching the scale: "1200" with
// scale 4 becomes "12" with scale 4. When no digit is left the scale returns to 0, and an empty
// digits string is the test for zero elsewhere.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads to_chars' scientific text, "d[.ddd]e±xx", of a positive value.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const size_t e = text.find('e');
    // For "1.234e+02" this collects "1234"; the exponent 2 then gives scale 3, since the Decimal
    // form has no digit before its point.
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Works in the caller's own type: to_chars finds the fewest digits that read back as the same T,
// so 0.1f gives "1", while the same value widened to double would need "10000000149011612".
// Infinity and NaN must be handled before, as they have no digits to read.
template <typename T>
Decimal ShortestDecimal(T value) {
    if (value == 0) return Decimal{{}, 0, std::signbit(value)};
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
    return FromScientific(std::string_view(text, size_t(end - text)), std::signbit(value));
}

// Asks for all the digits a value can have, so that later rounding happens on the true value:
// 0.125 is exactly "125", and two decimals turn it into 0.13. The 16 extra bytes hold the first
// digit, the point and the exponent.
Decimal ExactDecimal(double value) {
    if (value == 0) return Decimal{{}, 0, std::signbit(value)};
    char text[kExactDigits + 16];
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, kExactDigits)
            .ptr;
    return FromScientific(std::string_view(text, size_t(end - text)), std::signbit(value));
}

// The sign comes separately, so the magnitude of the lowest int64_t fits too. 1500 becomes "15"
// with scale 4; zero has no digits but keeps its negative flag.
Decimal IntegerDecimal(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    d.digits.assign(text, end);
    d.scale = int(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Keeps the first `count` digits, rounding half away from zero on the rest.
void RoundTo(Decimal& d, int count) {
    // A negative count means the value is below a tenth of the last kept place, so it becomes
    // zero: 0.009 at one decimal has scale -2 and count -1.
    if (count < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (size_t(count) >= d.digits.size()) return;
    // With count 0 the first digit alone decides: 0.05 at one decimal has scale -1, the 5 rounds
    // up, and the empty text turns into "1" with scale 0, which is 0.1.
    const bool up = d.digits[size_t(count)] >= '5';
    d.digits.resize(size_t(count));
    // Nines that overflow are dropped, because an absent digit reads as zero: "1996" cut to three
    // digits goes "199", "1", "2". If all were nines, as in "996" cut to two, the result is "1"
    // one place higher.
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.scale;
        } else {
            ++d.digits.back();
        }
    }
    TrimTrailingZeros(d);
}

// Positions outside the stored digits read as '0', on the left as well as the right. This lets the
// writers ask for padding zeros, and for the zero after the point in 0.05, without range checks.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && size_t(i) < d.digits.size() ? d.digits[size_t(i)] : '0';
}

// Pads with zeros but never cuts: a longer value is written whole, and a minDigits of 0 or less
// adds nothing.
void AppendPadded(std::string& out, uint64_t value, int minDigits) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    for (int n = int(end - text); n < minDigits; ++n) out += '0';
    out.append(text, end);
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    AppendPadded(out, uint64_t(exponent < 0 ? -int64_t(exponent) : exponent), minDigits);
}

void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouped) {
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) {
            out += DigitAt(d, i);
            const int left = d.scale - 1 - i;
            if (grouped && left > 0 && left % kGroupSize == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int k = 0; k < decimals; ++k) out += DigitAt(d, d.scale + k);
    }
}

// Needs d rounded to decimals + 1 digits. One digit stands before the point, so the exponent is
// scale - 1: 1234.5 at two decimals is "123" with scale 4 and prints as 1.23E+003. Zero gets
// exponent 0.
void AppendScientific(std::string& out, const Decimal& d, int decimals, char letter) {
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += DigitAt(d, k);
    }
    AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, letter, kStandardExponentDigits, true);
}

// Plain digits while the value has at most `maxScale` integer digits and is at least 1E-04,
// the exponent form ("1.5E+20") otherwise.
void AppendGeneral(std::string& out, const Decimal& d, int maxScale, char letter) {
    // position counts the digits still to go before the point; a negative one counts the zeros
    // needed after it. 0.00012 is "12" with scale -3 and prints "0.", three zeros, then "12".
    // 1.5E+20 is "15" with scale 21, where position is forced to 1 and the exponent is 21 - 1.
    int position = d.scale;
    const bool scientific = position > maxScale || position < kGeneralMinScale;
    if (scientific) position = 1;
    size_t next = 0;
    if (position > 0) {
        for (; position > 0; --position) out += next < d.digits.size() ? d.digits[next++] : '0';
    } else {
        out += '0';
    }
    if (next < d.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        out.append(d.digits, next);
    }
    if (scientific) AppendExponent(out, d.scale - 1, letter, kGeneralExponentDigits, true);
}

// ---------------------------------------------------------------------------------------------
// Standard numeric patterns

struct StandardSpec {
    char letter = 'G';
    int precision = -1;  // -1: none given
};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A letter with up to two digits is a standard pattern; anything else is custom.
bool ParseStandard(std::string_view pattern, StandardSpec& standard) {
    // An empty pattern means G without a precision. "F2" is standard, while "0.00", "F100" and
    // "Fx" are custom. The letter itself is not checked here: an unknown one such as "Q" still
    // counts as standard and is turned down later by AppendStandard.
    if (pattern.empty()) {
        standard = StandardSpec{};
        return true;
    }
    if (!IsAsciiLetter(pattern[0]) || pattern.size() > 3) return false;
    int precision = -1;
    if (pattern.size() > 1) {
        precision = 0;
        for (char c : pattern.substr(1)) {
            if (!IsDigit(c)) return false;
            precision = precision * 10 + (c - '0');
        }
    }
    standard = StandardSpec{pattern[0], precision};
    return true;
}

char ExponentLetter(char patternLetter) { return patternLetter >= 'a' && patternLetter <= 'z' ? 'e' : 'E'; }

// F, N, P, E and G with a precision, on the exact value. False for any other letter.
bool AppendStandard(std::string& out, Decimal d, const StandardSpec& standard) {
    // For G the callers must pass a precision above zero; they handle plain G themselves, with the
    // shortest digits or the whole integer.
    const char letter = AsciiUpper(standard.letter);
    switch (letter) {
        case 'F':
        case 'N':
        case 'P': {
            const int decimals = standard.precision < 0 ? kDefaultFixedDecimals : standard.precision;
            // A percentage moves the point two places by scale alone, before rounding: 0.1234 goes
            // from scale 0 to 2 and prints as 12.34 %.
            if (letter == 'P' && !d.digits.empty()) d.scale += 2;
            RoundTo(d, d.scale + decimals);
            // Tested after rounding, so -0.001 with F2 prints 0.00 and not -0.00.
            if (d.negative && !d.digits.empty()) out += '-';
            AppendFixed(out, d, decimals, letter != 'F');
            if (letter == 'P') out += " %";
            return true;
        }
        case 'E': {
            const int decimals = standard.precision < 0 ? kDefaultExponentDecimals : standard.precision;
            RoundTo(d, decimals + 1);
            if (d.negative && !d.digits.empty()) out += '-';
            AppendScientific(out, d, decimals, ExponentLetter(standard.letter));
            return true;
        }
        case 'G':
            RoundTo(d, standard.precision);
            if (d.negative) out += '-';
            AppendGeneral(out, d, standard.precision, ExponentLetter(standard.letter));
            return true;
        default:
            return false;
    }
}

void LogBadPattern(std::string_view what, std::string_view pattern) {
    std::string message = "Format: ";
    message.append(what).append(" pattern \"").append(pattern).append("\" is not valid");
    Debug::LogError(message);
}

// ---------------------------------------------------------------------------------------------
// Custom numeric patterns

char At(std::string_view f, size_t i) { return i < f.size() ? f[i] : '\0'; }

// The per mille sign is three UTF-8 bytes, so it is matched as a whole and the caller skips the
// other two.
bool IsPerMille(std::string_view f, size_t i) { return f.substr(i, 3) == "\xE2\x80\xB0"; }

// Start of section n (0 positive, 1 negative, 2 zero); a missing or empty section is section 0.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    // Passes over quoted and escaped text, so a semicolon inside it splits nothing. For
    // "0.0;(0.0)" section 1 starts at index 4, and there is no section 2, so a zero uses section
    // 0.
    while (src < f.size()) {
        const char ch = f[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                if (src < f.size() && f[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

std::string CustomNumber(Decimal d, std::string_view format) {
    size_t section = FindSection(format, d.digits.empty() ? 2 : d.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit;
    bool scientific, grouped;
    // Pass 1: measure the section, scale the value (%, ‰, trailing commas) and round it. A value
    // that rounds to zero moves to the zero section and is measured again.
    while (true) {
        // The measurements start afresh, because a second round may read another section with
        // other placeholders. For "#,##0.00" the round ends with digitCount 6, decimalPos 4,
        // firstDigit 3 and lastDigit 6.
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        grouped = false;
        int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
        size_t src = section;
        for (char ch; (ch = At(format, src)) != '\0' && ch != ';';) {
            ++src;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the index of the first 0 placeholder and lastDigit the
                    // position just past the last one; placeholders between them print a digit
                    // even where the value has none.
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    lastDigit = ++digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. Commas in a
                    // row at the same spot raise thousandCount; a comma at a new spot shows that
                    // the earlier one stood between digits, so grouping is on.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            grouped = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // E opens an exponent only when a zero follows, with or without a sign
                    // between; otherwise it is plain text. The loop steps over the zeros so that
                    // they are not counted as digit placeholders.
                    if (At(format, src) == '0' ||
                        ((At(format, src) == '+' || At(format, src) == '-') && At(format, src + 1) == '0')) {
                        while (At(format, ++src) == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        // With "0,," both commas stand at the end of the integer part, so scaleAdjust is -6 and
        // 1234567 prints as 1.
        if (thousandPos >= 0) {
            // Commas right before the point divide by a thousand each; elsewhere they group.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                grouped = true;
        }
        if (!d.digits.empty()) {
            d.scale += scaleAdjust;
            // Keeps as many decimals as there are placeholders after the point or, in an exponent
            // pattern, as many significant digits as there are placeholders in all.
            RoundTo(d, scientific ? digitCount : d.scale + digitCount - decimalPos);
            if (d.digits.empty()) {
                // With "0.00;(0.00);nil", -0.004 starts in the negative section, rounds to nothing
                // here and restarts in the third, printing nil. The digits are empty by then, so
                // the next round skips this block and ends the loop.
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }

    // Pass 2: write. Positions count digits left of the point (1 is the units digit).
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;  // zeros forced from here
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;     // negative: forced decimals
    // digPos is the position of the next digit to write and falls by one per placeholder, reaching
    // 0 at the point. For 1234.5 in "#,##0.00", firstDigit becomes 1, lastDigit -2, digPos starts
    // at 4 and adjust is 0, which leads to 1,234.50.
    int digPos = scientific ? decimalPos : std::max(d.scale, decimalPos);
    int adjust = scientific ? 0 : d.scale - decimalPos;  // > 0: more integer digits than placeholders

    std::vector<int> groupEnds;  // after the digit at position p + 1, for p from the back
    if (grouped) {
        // Counts the integer digits that will really appear: the value's own or the forced zeros,
        // whichever is more. For 7 in "#,##0" that is max(1, 4 - 3) = 1, so no separator is
        // queued; for 1234567 it is 7, which queues 3 and 6.
        const int numDigits = std::max(firstDigit, digPos + std::min(adjust, 0));
        for (int size = kGroupSize; size < numDigits; size += kGroupSize) groupEnds.push_back(size);
    }

    std::string out;
    // A negative section supplies its own marking, so a minus is added only when section 0 serves
    // a negative value.
    if (d.negative && section == 0 && !d.digits.empty()) out += '-';
    size_t next = 0;
    auto appendDigit = [&](char c) {
        out += c;
        if (digPos > 1 && !groupEnds.empty() && digPos == groupEnds.back() + 1) {
            out += ',';
            groupEnds.pop_back();
        }
    };
    bool decimalWritten = false;
    size_t src = section;
    for (char ch; (ch = At(format, src)) != '\0' && ch != ';';) {
        ++src;
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // The leftmost placeholder takes every integer digit the pattern has no room for.
            for (; adjust > 0; --adjust, --digPos)
                appendDigit(next < d.digits.size() ? d.digits[next++] : '0');
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                // The value has fewer integer digits than the pattern has placeholders. With 7,
                // "000" sets firstDigit to 3 and writes two zeros first, while "##0" sets it to 1
                // and the two # write nothing.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros are written down to the last forced decimal
                    // and nothing after it, so 1.5 prints as 1.50 with "0.00" and as 1.5 with
                    // "0.##".
                    c = next < d.digits.size() ? d.digits[next++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') appendDigit(c);
                --digPos;
                break;
            }
            case '.':
                // The point belongs right after the units digit, is written once, and only if a
                // decimal will follow: 3 with "0.##" prints as 3.
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < digitCount && next < d.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                if (!scientific) {
                    out += ch;
                    if (At(format, src) == '+' || At(format, src) == '-') out += format[src++];
                    while (At(format, src) == '0') out += format[src++];
                    break;
                }
                bool plusSign = false;
                int minDigits = 0;
                // The counting loop below starts with ++src, so a zero at the current spot is
                // counted here first, while a sign is simply stepped over.
                if (At(format, src) == '0') {
                    ++minDigits;
                } else if (At(format, src) == '+' && At(format, src + 1) == '0') {
                    plusSign = true;
                } else if (!(At(format, src) == '-' && At(format, src + 1) == '0')) {
                    out += ch;
                    break;
                }
                while (At(format, ++src) == '0') ++minDigits;
                // decimalPos digits stand before the point, so the exponent is what remains of the
                // scale: 1234.5 in "0.00E+00" is "123" with scale 4 and decimalPos 1, giving
                // 1.23E+03.
                AppendExponent(out, d.digits.empty() ? 0 : d.scale - decimalPos, ch,
                               std::min(minDigits, kMaxCustomExponentDigits), plusSign);
                scientific = false;
                break;
            }
            default:
                out += ch;  // literal, including each byte of UTF-8 text such as '‰'
                break;
        }
    }
    return out;
}

// The shortest round-trip digits in the general form; `letter` is the exponent's.
template <typename T>
std::string ShortestText(T value, char letter) {
    // These tests come first because Decimal can hold finite values only. ParseReal accepts the
    // three words again.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const Decimal d = ShortestDecimal(value);
    std::string out = d.negative ? "-" : "";
    AppendGeneral(out, d, kGeneralMaxScale, letter);
    return out;
}

template <typename T>
std::string RealNumber(T value, std::string_view pattern) {
    if (std::isnan(value) || std::isinf(value)) return ShortestText(value, 'E');
    StandardSpec standard;
    if (!ParseStandard(pattern, standard)) {
        // Custom patterns work on the value rounded to 7 or 15 digits, standard ones on the exact
        // value. So 0.1f prints as 0.1000000000 with ten forced decimals but as 0.1000000015 with
        // F10.
        Decimal d = ExactDecimal(double(value));
        RoundTo(d, std::is_same_v<T, float> ? kCustomFloatDigits : kCustomDoubleDigits);
        return CustomNumber(std::move(d), pattern);
    }
    const char letter = AsciiUpper(standard.letter);
    if (letter == 'R' || (letter == 'G' && standard.precision <= 0))
        return ShortestText(value, ExponentLetter(standard.letter));
    std::string out;
    // Letters with no meaning for real numbers, such as D and X, give false: the pattern is logged
    // and the shortest text returned, so the caller still gets a readable number.
    if (AppendStandard(out, ExactDecimal(double(value)), standard)) return out;
    LogBadPattern("number", pattern);
    return ShortestText(value, 'E');
}

// ---------------------------------------------------------------------------------------------
// Number parsing

bool IsParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimParseSpace(std::string_view text) {
    while (!text.empty() && IsParseSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsParseSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes one sign at most and fails if nothing follows it, so "" and "-" end here, and "--5" fails
// later at its second sign.
bool TakeSign(std::string_view& text, bool& negative) {
    negative = false;
    if (text.empty()) return false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    return !text.empty();
}

bool ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& result) {
    result = 0;
    text = TrimParseSpace(text);
    bool negative;
    if (!TakeSign(text, negative)) return false;
    // The largest magnitude allowed for this sign. Subtracting in uint64_t gives 2147483648 for
    // INT32_MIN and also works for INT64_MIN, whose positive does not fit int64_t.
    const uint64_t limit = negative ? 0 - uint64_t(min) : uint64_t(max);
    uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        const unsigned digit = unsigned(c - '0');
        // Asks before multiplying whether value * 10 + digit would pass the limit, so nothing can
        // wrap. With limit 2147483647 and value 214748364, a digit 7 passes since (limit - 7) / 10
        // is 214748364, and 8 fails since it gives 214748363.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    result = negative ? int64_t(0 - value) : int64_t(value);
    return true;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

template <typename T>
bool ParseReal(std::string_view text, T& result) {
    result = 0;
    text = TrimParseSpace(text);
    bool negative;
    if (!TakeSign(text, negative)) return false;
    const T sign = negative ? T(-1) : T(1);
    if (EqualsAsciiNoCase(text, "Infinity")) {
        result = sign * std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsAsciiNoCase(text, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // Check the grammar ourselves (from_chars takes no sign, no groups and more forms than we do),
    // keeping the decimal order of magnitude to tell overflow from underflow.
    std::string clean;
    size_t i = 0;
    int integerDigits = 0, leadingFractionZeros = 0, mantissaDigits = 0;
    bool nonZeroSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            clean += c;
            ++mantissaDigits;
            if (c != '0') nonZeroSeen = true;
            // Counts integer digits from the first non-zero one, so leading zeros do not raise the
            // magnitude: "007" has one.
            if (nonZeroSeen) ++integerDigits;
        } else if (c == ',' && mantissaDigits > 0) {
            // Group commas are dropped after the first digit, wherever they stand: "1,234" and
            // "12,34" both read as 1234.
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            clean += text[i];
            ++mantissaDigits;
            if (text[i] != '0') nonZeroSeen = true;
            if (!nonZeroSeen) ++leadingFractionZeros;
        }
    }
    if (mantissaDigits == 0) return false;
    constexpr int64_t kExponentCap = 100'000;  // far past any float's range, and no overflow
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponentNegative = text[j++] == '-';
        // An e must have digits after it, so "1e" and "1e+" are rejected whole.
        if (j >= text.size() || !IsDigit(text[j])) return false;
        for (; j < text.size() && IsDigit(text[j]); ++j)
            exponent = std::min(exponent * 10 + (text[j] - '0'), kExponentCap);
        if (exponentNegative) exponent = -exponent;
        clean += 'e';
        clean += std::to_string(exponent);
        i = j;
    }
    if (i != text.size()) return false;

    T value = 0;
    const auto parsed = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // order is roughly the power of ten: "1e400" gives 1 + 400 and fails as overflow,
        // "0.001e-400" gives -400 - 2 and becomes zero.
        const int64_t order = integerDigits > 0 ? integerDigits + exponent : exponent - leadingFractionZeros;
        if (order > 0) return false;  // overflow
        value = 0;                    // underflow reads as zero, as the games' runtime did
    } else if (parsed.ec != std::errc() || parsed.ptr != clean.data() + clean.size()) {
        return false;
    }
    result = sign * value;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Dates

constexpr std::string_view kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
constexpr std::string_view kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
constexpr std::string_view kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kAmDesignator = "AM";
constexpr std::string_view kPmDesignator = "PM";
constexpr std::string_view kEra = "A.D.";
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr int kMaxFractionDigits = 7;
constexpr int kTwoDigitYearMax = 2049;  // "49" reads as 2049, "50" as 1950
constexpr int64_t kPowersOfTen[kMaxFractionDigits + 1] = {1,      10,      100,       1000,
                                                          10'000, 100'000, 1'000'000, 10'000'000};

// The one-letter standard patterns, spelled out for the invariant culture.
std::string_view StandardDatePattern(char letter) {
    // An unknown letter gives an empty pattern, which the callers report as invalid. U shares the
    // text of F; the shift to UTC happens in Format::DateTime.
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return kRoundTripPattern;
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

int RunLength(std::string_view f, size_t at) {
    size_t end = at;
    while (end < f.size() && f[end] == f[at]) ++end;
    return int(end - at);
}

void AppendOffset(std::string& out, int64_t offsetTicks, int tokenLength) {
    out += offsetTicks < 0 ? '-' : '+';
    // Works on the magnitude, so the sign stands once in front. An offset of five and a half hours
    // prints +5 for z, +05 for zz and +05:30 for longer runs.
    const int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / kTicksPerMinute;
    AppendPadded(out, uint64_t(minutes / 60), tokenLength == 1 ? 1 : 2);
    if (tokenLength >= 3) {
        out += ':';
        AppendPadded(out, uint64_t(minutes % 60), 2);
    }
}

int64_t OffsetFor(const engine::DateTime& value) {
    // A value of unspecified kind is treated as local time here.
    return value.kind == DateTimeKind::Utc ? 0 : Clock::UtcOffsetAt(value).ticks;
}

bool FormatDateCustom(const engine::DateTime& value, std::string_view f, std::string& out) {
    // Each round handles one run of equal letters and moves on by length; cases that use more or
    // less than the run set length themselves. On false, out keeps the text written so far, so the
    // caller must discard it.
    const int year = value.Year(), month = value.Month(), day = value.Day(), hour = value.Hour();
    const int64_t fraction = value.ticks % kTicksPerSecond;
    size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i];
        int length = RunLength(f, i);
        switch (ch) {
            case 'h':
                // The twelve-hour clock has no 0: hours 0 and 12 both show as 12, and 13 as 1.
                AppendPadded(out, uint64_t(hour % 12 == 0 ? 12 : hour % 12), std::min(length, 2));
                break;
            case 'H':
                AppendPadded(out, uint64_t(hour), std::min(length, 2));
                break;
            case 'm':
                AppendPadded(out, uint64_t(value.Minute()), std::min(length, 2));
                break;
            case 's':
                AppendPadded(out, uint64_t(value.Second()), std::min(length, 2));
                break;
            case 'f':
            case 'F': {
                if (length > kMaxFractionDigits) return false;
                // fraction has seven digits; dividing by 10^(7 - length) keeps the first ones
                // without rounding. 0.1239 s shown with fff is 1239000 / 10000 = 123.
                const int64_t shown = fraction / kPowersOfTen[kMaxFractionDigits - length];
                if (ch == 'f') {
                    AppendPadded(out, uint64_t(shown), length);
                } else if (shown != 0) {
                    std::string digits;
                    // Padding comes before trimming: 0.05 s with FFF gives 50, then "050", then
                    // "05". Without the padding the text would claim half a second.
                    AppendPadded(digits, uint64_t(shown), length);
                    while (digits.back() == '0') digits.pop_back();
                    out += digits;
                } else if (!out.empty() && out.back() == '.') {
                    out.pop_back();  // "ss.FFF" on a whole second shows no bare point
                }
                break;
            }
            case 't': {
                const std::string_view designator = hour < 12 ? kAmDesignator : kPmDesignator;
                out += length == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'd':
                // One or two letters give the number, three the short name, four or more the full
                // name; M below works alike.
                if (length <= 2)
                    AppendPadded(out, uint64_t(day), length);
                else
                    out += (length == 3 ? kDayAbbreviations : kDayNames)[int(value.DayOfWeek())];
                break;
            case 'M':
                if (length <= 2)
                    AppendPadded(out, uint64_t(month), length);
                else
                    out += (length == 3 ? kMonthAbbreviations : kMonthNames)[month - 1];
                break;
            case 'y':
                // y and yy show the year within its century, so 2005 gives 5 and 05; longer runs
                // show the whole year padded to the run length.
                AppendPadded(out, uint64_t(length <= 2 ? year % 100 : year), length);
                break;
            case 'g':
                out += kEra;
                break;
            case 'z':
                AppendOffset(out, OffsetFor(value), length);
                break;
            case 'K':
                // Each K is a token of its own, whatever the run length. An unspecified kind
                // writes nothing.
                length = 1;
                if (value.kind == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.kind == DateTimeKind::Local)
                    AppendOffset(out, OffsetFor(value), 3);
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                for (; j < f.size() && f[j] != ch; ++j) {
                    if (f[j] == '\\' && j + 1 < f.size()) ++j;
                    out += f[j];
                }
                if (j >= f.size()) return false;  // unterminated
                length = int(j + 1 - i);
                break;
            }
            case '%':
                // "%d" is the custom day, not the standard short date.
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                if (!FormatDateCustom(value, f.substr(i + 1, 1), out)) return false;
                length = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) return false;
                out += f[i + 1];
                length = 2;
                break;
            default:
                out += ch;  // ':' and '/' are the invariant separators themselves
                length = 1;
                break;
        }
        i += size_t(length);
    }
    return true;
}

// Reads between minDigits and maxDigits decimal digits.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int64_t& value,
                int* count = nullptr) {
    value = 0;
    int n = 0;
    while (n < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos++] - '0');
        ++n;
    }
    if (count) *count = n;
    return n >= minDigits;
}

bool ReadWord(std::string_view text, size_t& pos, std::string_view word) {
    if (!EqualsAsciiNoCase(text.substr(pos, word.size()), word)) return false;
    pos += word.size();
    return true;
}

// The longest name matching at pos, case-insensitively.
bool ReadName(std::string_view text, size_t& pos, const std::string_view* names, size_t count, int& index) {
    size_t best = 0;
    for (size_t k = 0; k < count; ++k) {
        if (names[k].size() > best && EqualsAsciiNoCase(text.substr(pos, names[k].size()), names[k])) {
            best = names[k].size();
            index = int(k);
        }
    }
    pos += best;
    return best > 0;
}

// ±H, ±HH, ±HHMM, ±HH:MM.
bool ReadOffset(std::string_view text, size_t& pos, int64_t& offsetTicks) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
    const bool negative = text[pos++] == '-';
    int64_t hours, minutes = 0;
    if (!ReadDigits(text, pos, 1, 2, hours) || hours > 14) return false;
    // The minutes are optional, and ReadDigits moves its position even when it fails, so they are
    // read through a copy. In "+05:" the colon is then left unread for the caller.
    size_t probe = pos;
    if (probe < text.size() && text[probe] == ':') ++probe;
    if (ReadDigits(text, probe, 2, 2, minutes)) {
        if (minutes > 59) return false;
        pos = probe;
    } else {
        minutes = 0;
    }
    offsetTicks = (hours * kTicksPerHour + minutes * kTicksPerMinute) * (negative ? -1 : 1);
    return true;
}

enum class ZoneRead { None, Utc, Offset };

struct DateParts {
    // -1 marks a date part the text did not give, which BuildDate fills in; the time parts start
    // at 0, so a date alone means midnight.
    int64_t year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, fraction = 0;
    int dayOfWeek = -1;
    int meridiem = -1;  // 0 AM, 1 PM
    bool twelveHour = false;
    ZoneRead zone = ZoneRead::None;
    int64_t offsetTicks = 0;
};

bool ParseDateCustom(std::string_view text, size_t& pos, std::string_view f, DateParts& parts) {
    // Follows the same tokens as FormatDateCustom, but matches them against text from pos on. A
    // failed match can return with pos and parts half updated, so both are of use only after true.
    size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i];
        int length = RunLength(f, i);
        int64_t number;
        switch (ch) {
            case 'y':
                if (length <= 2) {
                    if (!ReadDigits(text, pos, length, 2, number)) return false;
                    const int64_t century = (kTwoDigitYearMax / 100) * 100;
                    number += number <= kTwoDigitYearMax % 100 ? century : century - 100;
                } else if (!ReadDigits(text, pos, length, std::max(length, 4), number)) {
                    return false;
                }
                parts.year = number;
                break;
            case 'M':
                if (length <= 2) {
                    if (!ReadDigits(text, pos, length, 2, parts.month)) return false;
                } else {
                    int index = 0;
                    if (!ReadName(text, pos, length == 3 ? kMonthAbbreviations : kMonthNames, 12, index))
                        return false;
                    parts.month = index + 1;
                }
                break;
            case 'd':
                if (length <= 2) {
                    if (!ReadDigits(text, pos, length, 2, parts.day)) return false;
                } else if (!ReadName(text, pos, length == 3 ? kDayAbbreviations : kDayNames, 7,
                                     parts.dayOfWeek)) {
                    return false;
                }
                break;
            case 'h':
            case 'H':
                if (!ReadDigits(text, pos, std::min(length, 2), 2, parts.hour)) return false;
                parts.twelveHour = ch == 'h';
                break;
            case 'm':
                if (!ReadDigits(text, pos, std::min(length, 2), 2, parts.minute)) return false;
                break;
            case 's':
                if (!ReadDigits(text, pos, std::min(length, 2), 2, parts.second)) return false;
                break;
            case 'f':
            case 'F': {
                if (length > kMaxFractionDigits) return false;
                int count = 0;
                if (!ReadDigits(text, pos, ch == 'f' ? length : 0, length, number, &count)) return false;
                // Scaled by the digits really read, not by the pattern: a lone "5" against FFF is
                // one digit, and 5 * 10^6 is half a second in ticks.
                parts.fraction = number * kPowersOfTen[kMaxFractionDigits - count];
                break;
            }
            case 't':
                // One t compares the first letter only, A or P; tt needs the whole word. Case does
                // not matter.
                if (ReadWord(text, pos, length == 1 ? kAmDesignator.substr(0, 1) : kAmDesignator))
                    parts.meridiem = 0;
                else if (ReadWord(text, pos, length == 1 ? kPmDesignator.substr(0, 1) : kPmDesignator))
                    parts.meridiem = 1;
                else
                    return false;
                break;
            case 'g':
                if (!ReadWord(text, pos, kEra) && !ReadWord(text, pos, "AD")) return false;
                break;
            case 'z':
                if (!ReadOffset(text, pos, parts.offsetTicks)) return false;
                parts.zone = ZoneRead::Offset;
                break;
            case 'K':
                length = 1;
                if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
                    ++pos;
                    parts.zone = ZoneRead::Utc;
                } else if (ReadOffset(text, pos, parts.offsetTicks)) {
                    parts.zone = ZoneRead::Offset;
                }
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                for (; j < f.size() && f[j] != ch; ++j) {
                    if (f[j] == '\\' && j + 1 < f.size()) ++j;
                    if (pos >= text.size() || text[pos] != f[j]) return false;
                    ++pos;
                }
                if (j >= f.size()) return false;
                length = int(j + 1 - i);
                break;
            }
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                if (!ParseDateCustom(text, pos, f.substr(i + 1, 1), parts)) return false;
                length = 2;
                break;
            case '\\':
                if (i + 1 >= f.size() || pos >= text.size() || text[pos] != f[i + 1]) return false;
                ++pos;
                length = 2;
                break;
            default:
                if (pos >= text.size() || text[pos] != ch) return false;
                ++pos;
                length = 1;
                break;
        }
        i += size_t(length);
    }
    return true;
}

// Fills in what the text left out, checks the parts and applies the zone.
bool BuildDate(DateParts parts, engine::DateTime& result) {
    if (parts.year < 0 || parts.month < 0 || parts.day < 0) {
        const engine::DateTime now = Clock::Now();
        // Without any date part, as with "HH:mm", the date is today; a year alone means its first
        // of January. In other mixes an absent year is this year and an absent month or day is 1,
        // so "MM/dd" gives a day in the current year.
        if (parts.month < 0 && parts.day < 0) {
            if (parts.year < 0) {
                parts.year = now.Year();
                parts.month = now.Month();
                parts.day = now.Day();
            } else {
                parts.month = parts.day = 1;
            }
        } else {
            if (parts.year < 0) parts.year = now.Year();
            if (parts.month < 0) parts.month = 1;
            if (parts.day < 0) parts.day = 1;
        }
    }
    // An AM/PM mark or an h token limits the hour to 12. hour % 12 turns 12 AM into 0 and 12 PM
    // into 0 + 12, while 5 PM becomes 17; with no mark the hour stays as read.
    if (parts.meridiem >= 0 || parts.twelveHour) {
        if (parts.hour > 12) return false;
        if (parts.meridiem >= 0) parts.hour = parts.hour % 12 + (parts.meridiem == 1 ? 12 : 0);
    }
    // A coarse check before the values are narrowed to int; 30 February passes it and is put to
    // TryCreate.
    if (parts.year > 9999 || parts.month > 12 || parts.day > 31) return false;
    const DateTimeKind kind = parts.zone == ZoneRead::Utc ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    engine::DateTime date;
    if (!engine::DateTime::TryCreate(int(parts.year), int(parts.month), int(parts.day), int(parts.hour),
                                     int(parts.minute), int(parts.second), 0, kind, date))
        return false;
    if (parts.dayOfWeek >= 0 && int(date.DayOfWeek()) != parts.dayOfWeek) return false;
    date.ticks += parts.fraction;
    if (parts.zone == ZoneRead::Offset) {
        // 12:00 with +02:00 is 10:00 UTC, which is then turned into local time; a text ending in Z
        // stays in UTC. Near the first and last representable day the subtraction can leave the
        // valid range, hence the test before the date is built.
        const int64_t utc = date.ticks - parts.offsetTicks;
        if (utc < 0 || utc > engine::DateTime::kMaxTicks) return false;
        date = Clock::ToLocal(engine::DateTime(utc, DateTimeKind::Utc));
    }
    result = date;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Time spans

void AppendSpanFraction(std::string& out, int64_t fraction, bool trimZeros) {
    // With trimZeros the fraction must not be 0: the loop has no test for an empty string, and
    // seven zeros would all be popped. The g pattern in Format::TimeSpan checks this first.
    std::string digits;
    AppendPadded(digits, uint64_t(fraction), kMaxFractionDigits);
    if (trimZeros)
        while (digits.back() == '0') digits.pop_back();
    out += '.';
    out += digits;
}

bool FormatSpanCustom(uint64_t ticks, std::string_view f, std::string& out) {
    // ticks is a magnitude, so no sign is written. days is the whole count, while hours, minutes
    // and seconds wrap: 90 minutes with "h:mm" prints 1:30.
    const uint64_t days = ticks / kTicksPerDay;
    const uint64_t fraction = ticks % kTicksPerSecond;
    size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i];
        int length = RunLength(f, i);
        switch (ch) {
            case 'd':
                if (length > 8) return false;
                AppendPadded(out, days, length);
                break;
            case 'h':
                AppendPadded(out, ticks / kTicksPerHour % 24, std::min(length, 2));
                break;
            case 'm':
                AppendPadded(out, ticks / kTicksPerMinute % 60, std::min(length, 2));
                break;
            case 's':
                AppendPadded(out, ticks / kTicksPerSecond % 60, std::min(length, 2));
                break;
            case 'f':
            case 'F': {
                if (length > kMaxFractionDigits) return false;
                const uint64_t shown = fraction / uint64_t(kPowersOfTen[kMaxFractionDigits - length]);
                if (ch == 'f') {
                    AppendPadded(out, shown, length);
                } else if (shown != 0) {
                    std::string digits;
                    AppendPadded(digits, shown, length);
                    while (digits.back() == '0') digits.pop_back();
                    out += digits;
                }
                break;
            }
            case '\'':
            case '"': {
                size_t j = i + 1;
                for (; j < f.size() && f[j] != ch; ++j) out += f[j];
                if (j >= f.size()) return false;
                length = int(j + 1 - i);
                break;
            }
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                if (!FormatSpanCustom(ticks, f.substr(i + 1, 1), out)) return false;
                length = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) return false;
                out += f[i + 1];
                length = 2;
                break;
            default:
                out += ch;
                length = 1;
                break;
        }
        i += size_t(length);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Format::Number(double value, std::string_view pattern) { return RealNumber(value, pattern); }
std::string Format::Number(float value, std::string_view pattern) { return RealNumber(value, pattern); }

std::string Format::IntegerNumber(uint64_t magnitude, bool negative, uint64_t bits,
                                  std::string_view pattern) {
    // The decimal forms use magnitude and negative; X prints bits alone and ignores the sign flag.
    StandardSpec standard;
    if (!ParseStandard(pattern, standard)) return CustomNumber(IntegerDecimal(magnitude, negative), pattern);
    std::string out;
    switch (AsciiUpper(standard.letter)) {
        case 'D':
            if (negative) out += '-';
            // The sign does not count towards the precision: -5 with D3 prints -005. Without a
            // precision the -1 pads nothing.
            AppendPadded(out, magnitude, standard.precision);
            return out;
        case 'X': {
            char text[20];
            const auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
            // 255 with X4 prints 00FF and with x4 00ff; to_chars writes lower case, so only X
            // needs the conversion.
            for (int n = int(end - text); n < standard.precision; ++n) out += '0';
            for (const char* c = text; c != end; ++c) out += standard.letter == 'X' ? AsciiUpper(*c) : *c;
            return out;
        }
        case 'G':
            if (standard.precision <= 0) {
                if (negative) out += '-';
                AppendPadded(out, magnitude, 1);
                return out;
            }
            break;
        default:
            break;
    }
    if (AppendStandard(out, IntegerDecimal(magnitude, negative), standard)) return out;
    LogBadPattern("number", pattern);
    return negative ? "-" + std::to_string(magnitude) : std::to_string(magnitude);
}

std::string Format::Int(long long value) { return std::to_string(value); }

std::string Format::Float(float value) { return ShortestText(value, 'E'); }
std::string Format::Double(double value) { return ShortestText(value, 'E'); }

bool Format::TryParseInt(std::string_view text, int32_t& result) {
    int64_t wide;
    // ParseInteger writes wide on every path, 0 on failure, so the narrowing stays in range even
    // when ok is false.
    const bool ok = ParseInteger(text, INT32_MIN, INT32_MAX, wide);
    result = int32_t(wide);
    return ok;
}

bool Format::TryParseLong(std::string_view text, int64_t& result) {
    return ParseInteger(text, INT64_MIN, INT64_MAX, result);
}

bool Format::TryParseFloat(std::string_view text, float& result) { return ParseReal(text, result); }
bool Format::TryParseDouble(std::string_view text, double& result) { return ParseReal(text, result); }

int Format::ParseIntOr(std::string_view text, int fallback) {
    int32_t value;
    return TryParseInt(text, value) ? value : fallback;
}

float Format::ParseFloatOr(std::string_view text, float fallback) {
    float value;
    return TryParseFloat(text, value) ? value : fallback;
}

std::string Format::DateTime(const engine::DateTime& value, std::string_view pattern) {
    engine::DateTime shown = value;
    // Ticks below 0 show as the first representable moment and ticks past kMaxTicks as the last,
    // so the calendar getters are asked about a valid value.
    shown.ticks = std::clamp<int64_t>(shown.ticks, 0, engine::DateTime::kMaxTicks);
    std::string_view custom = pattern;
    if (pattern.empty()) custom = StandardDatePattern('G');
    if (pattern.size() == 1) {
        // A single character is always taken as a standard letter; a custom pattern of one letter
        // needs the % form, such as "%d".
        custom = StandardDatePattern(pattern[0]);
        if (pattern[0] == 'U') shown = Clock::ToUtc(shown);
    }
    std::string out;
    if (!custom.empty() && FormatDateCustom(shown, custom, out)) return out;
    LogBadPattern("date", pattern);
    out.clear();
    FormatDateCustom(shown, StandardDatePattern('G'), out);
    return out;
}

bool Format::TryParseDateTime(std::string_view text, std::string_view pattern, engine::DateTime& result) {
    result = engine::DateTime();
    std::string_view custom = pattern;
    if (pattern.size() == 1) custom = StandardDatePattern(pattern[0]);
    // Unlike formatting, parsing has no default for an empty pattern. A bad pattern is logged,
    // while text that does not match only returns false.
    if (custom.empty()) {
        LogBadPattern("date", pattern);
        return false;
    }
    text = TrimParseSpace(text);
    size_t pos = 0;
    DateParts parts;
    if (!ParseDateCustom(text, pos, custom, parts) || pos != text.size()) return false;
    return BuildDate(parts, result);
}

std::string Format::Iso8601(const engine::DateTime& value) { return DateTime(value, kRoundTripPattern); }

bool Format::TryParseIso8601(std::string_view text, engine::DateTime& result) {
    result = engine::DateTime();
    text = TrimParseSpace(text);
    size_t pos = 0;
    DateParts parts;
    auto literal = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };
    if (!ReadDigits(text, pos, 4, 4, parts.year) || !literal('-') ||
        !ReadDigits(text, pos, 2, 2, parts.month) || !literal('-') || !ReadDigits(text, pos, 2, 2, parts.day))
        return false;
    // The time is optional, but a zone can follow only a time, and once a T or a space is there,
    // hours and minutes are required.
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ') return false;
        ++pos;
        if (!ReadDigits(text, pos, 2, 2, parts.hour) || !literal(':') ||
            !ReadDigits(text, pos, 2, 2, parts.minute))
            return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 2, 2, parts.second)) return false;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                int count = 0;
                if (!ReadDigits(text, pos, 1, kMaxFractionDigits, parts.fraction, &count)) return false;
                // A lone digit 5 becomes 5 * 10^6 ticks; digits after the seventh are skipped by
                // the loop below, which cuts and does not round.
                parts.fraction *= kPowersOfTen[kMaxFractionDigits - count];
                while (pos < text.size() && IsDigit(text[pos])) ++pos;
            }
        }
        if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
            ++pos;
            parts.zone = ZoneRead::Utc;
        } else if (pos < text.size()) {
            if (!ReadOffset(text, pos, parts.offsetTicks)) return false;
            parts.zone = ZoneRead::Offset;
        }
    }
    if (pos != text.size()) return false;
    return BuildDate(parts, result);
}

std::string Format::TimeSpan(const engine::TimeSpan& value, std::string_view pattern) {
    const bool negative = value.ticks < 0;
    // Negated as unsigned, so the lowest int64_t gets its true magnitude.
    const uint64_t ticks = negative ? 0 - uint64_t(value.ticks) : uint64_t(value.ticks);
    const uint64_t days = ticks / kTicksPerDay;
    const uint64_t fraction = ticks % kTicksPerSecond;
    std::string out;
    auto clockPart = [&](int hourDigits) {
        AppendPadded(out, ticks / kTicksPerHour % 24, hourDigits);
        out += ':';
        AppendPadded(out, ticks / kTicksPerMinute % 60, 2);
        out += ':';
        AppendPadded(out, ticks / kTicksPerSecond % 60, 2);
    };
    const std::string_view standard = pattern.empty() ? std::string_view("c") : pattern;
    // One day, 2:03:04 and half a second prints as 1.02:03:04.5000000 here, as 1:2:03:04.5 with g
    // and as 1:02:03:04.5000000 with G. This form leaves out zero days and a zero fraction; G
    // writes both.
    if (standard == "c" || standard == "t" || standard == "T") {
        if (negative) out += '-';
        if (days > 0) {
            AppendPadded(out, days, 1);
            out += '.';
        }
        clockPart(2);
        if (fraction != 0) AppendSpanFraction(out, int64_t(fraction), false);
        return out;
    }
    if (standard == "g") {
        if (negative) out += '-';
        if (days > 0) {
            AppendPadded(out, days, 1);
            out += ':';
        }
        clockPart(1);
        if (fraction != 0) AppendSpanFraction(out, int64_t(fraction), true);
        return out;
    }
    if (standard == "G") {
        if (negative) out += '-';
        AppendPadded(out, days, 1);
        out += ':';
        clockPart(2);
        AppendSpanFraction(out, int64_t(fraction), false);
        return out;
    }
    // A one-character pattern that is none of the above is refused, so a lone custom letter has to
    // be written as "%h". The fallback call passes "c", which is handled above and cannot recurse
    // further.
    if (pattern.size() > 1 && FormatSpanCustom(ticks, pattern, out)) return out;
    LogBadPattern("time span", pattern);
    return TimeSpan(value, "c");
}

}  // namespace engine
