/*
 * Translates key codes both ways from one rule and one table. SameNumber picks the codes that
 * carry over by a plain cast, and kNamed pairs up the others. Both directions try the cast first
 * and then scan the table, so a pair added to kNamed serves both.
 */
#include "platform/window/SdlKeys.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Keys whose SDL code is not the engine's number (letters, digits and the ASCII ones are).
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 28> kNamed{{
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
}};

// A code accepted here never reaches the table, so it must have the same value in both enums.
// Letters are matched in lower case only, as SDL's key codes name the unshifted key.
bool SameNumber(int code) {
    return (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') || code == '\b' || code == '\t' ||
           code == '\r' || code == 27 || code == ' ' || code == ',' || code == '-' || code == '.' || code == '/' ||
           code == 127;
}

}  // namespace

KeyCode KeyFromSdl(SDL_Keycode key) {
    if (SameNumber(key)) return static_cast<KeyCode>(key);
    // One way only: kNamed has no keypad Enter, so KeyToSdl never gives it back.
    if (key == SDLK_KP_ENTER) return KeyCode::Return;
    for (const auto& [sdl, ours] : kNamed)
        if (sdl == key) return ours;
    // An accented letter's key, for example, is in neither the rule nor the table and ends here.
    return KeyCode::None;
}

SDL_Keycode KeyToSdl(KeyCode key) {
    const int code = static_cast<int>(key);
    if (SameNumber(code)) return static_cast<SDL_Keycode>(code);
    for (const auto& [sdl, ours] : kNamed)
        if (ours == key) return sdl;
    return SDLK_UNKNOWN;
}

}  // namespace engine
