#pragma once
// Every text of the game comes from one string table per language, an XML text resource
// "LocalizationXML/ZEK_" + code, with a bold and a light font per language. The chosen language is
// stored as an index; the language screen changes it and reloads the play scene.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {
class Text;
}

namespace skorvel::building2048 {

class BuildingLocalizationManager : public engine::Behaviour {
public:
    static constexpr const char* kIndexKey = "LocalizationIndex";
    static constexpr const char* kTablePath = "LocalizationXML/ZEK_";
    static constexpr int kLanguageCount = 14;

    static engine::Ref<BuildingLocalizationManager> _sharedInstance;
    int _localIndex = -1;
    std::map<std::string, std::string> _scriptDictionary;
    std::string _currBoldFont;
    std::string _currLightFont;

    static BuildingLocalizationManager* GetSharedInstance();

    void LoadScript(int index);
    // Nullopt for an unknown id (logged).
    std::optional<std::string> GetLocalizedString(std::string_view id) const;
    // The text, or the empty string for an unknown id (logged as above).
    static std::string Text(std::string_view id);
    void SetLabelLocalization(std::string_view id, bool isBold, engine::Text* label) const;
    void SetLabelLocalizationWithReplace(std::string_view id, bool isBold, engine::Text* label,
                                         std::string_view oldValue, std::string_view newValue) const;
    static std::string LocalIndexToLocalCode(int index);
    void LoadLocalFont(int index);
    const std::string& GetCurrentFont(bool isBold) const { return isBold ? _currBoldFont : _currLightFont; }
    int GetLocalizedTextCount() const { return static_cast<int>(_scriptDictionary.size()); }

    // A table's entries in document order, from the XML text; nullopt (with `error`) when the text
    // is no such table. Repeated ids keep their first text.
    static std::optional<std::map<std::string, std::string>> ParseTable(std::string_view xml, std::string* error);
    static std::string ReplaceAll(std::string text, std::string_view oldValue, std::string_view newValue);

    void Awake() override;
    void OnDestroy() override;
};

// Binds one label to a string id; takes its text at scene start or when a setter runs.
class TextLocalizationController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    std::string _localizationId;
    bool _isBold = false;

    void Start() override;
    void SetLocalizationString(const std::string& id);
    void SetLocalizationStringWithReplace(const std::string& id, const std::string& oldValue,
                                          const std::string& newValue);

private:
    void TakeLabel();
};

}  // namespace skorvel::building2048
