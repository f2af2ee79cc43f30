/*
 * Loads the string table and fonts of the chosen language and writes texts into labels. LoadScript
 * takes a language index, stores it, picks the fonts and replaces the dictionary; lookups are then
 * served from memory. TextLocalizationController ties one label to an id and hands the work to the
 * shared manager. Creating the manager only reads the stored index, so LoadScript must run before
 * a lookup can find anything. Changing the language does not touch labels that already have their
 * text.
 */
#include "games/building2048/BuildingLocalizationManager.h"

#include <array>
#include <pugixml.hpp>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

engine::Ref<BuildingLocalizationManager> BuildingLocalizationManager::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { BuildingLocalizationManager::_sharedInstance = nullptr; });

// The position is the stored language index and the text is part of the table's resource path.
// Reordering entries would change the language of players with a stored choice, and the cases in
// LoadLocalFont would no longer match.
constexpr std::array<const char*, BuildingLocalizationManager::kLanguageCount> kCodes{
    "eng", "kor", "fra", "chi_sim", "chi_tra", "jpn", "deut", "esp", "rus", "ita", "prt", "thai", "trk", "Vtm"};

constexpr const char* kRobotoBold = "Font/Roboto-Bold";
constexpr const char* kRobotoLight = "Font/Roboto-Light";

}  // namespace

BuildingLocalizationManager* BuildingLocalizationManager::GetSharedInstance() {
    if (BuildingLocalizationManager* live = _sharedInstance.Get()) return live;
    return engine::GameObject::Create("LocalizationManager")->AddComponent<BuildingLocalizationManager>();
}

void BuildingLocalizationManager::Awake() {
    _sharedInstance = this;
    // The default of -1 means that no language has been stored yet.
    _localIndex = engine::PlayerPrefs::GetInt(kIndexKey, -1);
}

void BuildingLocalizationManager::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

std::string BuildingLocalizationManager::LocalIndexToLocalCode(int index) {
    // Index 0 is English itself, and -1 or an index past the table falls back to it as well.
    if (index < 1 || index >= kLanguageCount) return "eng";
    return kCodes[static_cast<size_t>(index)];
}

void BuildingLocalizationManager::LoadLocalFont(int index) {
    // The cases use the positions in kCodes, so 1 is Korean and 11 is Thai. Index -1 reaches the
    // default branch: its texts are English, but its font is the built-in one.
    switch (index) {
        case 0: case 2: case 6: case 7: case 8: case 9: case 10: case 12: case 13:
            _currBoldFont = kRobotoBold;
            _currLightFont = kRobotoLight;
            break;
        case 1:
            _currBoldFont = "Font/NanumSquareEB";
            _currLightFont = "Font/NanumSquareB";
            break;
        case 11:
            _currBoldFont = "Font/NotoSansThai-Bold";
            _currLightFont = "Font/NotoSansThai-Regular";
            break;
        default:
            // Chinese, Japanese and no language chosen: the platform's own font.
            _currBoldFont = engine::FontLibrary::kBuiltinFont;
            _currLightFont = engine::FontLibrary::kBuiltinFont;
            break;
    }
}

std::optional<std::map<std::string, std::string>> BuildingLocalizationManager::ParseTable(std::string_view xml,
                                                                                          std::string* error) {
    // The nodes belong to this local document, so names and texts are copied into strings before
    // it goes away.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) *error = std::string("not well-formed XML: ") + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node table = doc.child("text").child("ZEK");
    if (!table) {
        if (error) *error = "no text/ZEK element";
        return std::nullopt;
    }
    std::map<std::string, std::string> entries;
    for (const pugi::xml_node entry : table.children()) {
        // Comments and loose text between the elements are also child nodes and hold no entry.
        if (entry.type() != pugi::node_element) continue;
        std::string id = entry.name();
        // Drops a namespace prefix, since lookups use the bare id: an element named a:Age_1 is
        // stored as Age_1.
        if (const auto colon = id.find(':'); colon != std::string::npos) id = id.substr(colon + 1);
        // The first insertion wins in emplace. An element without text gives an empty string,
        // which still counts as a known id.
        entries.emplace(std::move(id), entry.child_value());
    }
    return entries;
}

