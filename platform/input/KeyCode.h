#pragma once
// Key codes as the games name them. The numbers are the customary ones (ASCII where there is one),
// so a stored key code keeps its meaning; the mouse buttons are keys too, so anyKey sees them.
#include <string_view>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

// Every code above is below this, so key state fits a flat table.
inline constexpr int kKeyCodeCount = 512;

// The enum's own names ("Escape", "UpArrow", "Alpha7", "F11") and the runner's short forms
// ("Up", "Down", "Left", "Right", "Enter", "7", "a"), case-insensitive. None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
// The enum's own name; "None" for codes without one.
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
