/*
 * Takes parsed options through one whole run of the app: it opens the window if there is one,
 * prepares the trace, script, data folder, preferences, clock and services, registers the scenes,
 * boots the engine and drives frames until something asks to quit. Frames come from a
 * ScriptRunner, from the window loop or from a plain headless loop. The order of the set-up
 * matters, because later steps use the stores, clock and settings made by earlier ones, and the
 * shutdown at the end closes them in a fixed order. A signal sets one shared flag, which the loops
 * and an end-of-frame system read.
 */
#include "app/runner/App.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/runner/Script.h"
#include "app/runner/ScriptRunner.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Rendering.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ScreenNotice.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Device.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalNativeBridge.h"
#include "platform/services/LocalRemoteSettings.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/window/Window.h"

namespace skorvel {

namespace {

// Zero while the app runs, then the number of the signal that came. The handler does no more than
// this store, because little else is allowed inside a signal handler; the real quitting happens in
// ordinary code that reads the flag.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int signal) { gStop = signal; }

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

// A data folder the app cannot write would lose every preference silently: it must exist (or be
// made), be a folder, and take a file.
bool PrepareDataFolder(const std::string& dir, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The result is judged by the folder test below and not by ec, so a folder that already exists
    // passes. When the test fails, ec supplies the reason if it has one.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        why = ec ? ec.message() : "it is not a folder";
        return false;
    }
    for (const char* sub : {"files", "cache"}) {
        fs::create_directories(fs::path(dir) / sub, ec);
        if (ec) {
            why = "cannot make " + (fs::path(dir) / sub).string() + ": " + ec.message();
            return false;
        }
    }
    // The process id in the name keeps two runs that share a data folder from using the same probe
    // file.
    const fs::path probe = fs::path(dir) / (".write-test-" + std::to_string(::getpid()));
    {
        // The inner block closes the stream before the probe is removed. The explicit flush
        // matters because two buffered bytes could seem written until the stream closes, when
        // nobody looks at the result.
        std::ofstream out(probe, std::ios::trunc);
        out << "ok";
        if (!out.flush()) {
            why = "it is not writable";
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

// The fresh folder of a headless run without --data-dir goes when the run ends.
class TemporaryFolder {
public:
    // An empty path owns nothing, so the destructor then leaves the disk alone.
    void Own(std::string path) { _path = std::move(path); }
    ~TemporaryFolder() {
        if (_path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }

private:
    std::string _path;
};

// An empty result means that mkdtemp failed, and the caller must check for it. A variable that is
// set but empty counts as unset, so the search goes on from XDG_DATA_HOME to HOME and then to a
// folder relative to the current one.
std::string DefaultDataDir(bool headless) {
    namespace fs = std::filesystem;
    if (headless) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "skorvelrise-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        if (char* made = mkdtemp(pattern.data())) return made;
        return {};
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "skorvelrise").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "skorvelrise").string();
    return "skorvelrise-data";
}

bool ParseOffset(std::string_view tz, engine::TimeSpan& offset) {
    // The shape is fixed at six characters, sign first and colon at index 3, so "+5:30" is
    // refused. "-03:30" gives 3 * 3600 + 30 * 60 = 12600 seconds, and the sign is applied to the
    // whole sum, minutes included. The offset is left untouched on failure.
    if (tz.size() != 6 || (tz[0] != '+' && tz[0] != '-') || tz[3] != ':') return false;
    int32_t h = 0, m = 0;
    if (!engine::Format::TryParseInt(tz.substr(1, 2), h) || !engine::Format::TryParseInt(tz.substr(4, 2), m)) return false;
    const int64_t ticks = (h * 3600LL + m * 60LL) * engine::kTicksPerSecond;
    offset = engine::TimeSpan{tz[0] == '-' ? -ticks : ticks};
    return true;
}

// Everything the app does that a tester would watch goes to the trace file.
class TraceFile {
public:
    explicit TraceFile(const std::string& path) : _out(path, std::ios::trunc) {}
    bool ok() const { return _out.good(); }
    void Write(const nlohmann::ordered_json& record) {
        // The replace handler swaps invalid UTF-8 for a replacement character; the default would
        // throw on such text. Flushing after each record keeps the trace complete up to the last
        // event even if the process dies.
        _out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        _out.flush();
    }

private:
    std::ofstream _out;
};

// Installs the observers that feed the trace. It has to run before Engine::Boot, or the first
// scene's records would be missed. The log and preference observers check that tracing is on
// before they build any JSON, since they can fire often.
void HookTrace() {
    engine::Debug::AddSink([](engine::LogLevel level, std::string_view text, bool muted) {
        if (!engine::Trace::enabled()) return;
        nlohmann::ordered_json f{{"level", engine::LogLevelName(level)}, {"text", text}};
        if (muted) f["muted"] = true;
        engine::Trace::Emit("log", f);
    });
    engine::SceneManager::sceneRequested.Add([](const std::string& name) {
        engine::Trace::Emit("scene", {{"event", "requested"}, {"name", name}});
    });
    engine::SceneManager::sceneLoaded.Add([](engine::Scene scene, engine::LoadSceneMode) {
        engine::Trace::Emit("scene", {{"event", "loaded"}, {"name", scene.name()}, {"index", scene.buildIndex()}});
    });
    engine::PlayerPrefs::SetObserver([](const engine::PrefChange& c) {
        if (!engine::Trace::enabled()) return;
        using Kind = engine::PrefChange::Kind;
        nlohmann::ordered_json f;
        f["op"] = c.kind == Kind::Set ? "set" : c.kind == Kind::Deleted ? "delete" : "deleteAll";
        // A deleteAll record carries no key, and only a set carries a type and a value.
        if (c.kind != Kind::DeleteAll) f["key"] = c.key;
        if (c.kind == Kind::Set) {
            f["type"] = c.type;
            f["value"] = c.value;
        }
        engine::Trace::Emit("pref", f);
    });
}

// Runs repeat for a seed, device id included.
std::string DeviceIdFromSeed(int seed) {
    // The cast to uint32_t keeps a negative seed from sign-extending into the upper half of the
    // state. Four rounds each mix the state and append its low 32 bits in hex, so the id depends
    // on nothing but the seed.
    uint64_t h = 1469598103934665603ull ^ static_cast<uint32_t>(seed);
    std::string id;
    for (int i = 0; i < 4; ++i) {
        h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ull;
        id += engine::Format::Number(static_cast<long long>(h & 0xffffffffu), "x8");
    }
    return id;
}

int SeedFromHostClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The mask keeps the low 31 bits, so the seed is never negative. In microseconds that range
    // wraps after about 2147 seconds, so seeds can come round again but differ between ordinary
    // starts.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(now).count() & 0x7fffffff);
}

// In the window a shown test ad covers the app, as a network's would, saying what it is and how
// long it lasts; headless it is only traced.
void ShowTestAdsInTheWindow() {
    // The order is one below the render step's, so the notice is set ahead of the drawing of the
    // same frame.
    engine::Engine::AddSystem(engine::Phase::Render, [] {
        const engine::LocalAdNetwork& ads = engine::Services::localAds();
        const auto format = ads.shownFormat();
        if (!format) {
            // Runs on each frame without an ad, which is what takes the notice down once an ad has
            // ended.
            engine::ScreenNotices::Set(std::nullopt);
            return;
        }
        // Rounded up so the countdown does not show 0 while the ad is still up: 0.2 seconds left
        // reads as 1.
        const int left = static_cast<int>(std::ceil(ads.shownSecondsLeft()));
        engine::ScreenNotice notice;
        notice.title = *format == engine::AdFormat::Rewarded ? "Test ad: rewarded video" : "Test ad: interstitial";
        notice.detail = "Back to the game in " + std::to_string(left) + " s";
        engine::ScreenNotices::Set(std::move(notice));
    }, engine::Rendering::kRenderStepOrder - 1);
}

void HookWindowTrace(engine::Window& window) {
    engine::ScreenCapture::captured.Add([](const std::string& file, int width, int height) {
        engine::Trace::Emit("capture", {{"file", file}, {"width", width}, {"height", height}});
    });
    window.events().onPause = [](bool paused) { engine::Trace::Emit("pause", {{"paused", paused}}); };
}

// The window's loop: real frame time (capped, so a stalled frame does not leap), drawn and shown by
// the window's own frame systems, paced by vsync or the target frame rate when one is set.
int RunWindow(const Options& options, const engine::Window& window) {
    using Clock = std::chrono::steady_clock;
    constexpr float kMaxFrameTime = engine::Time::kDefaultMaximumDeltaTime;
    // Without vsync an unpaced loop would spin the processor for nothing.
    constexpr int kFallbackFrameRate = 60;

    const bool shoot = !options.screenshot.empty();
    std::error_code ec;
    // Made absolute before the loop starts, so a relative name refers to the folder the app was
    // started from.
    const std::string shot = shoot ? std::filesystem::absolute(options.screenshot, ec).string() : std::string();
    bool asked = false, written = false;
    const int token = engine::ScreenCapture::captured.Add([&](const std::string&, int, int) { written = true; });
    int status = 0;
    double shown = 0;
    // No frame has been measured yet, so the first one uses the configured frame time.
    float frameTime = options.frameTime;
    auto last = Clock::now();
    while (!gStop && !engine::Engine::quitRequested()) {
        const auto start = Clock::now();
        engine::Engine::Frame(frameTime);
        // The request and its result are one frame apart. With --after 0 the first frame ends with
        // the request, the second writes the file and sets written through the callback, and the
        // check then asks to quit. If the app quits by itself earlier, no screenshot is taken and
        // the status stays 0.
        if (shoot) {
            if (asked) {
                // The frame after the request wrote it (or failed, logged); a screenshot run ends here.
                if (!written) {
                    std::fprintf(stderr, "skorvelrise: cannot write the screenshot '%s'\n", shot.c_str());
                    status = 1;
                }
                engine::Engine::RequestQuit();
            } else if ((shown += frameTime) >= options.screenshotAfter) {
                engine::ScreenCapture::CaptureScreenshot(shot);
                asked = true;
            }
        }
        int fps = engine::Application::targetFrameRate();
        // A positive target frame rate is used even with vsync on. With vsync and no target, fps
        // stays at zero or below and the loop does not sleep here.
        if (fps <= 0 && !window.vsync()) fps = kFallbackFrameRate;
        // The deadline counts from the start of the frame, so the work already done is part of the
        // interval: at 60 fps a frame that took 10 ms sleeps about 6.7 ms. A frame that is already
        // late does not sleep.
        if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
        const auto now = Clock::now();
        // Measured from the end of the previous pass, so the sleep is included and the game's time
        // keeps up with real time below the cap.
        frameTime = std::min(kMaxFrameTime, std::chrono::duration<float>(now - last).count());
        last = now;
    }
    // The callback refers to the local variable written, so it must be gone before this function
    // returns.
    engine::ScreenCapture::captured.Remove(token);
    return status;
}

}  // namespace

// Returns 2 when the set-up fails, otherwise the status of the script or window run; a plain
// headless run gives 0. Locals are destroyed in reverse order, so the temporary folder goes before
// the trace file and the window.
int RunApp(const Options& options, const std::function<void()>& registerScenes) {
    // The window comes first: without a display nothing else is set up.
    std::unique_ptr<engine::Window> window;
    if (!options.headless) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // Either variable is enough, and an empty one counts as missing.
        if ((!display || !*display) && (!wayland || !*wayland)) {
            std::fprintf(stderr, "skorvelrise: no display found; run with --headless (see --help)\n");
            return 2;
        }
        engine::WindowOptions windowOptions;
        windowOptions.width = options.screenWidth;
        windowOptions.height = options.screenHeight;
        std::string why;
        window = engine::Window::Open(windowOptions, why);
        if (!window) {
            std::fprintf(stderr, "skorvelrise: no display found (%s); run with --headless (see --help)\n", why.c_str());
            return 2;
        }
        if (!window->hasAudio() && !window->audioError().empty())
            std::fprintf(stderr, "skorvelrise: no sound device (%s); the app plays silent\n", window->audioError().c_str());
    }