void BuildingLocalizationManager::LoadScript(int index) {
    // Cleared before anything can fail, so that a failed load does not leave the previous
    // language's texts behind.
    _scriptDictionary.clear();
    // The choice is stored before the table is read and therefore persists even when the table
    // turns out to be unusable.
    engine::PlayerPrefs::SetInt(kIndexKey, index);
    LoadLocalFont(index);
    const std::string code = LocalIndexToLocalCode(index);
    _localIndex = index;
    const std::string path = kTablePath + code;
    // A missing or broken table leaves the texts empty; the scene goes on.
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("String table " + path + " is missing; texts stay empty.");
        return;
    }
    std::string error;
    auto table = ParseTable(text->text, &error);
    if (!table) {
        engine::Debug::LogError("String table " + path + " is unusable (" + error + "); texts stay empty.");
        return;
    }
    _scriptDictionary = std::move(*table);
}

std::optional<std::string> BuildingLocalizationManager::GetLocalizedString(std::string_view id) const {
    const auto it = _scriptDictionary.find(std::string(id));
    if (it == _scriptDictionary.end()) {
        engine::Debug::Log("ID does not exist. : " + std::string(id));
        return std::nullopt;
    }
    return it->second;
}

std::string BuildingLocalizationManager::Text(std::string_view id) {
    // This may create the manager. A manager made here has an empty dictionary until LoadScript
    // runs, so the result is then empty.
    return GetSharedInstance()->GetLocalizedString(id).value_or("");
}

std::string BuildingLocalizationManager::ReplaceAll(std::string text, std::string_view oldValue,
                                                    std::string_view newValue) {
    // An empty search text matches at every position, so the loop below would never end.
    if (oldValue.empty()) return text;
    // The search goes on behind the inserted text, so a new value that contains the old one is not
    // replaced again. Replacing * with 3 turns "Lv *" into "Lv 3".
    for (size_t at = text.find(oldValue); at != std::string::npos; at = text.find(oldValue, at + newValue.size()))
        text.replace(at, oldValue.size(), newValue);
    return text;
}

void BuildingLocalizationManager::SetLabelLocalization(std::string_view id, bool isBold, engine::Text* label) const {
    // The empty old value makes ReplaceAll return the text unchanged.
    SetLabelLocalizationWithReplace(id, isBold, label, {}, {});
}

void BuildingLocalizationManager::SetLabelLocalizationWithReplace(std::string_view id, bool isBold,
                                                                  engine::Text* label, std::string_view oldValue,
                                                                  std::string_view newValue) const {
    const auto it = _scriptDictionary.find(std::string(id));
    if (it == _scriptDictionary.end()) {
        // An unknown id leaves the label's present text and font as they are.
        engine::Debug::Log("ID does not exist : " + std::string(id) + " " + (label ? label->gameObject().name() : ""));
        return;
    }
    if (!label) return;
    label->SetText(ReplaceAll(it->second, oldValue, newValue));
    // The font is set along with the text, because another language may need glyphs that the
    // label's present font lacks.
    label->SetFont(GetCurrentFont(isBold));
}

void TextLocalizationController::TakeLabel() {
    if (!_text) _text = GetComponent<engine::Text>();
}

void TextLocalizationController::Start() {
    // A label already taken usually means that a setter ran before Start. Applying the id again
    // would overwrite a text with replaced values by the raw table text and its placeholder.
    if (_text) return;
    TakeLabel();
    BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalization(_localizationId, _isBold, _text.Get());
}

void TextLocalizationController::SetLocalizationString(const std::string& id) {
    TakeLabel();
    _localizationId = id;
    BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalization(id, _isBold, _text.Get());
}

void TextLocalizationController::SetLocalizationStringWithReplace(const std::string& id, const std::string& oldValue,
                                                                  const std::string& newValue) {
    TakeLabel();
    // Only the id is remembered, not the replaced values, so a caller has to pass them again
    // whenever they change.
    _localizationId = id;
    BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalizationWithReplace(id, _isBold, _text.Get(),
                                                                                     oldValue, newValue);
}

}  // namespace skorvel::building2048
