#pragma once
// The rich-text tags text components understand: <b>, <i>, <size=N>, <color=#hex|name>,
// <material=N> and the self-closing <quad .../>. A tag counts only when it is well formed and,
// for the paired ones, closed in order; anything else is shown as typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    int size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the component's colour
};

class RichText {
public:
    // The text as shown, tags removed.
    static std::string Strip(std::string_view text);
    // Consecutive stretches sharing one style; line breaks stay inside the runs' text.
    static std::vector<TextRun> Parse(std::string_view text, int baseSize, bool baseBold = false,
                                      bool baseItalic = false);
};

}  // namespace engine
