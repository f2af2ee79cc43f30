#pragma once
// Interface texts by string id. A language is every XML text resource in the resource folder named
// by its code ("en", "fr"): each "String" element, at any depth, is one entry, its "id" attribute
// the key and its text the translation. A missing id falls back to the default language and then
// to the id itself. The Language component picks the language at start-up; text components put a
// localised string into a label when they are made.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/TextAnchor.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace skorvel::OruLocalisation {

class Localisation {
public:
    struct LocalisedLanguage {
        std::string languageCode;
        std::map<std::string, std::string> stringById;

        explicit LocalisedLanguage(std::string code);
        // Clears the table and reads every text resource of the language's folder.
        void Load();
        // One file's entries, added after those already read (the first entry of an id wins).
        void LoadXml(std::string_view xml);
    };

    static const std::string defaultLanguageCode;
    static bool defaultLanguageCodeOverrided;
    static std::string overridedDefaultLanguageCode;
    static bool languageCodeSelected;
    static std::string selectedLanguageCode;
    static std::map<std::string, std::unique_ptr<LocalisedLanguage>> languageByLanguageCode;

    static const std::string& DefaultLanguageCode();
    static void SetDefaultLanguageCode(const std::string& code);
    static const std::string& SelectedLanguageCode();
    static void SetSelectedLanguageCode(const std::string& code);
    static std::string GetString(const std::string& stringId) { return GetString(stringId, SelectedLanguageCode()); }
    static std::string GetString(const std::string& stringId, const std::string& languageCode);
    static LocalisedLanguage& GetLanguage(const std::string& languageCode);
    static LocalisedLanguage& GetDefaultLanguage() { return GetLanguage(DefaultLanguageCode()); }
    // Each line reversed on its own, line breaks kept (right-to-left display).
    static std::string FlipString(std::string_view text);
    static std::string Reverse(std::string_view text);

private:
    static std::string _GetOrientedString(const std::string& stringId, const std::string& languageCode);
    static std::string _GetString(const std::string& stringId, const std::string& languageCode);
};

struct LanguageDefinition {
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    std::string languageCode;
    LanguageDefinition() = default;
    LanguageDefinition(engine::SystemLanguage language, std::string code)
        : systemLanguage(language), languageCode(std::move(code)) {}
};

class Language : public engine::Behaviour {
public:
    static constexpr const char* mc_oSelectedLanguageCodeSaveKey = "SelectedLanguageCode";
    static constexpr const char* mc_oUndefinedLanguageCode = "Undefined Language Code";
    static engine::Event<> onLanguageChange;

    bool overrideSystemLanguageInEditor = false;
    engine::SystemLanguage editorOverrideSystemLanguage = engine::SystemLanguage::English;
    engine::SystemLanguage defaultSystemLanguage = engine::SystemLanguage::English;
    std::vector<LanguageDefinition> supportedLanguages{{engine::SystemLanguage::English, "en"}};
    LanguageDefinition selectedLanguage;
    std::string selectedLanguageCode;
    std::map<engine::SystemLanguage, LanguageDefinition> languageDefinitionBySystemLanguage;

    static Language* Instance() { return ms_oInstance.Get(); }
    const std::string& SelectedLanguageCode() const { return selectedLanguageCode; }
    // Saved for the next start.
    void SetSelectedLanguageCode(const std::string& code);
    void _SelectedLanguageCode(const std::string& code);
    std::string DefaultLanguageCode() const;
    std::string InitialLanguageCode() const;
    void SetLanguageCodeFromHTML(const std::string& a_oLanguageCode) { SetSelectedLanguageCode(a_oLanguageCode); }

    void Awake() override;
    void OnDestroy() override;

private:
    void FillDictionnary();
    void Initialize();
    std::string CodeOf(engine::SystemLanguage language) const;
    static engine::Ref<Language> ms_oInstance;
};

enum class ETextCase { Free = 0, UpperCase = 1, LowerCase = 2 };

struct LanguageFont {
    std::string font;
    float characterScaleOffset = 0.0f;
    ETextCase textCase = ETextCase::Free;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
};

class FontLocalisationScheme : public engine::Behaviour {
public:
    std::vector<LanguageFont> fonts;
};

struct LanguageFonts {
    std::string languageCode;
    engine::Ref<FontLocalisationScheme> fontLocalisationScheme;
    const std::vector<LanguageFont>* Fonts() const;
};

struct TextMeshFontParameters {
    std::string font;
    float characterSize = 1.0f;
    void CopyFrom(const engine::TextMesh& textMesh);
};

// Swaps the fonts of 3D texts for the language's; it lives across scene loads.
class FontLocalisation : public engine::Behaviour {
public:
    std::string referenceLanguageCode = "en";
    std::vector<LanguageFonts> languageFonts;
    std::map<std::string, LanguageFonts> fontSchemeByLanguageCode;
    std::map<std::string, LanguageFont> referenceFontToCurrentLanguageFont;

    static FontLocalisation* Instance() { return instance.Get(); }
    static void ApplyFontLocalisation(engine::TextMesh* a_rTextMesh,
                                      const TextMeshFontParameters& a_rInitialTextMeshFontParameters);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<FontLocalisation> instance;
};

struct LocalisedString {
    std::string localisationID;
    std::string Value() const { return Localisation::GetString(localisationID); }
};

class LocalisedTextMesh : public engine::Behaviour {
public:
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    bool forceUpper = false;
    engine::Ref<engine::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;

    void UpdateText();
    void Awake() override;
};

class LocalisedTextMeshFont : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;

    void UpdateFont();
    void Awake() override;
};

class LocalisedUIText : public engine::Behaviour {
public:
    enum class ECaseMode { None = 0, ForceUpperCase = 1, ForceLowerCase = 2 };
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    ECaseMode caseMode = ECaseMode::None;
    engine::Ref<engine::Text> uiText;

    void UpdateText();
    void Awake() override;
};

class TextMeshCase : public engine::Behaviour {
public:
    ETextCase textCase = ETextCase::Free;
    engine::Ref<engine::TextMesh> textMesh;

    void ApplyConstraint();
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace skorvel::OruLocalisation
