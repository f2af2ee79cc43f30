#pragma once
// Zib's own string table in six languages, and the labels that follow the chosen language. No
// language is chosen in play, so lookups hand back their key and labels keep their scene texts.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace skorvel::zib {

class CustomLocalizedField;

class CustomLocalizer : public engine::Behaviour {
public:
    enum class Language { EN = 0, FR = 1, RU = 2, CN = 3, PT = 4, PT_BR = 5, NOT_SET = 6 };
    static constexpr int kLanguageCount = 6;

    CustomLocalizer();

    std::string fallbackFont;
    std::vector<engine::Ref<CustomLocalizedField>> fields;
    std::map<std::string, std::array<std::string, kLanguageCount>, std::less<>> data;
    Language currentLang = Language::NOT_SET;

    std::string GetLocalizedString(std::string_view key) const { return std::string(key); }
    Language GetLang() const { return currentLang; }
    // From a locale such as "pt-BR"; needs at least the two-letter language.
    void Init(std::string_view locale);
    void FlushAll();
    void RegisterField(CustomLocalizedField* field);

    static Language LanguageOf(std::string_view locale);
};

class CustomLocalizedField : public engine::Behaviour {
public:
    std::string key;
    engine::Ref<CustomLocalizer> localizer;
    CustomLocalizer::Language currentLanguage = CustomLocalizer::Language::NOT_SET;
    engine::Ref<engine::Text> textComponent;

    void Start() override;
    void Flush(CustomLocalizer::Language lang);
};

}  // namespace skorvel::zib
