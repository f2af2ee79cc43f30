#pragma once
// Immediate-mode labels and buttons drawn from OnGUI, in screen pixels with the origin at the top
// left. Each frame's calls are kept until the next frame's OnGUI pass, so the runner's dump and
// the window see what was last drawn.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"

namespace engine {

struct GuiLabel {
    Rect position;  // top-left origin
    std::string text;
};

class GUI {
public:
    static void Label(const Rect& position, std::string_view text);
    static void Box(const Rect& position, std::string_view text);
    // True in the frame a left press that began inside the rect is released inside it.
    static bool Button(const Rect& position, std::string_view text);

    static const std::vector<GuiLabel>& labels();
};

namespace detail {
// The frame's hooks: before the OnGUI pass, and after the devices are read.
void BeginGuiFrame();
void TrackGuiPointer();
}  // namespace detail

}  // namespace engine
