/*
 * Text is handled as UTF-8 bytes, with DecodeOne as the one place that reads a sequence: case
 * mapping, decoding, counting and trimming all step through the input by the length it reports.
 * Case mapping then looks each code point up in a sorted table of runs, and Utf8Append writes the
 * result back as bytes. Ill-formed input does not stop these loops, because DecodeOne reports at
 * least one byte even when it fails. Split, Replace and EqualsIgnoreCase work on plain bytes
 * without decoding. There is no shared mutable state, and the trim functions return views into the
 * caller's text.
 */
#include "platform/core/TextCase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {
namespace {

// A run of code points sharing one case delta; step 2 covers the alternating upper/lower pairs
// of the Latin and Cyrillic extension blocks (only every other code point maps).
struct CaseRun {
    // Both ends are inclusive and both map. In a step 2 run, first also fixes which parity maps,
    // so moving it by one would flip the mapped half of the run.
    char32_t first;
    char32_t last;
    // Signed and added to the code point: 'a' is 0x61, and 0x61 - 32 = 0x41, 'A'.
    int32_t delta;
    uint8_t step;
};

// Unicode 14 simple case mappings (UnicodeData fields 12 and 13) of the Latin, Greek and Cyrillic
// blocks: U+0000-052F, 1C80-1C8F, 1D00-1DBF, 1E00-1FFF, 2100-218F, 2C60-2C7F, A640-A69F, A720-A7FF,
// AB30-AB6F and the fullwidth forms. Generated once from the system's Unicode tables, sorted.
constexpr CaseRun kToUpper[] = {
    {0x0061, 0x007A, -32, 1},    {0x00B5, 0x00B5, 743, 1},   {0x00E0, 0x00F6, -32, 1},
    {0x00F8, 0x00FE, -32, 1},    {0x00FF, 0x00FF, 121, 1},   {0x0101, 0x012F, -1, 2},
    {0x0131, 0x0131, -232, 1},   {0x0133, 0x0137, -1, 2},    {0x013A, 0x0148, -1, 2},
    {0x014B, 0x0177, -1, 2},     {0x017A, 0x017E, -1, 2},    {0x017F, 0x017F, -300, 1},
    {0x0180, 0x0180, 195, 1},    {0x0183, 0x0185, -1, 2},    {0x0188, 0x0188, -1, 1},
    {0x018C, 0x018C, -1, 1},     {0x0192, 0x0192, -1, 1},    {0x0195, 0x0195, 97, 1},
    {0x0199, 0x0199, -1, 1},     {0x019A, 0x019A, 163, 1},   {0x019E, 0x019E, 130, 1},
    {0x01A1, 0x01A5, -1, 2},     {0x01A8, 0x01A8, -1, 1},    {0x01AD, 0x01AD, -1, 1},
    {0x01B0, 0x01B0, -1, 1},     {0x01B4, 0x01B6, -1, 2},    {0x01B9, 0x01B9, -1, 1},
    {0x01BD, 0x01BD, -1, 1},     {0x01BF, 0x01BF, 56, 1},    {0x01C5, 0x01C5, -1, 1},
    {0x01C6, 0x01C6, -2, 1},     {0x01C8, 0x01C8, -1, 1},    {0x01C9, 0x01C9, -2, 1},
    {0x01CB, 0x01CB, -1, 1},     {0x01CC, 0x01CC, -2, 1},    {0x01CE, 0x01DC, -1, 2},
    {0x01DD, 0x01DD, -79, 1},    {0x01DF, 0x01EF, -1, 2},    {0x01F2, 0x01F2, -1, 1},
    {0x01F3, 0x01F3, -2, 1},     {0x01F5, 0x01F5, -1, 1},    {0x01F9, 0x021F, -1, 2},
    {0x0223, 0x0233, -1, 2},     {0x023C, 0x023C, -1, 1},    {0x023F, 0x0240, 10815, 1},
    {0x0242, 0x0242, -1, 1},     {0x0247, 0x024F, -1, 2},    {0x0250, 0x0250, 10783, 1},
    {0x0251, 0x0251, 10780, 1},  {0x0252, 0x0252, 10782, 1}, {0x0253, 0x0253, -210, 1},
    {0x0254, 0x0254, -206, 1},   {0x0256, 0x0257, -205, 1},  {0x0259, 0x0259, -202, 1},
    {0x025B, 0x025B, -203, 1},   {0x025C, 0x025C, 42319, 1}, {0x0260, 0x0260, -205, 1},
    {0x0261, 0x0261, 42315, 1},  {0x0263, 0x0263, -207, 1},  {0x0265, 0x0265, 42280, 1},
    {0x0266, 0x0266, 42308, 1},  {0x0268, 0x0268, -209, 1},  {0x0269, 0x0269, -211, 1},
    {0x026A, 0x026A, 42308, 1},  {0x026B, 0x026B, 10743, 1}, {0x026C, 0x026C, 42305, 1},
    {0x026F, 0x026F, -211, 1},   {0x0271, 0x0271, 10749, 1}, {0x0272, 0x0272, -213, 1},
    {0x0275, 0x0275, -214, 1},   {0x027D, 0x027D, 10727, 1}, {0x0280, 0x0280, -218, 1},
    {0x0282, 0x0282, 42307, 1},  {0x0283, 0x0283, -218, 1},  {0x0287, 0x0287, 42282, 1},
    {0x0288, 0x0288, -218, 1},   {0x0289, 0x0289, -69, 1},   {0x028A, 0x028B, -217, 1},
    {0x028C, 0x028C, -71, 1},    {0x0292, 0x0292, -219, 1},  {0x029D, 0x029D, 42261, 1},
    {0x029E, 0x029E, 42258, 1},  {0x0345, 0x0345, 84, 1},    {0x0371, 0x0373, -1, 2},
    {0x0377, 0x0377, -1, 1},     {0x037B, 0x037D, 130, 1},   {0x03AC, 0x03AC, -38, 1},
    {0x03AD, 0x03AF, -37, 1},    {0x03B1, 0x03C1, -32, 1},   {0x03C2, 0x03C2, -31, 1},
    {0x03C3, 0x03CB, -32, 1},    {0x03CC, 0x03CC, -64, 1},   {0x03CD, 0x03CE, -63, 1},
    {0x03D0, 0x03D0, -62, 1},    {0x03D1, 0x03D1, -57, 1},   {0x03D5, 0x03D5, -47, 1},
    {0x03D6, 0x03D6, -54, 1},    {0x03D7, 0x03D7, -8, 1},    {0x03D9, 0x03EF, -1, 2},
    {0x03F0, 0x03F0, -86, 1},    {0x03F1, 0x03F1, -80, 1},   {0x03F2, 0x03F2, 7, 1},
    {0x03F3, 0x03F3, -116, 1},   {0x03F5, 0x03F5, -96, 1},   {0x03F8, 0x03F8, -1, 1},
    {0x03FB, 0x03FB, -1, 1},     {0x0430, 0x044F, -32, 1},   {0x0450, 0x045F, -80, 1},
    {0x0461, 0x0481, -1, 2},     {0x048B, 0x04BF, -1, 2},    {0x04C2, 0x04CE, -1, 2},
    {0x04CF, 0x04CF, -15, 1},    {0x04D1, 0x052F, -1, 2},    {0x1C80, 0x1C80, -6254, 1},
    {0x1C81, 0x1C81, -6253, 1},  {0x1C82, 0x1C82, -6244, 1}, {0x1C83, 0x1C84, -6242, 1},
    {0x1C85, 0x1C85, -6243, 1},  {0x1C86, 0x1C86, -6236, 1}, {0x1C87, 0x1C87, -6181, 1},
    {0x1C88, 0x1C88, 35266, 1},  {0x1D79, 0x1D79, 35332, 1}, {0x1D7D, 0x1D7D, 3814, 1},
    {0x1D8E, 0x1D8E, 35384, 1},  {0x1E01, 0x1E95, -1, 2},    {0x1E9B, 0x1E9B, -59, 1},
    {0x1EA1, 0x1EFF, -1, 2},     {0x1F00, 0x1F07, 8, 1},     {0x1F10, 0x1F15, 8, 1},
    {0x1F20, 0x1F27, 8, 1},      {0x1F30, 0x1F37, 8, 1},     {0x1F40, 0x1F45, 8, 1},
    {0x1F51, 0x1F57, 8, 2},      {0x1F60, 0x1F67, 8, 1},     {0x1F70, 0x1F71, 74, 1},
    {0x1F72, 0x1F75, 86, 1},     {0x1F76, 0x1F77, 100, 1},   {0x1F78, 0x1F79, 128, 1},
    {0x1F7A, 0x1F7B, 112, 1},    {0x1F7C, 0x1F7D, 126, 1},   {0x1F80, 0x1F87, 8, 1},
    {0x1F90, 0x1F97, 8, 1},      {0x1FA0, 0x1FA7, 8, 1},     {0x1FB0, 0x1FB1, 8, 1},
    {0x1FB3, 0x1FB3, 9, 1},      {0x1FBE, 0x1FBE, -7205, 1}, {0x1FC3, 0x1FC3, 9, 1},
    {0x1FD0, 0x1FD1, 8, 1},      {0x1FE0, 0x1FE1, 8, 1},     {0x1FE5, 0x1FE5, 7, 1},
    {0x1FF3, 0x1FF3, 9, 1},      {0x214E, 0x214E, -28, 1},   {0x2170, 0x217F, -16, 1},
    {0x2184, 0x2184, -1, 1},     {0x2C61, 0x2C61, -1, 1},    {0x2C65, 0x2C65, -10795, 1},
    {0x2C66, 0x2C66, -10792, 1}, {0x2C68, 0x2C6C, -1, 2},    {0x2C73, 0x2C73, -1, 1},
    {0x2C76, 0x2C76, -1, 1},     {0xA641, 0xA66D, -1, 2},    {0xA681, 0xA69B, -1, 2},
    {0xA723, 0xA72F, -1, 2},     {0xA733, 0xA76F, -1, 2},    {0xA77A, 0xA77C, -1, 2},
    {0xA77F, 0xA787, -1, 2},     {0xA78C, 0xA78C, -1, 1},    {0xA791, 0xA793, -1, 2},
    {0xA794, 0xA794, 48, 1},     {0xA797, 0xA7A9, -1, 2},    {0xA7B5, 0xA7C3, -1, 2},
    {0xA7C8, 0xA7CA, -1, 2},     {0xA7D1, 0xA7D1, -1, 1},    {0xA7D7, 0xA7D9, -1, 2},
    {0xA7F6, 0xA7F6, -1, 1},     {0xAB53, 0xAB53, -928, 1},  {0xFF41, 0xFF5A, -32, 1},
};

// A table of its own because the two directions are not inverses. U+017F uppercases to 'S' (383 -
// 300 = 83), yet 'S' lowercases to 's'; U+0130 lowercases to 'i' (304 - 199 = 105), yet 'i'
// uppercases to 'I'. Titlecase letters such as U+01C5 appear in both tables, going to U+01C4 here
// reversed as U+01C6. Like kToUpper, it must stay sorted with no overlapping runs, or the binary
// search in MapCase misses entries.
constexpr CaseRun kToLower[] = {
    {0x0041, 0x005A, 32, 1},     {0x00C0, 0x00D6, 32, 1},     {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},      {0x0130, 0x0130, -199, 1},   {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},      {0x014A, 0x0176, 1, 2},      {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},      {0x0181, 0x0181, 210, 1},    {0x0182, 0x0184, 1, 2},
    {0x0186, 0x0186, 206, 1},    {0x0187, 0x0187, 1, 1},      {0x0189, 0x018A, 205, 1},
    {0x018B, 0x018B, 1, 1},      {0x018E, 0x018E, 79, 1},     {0x018F, 0x018F, 202, 1},
    {0x0190, 0x0190, 203, 1},    {0x0191, 0x0191, 1, 1},      {0x0193, 0x0193, 205, 1},
    {0x0194, 0x0194, 207, 1},    {0x0196, 0x0196, 211, 1},    {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},      {0x019C, 0x019C, 211, 1},    {0x019D, 0x019D, 213, 1},
    {0x019F, 0x019F, 214, 1},    {0x01A0, 0x01A4, 1, 2},      {0x01A6, 0x01A6, 218, 1},
    {0x01A7, 0x01A7, 1, 1},      {0x01A9, 0x01A9, 218, 1},    {0x01AC, 0x01AC, 1, 1},
    {0x01AE, 0x01AE, 218, 1},    {0x01AF, 0x01AF, 1, 1},      {0x01B1, 0x01B2, 217, 1},
    {0x01B3, 0x01B5, 1, 2},      {0x01B7, 0x01B7, 219, 1},    {0x01B8, 0x01B8, 1, 1},
    {0x01BC, 0x01BC, 1, 1},      {0x01C4, 0x01C4, 2, 1},      {0x01C5, 0x01C5, 1, 1},
    {0x01C7, 0x01C7, 2, 1},      {0x01C8, 0x01C8, 1, 1},      {0x01CA, 0x01CA, 2, 1},
    {0x01CB, 0x01DB, 1, 2},      {0x01DE, 0x01EE, 1, 2},      {0x01F1, 0x01F1, 2, 1},
    {0x01F2, 0x01F4, 1, 2},      {0x01F6, 0x01F6, -97, 1},    {0x01F7, 0x01F7, -56, 1},
    {0x01F8, 0x021E, 1, 2},      {0x0220, 0x0220, -130, 1},   {0x0222, 0x0232, 1, 2},
    {0x023A, 0x023A, 10795, 1},  {0x023B, 0x023B, 1, 1},      {0x023D, 0x023D, -163, 1},
    {0x023E, 0x023E, 10792, 1},  {0x0241, 0x0241, 1, 1},      {0x0243, 0x0243, -195, 1},
    {0x0244, 0x0244, 69, 1},     {0x0245, 0x0245, 71, 1},     {0x0246, 0x024E, 1, 2},
    {0x0370, 0x0372, 1, 2},      {0x0376, 0x0376, 1, 1},      {0x037F, 0x037F, 116, 1},
    {0x0386, 0x0386, 38, 1},     {0x0388, 0x038A, 37, 1},     {0x038C, 0x038C, 64, 1},
    {0x038E, 0x038F, 63, 1},     {0x0391, 0x03A1, 32, 1},     {0x03A3, 0x03AB, 32, 1},
    {0x03CF, 0x03CF, 8, 1},      {0x03D8, 0x03EE, 1, 2},      {0x03F4, 0x03F4, -60, 1},
    {0x03F7, 0x03F7, 1, 1},      {0x03F9, 0x03F9, -7, 1},     {0x03FA, 0x03FA, 1, 1},
    {0x03FD, 0x03FF, -130, 1},   {0x0400, 0x040F, 80, 1},     {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0480, 1, 2},      {0x048A, 0x04BE, 1, 2},      {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},      {0x04D0, 0x052E, 1, 2},      {0x1E00, 0x1E94, 1, 2},
    {0x1E9E, 0x1E9E, -7615, 1},  {0x1EA0, 0x1EFE, 1, 2},      {0x1F08, 0x1F0F, -8, 1},
    {0x1F18, 0x1F1D, -8, 1},     {0x1F28, 0x1F2F, -8, 1},     {0x1F38, 0x1F3F, -8, 1},
    {0x1F48, 0x1F4D, -8, 1},     {0x1F59, 0x1F5F, -8, 2},     {0x1F68, 0x1F6F, -8, 1},
    {0x1F88, 0x1F8F, -8, 1},     {0x1F98, 0x1F9F, -8, 1},     {0x1FA8, 0x1FAF, -8, 1},
    {0x1FB8, 0x1FB9, -8, 1},     {0x1FBA, 0x1FBB, -74, 1},    {0x1FBC, 0x1FBC, -9, 1},
    {0x1FC8, 0x1FCB, -86, 1},    {0x1FCC, 0x1FCC, -9, 1},     {0x1FD8, 0x1FD9, -8, 1},
    {0x1FDA, 0x1FDB, -100, 1},   {0x1FE8, 0x1FE9, -8, 1},     {0x1FEA, 0x1FEB, -112, 1},
    {0x1FEC, 0x1FEC, -7, 1},     {0x1FF8, 0x1FF9, -128, 1},   {0x1FFA, 0x1FFB, -126, 1},
    {0x1FFC, 0x1FFC, -9, 1},     {0x2126, 0x2126, -7517, 1},  {0x212A, 0x212A, -8383, 1},
    {0x212B, 0x212B, -8262, 1},  {0x2132, 0x2132, 28, 1},     {0x2160, 0x216F, 16, 1},
    {0x2183, 0x2183, 1, 1},      {0x2C60, 0x2C60, 1, 1},      {0x2C62, 0x2C62, -10743, 1},
    {0x2C63, 0x2C63, -3814, 1},  {0x2C64, 0x2C64, -10727, 1}, {0x2C67, 0x2C6B, 1, 2},
    {0x2C6D, 0x2C6D, -10780, 1}, {0x2C6E, 0x2C6E, -10749, 1}, {0x2C6F, 0x2C6F, -10783, 1},
    {0x2C70, 0x2C70, -10782, 1}, {0x2C72, 0x2C72, 1, 1},      {0x2C75, 0x2C75, 1, 1},
    {0x2C7E, 0x2C7F, -10815, 1}, {0xA640, 0xA66C, 1, 2},      {0xA680, 0xA69A, 1, 2},
    {0xA722, 0xA72E, 1, 2},      {0xA732, 0xA76E, 1, 2},      {0xA779, 0xA77B, 1, 2},
    {0xA77D, 0xA77D, -35332, 1}, {0xA77E, 0xA786, 1, 2},      {0xA78B, 0xA78B, 1, 1},
    {0xA78D, 0xA78D, -42280, 1}, {0xA790, 0xA792, 1, 2},      {0xA796, 0xA7A8, 1, 2},
    {0xA7AA, 0xA7AA, -42308, 1}, {0xA7AB, 0xA7AB, -42319, 1}, {0xA7AC, 0xA7AC, -42315, 1},
    {0xA7AD, 0xA7AD, -42305, 1}, {0xA7AE, 0xA7AE, -42308, 1}, {0xA7B0, 0xA7B0, -42258, 1},
    {0xA7B1, 0xA7B1, -42282, 1}, {0xA7B2, 0xA7B2, -42261, 1}, {0xA7B3, 0xA7B3, 928, 1},
    {0xA7B4, 0xA7C2, 1, 2},      {0xA7C4, 0xA7C4, -48, 1},    {0xA7C5, 0xA7C5, -42307, 1},
    {0xA7C6, 0xA7C6, -35384, 1}, {0xA7C7, 0xA7C9, 1, 2},      {0xA7D0, 0xA7D0, 1, 1},
    {0xA7D6, 0xA7D8, 1, 2},      {0xA7F5, 0xA7F5, 1, 1},      {0xFF21, 0xFF3A, 32, 1},
};

// Finds the one run that could hold c by binary search and adds its delta; a code point that no
// run maps comes back unchanged. The array is taken by reference so that its size N is known and
// both tables can share this code.
template <size_t N>
char32_t MapCase(const CaseRun (&runs)[N], char32_t c) {
    // Searching on last gives the first run that ends at or after c. That run may still start
    // after c, which means c lies in a gap between runs, hence the check against first below.
    const CaseRun* run = std::lower_bound(std::begin(runs), std::end(runs), c,
                                          [](const CaseRun& r, char32_t v) { return r.last < v; });
    if (run == std::end(runs) || c < run->first) return c;
    // In the run 0x0101 to 0x012F, U+0101 is at offset 0 and maps to U+0100, while U+0102 is at
    // offset 1, is already upper case and is returned as it is.
    if (run->step == 2 && (c - run->first) % 2 != 0) return c;
    // The sum is done in signed arithmetic because many deltas are negative.
    return char32_t(int32_t(c) + run->delta);
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `at`. On an ill-formed one, `length` covers its longest prefix that
// could still have begun a valid sequence (at least the first byte), so callers can copy or
// replace exactly that much.
bool DecodeOne(std::string_view s, size_t at, char32_t& codePoint, size_t& length) {
    // Reads s[at] without a check, so callers must pass at < s.size(). When the result is false,
    // codePoint may be unset or half built and must not be used; length is set on every path.
    const unsigned char lead = static_cast<unsigned char>(s[at]);
    length = 1;
    if (lead < 0x80) {
        codePoint = lead;
        return true;
    }
    // The number of continuation bytes still to come, fixed by the lead byte.
    int need;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII. Those two,
    // stray continuation bytes (0x80 to 0xBF) and leads above 0xF4 fall to the last branch and
    // fail with length 1.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return false;
    }
    // Each accepted byte adds six bits. For C3 9F the lead gives 3, then (3 << 6) | 0x1F = 0xDF,
    // which is 'ß'.
    for (int k = 1; k <= need; ++k) {
        // Text that ends in the middle of a sequence is ill-formed too; length then covers the
        // bytes that were there.
        if (at + k >= s.size()) return false;
        const unsigned char b = static_cast<unsigned char>(s[at + k]);
        // Only the second byte has the narrowed range; later ones take the full 0x80 to 0xBF. E0
        // 80 fails here with length 1, so the 80 is then read again as a stray byte of its own.
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return false;
        codePoint = (codePoint << 6) | (b & 0x3F);
        // Updated only after a byte is accepted, so a failure leaves the length of the good
        // prefix: E2 82 41 fails at 41 with length 2, and the 'A' is decoded next as a normal
        // character.
        length = size_t(k) + 1;
    }
    return true;
}

// Runs map over each well-formed code point and re-encodes the result; ill-formed bytes are copied
// as they stand, not replaced by U+FFFD as Utf8Decode does.
template <typename Map>
std::string MapText(std::string_view text, Map map) {
    std::string out;
    // Only a first estimate, since a mapping can change the encoded size: U+0250 takes two bytes,
    // but its upper case U+2C6F takes three.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t c;
        size_t length;
        if (DecodeOne(text, i, c, length))
            Utf8Append(out, map(c));
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// The range 0x2000 to 0x200A stops just before the zero-width space U+200B, so that character is
// not trimmed.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Does not depend on the C locale, unlike std::tolower. Bytes of multi-byte UTF-8 sequences lie
// outside 'A' to 'Z' and pass through unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

char32_t ToUpperInvariant(char32_t codePoint) { return MapCase(kToUpper, codePoint); }
char32_t ToLowerInvariant(char32_t codePoint) { return MapCase(kToLower, codePoint); }

std::string ToUpperInvariant(std::string_view utf8) {
    return MapText(utf8, [](char32_t c) { return MapCase(kToUpper, c); });
}

// Each code point is mapped without looking at its neighbours, so a capital sigma U+03A3 becomes
// U+03C3 even at the end of a word, where Greek writes U+03C2.
std::string ToLowerInvariant(std::string_view utf8) {
    return MapText(utf8, [](char32_t c) { return MapCase(kToLower, c); });
}

// Appends one to four bytes according to the size of c; U+20AC, for instance, becomes E2 82 AC.
void Utf8Append(std::string& out, char32_t c) {
    // Must come before the size tests: neither surrogates nor values past U+10FFFF have a valid
    // UTF-8 form, and the replacement then takes the three-byte branch.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::u32string Utf8Decode(std::string_view utf8) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is an upper bound and the
    // string does not have to grow.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        size_t length;
        out += DecodeOne(utf8, i, c, length) ? c : kReplacement;
        i += length;
    }
    return out;
}

std::string Utf8Encode(std::u32string_view text) {
    std::string out;
    // A lower bound, exact for ASCII text; other characters need more bytes and may make the
    // string grow.
    out.reserve(text.size());
    for (char32_t c : text) Utf8Append(out, c);
    return out;
}

size_t Utf8Length(std::string_view utf8) {
    size_t count = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        size_t length;
        // The result is ignored on purpose: an ill-formed sequence counts as one, just like a good
        // one, and length is valid either way.
        DecodeOne(utf8, i, c, length);
        i += length;
        ++count;
    }
    return count;
}

