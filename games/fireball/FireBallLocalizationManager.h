#pragma once
// The scene's string table: a JSON resource under "Localization/" chosen by the device language,
// an object whose "items" are {key, value} pairs.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::fireball {

class FireBallLocalizationManager : public engine::Behaviour {
public:
    static engine::Ref<FireBallLocalizationManager> instance;
    static constexpr const char* kFolder = "Localization/";
    static constexpr const char* missingTextString = "Localized text not found";

    std::map<std::string, std::string, std::less<>> localizedText;
    bool isReady = false;

    void Awake() override;
    void LoadLocalizedText(const std::string& fileName);
    // Parses a table's text into the dictionary, in file order; false (with the reason) on a text that
    // is not a table or on a repeated key, keeping the entries read before it.
    bool LoadFromText(std::string_view text, std::string& error);
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

    static std::string FileFor(engine::SystemLanguage language);
    void GetSystemLanguage();
};

// The looked-up text for key, or the missing-text string when there is no table.
std::string Localized(std::string_view key);

// Sets its object's text from the table when it starts.
class LocalizedText : public engine::Behaviour {
public:
    std::string key;
    void Start() override;
};

}  // namespace skorvel::fireball
