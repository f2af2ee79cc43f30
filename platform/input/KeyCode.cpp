/*
 * Converts between key names and KeyCode values in both directions. Letters, digits and F-keys are
 * worked out as an offset from the first code of their run, and the remaining keys come from a
 * linear search of a table. KeyCodeFromName accepts extra spellings, while KeyCodeName gives one
 * spelling per code, which parses back to the same key when the code has a name.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <string>

#include "platform/core/TextCase.h"

namespace engine {

namespace {

struct Named {
    std::string_view name;
    KeyCode key;
};

// Names that are not a single letter, digit or F-key; those are derived below.
constexpr std::array kNamed{
    Named{"None", KeyCode::None},           Named{"Backspace", KeyCode::Backspace},
    Named{"Tab", KeyCode::Tab},             Named{"Return", KeyCode::Return},
    Named{"Pause", KeyCode::Pause},         Named{"Escape", KeyCode::Escape},
    Named{"Space", KeyCode::Space},         Named{"Comma", KeyCode::Comma},
    Named{"Minus", KeyCode::Minus},         Named{"Period", KeyCode::Period},
    Named{"Slash", KeyCode::Slash},         Named{"Delete", KeyCode::Delete},
    Named{"UpArrow", KeyCode::UpArrow},     Named{"DownArrow", KeyCode::DownArrow},
    Named{"RightArrow", KeyCode::RightArrow}, Named{"LeftArrow", KeyCode::LeftArrow},
    Named{"Insert", KeyCode::Insert},       Named{"Home", KeyCode::Home},
    Named{"End", KeyCode::End},             Named{"PageUp", KeyCode::PageUp},
    Named{"PageDown", KeyCode::PageDown},   Named{"RightShift", KeyCode::RightShift},
    Named{"LeftShift", KeyCode::LeftShift}, Named{"RightControl", KeyCode::RightControl},
    Named{"LeftControl", KeyCode::LeftControl}, Named{"RightAlt", KeyCode::RightAlt},
    Named{"LeftAlt", KeyCode::LeftAlt},     Named{"Mouse0", KeyCode::Mouse0},
    Named{"Mouse1", KeyCode::Mouse1},       Named{"Mouse2", KeyCode::Mouse2},
};

// Accepted on input only: KeyCodeName doesn't search this table, so Return is written as "Return"
// and never "Enter". Two names may share a key, as Esc and Back do.
constexpr std::array kShortForms{
    Named{"Up", KeyCode::UpArrow},       Named{"Down", KeyCode::DownArrow},
    Named{"Left", KeyCode::LeftArrow},   Named{"Right", KeyCode::RightArrow},
    Named{"Enter", KeyCode::Return},     Named{"Esc", KeyCode::Escape},
    Named{"Back", KeyCode::Escape},
};

// The position in each of these tables is the offset from the run's first code, so the order must
// match the enum. F11 sits at index 10, and 282 + 10 = 292 is its code.
constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<std::string_view, 10> kAlphas{"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                                   "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
constexpr std::array<std::string_view, 12> kFKeys{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                  "F7", "F8", "F9", "F10", "F11", "F12"};

// Valid only within runs of consecutive codes; it checks no range, so callers bound the offset
// first.
KeyCode Offset(KeyCode base, int by) { return static_cast<KeyCode>(static_cast<int>(base) + by); }

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // A one-character name is decided by arithmetic: '7' gives 48 + 7 = 55, Alpha7. Other single
    // characters fall through, match no table entry and come out as None.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return Offset(KeyCode::A, c - 'a');
        if (c >= 'A' && c <= 'Z') return Offset(KeyCode::A, c - 'A');
        if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
    }
    for (const Named& n : kNamed)
        if (EqualsIgnoreCase(n.name, name)) return n.key;
    for (const Named& n : kShortForms)
        if (EqualsIgnoreCase(n.name, name)) return n.key;
    for (size_t i = 0; i < kAlphas.size(); ++i)
        if (EqualsIgnoreCase(kAlphas[i], name)) return Offset(KeyCode::Alpha0, static_cast<int>(i));
    for (size_t i = 0; i < kFKeys.size(); ++i)
        if (EqualsIgnoreCase(kFKeys[i], name)) return Offset(KeyCode::F1, static_cast<int>(i));
    return KeyCode::None;
}

// The views point at string literals, so they stay valid for the whole run. Each range check
// guards the subtraction that follows, which keeps the index inside its table.
std::string_view KeyCodeName(KeyCode key) {
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z))
        return kLetters[static_cast<size_t>(code - static_cast<int>(KeyCode::A))];
    if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9))
        return kAlphas[static_cast<size_t>(code - static_cast<int>(KeyCode::Alpha0))];
    if (code >= static_cast<int>(KeyCode::F1) && code <= static_cast<int>(KeyCode::F12))
        return kFKeys[static_cast<size_t>(code - static_cast<int>(KeyCode::F1))];
    for (const Named& n : kNamed)
        if (n.key == key) return n.name;
    return "None";
}

}  // namespace engine
