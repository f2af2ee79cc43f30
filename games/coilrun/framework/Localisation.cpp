/*
 * Looks up interface texts by id and applies them, with matching fonts, to labels. String tables
 * are loaded on first use and cached in static maps, while the Language component sets the default
 * and selected codes those lookups use. FontLocalisation pairs the reference language's fonts with
 * the current language's when it wakes, so Language has to be awake before it. Text components
 * take their string and font in Awake, so both singletons must be ready by then. After a language
 * change a label keeps its old text until its UpdateText runs again.
 */
#include "games/coilrun/framework/Localisation.h"

#include <algorithm>
#include <pugixml.hpp>

#include "games/coilrun/framework/ComponentBuilder.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/TextCase.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::OruLocalisation {

// Stands in for both the default and the selected code until each is assigned;
// Language::Initialize normally replaces it.
const std::string Localisation::defaultLanguageCode = "en-GB";
bool Localisation::defaultLanguageCodeOverrided = false;
std::string Localisation::overridedDefaultLanguageCode;
bool Localisation::languageCodeSelected = false;
std::string Localisation::selectedLanguageCode;
std::map<std::string, std::unique_ptr<Localisation::LocalisedLanguage>> Localisation::languageByLanguageCode;
engine::Event<> Language::onLanguageChange;
engine::Ref<Language> Language::ms_oInstance;
engine::Ref<FontLocalisation> FontLocalisation::instance;

namespace {

// Puts the static state back to its starting values. Clearing the map destroys the cached tables,
// so a reference obtained from GetLanguage must not be kept across a reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    Localisation::defaultLanguageCodeOverrided = false;
    Localisation::overridedDefaultLanguageCode.clear();
    Localisation::languageCodeSelected = false;
    Localisation::selectedLanguageCode.clear();
    Localisation::languageByLanguageCode.clear();
    Language::onLanguageChange.Clear();
});

// All the text inside an element, markup removed.
void AppendText(const pugi::xml_node& node, std::string& out) {
    // Children are visited in document order and elements recursively, so "Play ", a bold element
    // holding "now", and "!" join to "Play now!". Other node types add nothing.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, out);
    }
}

}  // namespace

// --- the string table ------------------------------------------------------------------------------

Localisation::LocalisedLanguage::LocalisedLanguage(std::string code) : languageCode(std::move(code)) { Load(); }

void Localisation::LocalisedLanguage::Load() {
    stringById.clear();
    // The order in which the files arrive matters: when two files define the same id, the earlier
    // one supplies the text.
    for (const engine::TextAsset& file : engine::Resources::LoadAllText(languageCode)) LoadXml(file.text);
}

void Localisation::LocalisedLanguage::LoadXml(std::string_view xml) {
    pugi::xml_document document;
    // load_buffer takes the length and copies the data, so the view needs no terminating zero. The
    // document dies with this call, which is why ids and texts are stored as strings of their own.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        engine::Debug::LogWarning("Localisation " + languageCode + ": a string table is not valid XML (" +
                                  parsed.description() + ")");
        // pugixml can leave a partial tree after an error. Returning here drops the whole file
        // instead of half of it; entries from earlier files stay.
        return;
    }
    // The match is case-sensitive. A String nested in another is an entry too, and its text also
    // appears within the outer one's.
    for (const pugi::xpath_node& found : document.select_nodes("//String")) {
        const pugi::xml_node entry = found.node();
        const pugi::xml_attribute id = entry.attribute("id");
        std::string text;
        AppendText(entry, text);
        if (!id) {
            engine::Debug::LogWarning("Localisation " + languageCode + ": a String without an id is skipped: " + text);
            continue;
        }
        // emplace leaves an existing entry alone and returns it. If "play" is already "Play" and a
        // later entry says "Start", the table keeps "Play" and the error quotes both.
        const auto [it, added] = stringById.emplace(id.value(), text);
        if (!added)
            engine::Debug::LogError("The translation for " + it->first + " in " + languageCode + " Already exist : " +
                                    it->second + "\nThe new translation : " + text + " will be ignored.");
    }
}

// The flag decides, not the content of the string, so whatever code was assigned last counts, even
// an empty one.
const std::string& Localisation::DefaultLanguageCode() {
    return defaultLanguageCodeOverrided ? overridedDefaultLanguageCode : defaultLanguageCode;
}

