#pragma once
// Culture-invariant text for numbers, dates and time spans, written and read the way the games'
// C# did under the invariant culture: ',' groups digits, '.' is the decimal point, month and day
// names are English. Nothing here throws; a pattern we cannot use is logged as an error and the
// value's default text is returned instead.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Clock.h"

namespace engine {

struct Format {
    // Standard patterns are a letter with an optional precision of up to two digits:
    //   N/n grouped ("n0" 1,234,568), F/f fixed ("F2"), P/p percent ("P0" 50 %), E/e exponent,
    //   G/g general, R/r round trip; D/d (minimum digits) and X/x (hex, two's complement at the
    //   value's width) for integers only. An empty pattern is "G".
    // Anything else is a custom pattern: 0 # . , % ‰ E+0 and up to three ';' sections
    // (positive;negative;zero), with 'quoted' and \escaped literals ("0.0", "#,##0", "00").
    // Rounding is half away from zero. Custom patterns first round a double to 15 and a float
    // to 7 significant digits, so 2.675 under "0.00" is "2.68"; standard patterns round the exact
    // binary value, so under "F2" it is "2.67". A value that rounds to zero shows no sign.
    static std::string Number(double value, std::string_view pattern);
    static std::string Number(float value, std::string_view pattern);
    template <std::integral T>
    static std::string Number(T value, std::string_view pattern) {
        const uint64_t bits = static_cast<uint64_t>(value);
        bool negative = false;
        if constexpr (std::is_signed_v<T>) negative = value < 0;
        return IntegerNumber(negative ? 0 - bits : bits, negative, bits & WidthMask(sizeof(T)), pattern);
    }

    static std::string Int(long long value);
    // The shortest text that reads back to the same value ("0.1", "1", "-0", "3.4028235E+38"),
    // switching to the exponent form from 1E+15 up and below 1E-04 ("1E-05"), with "NaN",
    // "Infinity" and "-Infinity".
    static std::string Float(float value);
    static std::string Double(double value);

    // Surrounding white space and one leading sign are accepted. Integers take decimal digits
    // only; reals also take '.' decimals, an exponent, ',' group separators after the first digit
    // ("1,000.5"), and "Infinity"/"NaN". Empty text, anything else and values out of range
    // (overflow; an underflow reads as zero) give false and set the result to 0.
    static bool TryParseInt(std::string_view text, int32_t& result);
    static bool TryParseLong(std::string_view text, int64_t& result);
    static bool TryParseFloat(std::string_view text, float& result);
    static bool TryParseDouble(std::string_view text, double& result);
    static int ParseIntOr(std::string_view text, int fallback);
    static float ParseFloatOr(std::string_view text, float fallback);

    // Custom date patterns: yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f..fffffff
    // F..FFFFFFF tt t z zz zzz K g, ':' and '/', 'quoted' text and \escapes. A one-letter pattern
    // is a standard one: d D f F g G M o r s t T u U y ("o" is the round trip form). An offset
    // (z, K) of a Local or Unspecified value is the local zone's at that time, of a Utc value +00:00.
    static std::string DateTime(const engine::DateTime& value, std::string_view pattern);
    // The same patterns read back. With no date in the pattern the date is today's; a missing
    // year is this year's and a missing month or day is 1. A 'Z' read by K gives a Utc value; an
    // offset read by z or K gives the instant as Local time; otherwise the value is Unspecified.
    static bool TryParseDateTime(std::string_view text, std::string_view pattern, engine::DateTime& result);

    // The round trip form: "2026-12-26T09:00:00.0000000Z" for Utc, "...+09:00" for Local, no
    // suffix for Unspecified.
    static std::string Iso8601(const engine::DateTime& value);
    // Accepts "2026-12-26", "2026-12-26T09:00" (or a space for the T), seconds, a fraction of any
    // length (past 100 ns ignored), and 'Z' or ±HH:MM, ±HHMM, ±HH. Kinds as for TryParseDateTime.
    static bool TryParseIso8601(std::string_view text, engine::DateTime& result);

    // "c" (or empty) is [-][d.]hh:mm:ss[.fffffff]; "g" is [-][d:]h:mm:ss[.FFFFFFF]; "G" is
    // [-]d:hh:mm:ss.fffffff. Custom patterns take d..dddddddd hh h mm m ss s f.. F.. with
    // 'quoted' and \escaped literals and show no sign; other characters are copied.
    static std::string TimeSpan(const engine::TimeSpan& value, std::string_view pattern = "c");

private:
    static constexpr uint64_t WidthMask(size_t bytes) {
        return bytes >= sizeof(uint64_t) ? ~uint64_t(0) : (uint64_t(1) << (8 * bytes)) - 1;
    }
    // `magnitude` is |value|; `bits` the value's two's complement at its own width, for hex.
    static std::string IntegerNumber(uint64_t magnitude, bool negative, uint64_t bits,
                                     std::string_view pattern);
};

}  // namespace engine
