/*
 * Checks the conversion of numbers, dates and time spans to text by pattern, the parsing of such
 * text back into values, and the case mapping and string helpers for UTF-8. Most tests walk a
 * table of inputs and expected texts and stream the input into the failure message, so a failing
 * row can be told from its neighbours. The date tests share a fixture that replaces the clock with
 * a simulated one, because offsets and missing date parts come from it. Tests of unusable patterns
 * keep a log sink registered while they call the formatter, then count the error lines it
 * gathered.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/TextCase.h"

namespace engine {
namespace {

// Collects error lines for as long as it lives.
struct ErrorLog {
    // Must stay declared before token: members are built in this order, and the sink registered by
    // token's initialiser writes into this vector.
    std::vector<std::string> lines;
    int token;
    ErrorLog()
        : token(Debug::AddSink([this](LogLevel level, std::string_view text, bool) {
              // Lines below or beside Error level are dropped, so the counts in the tests are not
              // disturbed by other logging.
              if (level == LogLevel::Error) lines.emplace_back(text);
          })) {}
    // The sink holds a pointer to this object, so it is removed here, while lines still exists;
    // members are destroyed after this body has run.
    ~ErrorLog() { Debug::RemoveSink(token); }
};

// The value is a double, so a row written as 7 or 12345 also takes the route for reals. Integer
// arguments have their own test below.
struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Custom patterns scale before they round: with "0,," the two trailing commas divide 1234567890 by
// a million, 1234.56789 becomes 1235, and "0%" turns 0.256 into 25.6 and then 26. A section is
// picked by the rounded result: -0.01 under "(0.0)" would show only zeros, so the third section
// supplies "nil". An empty second section, as in "0;;'zero'", falls back to the first with a minus
// sign.
TEST(FormatNumber, DoublePatterns) {
    const NumberCase cases[] = {
        // grouped and fixed, exact ties away from zero
        {1234567.5, "n0", "1,234,568"},
        {-1234567.5, "N0", "-1,234,568"},
        {1234.5678, "n2", "1,234.57"},
        {999.5, "N0", "1,000"},
        {0.5, "F0", "1"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.25, "F1", "1.3"},
        {3.14159, "F", "3.14"},
        {7, "F2", "7.00"},
        // standard patterns use the exact binary value: 2.675 is 2.67499999...
        {2.675, "F2", "2.67"},
        {0.5, "P0", "50 %"},
        {0.1234, "P1", "12.3 %"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e0", "1e+003"},
        {0, "E3", "0.000E+000"},
        {1e20, "G", "1E+20"},
        {123.456, "G4", "123.5"},
        {123456, "G2", "1.2E+05"},
        {1.0 / 3, "R", "0.3333333333333333"},
        {42, "", "42"},
        // custom patterns round to 15 digits first, so 2.675 is a tie there
        {2.675, "0.00", "2.68"},
        {2.25, "0.0", "2.3"},
        {0.05, "0.0", "0.1"},
        {7.5, "0.", "8"},
        {7.4, "0.", "7"},
        {5, "00", "05"},
        {5, "000", "005"},
        {12345, "00", "12345"},
        {3.7, "#", "4"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {5.5, "#.##", "5.5"},
        {5, "#.##", "5"},
        {1.25, "0.#", "1.3"},
        {3, "0.#", "3"},
        {0, "0.0", "0.0"},
        {1234.5678, "#,##0.00", "1,234.57"},
        {12, "#,##0", "12"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "#,##0,", "1,235"},
        {1234567890, "0,,", "1235"},
        {0.256, "0%", "26%"},
        {0.0256, "0.0\u2030", "25.6\u2030"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);'zero'", "zero"},
        {-0.01, "0.0;(0.0);nil", "nil"},
        {-5, "0;;'zero'", "-5"},
        {5, "0 'pts'", "5 pts"},
        {5, "\\#0", "#5"},
        {5, "\"#\"0", "#5"},
        {5, "0x", "5x"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Format::Number(c.value, c.pattern), c.expected) << c.value << " as \"" << c.pattern << '"';
}

TEST(FormatNumber, FloatCustomPatternsRoundToSevenDigitsFirst) {
    // 0.45f is 0.449999988...: seven digits make it a tie for "0.0", the exact value is below one.
    EXPECT_EQ(Format::Number(0.45f, "0.0"), "0.5");
    // The same value under a standard pattern is judged by its exact binary value, 0.449999988,
    // which lies below the tie and goes down.
    EXPECT_EQ(Format::Number(0.45f, "F1"), "0.4");
    EXPECT_EQ(Format::Number(0.15f, "0.0"), "0.2");
    // A float holds 16777215 exactly, but the cut to seven digits leaves 1677721.5 tens, which
    // rounds away from zero to 1677722 tens.
    EXPECT_EQ(Format::Number(16777215.0f, "0"), "16777220");
    EXPECT_EQ(Format::Number(2.5f, "0"), "3");
    EXPECT_EQ(Format::Number(1e20f, "G"), "1E+20");
    // The shortest text is sought for the float itself. Widened to double first, 0.1f would need
    // the digits 0.10000000149011612.
    EXPECT_EQ(Format::Number(0.1f, "g"), "0.1");
}

// Hexadecimal output of a negative value is its two's complement at the width of the argument's
// type: -1 gives eight digits as int and sixteen as int64_t, and int8_t(-2) is 256 - 2 = 254, or
// FE. Widening the argument before formatting would change these texts.
TEST(FormatNumber, IntegerPatterns) {
    EXPECT_EQ(Format::Number(255, "X2"), "FF");
    EXPECT_EQ(Format::Number(255, "x4"), "00ff");
    EXPECT_EQ(Format::Number(10, "X"), "A");
    EXPECT_EQ(Format::Number(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(Format::Number(int64_t(-1), "x"), "ffffffffffffffff");
    EXPECT_EQ(Format::Number(int8_t(-2), "X"), "FE");
    EXPECT_EQ(Format::Number(5, "D3"), "005");
    // The precision counts digits and not the sign, so the text is four characters long.
    EXPECT_EQ(Format::Number(-5, "D3"), "-005");
    EXPECT_EQ(Format::Number(0, "D"), "0");
    EXPECT_EQ(Format::Number(1234567, "n0"), "1,234,567");
    EXPECT_EQ(Format::Number(5, "0.0"), "5.0");
    EXPECT_EQ(Format::Number(5, "F2"), "5.00");
    EXPECT_EQ(Format::Number(-42, "G"), "-42");
    // The magnitude 2^63 does not fit in int64_t, so a formatter that simply negated the value
    // would overflow here.
    EXPECT_EQ(Format::Number(std::numeric_limits<int64_t>::min(), "n0"), "-9,223,372,036,854,775,808");
    // This value is above the int64_t maximum and has more digits than a double can hold, so it
    // passes only if it stays an unsigned integer throughout.
    EXPECT_EQ(Format::Number(std::numeric_limits<uint64_t>::max(), "0"), "18446744073709551615");
    // Integers carry every digit through custom patterns; only reals are cut to 15.
    EXPECT_EQ(Format::Number(int64_t(1234567890123456789), "0"), "1234567890123456789");
    EXPECT_EQ(Format::Int(-1234567), "-1234567");
}

TEST(FormatNumber, ValuesRoundingToZeroShowNoSign) {
    // The sign is decided after rounding: two places leave nothing of -0.001 but zeros.
    EXPECT_EQ(Format::Number(-0.001, "F2"), "0.00");
    EXPECT_EQ(Format::Number(-0.04, "0.0"), "0.0");
    EXPECT_EQ(Format::Number(-0.0, "n0"), "0");
    EXPECT_EQ(Format::Number(-0.4f, "0"), "0");
    // A tie goes away from zero, so the result is not zero and the minus stays.
    EXPECT_EQ(Format::Number(-0.5, "0"), "-1");
    // The default text keeps the sign of negative zero.
    EXPECT_EQ(Format::Float(-0.0f), "-0");
    // G without a precision gives the default text, unlike "n0" above, which drops the sign of the
    // same value.
    EXPECT_EQ(Format::Number(-0.0, "G"), "-0");
}

// The table mixes float and double arguments, so both overloads must catch these values before
// they read the pattern. Even "F2" and "n0" add no decimals or grouping.
TEST(FormatNumber, NonFiniteValuesIgnoreThePattern) {
    for (const char* pattern : {"", "F2", "0.0", "n0"}) {
        EXPECT_EQ(Format::Number(std::nan(""), pattern), "NaN");
        EXPECT_EQ(Format::Number(std::numeric_limits<float>::infinity(), pattern), "Infinity");
        EXPECT_EQ(Format::Number(-std::numeric_limits<double>::infinity(), pattern), "-Infinity");
    }
}

TEST(FormatNumber, UnusablePatternLogsAndGivesDefaultText) {
    // Has to exist before the calls below, since it collects only what is logged during its
    // lifetime.
    ErrorLog log;
    EXPECT_EQ(Format::Number(2.5, "D2"), "2.5");  // D is for integers
    EXPECT_EQ(Format::Number(2.5f, "Q"), "2.5");
    EXPECT_EQ(Format::Number(7, "C"), "7");
    EXPECT_EQ(log.lines.size(), 3u);
    // The message quotes the rejected pattern, which lets a reader of the log find the call that
    // passed it.
    EXPECT_NE(log.lines[0].find("\"D2\""), std::string::npos);
}

// The default text has just enough digits to single out the value among its type. 123456789.0f is
// stored as 123456792, eight digits identify it, and the ninth place is filled with a zero.
// Exponent form starts at 1E+15 on the large side and at 1E-05 on the small side; 1e14f and 1e-4f
// are the last values written out in full.
TEST(FormatNumber, DefaultTextIsShortestRoundTrip) {
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {1.0f / 3, "0.33333334"},
        {16777216.0f, "16777216"},
        {1e7f, "10000000"},
        {123456789.0f, "123456790"},
        {1e14f, "100000000000000"},
        {1e15f, "1E+15"},
        {1e20f, "1E+20"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-4f, "0.0001"},
        {1e-5f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1e-45f, "1E-45"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(Format::Float(value), text);
    EXPECT_EQ(Format::Double(0.1), "0.1");
    EXPECT_EQ(Format::Double(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(Format::Double(123456789012345678.0), "1.2345678901234568E+17");
    // The smallest positive double is about 4.94e-324; one digit is enough because no other double
    // is nearer to 5e-324.
    EXPECT_EQ(Format::Double(5e-324), "5E-324");

    // Every finite value reads back bit for bit.
    std::mt19937_64 bits(12345);
    // The seed is a constant, so each run tries the same 20000 pairs and a failure can be
    // repeated.
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over the whole exponent range, with both signs and denormals.
        // Values drawn evenly from an interval would hardly touch the very small ones.
        const float f = std::bit_cast<float>(uint32_t(bits()));
        const double d = std::bit_cast<double>(uint64_t(bits()));
        float fBack = 0;
        double dBack = 0;
        // A pattern whose exponent bits are all ones is an infinity or a NaN, about one in 256 for
        // float and one in 2048 for double. A NaN's payload has no place in the text, so these are
        // skipped.
        if (std::isfinite(f)) {
            ASSERT_TRUE(Format::TryParseFloat(Format::Float(f), fBack)) << Format::Float(f);
            // Bits are compared because == would accept 0 for -0.
            ASSERT_EQ(std::bit_cast<uint32_t>(fBack), std::bit_cast<uint32_t>(f)) << Format::Float(f);
        }
        if (std::isfinite(d)) {
            ASSERT_TRUE(Format::TryParseDouble(Format::Double(d), dBack)) << Format::Double(d);
            ASSERT_EQ(std::bit_cast<uint64_t>(dBack), std::bit_cast<uint64_t>(d)) << Format::Double(d);
        }
    }
}

// One text goes through both the int and the float parser, since many texts suit only the second:
// "1.5" is a real but no int. In a rejected row the value is what the parser leaves in its output,
// here 0.
struct ParseCase {
    const char* text;
    bool intOk;
    int32_t intValue;
    bool floatOk;
    float floatValue;
};

TEST(FormatParse, NumbersTable) {
    const ParseCase cases[] = {
        {" 42 ", true, 42, true, 42.0f},
        {"\t12\r\n", true, 12, true, 12.0f},
        {"+7", true, 7, true, 7.0f},
        {"-0", true, 0, true, -0.0f},
        {"-2147483648", true, std::numeric_limits<int32_t>::min(), true, -2147483648.0f},
        {"2147483647", true, std::numeric_limits<int32_t>::max(), true, 2147483647.0f},
        {"2147483648", false, 0, true, 2147483648.0f},
        {"1.5", false, 0, true, 1.5f},
        {" -.5", false, 0, true, -0.5f},
        {"5.", false, 0, true, 5.0f},
        {"1e3", false, 0, true, 1000.0f},
        {"2.5E-1", false, 0, true, 0.25f},
        {"1,000.5", false, 0, true, 1000.5f},
        {"1e-60", false, 0, true, 0.0f},  // underflow reads as zero
        {"1e39", false, 0, false, 0.0f},  // overflow
        {"", false, 0, false, 0.0f},
        {"   ", false, 0, false, 0.0f},
        {"-", false, 0, false, 0.0f},
        {".", false, 0, false, 0.0f},
        {"abc", false, 0, false, 0.0f},
        {"12abc", false, 0, false, 0.0f},
        {"- 5", false, 0, false, 0.0f},
        {"+-5", false, 0, false, 0.0f},
        {"1 2", false, 0, false, 0.0f},
        {"1e", false, 0, false, 0.0f},
        {",5", false, 0, false, 0.0f},
        {"0x10", false, 0, false, 0.0f},
        {"1,5", false, 0, true, 15.0f},  // ',' only groups, wherever it stands
    };
    for (const ParseCase& c : cases) {
        // Both outputs start at -1, a value no row expects, so the checks below also prove that a
        // failed parse writes 0 and does not leave the old value.
        int32_t i = -1;
        float f = -1;
        EXPECT_EQ(Format::TryParseInt(c.text, i), c.intOk) << '"' << c.text << '"';
        EXPECT_EQ(i, c.intValue) << '"' << c.text << '"';
        EXPECT_EQ(Format::TryParseFloat(c.text, f), c.floatOk) << '"' << c.text << '"';
        EXPECT_EQ(f, c.floatValue) << '"' << c.text << '"';
        // -0.0f == 0.0f holds, so the check above cannot tell them apart. The "-0" row needs the
        // sign looked at separately.
        EXPECT_EQ(std::signbit(f), std::signbit(c.floatValue)) << '"' << c.text << '"';
    }
}

// Values exactly at a limit must be read, and those one past it refused without wrapping round.
// The maximum plus one is also the magnitude of the minimum, so its acceptance depends on the
// sign.
TEST(FormatParse, LongLimitsAndSpecialReals) {
    int64_t l = 0;
    EXPECT_TRUE(Format::TryParseLong("9223372036854775807", l));
    EXPECT_EQ(l, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(Format::TryParseLong("-9223372036854775808", l));
    EXPECT_EQ(l, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(Format::TryParseLong("9223372036854775808", l));
    EXPECT_FALSE(Format::TryParseLong("99999999999999999999999", l));

    double d = 0;
    EXPECT_TRUE(Format::TryParseDouble("-Infinity", d));
    EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Format::TryParseDouble("NaN", d));
    EXPECT_TRUE(std::isnan(d));
    EXPECT_TRUE(Format::TryParseDouble("1e308", d));
    // The largest double is about 1.8e308, so this row is refused as overflow while 1e308 above is
    // read.
    EXPECT_FALSE(Format::TryParseDouble("1e309", d));
    // No double equals 4.9e-324; the nearest is the smallest denormal, so the text is read as that
    // and not as zero.
    EXPECT_TRUE(Format::TryParseDouble("4.9e-324", d));
    EXPECT_EQ(d, std::numeric_limits<double>::denorm_min());
    // The digits are zero, so the huge exponent must not count as overflow.
    EXPECT_TRUE(Format::TryParseDouble("0e999999999999", d));
    EXPECT_EQ(d, 0.0);

    EXPECT_EQ(Format::ParseIntOr(" 17", -1), 17);
    // An int text may not have a decimal point even when the fraction is zero, so the fallback is
    // returned.
    EXPECT_EQ(Format::ParseIntOr("17.0", -1), -1);
    EXPECT_EQ(Format::ParseFloatOr("x", 2.5f), 2.5f);
}

// The clock's zone matters to offsets and to defaults of missing date parts.
class FormatDate : public ::testing::Test {
protected:
    // The simulated instant is 09:00 UTC and the zone is nine hours ahead, which makes it 18:00
    // local. The date is 26 December in both, and the tables below rely on it as today.
    void SetUp() override {
        Clock::UseSimulated(DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(9));
    }
    // Gives the host clock back so that tests run later in the same process do not see the
    // simulated time.
    void TearDown() override { Clock::UseHost(); }
};

TEST_F(FormatDate, CustomAndStandardPatterns) {
    // A tick is 100 ns. 123 ms are 1,230,000 ticks, and 4567 more make the fraction .1234567, a
    // different digit in each of the seven places.
    const DateTime t = DateTime(2026, 12, 26, 21, 5, 7, 123, DateTimeKind::Utc).AddTicks(4567);
    // A single letter names a standard pattern, so "d" is the whole short date; the percent sign
    // in "%d" makes it the custom day number, 26. Quoted text and characters after a backslash are
    // copied as they stand. K writes Z here because the value is of kind Utc.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2026-12-26 21:05:07.123"},
        {"yy M d H m s", "26 12 26 21 5 7"},
        {"yyyyy", "02026"},
        {"hh:mm tt", "09:05 PM"},
        {"h:mm t", "9:05 P"},
        {"dddd, dd MMMM yyyy", "Saturday, 26 December 2026"},
        {"ddd MMM", "Sat Dec"},
        {"ss.fffffff", "07.1234567"},
        {"ss.FFFFFFF", "07.1234567"},
        {"ss.FF", "07.12"},
        {"'Day' d \\o\\f MMMM", "Day 26 of December"},
        {"\"T\"HH", "T21"},
        {"%d", "26"},
        {"zzz|zz|z|K", "+00:00|+00|+0|Z"},
        {"o", "2026-12-26T21:05:07.1234567Z"},
        {"s", "2026-12-26T21:05:07"},
        {"u", "2026-12-26 21:05:07Z"},
        {"r", "Sat, 26 Dec 2026 21:05:07 GMT"},
        {"d", "12/26/2026"},
        {"D", "Saturday, 26 December 2026"},
        {"t", "21:05"},
        {"T", "21:05:07"},
        {"g", "12/26/2026 21:05"},
        {"", "12/26/2026 21:05:07"},
        {"M", "December 26"},
        {"y", "2026 December"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Format::DateTime(t, pattern), expected) << pattern;

    const DateTime whole(2026, 1, 2, 0, 0, 0, DateTimeKind::Local);
    // Capital F drops trailing zeros, and with no digits left the point before it goes too.
    EXPECT_EQ(Format::DateTime(whole, "HH:mm:ss.FFF"), "00:00:00");  // no bare point
    // Hour 0 is 12 AM on the twelve-hour clock. A Local value takes its offset from the simulated
    // zone.
    EXPECT_EQ(Format::DateTime(whole, "hh tt zzz K"), "12 AM +09:00 +09:00");
    // No kind is given, so K writes nothing, while zz still shows the offset of the clock's zone.
    EXPECT_EQ(Format::DateTime(DateTime(2026, 1, 2), "zz K."), "+09 .");
    // Midnight on 2 January less nine hours is 15:00 on the day before, so the weekday and date
    // change as well.
    EXPECT_EQ(Format::DateTime(whole, "U"), "Thursday, 01 January 2026 15:00:00");  // U shows UTC
}

// Four ways to be unusable: a single letter that names no standard pattern, eight fraction digits
// where seven is the limit, a quote that is not closed, and a backslash with nothing after it.
// Each gives the general text and one error line.
TEST_F(FormatDate, UnusablePatternsLogAndGiveGeneralText) {
    ErrorLog log;
    const DateTime t(2026, 12, 26, 9, 30, 0);
    EXPECT_EQ(Format::DateTime(t, "x"), "12/26/2026 09:30:00");
    EXPECT_EQ(Format::DateTime(t, "ffffffff"), "12/26/2026 09:30:00");
    EXPECT_EQ(Format::DateTime(t, "'open"), "12/26/2026 09:30:00");
    EXPECT_EQ(Format::DateTime(t, "HH\\"), "12/26/2026 09:30:00");
    EXPECT_EQ(log.lines.size(), 4u);
}

// The kind travels in the suffix: Z for Utc, an offset for Local, none when it is not specified.
// The samples take in the first and last representable moments and a single tick.
TEST_F(FormatDate, Iso8601RoundTripsEachKind) {
    const DateTime instants[] = {
        DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc),
        DateTime(2026, 12, 26, 9, 0, 0, 0, DateTimeKind::Local).AddTicks(1),
        DateTime(1, 1, 1),
        DateTime::MaxValue(),
    };
    EXPECT_EQ(Format::Iso8601(instants[0]), "2026-12-26T09:00:00.0000000Z");
    EXPECT_EQ(Format::Iso8601(instants[1]), "2026-12-26T09:00:00.0000001+09:00");
    EXPECT_EQ(Format::Iso8601(instants[2]), "0001-01-01T00:00:00.0000000");
    for (const DateTime& t : instants) {
        DateTime back;
        ASSERT_TRUE(Format::TryParseIso8601(Format::Iso8601(t), back)) << Format::Iso8601(t);
        EXPECT_EQ(back.ticks, t.ticks) << Format::Iso8601(t);
        // Checked beside the ticks because a lost or misread suffix could leave the same clock
        // reading with another kind.
        EXPECT_EQ(back.kind, t.kind) << Format::Iso8601(t);
        ASSERT_TRUE(Format::TryParseDateTime(Format::DateTime(t, "o"), "o", back)) << Format::Iso8601(t);
        EXPECT_EQ(back.ticks, t.ticks);
        EXPECT_EQ(back.kind, t.kind);
    }
}

TEST_F(FormatDate, Iso8601ParseTable) {
    struct Case {
        const char* text;
        // Written by Format::Iso8601 from the parsed value, so one string checks the fields, the
        // fraction and the kind.
        const char* reads;  // nullptr: rejected
    };
    // A worked offset: 09:00 at -01:30 is 10:30 UTC and so 19:30 local. Fraction digits past the
    // seventh are cut and not rounded, so .123456789 reads as .1234567. A zone needs a time before
    // it, and an hour needs its minutes.
    const Case cases[] = {
        {"2026-12-26", "2026-12-26T00:00:00.0000000"},
        {" 2026-12-26T09:00:00 ", "2026-12-26T09:00:00.0000000"},
        {"2026-12-26 09:30", "2026-12-26T09:30:00.0000000"},
        {"2026-12-26T09:00:00.5Z", "2026-12-26T09:00:00.5000000Z"},
        {"2026-12-26T09:00:00.123456789Z", "2026-12-26T09:00:00.1234567Z"},
        // an offset gives the same instant in local time (+09:00 here)
        {"2026-12-26T09:00:00+09:00", "2026-12-26T09:00:00.0000000+09:00"},
        {"2026-12-26T09:00:00-0130", "2026-12-26T19:30:00.0000000+09:00"},
        {"2026-12-26T09:00:00+01", "2026-12-26T17:00:00.0000000+09:00"},
        {"2024-02-29", "2024-02-29T00:00:00.0000000"},
        {"2026-02-29", nullptr},
        {"2026-13-01", nullptr},
        {"2026-12-26T24:00:00", nullptr},
        {"2026-12-26T09:60", nullptr},
        {"2026-12-26T09", nullptr},
        {"2026-12-26Z", nullptr},
        {"2026-12-26T09:00:00+25:00", nullptr},
        {"2026-12-26T09:00:00.", nullptr},
        {"26-12-26", nullptr},
        {"2026/12/26", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        DateTime t;
        const bool ok = Format::TryParseIso8601(c.text, t);
        EXPECT_EQ(ok, c.reads != nullptr) << '"' << c.text << '"';
        // Both conditions are tested so that a row whose acceptance is wrong fails once above and
        // does not go on to a null or meaningless text.
        if (ok && c.reads) {
            EXPECT_EQ(Format::Iso8601(t), c.reads) << '"' << c.text << '"';
        }
    }
}

TEST_F(FormatDate, ParseByPatternTable) {
    // Today is 2026-12-26 local; missing parts default from it.
    struct Case {
        const char* text;
        const char* pattern;
        const char* reads;  // nullptr: rejected
    };
    // Defaults depend on which parts are present. With no date part the text takes today; with a
    // year alone, month and day become 1; with a month and day, the year is today's. Two-digit
    // years turn at 50: 49 is 2049 and 50 is 1950. Month names ignore case but quoted text does
    // not. Lower-case fff demands three digits, while FFF takes fewer or none. 09:00 at +02:00 is
    // 07:00 UTC, hence 16:00 local.
    const Case cases[] = {
        {"26/12/2026 09:30", "dd/MM/yyyy HH:mm", "2026-12-26T09:30:00.0000000"},
        {"3/7/2026", "d/M/yyyy", "2026-07-03T00:00:00.0000000"},
        {"9:30 PM", "h:mm tt", "2026-12-26T21:30:00.0000000"},
        {"12:05 am", "hh:mm tt", "2026-12-26T00:05:00.0000000"},
        {"12:05 PM", "hh:mm tt", "2026-12-26T12:05:00.0000000"},
        {"Sat, 26 Dec 2026", "ddd, dd MMM yyyy", "2026-12-26T00:00:00.0000000"},
        {"Fri, 26 Dec 2026", "ddd, dd MMM yyyy", nullptr},  // wrong weekday
        {"26 september 2026", "dd MMMM yyyy", "2026-09-26T00:00:00.0000000"},
        {"2030", "yyyy", "2030-01-01T00:00:00.0000000"},
        {"03-15", "MM-dd", "2026-03-15T00:00:00.0000000"},
        {"49", "yy", "2049-01-01T00:00:00.0000000"},
        {"50", "yy", "1950-01-01T00:00:00.0000000"},
        {"09:00:00.25", "HH:mm:ss.FFF", "2026-12-26T09:00:00.2500000"},
        {"09:00:00.", "HH:mm:ss.FFF", "2026-12-26T09:00:00.0000000"},
        {"09:00:00.2", "HH:mm:ss.fff", nullptr},
        {"2026-12-26 09:00 +02:00", "yyyy-MM-dd HH:mm zzz", "2026-12-26T16:00:00.0000000+09:00"},
        {"2026-12-26 09:00Z", "yyyy-MM-dd HH:mmK", "2026-12-26T09:00:00.0000000Z"},
        {"Day 26", "'Day' dd", "2026-01-26T00:00:00.0000000"},  // month missing: 1
        {"day 26", "'Day' dd", nullptr},
        {"2026-12-26", "yyyy-MM-dd HH", nullptr},
        {"2026-12-26 09 extra", "yyyy-MM-dd HH", nullptr},
        {"2026-6-1", "yyyy-MM-dd", nullptr},
        {"13:00", "hh:mm", nullptr},
        {"31/04/2026", "dd/MM/yyyy", nullptr},
    };
    for (const Case& c : cases) {
        DateTime t;
        const bool ok = Format::TryParseDateTime(c.text, c.pattern, t);
        EXPECT_EQ(ok, c.reads != nullptr) << '"' << c.text << "\" as \"" << c.pattern << '"';
        if (ok && c.reads) {
            EXPECT_EQ(Format::Iso8601(t), c.reads) << '"' << c.text << "\" as \"" << c.pattern << '"';
        }
    }
    // What a pattern writes, it reads back.
    const DateTime t(2027, 2, 3, 16, 4, 5);
    // The value has no milliseconds, so "G" and "s" lose nothing by leaving them out. In the first
    // pattern 16 is written as 04 PM, and the reader must join both parts. The last one has no
    // separators, so the field widths alone mark where a number ends.
    for (const char* pattern : {"dddd, dd MMMM yyyy hh:mm:ss.fff tt", "G", "s", "yyyyMMddHHmmssfff"}) {
        DateTime back;
        ASSERT_TRUE(Format::TryParseDateTime(Format::DateTime(t, pattern), pattern, back)) << pattern;
        EXPECT_EQ(back, t) << pattern;
    }
}

TEST(FormatTimeSpan, StandardAndCustomPatterns) {
    const TimeSpan hour = TimeSpan::FromSeconds(3725.5);  // 1:02:05.5
    EXPECT_EQ(Format::TimeSpan(hour), "01:02:05.5000000");
    // The default form leaves the fraction out when it is zero, and writes all seven digits
    // otherwise.
    EXPECT_EQ(Format::TimeSpan(TimeSpan::FromSeconds(65)), "00:01:05");
    // One minus covers the whole span: -1.5 days is one day and twelve hours, both negative.
    EXPECT_EQ(Format::TimeSpan(TimeSpan::FromDays(-1.5), "c"), "-1.12:00:00");
    EXPECT_EQ(Format::TimeSpan(hour, "g"), "1:02:05.5");
    // G writes the days and all seven fraction digits, where g above trims the zeros and does not
    // pad the hour.
    EXPECT_EQ(Format::TimeSpan(TimeSpan::FromDays(2) + hour, "G"), "2:01:02:05.5000000");
    EXPECT_EQ(Format::TimeSpan(hour, "hh\\:mm\\:ss"), "01:02:05");
    EXPECT_EQ(Format::TimeSpan(hour, "mm':'ss'.'ff"), "02:05.50");
    EXPECT_EQ(Format::TimeSpan(TimeSpan::FromSeconds(-65), "mm':'ss"), "01:05");  // custom shows no sign
    // d counts whole days: 50 hours are 2 days and 2 hours, and the next line shows the rest
    // through h.
    EXPECT_EQ(Format::TimeSpan(TimeSpan::FromHours(50), "%d"), "2");
    EXPECT_EQ(Format::TimeSpan(TimeSpan::FromHours(50), "dd'd 'h'h'"), "02d 2h");
    ErrorLog log;
    // Falls back to the same text as the default pattern.
    EXPECT_EQ(Format::TimeSpan(hour, "q"), "01:02:05.5000000");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(TextCase, InvariantMappingTable) {
    const std::pair<const char*, const char*> upper[] = {
        {"Hello, World 42!", "HELLO, WORLD 42!"},
        {"stra\u00DFe", "STRA\u00DFE"},                              // ß has no one-to-one capital
        {"\u00E0\u00E9\u00FF", "\u00C0\u00C9\u0178"},                // àéÿ
        {"\u0151\u010D\u01C5", "\u0150\u010C\u01C4"},                // őčǅ
        {"\u0131", "I"},                                             // dotless ı
        {"\u03B1\u03B2\u03B3 \u03C2", "\u0391\u0392\u0393 \u03A3"},  // αβγ ς
        {"\u043F\u0440\u0438\u0432\u0435\u0442", "\u041F\u0420\u0418\u0412\u0415\u0422"},  // привет
        {"\u1EC7", "\u1EC6"},                                                              // Vietnamese ệ
        {"\u0E2A\u0E27\u0E31\u0E2A", "\u0E2A\u0E27\u0E31\u0E2A"},                          // Thai
        {"\u65E5\u672C", "\u65E5\u672C"},                                                  // CJK
        {"\u0561", "\u0561"},                                // Armenian is another script
        {"a\xFF-b\xC3(c\xE2\x82", "A\xFF-B\xC3(C\xE2\x82"},  // bad bytes kept
    };
    for (const auto& [in, out] : upper) EXPECT_EQ(ToUpperInvariant(in), out) << in;
    const std::pair<const char*, const char*> lower[] = {
        {"HeLLo", "hello"},
        {"\u00C0\u0178", "\u00E0\u00FF"},
        {"\u03A3\u0391\u03A3", "\u03C3\u03B1\u03C3"},  // ΣΑΣ: no final-sigma rule
        {"\u041F\u0401", "\u043F\u0451"},              // ПЁ
        {"\u0130", "i"},                               // İ
        {"\u1E9E", "\u00DF"},                          // ẞ
        {"\uFF21", "\uFF41"},                          // fullwidth Ａ
    };
    for (const auto& [in, out] : lower) EXPECT_EQ(ToLowerInvariant(in), out) << in;
    // This overload takes one code point and returns one, so a mapping that expands to two letters
    // cannot be expressed.
    EXPECT_EQ(ToUpperInvariant(char32_t(0x1F80)), char32_t(0x1F88));  // simple mapping of ᾀ, not "ἈΙ"
    EXPECT_EQ(ToUpperInvariant(char32_t(0x10D0)), char32_t(0x10D0));  // Georgian unchanged
}

TEST(TextCase, CaseMappingIsPairedExceptForKnownLetters) {
    // Upper and lower case undo each other except for these (compatibility letters such as the
    // Kelvin sign, title-case digraphs, Greek symbol forms, Cyrillic variants). A run of the table
    // with a wrong delta or step shows up here as a new exception or a changed count.
    const std::vector<char32_t> lowerExceptions = {0x130, 0x1C5,  0x1C8,  0x1CB,  0x1F2,
                                                   0x3F4, 0x1E9E, 0x2126, 0x212A, 0x212B};
    const std::vector<char32_t> upperExceptions = {0xB5,   0x131,  0x17F,  0x1C5,  0x1C8,  0x1CB,  0x1F2,
                                                   0x345,  0x3C2,  0x3D0,  0x3D1,  0x3D5,  0x3D6,  0x3F0,
                                                   0x3F1,  0x3F5,  0x1C80, 0x1C81, 0x1C82, 0x1C83, 0x1C84,
                                                   0x1C85, 0x1C86, 0x1C87, 0x1C88, 0x1E9B, 0x1FBE};
    std::vector<char32_t> lowerSeen, upperSeen;
    int lowered = 0, uppered = 0;
    for (char32_t c = 0; c < 0x20000; ++c) {
        const char32_t lower = ToLowerInvariant(c), upper = ToUpperInvariant(c);
        if (lower != c) {
            ++lowered;
            // An example: the Kelvin sign U+212A lowers to k, whose capital is the ordinary K, so
            // U+212A is recorded.
            if (ToUpperInvariant(lower) != c) lowerSeen.push_back(c);
        }
        if (upper != c) {
            ++uppered;
            if (ToLowerInvariant(upper) != c) upperSeen.push_back(c);
        }
    }
    EXPECT_EQ(lowerSeen, lowerExceptions);
    EXPECT_EQ(upperSeen, upperExceptions);
    // A pair missing in both directions leaves no exception, and only the counts reveal it. They
    // fit the lists: 836 - 10 and 853 - 27 both leave 826 paired letters, so adding an exception
    // changes a count as well.
    EXPECT_EQ(lowered, 836);
    EXPECT_EQ(uppered, 853);
}

TEST(TextCase, Utf8DecodeReplacesEachIllFormedSequenceOnce) {
    // A sequence that starts well and breaks off costs one replacement, however many bytes it has.
    // A byte that cannot follow its lead begins a new error: after ED the second byte may not
    // exceed 9F, so ED stands alone, A0 and 80 are stray, and three replacements result.
    const std::pair<std::string, std::u32string> cases[] = {
        {"A\u00E9\u20AC\U0001F600", U"A\u00E9\u20AC\U0001F600"},
        {"\xE2\x82-", U"\uFFFD-"},                          // truncated sequence: one replacement
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong lead, then a stray continuation
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xF0\x9F\x98", U"\uFFFD"},
        {"", U""},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Utf8Decode(bytes), text);
        // The length counts code points as the decoder yields them, replacements included.
        EXPECT_EQ(Utf8Length(bytes), text.size());
    }
    EXPECT_EQ(Utf8Encode(U"A\u00E9\u20AC\U0001F600"),
              "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // bytes spelled out
    // Built from numbers because a literal cannot name a surrogate or a value past U+10FFFF. Each
    // is written as the three bytes of U+FFFD.
    EXPECT_EQ(Utf8Encode(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextCase, StringUtilities) {
    EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("\u00A0x\u3000"), "x");  // NBSP, ideographic space
    // C2 is the first byte of the no-break space above, so trimming must look at whole code points
    // and not at single bytes.
    EXPECT_EQ(Trim("\xC2"), "\xC2");        // a broken byte is not space
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");

    using V = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(Split("a,,b,", ',', SplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
    // Empty text still holds one empty field; with RemoveEmptyEntries, below, none is left.
    EXPECT_EQ(Split("", ','), (V{""}));
    EXPECT_EQ(Split("", ',', SplitOptions::RemoveEmptyEntries), V{});
    EXPECT_EQ(Split("abc", ';'), (V{"abc"}));

    // Inserted text is not searched again, or the new hyphens would match without end.
    EXPECT_EQ(Replace("a-b-c", "-", "--"), "a--b--c");
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    // An empty search text changes nothing, although it could be said to match at each position.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");

    EXPECT_TRUE(EqualsIgnoreCase("Level_12", "LEVEL_12"));
    EXPECT_FALSE(EqualsIgnoreCase("Level", "Levels"));
    EXPECT_TRUE(StartsWith("Prefabs/Game", "Prefabs/"));
    EXPECT_TRUE(EndsWith("file.txt", ".txt"));
    EXPECT_TRUE(Contains("hello", "ell"));
}

}  // namespace
}  // namespace engine