void Localisation::SetDefaultLanguageCode(const std::string& code) {
    overridedDefaultLanguageCode = code;
    defaultLanguageCodeOverrided = true;
}

// Unassigned, the built-in code: not the assigned default.
const std::string& Localisation::SelectedLanguageCode() {
    return languageCodeSelected ? selectedLanguageCode : defaultLanguageCode;
}

// Changes only which table later lookups use. It raises no event and saves nothing;
// Language::_SelectedLanguageCode adds the event and Language::SetSelectedLanguageCode the saving.
void Localisation::SetSelectedLanguageCode(const std::string& code) {
    selectedLanguageCode = code;
    languageCodeSelected = true;
}

// The first request for a code reads its files, and later ones reuse the table. A code without any
// files gets an empty table that is cached too, so the folder is not searched again. The reference
// stays valid when other languages are added, because map nodes do not move.
Localisation::LocalisedLanguage& Localisation::GetLanguage(const std::string& code) {
    auto it = languageByLanguageCode.find(code);
    if (it == languageByLanguageCode.end())
        it = languageByLanguageCode.emplace(code, std::make_unique<LocalisedLanguage>(code)).first;
    return *it->second;
}

std::string Localisation::GetString(const std::string& stringId, const std::string& languageCode) {
    return _GetOrientedString(stringId, languageCode);
}

std::string Localisation::_GetOrientedString(const std::string& stringId, const std::string& languageCode) {
    return _GetString(stringId, languageCode);
}

// Tries the requested language, then the default, then gives the id back. With "fr" requested and
// "en" as default, an id found only in "en" yields the English text, and one found in neither
// shows up as the id itself.
std::string Localisation::_GetString(const std::string& stringId, const std::string& languageCode) {
    const LocalisedLanguage& language = GetLanguage(languageCode);
    if (auto it = language.stringById.find(stringId); it != language.stringById.end()) return it->second;
    // When the request already was for the default language, a second search of the same table
    // could find nothing new.
    if (languageCode != DefaultLanguageCode()) {
        const LocalisedLanguage& fallback = GetDefaultLanguage();
        if (auto it = fallback.stringById.find(stringId); it != fallback.stringById.end()) return it->second;
    }
    return stringId;
}

// Reverses code points, not bytes, since swapping the bytes of a multi-byte UTF-8 character would
// break it. "abc" becomes "cba".
std::string Localisation::Reverse(std::string_view text) {
    std::u32string points = engine::Utf8Decode(text);
    std::reverse(points.begin(), points.end());
    return engine::Utf8Encode(points);
}

