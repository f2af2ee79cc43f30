/*
 * Measures text and breaks it into lines for drawing. The string is parsed into styled runs, split
 * into small pieces at newlines, spaces and CJK characters, then optionally wrapped to a width.
 * The preferred size, the layout and the best-fit search all go through the same Metrics helper,
 * so they agree on where lines break and how tall they are. Preferred sizes are cached, and
 * setters that affect them call Invalidate.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/TextCase.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace engine {

namespace {

// Markup can add bold or italic but not remove it: a Bold base with an italic run gives
// BoldAndItalic.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bold = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    italic = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Normal;
}

// A styled piece of one line: a word, a run of spaces, or a single CJK character.
struct Piece {
    std::string text;
    int size;
    FontStyle style;
    bool space;
    // Empty when the run names no colour of its own.
    std::optional<Color> color;
};

using Line = std::vector<Piece>;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Newlines end a line, while a change of run does not, so one line may mix styles. "Hi  there"
// becomes three pieces: the word, both spaces together, and the next word.
std::vector<Line> SplitLines(const std::vector<TextRun>& runs, FontStyle base) {
    // Starts with one line, so empty text still yields a line and has a height; a trailing newline
    // likewise adds an empty line.
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        const FontStyle style = Combine(base, run.bold, run.italic);
        const std::u32string text = Utf8Decode(run.text);
        size_t i = 0;
        while (i < text.size()) {
            const char32_t c = text[i];
            if (c == U'\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            // At least one character is taken, so the loop always advances; a CJK character stops
            // here and stays alone, as a line may break on either side of it.
            size_t end = i + 1;
            const bool space = IsSpace(c);
            if (space) {
                while (end < text.size() && IsSpace(text[end])) ++end;
            } else if (FontLibrary::ScriptOf(c) != Script::Cjk) {
                while (end < text.size() && text[end] != U'\n' && !IsSpace(text[end]) &&
                       FontLibrary::ScriptOf(text[end]) != Script::Cjk)
                    ++end;
            }
            // Decoding first makes the indices count whole characters, so the cut cannot fall
            // inside a UTF-8 sequence.
            lines.back().push_back(
                {Utf8Encode(std::u32string_view(text.data() + i, end - i)), run.size, style, space, run.color});
            i = end;
        }
    }
    return lines;
}

}  // namespace

// Lives only during a measurement, since it holds a reference to the Text. The font size can be
// overridden, which lets best fit try sizes without altering the object.
struct Text::Metrics {
    const Text& text;
    int fontSize = text._fontSize;

    std::vector<Line> Lines() const {
        const std::vector<TextRun> runs = text._richText ? RichText::Parse(text._text, fontSize)
                                                         : std::vector<TextRun>{{text._text, fontSize, false, false, std::nullopt}};
        return SplitLines(runs, text._fontStyle);
    }
    float Width(const Piece& p) const { return FontLibrary::MeasureWidth(text._font, p.style, p.size, p.text); }
    float LineWidth(const Line& line) const {
        // Measured per style run so kerning inside a run counts.
        float width = 0.0f;
        std::string run;
        const Piece* style = nullptr;
        for (const Piece& p : line) {
            // Colour is left out of the test because it does not affect width; a word coloured
            // midway is still measured as one string.
            if (style && (style->size != p.size || style->style != p.style)) {
                width += FontLibrary::MeasureWidth(text._font, style->style, style->size, run);
                run.clear();
            }
            style = &p;
            run += p.text;
        }
        // The loop measures a run only when the next one starts, so the last is added here; an
        // empty line has none and stays at 0.
        if (style) width += FontLibrary::MeasureWidth(text._font, style->style, style->size, run);
        return width;
    }
    float LineHeight(const Line& line) const {
        // Starting from the base size gives empty lines a height and stops smaller runs from
        // shrinking the line; larger ones raise it.
        int size = fontSize;
        for (const Piece& p : line) size = std::max(size, p.size);
        return FontLibrary::LineHeight(text._font, text._fontStyle, size) * text._lineSpacing;
    }
    // Greedy breaks at spaces and between CJK characters.
    std::vector<Line> Wrap(const Line& line, float maxWidth) const {
        std::vector<Line> out(1);
        float width = 0.0f;
        for (const Piece& p : line) {
            const float w = Width(p);
            // Spaces never start a new line, and a piece wider than the limit is still placed on
            // an empty one, so it overflows instead of looping. With limit 100, a word of 60, a
            // space of 5 and a word of 50 reach 115, so the second word moves down.
            if (!out.back().empty() && width + w > maxWidth && !p.space) {
                while (!out.back().empty() && out.back().back().space) out.back().pop_back();
                out.emplace_back();
                width = 0.0f;
            }
            if (out.back().empty() && p.space && out.size() > 1) continue;
            out.back().push_back(p);
            width += w;
        }
        return out;
    }
};

void Text::SetText(std::string text) {
    // Setting the same string again keeps the cached sizes.
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

std::string Text::displayedText() const { return _richText ? RichText::Strip(_text) : _text; }

void Text::SetFont(std::string font) {
    _font = std::move(font);
    Invalidate();
}

void Text::SetFontSize(int size) {
    _fontSize = std::max(0, size);
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    _fontStyle = style;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Invalidate();
}

void Text::SetSupportRichText(bool value) {
    _richText = value;
    Invalidate();
}

float Text::preferredWidth() const {
    if (!_widthValid) {
        const Metrics m{*this};
        float widest = 0.0f;
        // Only newlines split lines here, so the result does not depend on the rect's width.
        for (const Line& line : m.Lines()) widest = std::max(widest, m.LineWidth(line));
        _preferredWidth = widest;
        _widthValid = true;
    }
    return _preferredWidth;
}

float Text::preferredHeight() const {
    // Zero stands for no wrapping, which also covers a rect that has no width yet.
    const float wrapWidth = _horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width : 0.0f;
    // The rect can be resized without any setter here being called, so the cached height is tied
    // to the width it was worked out for.
    if (!_heightValid || wrapWidth != _heightForWidth) {
        const Metrics m{*this};
        float height = 0.0f;
        for (const Line& line : m.Lines()) {
            if (wrapWidth > 0.0f) {
                for (const Line& wrapped : m.Wrap(line, wrapWidth)) height += m.LineHeight(wrapped);
            } else {
                height += m.LineHeight(line);
            }
        }
        _preferredHeight = height;
        _heightForWidth = wrapWidth;
        _heightValid = true;
    }
    return _preferredHeight;
}

// A wrapWidth of 0 or less leaves lines unbroken. The given size replaces the component's own as
// the base for this layout.
std::vector<TextLayoutLine> Text::LayoutLines(int fontSize, float wrapWidth) const {
    const Metrics m{*this, fontSize};
    std::vector<TextLayoutLine> out;
    auto add = [&](const Line& line) {
        TextLayoutLine& laid = out.emplace_back();
        laid.width = m.LineWidth(line);
        laid.height = m.LineHeight(line);
        for (const Piece& p : line) {
            TextLayoutRun* last = laid.runs.empty() ? nullptr : &laid.runs.back();
            // Joins neighbours that look alike, so "one", a space and "two" in one style become a
            // single run. Colour counts here, since each run carries just one.
            if (last && last->size == p.size && last->style == p.style && last->color == p.color) {
                last->text += p.text;
            } else {
                laid.runs.push_back({p.text, p.size, p.style, p.color});
            }
        }
    };
    for (const Line& line : m.Lines()) {
        if (wrapWidth > 0.0f) {
            for (const Line& wrapped : m.Wrap(line, wrapWidth)) add(wrapped);
        } else {
            add(line);
        }
    }
    return out;
}

}  // namespace engine

namespace engine {

namespace {

// The widest line by the sum of the heights: lines of 80 by 20 and 120 by 20 give 120 by 40.
Vector2 Extent(const std::vector<TextLayoutLine>& lines) {
    Vector2 size;
    for (const TextLayoutLine& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

}  // namespace

// Best fit walks down from the largest size and stops at the first that fits. If none does, the
// lines of the smallest size are returned and overflow the rect.
std::vector<TextLayoutLine> Text::FittedLines(Vector2 rectSize) const {
    const float wrap = _horizontalOverflow == HorizontalWrapMode::Wrap ? rectSize.x : 0.0f;
    if (!_bestFit) return LayoutLines(_fontSize, wrap);
    std::vector<TextLayoutLine> lines;
    // Taking the larger of the two bounds makes the loop run at least once, so the result is not
    // left empty when the maximum is below the minimum.
    for (int size = std::max(_bestFitMax, _bestFitMin); size >= _bestFitMin; --size) {
        // Each size needs a fresh layout, because smaller text may also wrap into fewer lines.
        lines = LayoutLines(size, wrap);
        const Vector2 extent = Extent(lines);
        if (extent.y <= rectSize.y && extent.x <= rectSize.x) break;
    }
    return lines;
}

bool Text::FitsItsRect() const {
    const Rect r = rectTransform().rect();
    // Half a pixel of rounding either way.
    constexpr float kSlack = 0.5f;
    // Tests the lines as they would be fitted, so with best fit on, false means that even the
    // smallest size is too big. In a rect 100 wide, 100.4 passes and 100.6 does not.
    const Vector2 extent = Extent(FittedLines({r.width, r.height}));
    return extent.x <= r.width + kSlack && extent.y <= r.height + kSlack;
}

}  // namespace engine