    std::unique_ptr<TraceFile> trace;
    if (!options.trace.empty()) {
        trace = std::make_unique<TraceFile>(options.trace);
        if (!trace->ok()) {
            std::fprintf(stderr, "skorvelrise: cannot write the trace file '%s'\n", options.trace.c_str());
            return 2;
        }
        // The writer holds a plain pointer to the TraceFile, which is why the shutdown clears it
        // before the function ends.
        engine::Trace::SetWriter([t = trace.get()](const nlohmann::ordered_json& r) { t->Write(r); });
    }

    // The script is read in full before the data folder is made, so an unreadable script file
    // leaves no folder behind.
    std::vector<ScriptLine> script;
    if (!options.script.empty()) {
        if (options.script == "-") {
            script = ReadScript(std::cin);
        } else {
            std::ifstream in(options.script);
            if (!in) {
                std::fprintf(stderr, "skorvelrise: cannot read the script '%s'\n", options.script.c_str());
                return 2;
            }
            script = ReadScript(in);
        }
    }

    TemporaryFolder temporary;
    const bool fresh = options.dataDir.empty() && options.headless;
    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir(options.headless) : options.dataDir;
    // The folder is handed over before it is prepared, so the early returns below delete it too.
    // On a normal run it is deleted after the preferences and the log are closed.
    if (fresh) temporary.Own(dataDir);
    std::string why = dataDir.empty() ? "no temporary folder could be made" : "";
    // A reason that is already set skips PrepareDataFolder, so an empty path is not tried as a
    // folder.
    if (!why.empty() || !PrepareDataFolder(dataDir, why)) {
        std::fprintf(stderr, "skorvelrise: cannot use the data folder '%s': %s\n", dataDir.c_str(), why.c_str());
        return 2;
    }
    engine::Application::SetDataDirectory(dataDir);
    const std::string prefsFile = (std::filesystem::path(dataDir) / "prefs.sqlite").string();
    if (!engine::PlayerPrefs::OpenFile(prefsFile)) {
        std::fprintf(stderr, "skorvelrise: cannot open the preference store '%s'\n", prefsFile.c_str());
        return 2;
    }
    engine::Debug::setLogFile((std::filesystem::path(dataDir) / "log.txt").string());
    // Flushing after each frame limits what a crash can lose to about one frame of changes. The
    // pause hook below covers the case where no further frame runs.
    engine::Engine::AddSystem(engine::Phase::AfterFrame, [] { engine::PlayerPrefs::Flush(); }, 1000);
    engine::Engine::pauseChanged.Add([](bool) { engine::PlayerPrefs::Flush(); });
    HookTrace();

