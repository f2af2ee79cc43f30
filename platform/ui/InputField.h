#pragma once
// A single- or multi-line text entry. Selecting it gives it focus; while focused it takes typed
// text (EventSystem::TypeText, the window's text input, Backspace and Return); losing the
// selection or submitting a single-line field ends the edit and raises onEndEdit.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/core/Event.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Returns the character to insert, or 0 to drop it; runs after the content type's own check.
    std::function<char32_t(const std::string& text, int position, char32_t added)> onValidateInput;

    const std::string& text() const { return _text; }
    // Cut to the limit; raises onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    LineType lineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    char32_t asteriskChar() const { return _asterisk; }

    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typed characters; "\b" deletes the last one, "\n" submits a single-line field.
    void TypeText(std::string_view utf8);

    void OnEnable() override;
    void OnDisable() override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Apply(std::string text, bool sendCallback);
    bool Accepts(char32_t c, const std::u32string& current) const;
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    char32_t _asterisk = U'*';
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
};

}  // namespace engine
