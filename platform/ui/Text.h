#pragma once
// A label on a canvas. Preferred sizes come from real glyph metrics (see FontLibrary) and honour
// rich-text sizes and styles, so layout agrees between headless runs and the window.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A line as the window draws it: runs of one size, style and colour, measured as layout measures.
struct TextLayoutRun {
    std::string text;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;  // none: the component's colour
};
struct TextLayoutLine {
    std::vector<TextLayoutRun> runs;
    float width = 0.0f;
    float height = 0.0f;  // baseline to baseline, line spacing included
};

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    // The string as shown: rich-text tags removed when rich text is on.
    std::string displayedText() const;

    const std::string& font() const { return _font; }
    void SetFont(std::string font);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool alignByGeometry() const { return _alignByGeometry; }
    void SetAlignByGeometry(bool value) { _alignByGeometry = value; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; MarkLayoutDirty(); }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; MarkLayoutDirty(); }
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value) { _bestFit = value; MarkLayoutDirty(); }
    int resizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int size) { _bestFitMin = size; MarkLayoutDirty(); }
    int resizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int size) { _bestFitMax = size; MarkLayoutDirty(); }

    // The widest line, unwrapped.
    float preferredWidth() const override;
    // All lines, wrapped to the rect's width when wrapping is on.
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

    // The lines preferred sizes are measured from, at a font size (best fit tries several), wrapped
    // to wrapWidth when it is positive.
    std::vector<TextLayoutLine> LayoutLines(int fontSize, float wrapWidth) const;
    // The lines as drawn in a rect of that size: at the font size, or with best fit at the biggest
    // size from the maximum down whose lines fit (the smallest when none does).
    std::vector<TextLayoutLine> FittedLines(Vector2 rectSize) const;
    // Whether the drawn lines stay inside the text's own rect.
    bool FitsItsRect() const;

private:
    struct Metrics;
    void Invalidate() {
        _widthValid = _heightValid = false;
        MarkLayoutDirty();
    }

    std::string _text;
    std::string _font = "Arial.ttf";
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _alignByGeometry = false;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;

    // Measuring goes through the font library; layout asks every frame.
    mutable bool _widthValid = false;
    mutable float _preferredWidth = 0.0f;
    mutable bool _heightValid = false;
    mutable float _heightForWidth = 0.0f;
    mutable float _preferredHeight = 0.0f;
};

}  // namespace engine
