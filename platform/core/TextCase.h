#pragma once
// Text helpers the games lean on: culture-invariant case mapping over UTF-8, UTF-8 decoding and
// encoding, and the small string utilities (trim, split, prefix tests).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Unicode simple (one code point to one code point) case mapping for Latin, Greek and Cyrillic;
// other scripts are unchanged, so are letters with no one-to-one partner ('ß' stays 'ß'). Bytes
// that are not valid UTF-8 are copied through unchanged.
std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);
char32_t ToUpperInvariant(char32_t codePoint);
char32_t ToLowerInvariant(char32_t codePoint);

// Each ill-formed sequence (its longest valid-looking prefix, or one stray byte) decodes to one
// U+FFFD; encoding turns surrogates and values past U+10FFFF into U+FFFD.
std::u32string Utf8Decode(std::string_view utf8);
std::string Utf8Encode(std::u32string_view text);
void Utf8Append(std::string& out, char32_t codePoint);
// Code points, counting each ill-formed sequence as one, as Utf8Decode would.
size_t Utf8Length(std::string_view utf8);

// Trims Unicode white space (ASCII space and controls \t..\r, NBSP, the U+2000 spaces, ...).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

enum class SplitOptions { None, RemoveEmptyEntries };
// "a,,b" split on ',' gives "a", "", "b"; "" gives one empty entry unless empties are removed.
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::None);

// Every occurrence, left to right, not overlapping; an empty `from` leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
// ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
