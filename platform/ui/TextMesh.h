/*
 * Keeps the string and styling of a text placed in the world, and neither measures nor draws it.
 * Unlike Text, its setters only assign: they mark no layout dirty and drop no cached size, so a
 * change is simply what the next reader gets. UI::VisibleTexts reads the string, the colour's
 * alpha and the object's position to decide whether to list it.
 */
#pragma once
// Text in the 3D world (a score over a ball, a label on a tile). The render module draws it; the
// runner's visible-text dump lists it.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
public:
    const std::string& text() const { return _text; }
    // Taken by value and moved in, so a caller passing a temporary pays for no second copy.
    void SetText(std::string text) { _text = std::move(text); }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // 0 takes the font's own size.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    float offsetZ() const { return _offsetZ; }
    void SetOffsetZ(float offset) { _offsetZ = offset; }
    int tabSize() const { return _tabSize; }
    void SetTabSize(int size) { _tabSize = size; }
    const std::string& font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { _fontStyle = style; }
    bool richText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }

private:
    std::string _text;
    // An alpha of zero or below keeps the mesh out of UI::VisibleTexts even when its string is
    // set.
    Color _color = Color::white();
    // Starts at 0 where Text starts at 14, so a new mesh follows its font until a size is set.
    int _fontSize = 0;
    float _characterSize = 1.0f;
    TextAnchor _anchor = TextAnchor::UpperLeft;
    TextAlignment _alignment = TextAlignment::Left;
    float _lineSpacing = 1.0f;
    float _offsetZ = 0.0f;
    int _tabSize = 4;
    std::string _font = "Arial.ttf";
    FontStyle _fontStyle = FontStyle::Normal;
    bool _richText = true;
};

}  // namespace engine
