#pragma once
// What the app knows of itself and its device. The app is the phone build: code that branches on the
// platform takes its Android branch.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsEditor };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown
};

const char* SystemLanguageName(SystemLanguage language);
// From a locale string such as "zh_CN.UTF-8"; a language name ("ChineseSimplified") is taken as well.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

class Application {
public:
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& dataPath();
    // Sets <dataDir>/files and <dataDir>/cache, creating them; "" clears all three.
    static void SetDataDirectory(const std::string& dataDir);
    static const std::string& dataDirectory();

    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();
    static RuntimePlatform platform();
    static bool isEditor();
    static void SetEditor(bool editor);
    static bool isMobilePlatform() { return true; }

    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Only http, https and store addresses are opened, never through a shell; mailto: reaches the
    // opener to be recorded only; others are refused with a log line. The opener is the native
    // bridge's (the runner records instead).
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static void Quit();
    static bool isQuitting();
};

}  // namespace engine