std::string Localisation::FlipString(std::string_view text) {
    std::string out;
    size_t start = 0;
    // The last piece has no line break after it and ends the loop. "ab", break, "cd" gives "ba",
    // break, "dc"; a trailing break survives because the empty piece after it is handled as well.
    while (true) {
        const size_t end = text.find('\n', start);
        out += Reverse(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// --- the chosen language ---------------------------------------------------------------------------

void Language::Awake() {
    // A component that fails to claim the slot stops here, so it changes neither the codes nor the
    // event's listeners.
    if (!oru::ClaimInstance(ms_oInstance, this, oru::SecondInstance::Silent)) return;
    // The dictionary must be filled first: Initialize finds both the default and the device
    // language through it.
    FillDictionnary();
    Initialize();
}

void Language::OnDestroy() { oru::ReleaseInstance(ms_oInstance, this); }

void Language::FillDictionnary() {
    // The first definition of a system language wins; a later one is only reported.
    languageDefinitionBySystemLanguage.clear();
    for (const LanguageDefinition& definition : supportedLanguages)
        if (!languageDefinitionBySystemLanguage.emplace(definition.systemLanguage, definition).second)
            engine::Debug::LogWarning(std::string("Language: two definitions for ") +
                                      engine::SystemLanguageName(definition.systemLanguage));
}

// Returns an empty string for a language without a definition, so a caller that needs to tell the
// cases apart checks the dictionary first, as InitialLanguageCode does.
std::string Language::CodeOf(engine::SystemLanguage language) const {
    auto it = languageDefinitionBySystemLanguage.find(language);
    return it == languageDefinitionBySystemLanguage.end() ? std::string() : it->second.languageCode;
}

std::string Language::DefaultLanguageCode() const { return CodeOf(defaultSystemLanguage); }

// Prefers the device language, or its replacement in the editor, when it is supported. A German
// device with only English defined gets the code of defaultSystemLanguage.
std::string Language::InitialLanguageCode() const {
    engine::SystemLanguage device = engine::Application::systemLanguage();
    if (overrideSystemLanguageInEditor && engine::Application::isEditor()) device = editorOverrideSystemLanguage;
    if (languageDefinitionBySystemLanguage.contains(device)) return CodeOf(device);
    return DefaultLanguageCode();
}

void Language::Initialize() {
    // Set before the selection, because that raises onLanguageChange and a listener may already
    // look up strings that need the fallback.
    Localisation::SetDefaultLanguageCode(DefaultLanguageCode());
    const std::string saved =
        engine::PlayerPrefs::GetString(mc_oSelectedLanguageCodeSaveKey, mc_oUndefinedLanguageCode);
    // The undefined code marks that no choice was saved. A language picked from the device is not
    // written back, so until the player chooses, each start follows the device again.
    _SelectedLanguageCode(saved == mc_oUndefinedLanguageCode ? InitialLanguageCode() : saved);
}

// Selecting the current code again does nothing. Otherwise both copies of the code, here and in
// Localisation, are updated before the event, so listeners already read the new language.
void Language::_SelectedLanguageCode(const std::string& code) {
    if (code == selectedLanguageCode) return;
    selectedLanguageCode = code;
    Localisation::SetSelectedLanguageCode(code);
    onLanguageChange();
}

// Saved also when it is the language already shown: the player's choice outlasts the device's.
void Language::SetSelectedLanguageCode(const std::string& code) {
    _SelectedLanguageCode(code);
    engine::PlayerPrefs::SetString(mc_oSelectedLanguageCodeSaveKey, code);
}

// --- fonts -----------------------------------------------------------------------------------------

const std::vector<LanguageFont>* LanguageFonts::Fonts() const {
    const FontLocalisationScheme* scheme = fontLocalisationScheme.Get();
    return scheme ? &scheme->fonts : nullptr;
}

// Records the label's authored font and size. It must run before the first font swap, because
// later swaps are all worked out from these values.
void TextMeshFontParameters::CopyFrom(const engine::TextMesh& textMesh) {
    font = textMesh.font();
    characterSize = textMesh.characterSize();
}

void FontLocalisation::Awake() {
    if (!oru::ClaimInstance(instance, this, oru::SecondInstance::Silent)) return;
    engine::Object::DontDestroyOnLoad(&gameObject());
    fontSchemeByLanguageCode.clear();
    for (const LanguageFonts& entry : languageFonts)
        if (!fontSchemeByLanguageCode.emplace(entry.languageCode, entry).second)
            engine::Debug::LogWarning("FontLocalisation: two font schemes for " + entry.languageCode);
    // The reference scheme supplies the keys of the font map. Without it the map stays empty and
    // ApplyFontLocalisation leaves the labels as they are.
    auto reference = fontSchemeByLanguageCode.find(referenceLanguageCode);
    if (reference == fontSchemeByLanguageCode.end() || !reference->second.Fonts()) {
        engine::Debug::LogWarning("FontLocalisation: no font scheme for the reference language " + referenceLanguageCode);
        return;
    }
    const Language* language = Language::Instance();
    if (!language) engine::Debug::LogWarning("FontLocalisation: the scene has no Language");
    auto current = language ? fontSchemeByLanguageCode.find(language->SelectedLanguageCode())
                            : fontSchemeByLanguageCode.end();
    // Choice of scheme: the selected language's, else the one listed as "fallback", else the
    // reference. A language that is listed but whose scheme is missing goes straight to the
    // reference, not to "fallback".
    if (current == fontSchemeByLanguageCode.end()) current = fontSchemeByLanguageCode.find("fallback");
    if (current == fontSchemeByLanguageCode.end() || !current->second.Fonts()) current = reference;
    const std::vector<LanguageFont>& referenceFonts = *reference->second.Fonts();
    const std::vector<LanguageFont>& currentFonts = *current->second.Fonts();
    // Fonts are paired by index, so every scheme must list them in the same order. With three
    // reference fonts and two current ones, the third maps to its own reference entry. A reference
    // font listed twice keeps its first pairing.
    for (size_t i = 0; i < referenceFonts.size(); ++i)
        referenceFontToCurrentLanguageFont.emplace(referenceFonts[i].font,
                                                   i < currentFonts.size() ? currentFonts[i] : referenceFonts[i]);
}

void FontLocalisation::OnDestroy() { oru::ReleaseInstance(instance, this); }

// Does nothing without a mesh, a FontLocalisation, a Language or a pairing for the font. The
// search uses the initial font, not the mesh's present one, so it still matches after a swap.
void FontLocalisation::ApplyFontLocalisation(engine::TextMesh* textMesh, const TextMeshFontParameters& initial) {
    const FontLocalisation* fonts = Instance();
    if (!textMesh || !fonts || !Language::Instance()) return;
    auto it = fonts->referenceFontToCurrentLanguageFont.find(initial.font);
    if (it == fonts->referenceFontToCurrentLanguageFont.end()) return;
    const LanguageFont& mapped = it->second;
    // Our text meshes draw with their font directly; there is no font material to swap.
    textMesh->SetFont(mapped.font);
    // Scales from the initial size so that repeated calls do not add up: 0.5 with an offset of 0.2
    // gives 0.6 each time.
    textMesh->SetCharacterSize(initial.characterSize * (1.0f + mapped.characterScaleOffset));
    textMesh->SetFontStyle(mapped.fontStyle);
    // The component is fetched even for the Free case, so that a case set by an earlier call is
    // overwritten.
    TextMeshCase* textCase = OruEditor::ComponentBuilderUtility::GetOrAddComponent<TextMeshCase>(&textMesh->gameObject());
    textCase->textCase = mapped.textCase;
}

// --- text components -------------------------------------------------------------------------------

void LocalisedTextMesh::Awake() {
    textMesh = GetComponent<engine::TextMesh>();
    // The capture has to precede UpdateText, which passes these values on and replaces the font.
    if (const engine::TextMesh* mesh = textMesh.Get()) initialTextMeshFontParameters.CopyFrom(*mesh);
    UpdateText();
}

void LocalisedTextMesh::UpdateText() {
    engine::TextMesh* mesh = textMesh.Get();
    if (!mesh) return;
    std::string text = prefix + localisedText.Value() + suffixe;
    // Runs after joining, so the prefix and suffix become upper case too.
    if (forceUpper) text = engine::ToUpperInvariant(text);
    mesh->SetText(text);
    FontLocalisation::ApplyFontLocalisation(mesh, initialTextMeshFontParameters);
}

void LocalisedTextMeshFont::Awake() {
    textMesh = GetComponent<engine::TextMesh>();
    if (const engine::TextMesh* mesh = textMesh.Get()) initialTextMeshFontParameters.CopyFrom(*mesh);
    FontLocalisation::ApplyFontLocalisation(textMesh.Get(), initialTextMeshFontParameters);
}

void LocalisedTextMeshFont::UpdateFont() {
    // Can be called again at will, as it starts from the values captured in Awake. The label's
    // text is not set here.
    FontLocalisation::ApplyFontLocalisation(textMesh.Get(), initialTextMeshFontParameters);
}

void LocalisedUIText::Awake() {
    uiText = GetComponent<engine::Text>();
    UpdateText();
}

void LocalisedUIText::UpdateText() {
    engine::Text* text = uiText.Get();
    if (!text) return;
    std::string value = prefix + localisedText.Value() + suffixe;
    // caseMode holds one value, so at most one of the two conversions applies, to prefix and
    // suffix as well.
    if (caseMode == ECaseMode::ForceLowerCase) value = engine::ToLowerInvariant(value);
    if (caseMode == ECaseMode::ForceUpperCase) value = engine::ToUpperInvariant(value);
    text->SetText(value);
}

void TextMeshCase::Awake() { textMesh = GetComponent<engine::TextMesh>(); }
void TextMeshCase::Start() { ApplyConstraint(); }
// Repeated every frame after the updates, so text that other code assigned in the meantime gets
// its case before it is drawn.
void TextMeshCase::LateUpdate() { ApplyConstraint(); }

void TextMeshCase::ApplyConstraint() {
    engine::TextMesh* mesh = textMesh.Get();
    if (!mesh || textCase == ETextCase::Free) return;
    mesh->SetText(textCase == ETextCase::UpperCase ? engine::ToUpperInvariant(mesh->text())
                                                   : engine::ToLowerInvariant(mesh->text()));
}

}  // namespace skorvel::OruLocalisation