    if (!options.lang.empty()) {
        const auto language = engine::SystemLanguageFromLocale(options.lang);
        engine::Application::SetSystemLanguage(language);
    }
    // A player's session is not meant to repeat: without a seed the window takes one from the clock.
    const bool playing = window && options.script.empty();
    // A given seed wins in every mode. Headless and scripted runs without one use 0, so they
    // repeat.
    engine::Random::InitRun(options.seed.value_or(playing ? SeedFromHostClock() : 0));

    engine::TimeSpan offset{0};
    // Checked in every mode, though the offset is used only by the simulated clock.
    if (!ParseOffset(options.tz, offset)) {
        std::fprintf(stderr, "skorvelrise: --tz takes +HH:MM or -HH:MM, not '%s'\n", options.tz.c_str());
        return 2;
    }
    // A fixed default start keeps runs without --clock repeatable.
    engine::DateTime start = engine::DateTime(2026, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    if (!options.clock.empty() && !engine::Format::TryParseIso8601(options.clock, start)) {
        std::fprintf(stderr, "skorvelrise: --clock takes an ISO 8601 date-time, not '%s'\n", options.clock.c_str());
        return 2;
    }
    if (playing) {
        engine::Clock::UseHost();
    } else {
        engine::Clock::UseSimulated(start, offset);
    }
    // The app lays itself out for the phone screen and not for the requested size: 1920x1080 gives
    // an 810x1080 screen.
    const ScreenSize phone = PhoneScreen(options.screenWidth, options.screenHeight);
    engine::Screen::SetInitialResolution(phone.width, phone.height);
    engine::Screen::SetDpi(options.dpi);

    // Outside services: the local ones, with the runner's settings.
    engine::CrashReporter::Install(dataDir);
    engine::Services::localAds().SetAdSeconds(options.adSeconds);
    // Without a seed this falls back to 0 and not to the clock's seed, so the device id stays the
    // same from one session to the next.
    engine::Services::localDevice().SetDeviceId(
        options.deviceId.empty() ? DeviceIdFromSeed(options.seed.value_or(0)) : options.deviceId);
    if (!options.remoteSettings.empty() && !engine::Services::localRemoteSettings().LoadFile(options.remoteSettings)) {
        std::fprintf(stderr, "skorvelrise: cannot read the remote settings '%s'\n", options.remoteSettings.c_str());
        return 2;
    }
    // Stays null with --net real, and the script runner uses that to refuse the commands that need
    // served answers. Web owns the transport; this pointer only borrows it.
    engine::ServedTransport* served = nullptr;
    if (options.netMode == "local") {
        auto transport = std::make_unique<engine::ServedTransport>();
        served = transport.get();
        engine::Web::SetTransport(std::move(transport));
    }
    // Leaving for the background pauses the app; headless, it comes back a frame later. In the
    // window it minimises, and the window's own events pause.
    static int resumeIn = 0;
    if (window) {
        HookWindowTrace(*window);
        ShowTestAdsInTheWindow();
        window->events().SetFollowsFocus(options.script.empty());
        window->events().SetScriptedPointer(!options.script.empty());
        engine::Services::native().onBackground.Add([w = window.get()] { w->Minimize(); });
    } else {
        engine::Services::native().onBackground.Add([] {
            engine::Engine::SendPause(true);
            engine::Trace::Emit("pause", {{"paused", true}});
            // The end-of-frame system below counts this down. Set during frame N, it drops to 1 at
            // the end of N and to 0 at the end of N+1, where the app resumes. With a window it
            // stays 0 and that system does nothing.
            resumeIn = 2;
        });
    }
    engine::Engine::AddSystem(engine::Phase::AfterFrame, [] {
        if (resumeIn > 0 && --resumeIn == 0) {
            engine::Engine::SendPause(false);
            engine::Trace::Emit("pause", {{"paused", false}});
        }
    });
    // Started after the ad length, device id, remote settings and transport are in place, so the
    // services begin with the run's values.
    engine::Services::Start();

    // Ctrl+C or a polite kill ends the run at the next frame's end, so the app quits and saves.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Turns the flag into a quit request. The script runner's frames look only at the engine's
    // request, so without this a signal would not stop a long wait in a script.
    engine::Engine::AddSystem(engine::Phase::AfterFrame, [] {
        if (gStop) engine::Engine::RequestQuit();
    });

    // Scenes have to be registered before Boot, which starts the one at build index 0.
    registerScenes();
    engine::Engine::Boot();

    int status = 0;
    if (!options.script.empty()) {
        ScriptRunner runner(options, served);
        runner.UseWindow(window.get());
        status = runner.Run(script, options.script == "-" ? "<stdin>" : options.script);
    } else if (window) {
        status = RunWindow(options, *window);
    } else {
        std::fprintf(stderr,
                     "skorvelrise: running headless without a script: frames of %g s of simulated time, as fast as "
                     "the processor allows, until the app quits; Ctrl+C (SIGINT) or SIGTERM stops it and saves. "
                     "Data folder: %s\n",
                     static_cast<double>(options.frameTime), dataDir.c_str());
        while (!gStop && !engine::Engine::quitRequested()) {
            engine::Engine::Frame(options.frameTime);
            // Simulated time moves by hand, by the same step as the frame, so nothing here depends
            // on the speed of the machine.
            engine::Clock::Advance(options.frameTime);
        }
    }
    engine::Trace::Emit("quit", {});
    // Quit comes before the store is closed, so preferences written while quitting are still kept.
    // The trace writer is cleared last, so records from these steps can still reach the file.
    engine::Engine::Quit();
    engine::PlayerPrefs::Close();
    engine::Debug::setLogFile("");
    engine::Trace::SetWriter(nullptr);
    if (gStop) std::fprintf(stderr, "skorvelrise: stopped by %s; preferences saved\n", SignalName(gStop));
    return status;
}

}  // namespace skorvel
