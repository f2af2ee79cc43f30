/*
 * Splits marked-up text into tokens and builds both public results from them. Tokenize first cuts
 * the text at well-formed tags, then marks as recognized the quads and the tags that form a pair.
 * Strip joins everything not recognized, while Parse walks the same tokens with a stack of styles
 * and emits a run for each stretch of equal style. An unrecognized tag is kept as literal text by
 * both, so they agree on which characters are shown.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

enum class Kind { Text, Bold, Italic, Size, Color, Material, Quad };

struct Token {
    Kind kind = Kind::Text;
    bool closing = false;
    bool recognized = false;  // a tag that took effect (paired and well formed)
    // A view into the caller's text, so a token must not outlive it.
    std::string_view raw;
    int size = 0;
    Color color;
};

// Removes one matching pair of quotes. A value with mixed quotes is returned unchanged and then
// fails to parse as a number.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseInt(std::string_view v, int& out) {
    v = Unquote(v);
    const auto result = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole value has to be used up: 12px stops at the p and is refused, as are an empty value
    // and one too large for int.
    return result.ec == std::errc() && result.ptr == v.data() + v.size();
}

// Reads one tag's body ("b", "/size", "color=#ff0000"); false if it is not one of ours.
bool ReadTag(std::string_view body, Token& token) {
    if (body.empty()) return false;
    if (body.front() == '/') {
        token.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    // Tested ahead of the other tags because attributes may hold an equals sign: for a body of
    // "quad size=20 /" the name is cut to "quad size". The space check keeps out longer words such
    // as quads.
    if (name.starts_with("quad") && !token.closing && body.ends_with("/") &&
        (name.size() == 4 || name[4] == ' ')) {
        token.kind = Kind::Quad;
        return true;
    }
    if (token.closing) {
        if (eq != std::string_view::npos) return false;
        if (name == "b") token.kind = Kind::Bold;
        else if (name == "i") token.kind = Kind::Italic;
        else if (name == "size") token.kind = Kind::Size;
        else if (name == "color") token.kind = Kind::Color;
        else if (name == "material") token.kind = Kind::Material;
        else return false;
        return true;
    }
    if (name == "b" && eq == std::string_view::npos) token.kind = Kind::Bold;
    else if (name == "i" && eq == std::string_view::npos) token.kind = Kind::Italic;
    else if (name == "size") {
        token.kind = Kind::Size;
        return ParseInt(value, token.size) && token.size >= 0;
    } else if (name == "color") {
        token.kind = Kind::Color;
        return ColorUtility::TryParseHtmlString(Unquote(value), token.color);
    } else if (name == "material") {
        token.kind = Kind::Material;
        // The number has to be valid for the tag to count, but it is then dropped: material tags
        // vanish from the text without changing the style.
        int ignored = 0;
        return ParseInt(value, ignored);
    } else {
        return false;
    }
    return true;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t plainStart = 0;
    auto flushPlain = [&](size_t end) {
        if (end <= plainStart) return;
        Token plain;
        plain.raw = text.substr(plainStart, end - plainStart);
        tokens.push_back(plain);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const size_t close = text.find('>', i + 1);
        // With no closing bracket left, no later tag can be complete either, so the rest is plain
        // text.
        if (close == std::string_view::npos) break;
        Token tag;
        // A refused tag skips just its opening bracket, so a real tag that starts before the same
        // closing bracket is still found.
        if (!ReadTag(text.substr(i + 1, close - i - 1), tag)) continue;
        flushPlain(i);
        tag.raw = text.substr(i, close - i + 1);
        tokens.push_back(tag);
        plainStart = close + 1;
        i = close;
    }
    flushPlain(text.size());

    // Pair the tags: a closing tag matches the innermost open tag of its kind.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Kind::Text) continue;
        if (t.kind == Kind::Quad) {
            t.recognized = true;
            continue;
        }
        if (!t.closing) {
            open.push_back(i);
            continue;
        }
        for (size_t k = open.size(); k-- > 0;) {
            if (tokens[open[k]].kind != t.kind) continue;
            tokens[open[k]].recognized = true;
            t.recognized = true;
            // Also discards tags opened inside the pair and not yet closed. With b opened, i
            // opened, b closed, i closed, the b pair counts, and both i tags stay unrecognized and
            // are shown as typed.
            open.erase(open.begin() + static_cast<long>(k), open.end());
            break;
        }
    }
    return tokens;
}

}  // namespace

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Token& t : Tokenize(text))
        if (!t.recognized) out += t.raw;
    return out;
}

std::vector<TextRun> RichText::Parse(std::string_view text, int baseSize, bool baseBold, bool baseItalic) {
    struct Style {
        int size;
        bool bold, italic;
        std::optional<Color> color;
        Kind pushedBy;
    };
    // The bottom entry holds the base style and is never popped, so append can read the top of the
    // stack at any time.
    std::vector<Style> stack{{baseSize, baseBold, baseItalic, std::nullopt, Kind::Text}};
    std::vector<TextRun> runs;
    auto append = [&](std::string_view piece) {
        const Style& s = stack.back();
        // Extends the previous run when the style is the same, so a tag that changes nothing, such
        // as bold on a bold base, does not split the text.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.size == s.size && last.bold == s.bold && last.italic == s.italic &&
                last.color.has_value() == s.color.has_value() && (!s.color || last.color->Equals(*s.color))) {
                last.text += piece;
                return;
            }
        }
        runs.push_back({std::string(piece), s.size, s.bold, s.italic, s.color});
    };
    for (const Token& t : Tokenize(text)) {
        if (!t.recognized) {
            append(t.raw);
            continue;
        }
        // Adds no text and no run, so the text on either side can still merge.
        if (t.kind == Kind::Quad) continue;
        if (t.closing) {
            // Pairing guarantees a matching entry; unwind to it.
            while (stack.size() > 1 && stack.back().pushedBy != t.kind) stack.pop_back();
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Starts from a copy of the current style, so nested tags add up and popping the entry
        // brings the outer style back.
        Style next = stack.back();
        next.pushedBy = t.kind;
        if (t.kind == Kind::Bold) next.bold = true;
        if (t.kind == Kind::Italic) next.italic = true;
        if (t.kind == Kind::Size) next.size = t.size;
        if (t.kind == Kind::Color) next.color = t.color;
        stack.push_back(next);
    }
    return runs;
}

}  // namespace engine
