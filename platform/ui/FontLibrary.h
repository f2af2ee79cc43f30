#pragma once
// Glyph metrics for text layout, from the same font files the window draws with, so headless and
// windowed layouts agree. A font name resolves per script: the named font (a resource, or the
// built-in "Arial.ttf" which is DejaVu Sans) for Latin and the rest, Noto CJK for Chinese, Japanese
// and Korean, a TLWG face for Thai. Without any font file a fixed-advance estimate stands in.
#include <string>
#include <string_view>

#include "platform/ui/TextAnchor.h"

struct _TTF_Font;

namespace engine {

enum class Script { Latin, Cjk, Thai };

class FontLibrary {
public:
    // One line of plain text (no tags, no line breaks), in pixels at the given size.
    static float MeasureWidth(std::string_view fontName, FontStyle style, int size, std::string_view utf8);
    // The distance between baselines at the given size.
    static float LineHeight(std::string_view fontName, FontStyle style, int size);
    // The file a script's text uses, or empty when none was found.
    static std::string ResolveFile(std::string_view fontName, FontStyle style, Script script);
    static Script ScriptOf(char32_t codePoint);
    // The open face a script's text is measured with at this size, for drawing the same glyphs;
    // owned by the library. Null when no font file was found.
    static _TTF_Font* OpenFont(std::string_view fontName, FontStyle style, Script script, int size);

    static constexpr const char* kBuiltinFont = "Arial.ttf";
    // The stand-in when no font file exists: advance and line height per pixel of size.
    static constexpr float kEstimateAdvance = 0.55f;
    static constexpr float kEstimateWideAdvance = 1.0f;
    static constexpr float kEstimateLineHeight = 1.15f;
};

}  // namespace engine
