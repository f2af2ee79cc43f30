/*
 * Collects the labels of an OnGUI pass and answers buttons from the mouse. BeginGuiFrame must
 * empty the list before each pass, and TrackGuiPointer must see the press before Button can report
 * its release.
 */
#include "platform/ui/GUI.h"

#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace engine {

namespace {

struct GuiState {
    std::vector<GuiLabel> labels;
    bool pressed = false;
    Vector2 pressPosition;
};

GuiState& S() {
    static GuiState state;
    return state;
}

const bool kGuiReset = StaticState::Register([] { S() = GuiState{}; });

Vector2 MouseTopLeft() {
    const Vector3 mouse = Input::mousePosition();
    // Mouse y counts up from the bottom: on a 600 pixel high screen, 100 becomes 500.
    return {mouse.x, static_cast<float>(Screen::height()) - mouse.y};
}

}  // namespace

namespace detail {

void BeginGuiFrame() { S().labels.clear(); }

void TrackGuiPointer() {
    if (Input::GetMouseButtonDown(0)) {
        S().pressed = true;
        S().pressPosition = MouseTopLeft();
    }
}

}  // namespace detail

void GUI::Label(const Rect& position, std::string_view text) { S().labels.push_back({position, std::string(text)}); }

void GUI::Box(const Rect& position, std::string_view text) {
    if (!text.empty()) Label(position, text);
}

bool GUI::Button(const Rect& position, std::string_view text) {
    Label(position, text);
    // The pressed flag keeps the default pressPosition from counting before any press was tracked.
    return Input::GetMouseButtonUp(0) && S().pressed && position.Contains(S().pressPosition) &&
           position.Contains(MouseTopLeft());
}

const std::vector<GuiLabel>& GUI::labels() { return S().labels; }

}  // namespace engine
