/*
 * Keeps the text of an entry field in step with its label, its placeholder and its listeners.
 * Typed characters pass the filters in TypeText one by one and, like text set from code, end in
 * Apply, which enforces the limit and refreshes the label. Focus is a separate flag: selection,
 * clicks and submits switch it, and dropping it raises onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TextCase.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }

// A limit of 0 means no limit. Working on decoded text counts code points, so a cut never splits a
// multi-byte character.
std::u32string CutTo(std::u32string text, int limit) {
    if (limit > 0 && text.size() > static_cast<size_t>(limit)) text.resize(static_cast<size_t>(limit));
    return text;
}

}  // namespace

void InputField::Apply(std::string text, bool sendCallback) {
    text = Utf8Encode(CutTo(Utf8Decode(text), _characterLimit));
    // Unchanged text raises nothing, so a listener that sets the same text again does not loop.
    if (text == _text) return;
    _text = std::move(text);
    // The text and label are updated before the event, so listeners see the new state.
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Setting the text again cuts what is already there to the new limit and notifies listeners if
    // it got shorter.
    SetText(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent()) {
        if (_contentType == ContentType::Password || _contentType == ContentType::Pin) {
            // Only the label is masked; _text keeps the real characters.
            label->SetText(Utf8Encode(std::u32string(Utf8Length(_text), _asterisk)));
        } else {
            label->SetText(_text);
        }
    }
    if (Graphic* hint = placeholder()) hint->SetEnabled(_text.empty());
}

// Judges a character by the text before it, since typing appends at the end. A minus passes only
// as the first character, and after "1." a second point is refused.
bool InputField::Accepts(char32_t c, const std::u32string& current) const {
    const bool atStart = current.empty();
    switch (_contentType) {
        case ContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && atStart);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && atStart) || (c == U'.' && current.find(U'.') == std::u32string::npos);
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name: return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) || (c == U'@' && current.find(U'@') == std::u32string::npos) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
        default: return c >= U' ' || c == U'\n';
    }
}

void InputField::TypeText(std::string_view utf8) {
    if (_readOnly) return;
    for (char32_t c : Utf8Decode(utf8)) {
        // Read afresh for each character because SetText raises an event whose listener may have
        // changed the text.
        std::u32string current = Utf8Decode(_text);
        if (c == U'\b') {
            if (!current.empty()) {
                current.pop_back();
                SetText(Utf8Encode(current));
            }
            // Backspace is handled ahead of the limit and content checks, so it works in a full
            // field.
            continue;
        }
        if (c == U'\r') c = U'\n';
        if (c == U'\n' && _lineType != LineType::MultiLineNewline) {
            DeactivateInputField();
            // The rest of the input is dropped: "ab\ncd" typed into an empty single-line field
            // leaves "ab".
            return;
        }
        if (_characterLimit > 0 && current.size() >= static_cast<size_t>(_characterLimit)) continue;
        if (!Accepts(c, current)) continue;
        // The validator may replace the character, and its replacement does not go through Accepts
        // again.
        if (onValidateInput) c = onValidateInput(_text, static_cast<int>(current.size()), c);
        if (c == 0) continue;
        current.push_back(c);
        SetText(Utf8Encode(current));
    }
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || _readOnly) return;
    _focused = true;
    // OnSelect also leads here, so these checks keep a selection in progress from starting another
    // one.
    if (EventSystem::SelectedObject() != &gameObject() && !EventSystem::alreadySelecting())
        EventSystem::SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field again returns early and
    // each edit ends once.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::OnEnable() { UpdateLabel(); }

void InputField::OnDisable() {
    // Ends a running edit while disabling, so listeners still receive the final text.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (_focused) {
        DeactivateInputField();
    } else {
        ActivateInputField();
    }
}

}  // namespace engine
