/*
 * Holds the app-wide settings behind Application's static methods and translates between locale
 * strings and SystemLanguage values. The settings live in one AppState reached through S(), and a
 * hook registered with StaticState puts some of them back to their starting values. The language
 * is worked out from the environment on first request unless it was set before. Opening a URL and
 * quitting are passed on, the first to an installed opener and the second to Engine.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticState.h"

namespace engine {

namespace {

// Read in both directions: SystemLanguageName looks up by value, SystemLanguageFromLocale by exact
// name. Keep the array size equal to the number of entries; a larger size would add entries with
// null names, which the string comparison cannot take.
constexpr std::array<std::pair<SystemLanguage, const char*>, 44> kLanguageNames{{
    {SystemLanguage::Afrikaans, "Afrikaans"}, {SystemLanguage::Arabic, "Arabic"}, {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"}, {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"}, {SystemLanguage::Chinese, "Chinese"}, {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"}, {SystemLanguage::Dutch, "Dutch"}, {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"}, {SystemLanguage::Faroese, "Faroese"}, {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"}, {SystemLanguage::German, "German"}, {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"}, {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"}, {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"}, {SystemLanguage::Japanese, "Japanese"}, {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"}, {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"}, {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"}, {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"}, {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"}, {SystemLanguage::Slovenian, "Slovenian"}, {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"}, {SystemLanguage::Thai, "Thai"}, {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"}, {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Unknown, "Unknown"},
}};

// ISO 639-1 codes of the languages above.
constexpr std::array<std::pair<const char*, SystemLanguage>, 40> kLanguageCodes{{
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

// Follows the POSIX order, where LC_ALL overrides LC_MESSAGES and that overrides LANG. An empty
// variable counts as unset. The first one with a value decides, even if its language turns out to
// be Unknown; English is the answer when none has a value.
SystemLanguage FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

// The folder paths stay empty until SetDataDirectory gives them a value. languageSet tells a
// language already decided from the default, which systemLanguage replaces on its first call.
struct AppState {
    std::string dataDir;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string dataPath = SKORVEL_ASSETS_DIR;
    bool editor = false;
    bool languageSet = false;
    SystemLanguage language = SystemLanguage::English;
    int targetFrameRate = -1;
    bool runInBackground = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<void(const std::string&)> opener;
    bool quitting = false;
};

// Built on first use, so code running before main can reach it whatever order the source files are
// initialised in.
AppState& S() {
    static AppState state;
    return state;
}

// Puts back these three fields alone; folders, language, editor flag, opener and the background
// setting survive a reset. The variable is there so that the registration runs during static
// initialisation. A new field that must not carry over has to be added here.
const bool kAppReset = StaticState::Register([] {
    AppState& s = S();
    s.targetFrameRate = -1;
    s.quitting = false;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
});

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    for (auto& [l, n] : kLanguageNames)
        if (l == language) return n;
    return "Unknown";
}

// Accepts a name as SystemLanguageName returns it, or a locale string. "de_DE.UTF-8" is cut at the
// dot and lowered to "de_de", then cut at the underscore to "de", which the code table maps to
// German. A code that is not in the table gives Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    for (auto& [l, n] : kLanguageNames)
        if (locale == n) return l;
    if (locale == "C" || locale == "POSIX" || locale.empty()) return SystemLanguage::English;
    std::string lower;
    // Drops the encoding and modifier, as in "ca_ES@valencia". The cast to unsigned char matters
    // because tolower is undefined for negative char values.
    for (char c : locale.substr(0, locale.find_first_of(".@"))) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string lang = lower.substr(0, lower.find_first_of("_-"));
    if (lang == "zh") {
        // More than three characters means something follows "zh" and its separator: "zh_TW" gives
        // the region "tw" and so ChineseTraditional. Plain "zh", or a region not listed, stays
        // Chinese.
        if (lower.size() > 3) {
            const std::string region = lower.substr(3);
            if (region == "cn" || region == "sg" || region == "hans") return SystemLanguage::ChineseSimplified;
            if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    for (auto& [code, l] : kLanguageCodes)
        if (lang == code) return l;
    return SystemLanguage::Unknown;
}

const std::string& Application::persistentDataPath() { return S().persistentDataPath; }
const std::string& Application::temporaryCachePath() { return S().temporaryCachePath; }
const std::string& Application::dataPath() { return S().dataPath; }
const std::string& Application::dataDirectory() { return S().dataDir; }

// Sets the data folder and the two paths derived from it: "/data" gives "/data/files" and
// "/data/cache". dataPath, the assets folder, is not touched.
void Application::SetDataDirectory(const std::string& dataDir) {
    AppState& s = S();
    if (dataDir.empty()) {
        // No data folder: nothing is written, and no folders appear beside the working directory.
        s.dataDir.clear();
        s.persistentDataPath.clear();
        s.temporaryCachePath.clear();
        return;
    }
    s.dataDir = dataDir;
    s.persistentDataPath = (std::filesystem::path(dataDir) / "files").string();
    s.temporaryCachePath = (std::filesystem::path(dataDir) / "cache").string();
    // The error_code overloads report failure without throwing. The paths stay set even when a
    // folder could not be made.
    std::error_code ec;
    std::filesystem::create_directories(s.persistentDataPath, ec);
    std::filesystem::create_directories(s.temporaryCachePath, ec);
}

// A static local, so the returned reference stays valid for callers that keep it; the next two
// methods do the same.
const std::string& Application::version() {
    static const std::string v = "1.0.0";
    return v;
}
const std::string& Application::identifier() {
    static const std::string id = "com.marvok.skorvelrise";
    return id;
}
const std::string& Application::productName() {
    static const std::string name = "Skorvel Rise";
    return name;
}

// Depends on the editor flag alone: outside the editor this reports Android, whatever machine the
// code runs on.
RuntimePlatform Application::platform() { return S().editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::Android; }
bool Application::isEditor() { return S().editor; }
void Application::SetEditor(bool editor) { S().editor = editor; }

// The environment is read once and the result kept, so later changes to its variables have no
// effect. After SetSystemLanguage it is not read at all.
SystemLanguage Application::systemLanguage() {
    AppState& s = S();
    if (!s.languageSet) {
        s.language = FromEnvironment();
        s.languageSet = true;
    }
    return s.language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    S().language = language;
    S().languageSet = true;
}

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::runInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool run) { S().runInBackground = run; }

NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

bool Application::IsOpenableUrl(std::string_view url) {
    std::string scheme;
    for (char c : url.substr(0, url.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Without a colon the loop above has taken the whole string as the scheme, so a bare "http"
    // would pass the list if it were not turned away here.
    if (url.find(':') == std::string_view::npos) return false;
    // mailto: passes so the opener can record it; the opener never hands it to a mail program.
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "itms-apps" || scheme == "itms" ||
           scheme == "mailto";
}

// True means the address was allowed, not that anything opened: with no opener installed the call
// does nothing more and still returns true. A refused address never reaches the opener.
bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("Refused to open '" + std::string(url) + "': only http, https, store and mail addresses are opened.");
        return false;
    }
    if (S().opener) S().opener(std::string(url));
    return true;
}

// Replaces the earlier opener; an empty function removes it.
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { S().opener = std::move(opener); }

void Application::Quit() {
    // Set before the request, so code that runs because of it already sees isQuitting as true.
    S().quitting = true;
    Engine::RequestQuit();
}

bool Application::isQuitting() { return S().quitting; }

}  // namespace engine