// The returned view points into the caller's storage, so that storage must outlive it. Ill-formed
// bytes are not white space and end the trimming.
std::string_view TrimStart(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        char32_t c;
        size_t length;
        // The order matters: c is meaningful only once DecodeOne has returned true.
        if (!DecodeOne(text, i, c, length) || !IsWhiteSpace(c)) break;
        i += length;
    }
    return text.substr(i);
}

std::string_view TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        // Back up over continuation bytes to the start of the last sequence.
        size_t start = end - 1;
        // Goes back at most three bytes, because a UTF-8 sequence is at most four long. For a
        // trailing U+3000 (E3 80 80) it moves from the last 80 back to E3.
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        char32_t c;
        size_t length;
        // The sequence must end exactly at end. For a space followed by a stray 80, start lands on
        // the space and decodes with length 1, one short of end, so the loop stops and the stray
        // byte is kept.
        if (!DecodeOne(text, start, c, length) || start + length != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return text.substr(0, end);
}

// Text made up entirely of white space is emptied by TrimStart, and TrimEnd then returns that
// empty view at once.
std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        // The last part runs to the end of the text. After a trailing separator start equals
        // text.size(), which substr accepts and answers with an empty part, so "a," gives "a" and
        // "".
        const std::string_view part = text.substr(start, at == text.npos ? text.npos : at - start);
        if (!part.empty() || options != SplitOptions::RemoveEmptyEntries) parts.emplace_back(part);
        if (at == text.npos) break;
        start = at + 1;
    }
    return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Needed for the loop below to end: find matches an empty string at once, and start would then
    // not advance.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(from, start);
        if (at == text.npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // Skips the whole match and never searches the inserted text. Replacing "aa" with "b" in
        // "aaa" gives "ba", and replacing "a" with "aa" does not loop.
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing sizes first is right because ASCII folding keeps the length, and it is required
    // because std::equal reads as many elements from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace engine
