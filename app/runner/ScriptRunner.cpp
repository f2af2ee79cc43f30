/*
 * Runs a parsed script against the booted app, one line at a time, and stops at the first line
 * that fails. Execute picks the command by its first word and hands the longer groups to Service,
 * Pref and Expect; each returns false with a message in error, which Run prints with the script's
 * name and line number. Commands that take time run whole engine frames and advance the simulated
 * clock by the same step, so a script's timing does not depend on the machine. Pointer and key
 * input goes through the window when there is one, otherwise straight into the input layer.
 */
#include "app/runner/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/runner/UiProbe.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/input/InputInjector.h"
#include "platform/input/KeyCode.h"
#include "platform/net/ServedTransport.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Services.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalNativeBridge.h"
#include "platform/services/LocalPurchaseStore.h"
#include "platform/services/LocalSocial.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/window/Window.h"

namespace skorvel {

namespace {

using engine::Format;

bool ParseFloatWord(const std::string& word, float& out) { return Format::TryParseFloat(word, out); }

// Finger 0's phases for Finger().
constexpr int kDown = 0;
constexpr int kMove = 1;
constexpr int kUp = 2;

// Accepts just the two lower-case words and leaves out unchanged for anything else.
bool OnOff(const std::string& word, bool& out) {
    if (word != "on" && word != "off") return false;
    out = word == "on";
    return true;
}

}  // namespace

int ScriptRunner::Run(const std::vector<ScriptLine>& script, const std::string& scriptName) {
    // For standard input the name is "<stdin>", which has no parent, so relative files of serve
    // are then looked up in the current folder.
    _scriptDir = std::filesystem::path(scriptName).parent_path();
    for (const ScriptLine& line : script) {
        std::string error;
        if (!Execute(line, error)) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName.c_str(), line.number, line.text.c_str(), error.c_str());
            // The failure goes to the trace as well, so a trace on its own shows why the run
            // ended.
            engine::Trace::Emit("log", {{"level", "error"}, {"text", "script line " + std::to_string(line.number) + ": " + error}});
            return 1;
        }
        // An app that quits by itself ends the script with status 0, and the lines after that
        // point are not run, expectations included.
        if (_quit || engine::Engine::quitRequested()) break;
    }
    return 0;
}

// Each frame is followed by an equal step of the clock, so both stay together. The loop ends early
// once a quit is requested, so callers cannot count on all the frames having run.
void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count && !engine::Engine::quitRequested(); ++i) {
        engine::Engine::Frame(_frameTime);
        engine::Clock::Advance(_frameTime);
    }
}

void ScriptRunner::Seconds(float seconds) {
    // Rounded so "wait 1" at 1/60 is exactly 60 frames.
    Frames(static_cast<int>(std::lround(seconds / _frameTime)));
}

// Press and release each get a frame of their own, so the app can see the finger down before it
// goes up.
void ScriptRunner::Click(engine::Vector2 point) {
    Finger(kDown, point);
    Frames(1);
    Finger(kUp, point);
    Frames(1);
}

// With a window, finger 0 is played as the mouse, so the event passes through the window's own
// input path. Headless, it goes in as a touch.
void ScriptRunner::Finger(int phase, engine::Vector2 point) {
    if (_window) {
        if (phase == kMove) {
            _window->PushMouseMotion(point);
        } else {
            _window->PushMouse(phase == kDown, point);
        }
        return;
    }
    if (phase == kDown) {
        engine::InputInjector::FingerDown(0, point);
    } else if (phase == kMove) {
        engine::InputInjector::FingerMove(0, point);
    } else {
        engine::InputInjector::FingerUp(0, point);
    }
}

void ScriptRunner::Key(engine::KeyCode key, bool down) {
    // The mouse buttons' codes have no key to press; they go to the input layer as headless.
    if (_window && _window->PushKey(key, down)) return;
    if (down) {
        engine::InputInjector::KeyDown(key);
    } else {
        engine::InputInjector::KeyUp(key);
    }
}

bool ScriptRunner::Screenshot(const ScriptLine& line, std::string& error) {
    if (!_window) {
        error = "screenshots need the window (run without --headless)";
        return false;
    }
    if (line.words.size() != 2) {
        error = "usage: screenshot FILE";
        return false;
    }
    // A relative name is the player's current folder, not the app's data folder.
    std::error_code ec;
    const std::string file = std::filesystem::absolute(line.words[1], ec).string();
    bool written = false;
    // The callback refers to the local variable written and is removed before any return that
    // follows. The request alone writes nothing: the single frame below does the capture, and
    // written stays false if that frame fails to save or does not run.
    const int token = engine::ScreenCapture::captured.Add([&](const std::string&, int, int) { written = true; });
    engine::ScreenCapture::CaptureScreenshot(file);
    Frames(1);
    engine::ScreenCapture::captured.Remove(token);
    if (!written) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

// Relies on ReadScript dropping blank lines, so there is at least one word and w[0] exists.
bool ScriptRunner::Execute(const ScriptLine& line, std::string& error) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    // The count includes the command itself, so "wait 1" has 2 words.
    auto need = [&](size_t count, const char* usage) {
        if (w.size() == count) return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    auto number = [&](size_t i, float& out) {
        if (ParseFloatWord(w[i], out)) return true;
        error = "'" + w[i] + "' is not a number";
        return false;
    };

    if (cmd == "wait") {
        float s = 0;
        // All three failures return false. A wrong word count or a bad number has already filled
        // error, so an empty error here means a negative time.
        if (!need(2, "wait SECONDS") || !number(1, s) || s < 0) return error.empty() ? (error = "negative wait", false) : false;
        Seconds(s);
        return true;
    }
    if (cmd == "frames") {
        int32_t n = 0;
        if (!need(2, "frames N")) return false;
        if (!Format::TryParseInt(w[1], n) || n < 0) {
            error = "'" + w[1] + "' is not a frame count";
            return false;
        }
        Frames(n);
        return true;
    }
    if (cmd == "frametime") {
        float s = 0;
        if (!need(2, "frametime SECONDS") || !number(1, s)) return false;
        // Zero must be refused because Seconds and drag divide by the frame time. A new value
        // affects the lines that follow.
        if (s <= 0) {
            error = "the frame time must be positive";
            return false;
        }
        _frameTime = s;
        return true;
    }
    if (cmd == "touch") {
        float x = 0, y = 0;
        if (!need(3, "touch X Y") || !number(1, x) || !number(2, y)) return false;
        Click({x, y});
        return true;
    }
    if (cmd == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0;
        if (!need(6, "drag X1 Y1 X2 Y2 SECONDS") || !number(1, x1) || !number(2, y1) || !number(3, x2) ||
            !number(4, y2) || !number(5, s))
            return false;
        // At least one step, so a drag of 0 seconds still reaches its end point. At 1/60, half a
        // second makes 30 steps.
        const int steps = std::max(1, static_cast<int>(std::lround(s / _frameTime)));
        Finger(kDown, {x1, y1});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // k ends at exactly 1, so the last move lands on the target. From 100 to 200 in 4
            // steps, x goes through 125, 150, 175 and 200.
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            Finger(kMove, {x1 + (x2 - x1) * k, y1 + (y2 - y1) * k});
            Frames(1);
        }
        Finger(kUp, {x2, y2});
        Frames(1);
        return true;
    }
    if (cmd == "hold") {
        float x = 0, y = 0, s = 0;
        if (!need(4, "hold X Y SECONDS") || !number(1, x) || !number(2, y) || !number(3, s)) return false;
        Finger(kDown, {x, y});
        // This frame comes on top of the requested time, so "hold X Y 1" at 1/60 runs 61 frames
        // before the release.
        Frames(1);
        Seconds(s);
        Finger(kUp, {x, y});
        Frames(1);
        return true;
    }
    if (cmd == "finger") {
        int32_t id = 0;
        float x = 0, y = 0;
        if (!need(5, "finger ID down|move|up X Y")) return false;
        if (!Format::TryParseInt(w[1], id) || id < 0) {
            error = "'" + w[1] + "' is not a finger id";
            return false;
        }
        if (!number(3, x) || !number(4, y)) return false;
        // These go to the input layer even with a window, because the window path plays a single
        // mouse and cannot carry several fingers. A finger stays down across later lines until its
        // own "up".
        if (w[2] == "down") {
            engine::InputInjector::FingerDown(id, {x, y});
        } else if (w[2] == "move") {
            engine::InputInjector::FingerMove(id, {x, y});
        } else if (w[2] == "up") {
            engine::InputInjector::FingerUp(id, {x, y});
        } else {
            error = "usage: finger ID down|move|up X Y";
            return false;
        }
        Frames(1);
        return true;
    }
    if (cmd == "key") {
        if (!need(2, "key NAME")) return false;
        const auto key = engine::KeyCodeFromName(w[1]);
        if (key == engine::KeyCode::None) {
            error = "unknown key '" + w[1] + "'";
            return false;
        }
        // Down and up fall in separate frames, as in Click, so the app has a frame in which the
        // key is held.
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
        return true;
    }
    if (cmd == "press" || cmd == "tap") {
        if (w.size() < 2 || w.size() > 3) {
            error = cmd == "press" ? "usage: press HANDLER [#N]" : "usage: tap NAME";
            return false;
        }
        int index = 1;
        if (w.size() == 3) {
            int32_t n = 0;
            // N counts from 1, so "press Foo #2" takes the second match, and leaving it out means
            // the first. The length test refuses a lone "#".
            if (cmd != "press" || w[2].size() < 2 || w[2][0] != '#' || !Format::TryParseInt(w[2].substr(1), n) || n < 1) {
                error = cmd == "press" ? "usage: press HANDLER [#N]" : "usage: tap NAME";
                return false;
            }
            index = n;
        }
        ClickTarget target = cmd == "press" ? FindPressTarget(w[1], index, error) : FindTapTarget(w[1], error);
        // No object means that nothing was found; the message is the one the finder put in error.
        if (!target.object) return false;
        Click(target.screenPoint);
        return true;
    }
    if (cmd == "type") {
        // Uses the rest of the line and not the words, so the blanks inside the typed text are
        // kept.
        if (!engine::EventSystem::TypeText(line.Rest(1))) {
            error = "no input field has the focus";
            return false;
        }
        Frames(1);
        return true;
    }
    if (cmd == "pause") {
        float s = 0;
        if (!need(2, "pause SECONDS") || !number(1, s)) return false;
        // Focus goes before the pause and comes back after it. The clock jumps in between without
        // a frame, so the app finds the whole absence at once on its return.
        engine::Engine::SendFocus(false);
        engine::Engine::SendPause(true);
        engine::Trace::Emit("pause", {{"paused", true}});
        engine::Clock::Advance(s);
        engine::Engine::SendPause(false);
        engine::Engine::SendFocus(true);
        engine::Trace::Emit("pause", {{"paused", false}});
        Frames(1);
        return true;
    }
    if (cmd == "clock") {
        if (!need(2, "clock ISO-DATE | clock +S|-S")) return false;
        // A leading sign means a shift in seconds, so "+3600" goes one hour on and "-60" one
        // minute back. Anything else is an absolute time, converted to UTC before it is set.
        if (w[1][0] == '+' || w[1][0] == '-') {
            double s = 0;
            if (!Format::TryParseDouble(w[1], s)) {
                error = "'" + w[1] + "' is not a number of seconds";
                return false;
            }
            engine::Clock::Advance(s);
        } else {
            engine::DateTime t;
            if (!Format::TryParseIso8601(w[1], t)) {
                error = "'" + w[1] + "' is not an ISO 8601 date-time";
                return false;
            }
            engine::Clock::Set(engine::Clock::ToUtc(t));
        }
        engine::Trace::Emit("clock", {{"utc", Format::Iso8601(engine::Clock::UtcNow())}});
        return true;
    }
    if (cmd == "pref") return Pref(line, error);
    if (cmd == "expect") return Expect(line, error);
    if (cmd == "dump") {
        engine::Trace::Emit("dump", DumpScene());
        return true;
    }
    if (cmd == "quit") {
        // Run checks this flag after the line and returns 0; the engine is shut down later by
        // RunApp.
        _quit = true;
        return true;
    }
    if (cmd == "ads" || cmd == "store" || cmd == "net" || cmd == "serve" || cmd == "installed" || cmd == "social")
        return Service(line, error);
    if (cmd == "screenshot") return Screenshot(line, error);
    error = "unknown command '" + cmd + "'";
    return false;
}

// Commands that work with either network come first. The test of _served then guards net and serve
// together, so both may use the pointer below it without asking again.
bool ScriptRunner::Service(const ScriptLine& line, std::string& error) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    bool on = false;
    if (cmd == "ads") {
        if (w.size() != 3 || (w[1] != "fill" && w[1] != "reward") || !OnOff(w[2], on)) {
            error = "usage: ads fill on|off | ads reward on|off";
            return false;
        }
        if (w[1] == "fill") {
            engine::Services::localAds().SetFill(on);
        } else {
            engine::Services::localAds().SetReward(on);
        }
        return true;
    }
    if (cmd == "store") {
        using engine::PurchaseOutcome;
        if (w.size() != 2 || (w[1] != "approve" && w[1] != "cancel" && w[1] != "fail")) {
            error = "usage: store approve|cancel|fail";
            return false;
        }
        engine::Services::localStore().SetNextOutcome(w[1] == "approve"  ? PurchaseOutcome::Approve
                                                      : w[1] == "cancel" ? PurchaseOutcome::Cancel
                                                                         : PurchaseOutcome::Fail);
        return true;
    }
    if (cmd == "social") {
        if (w.size() != 2 || !OnOff(w[1], on)) {
            error = "usage: social on|off";
            return false;
        }
        engine::Services::localSocial().SetEnabled(on);
        return true;
    }
    if (cmd == "installed") {
        if (w.size() != 2) {
            error = "usage: installed PACKAGE";
            return false;
        }
        engine::Services::localNative().AddInstalled(w[1]);
        return true;
    }
    if (!_served) {
        error = "the app runs on the real network (--net real): '" + cmd + "' needs the local one";
        return false;
    }
    if (cmd == "net") {
        if (w.size() != 2 || (w[1] != "online" && w[1] != "offline")) {
            error = "usage: net online|offline";
            return false;
        }
        _served->SetOnline(w[1] == "online");
        return true;
    }
    // serve URL FILE [STATUS] | serve URL hang
    if (w.size() == 3 && w[2] == "hang") {
        _served->Hang(w[1]);
        return true;
    }
    if (w.size() != 3 && w.size() != 4) {
        error = "usage: serve URL FILE [STATUS] | serve URL hang";
        return false;
    }
    int32_t status = 200;
    if (w.size() == 4 && (!Format::TryParseInt(w[3], status) || status < 100 || status > 599)) {
        error = "'" + w[3] + "' is not an HTTP status";
        return false;
    }
    // A relative file is read from beside the script, so scenarios can ship their own answers.
    std::filesystem::path file = w[2];
    // An absolute path is used as written.
    if (file.is_relative()) file = _scriptDir / file;
    _served->Serve(w[1], file.string(), status);
    return true;
}

bool ScriptRunner::Pref(const ScriptLine& line, std::string& error) {
    const auto& w = line.words;
    using engine::PlayerPrefs;
    if (w.size() >= 2 && w[1] == "delete") {
        if (w.size() != 3) {
            error = "usage: pref delete KEY";
            return false;
        }
        PlayerPrefs::DeleteKey(w[2]);
        return true;
    }
    // Four words are enough, because a string may be empty: "pref set name string" stores an empty
    // value.
    if (w.size() < 4 || w[1] != "set") {
        error = "usage: pref set KEY int|float|string VALUE";
        return false;
    }
    const std::string& key = w[2];
    const std::string& type = w[3];
    // Taken from the line as written, so "pref set title string My Best Run" stores all three
    // words with their spacing.
    const std::string value = line.Rest(4);
    if (type == "int") {
        int32_t v = 0;
        if (!Format::TryParseInt(value, v)) {
            error = "'" + value + "' is not an int";
            return false;
        }
        PlayerPrefs::SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (!Format::TryParseFloat(value, v)) {
            error = "'" + value + "' is not a float";
            return false;
        }
        PlayerPrefs::SetFloat(key, v);
    } else if (type == "string") {
        PlayerPrefs::SetString(key, value);
    } else {
        error = "the type must be int, float or string";
        return false;
    }
    return true;
}

// Checks the state at this moment and does not wait for it, so a script must run enough frames
// beforehand. Scene names and preference values must match in full; a text needs only to contain
// the wanted part.
bool ScriptRunner::Expect(const ScriptLine& line, std::string& error) {
    const auto& w = line.words;
    if (w.size() >= 3 && w[1] == "scene") {
        const std::string want = line.Rest(2);
        const std::string have = engine::SceneManager::GetActiveScene().name();
        if (have == want) return true;
        error = "the active scene is '" + have + "'";
        return false;
    }
    if (w.size() >= 3 && w[1] == "text") {
        const std::string want = line.Rest(2);
        const auto texts = VisibleTexts();
        // Each text is tried with its markup and again without it, so "Score" is found in
        // "<b>Sc</b>ore", and a script can still look for the tags themselves.
        for (const std::string& t : texts)
            if (t.find(want) != std::string::npos || engine::RichText::Strip(t).find(want) != std::string::npos)
                return true;
        error = "no visible text contains it";
        if (!texts.empty()) {
            error += " (visible:";
            // Lists at most 12 texts, to keep the message readable on a crowded screen.
            for (size_t i = 0; i < texts.size() && i < 12; ++i) error += " \"" + texts[i] + "\"";
            error += ")";
        }
        return false;
    }
    if (w.size() >= 4 && w[1] == "pref") {
        const std::string& key = w[2];
        const std::string want = line.Rest(3);
        using engine::PlayerPrefs;
        // The stored type decides how the value is read, and the comparison is then made on text.
        // An int 5 matches "5" but not "05", and a float has to be written the way Format::Float
        // prints it.
        const std::string type = PlayerPrefs::TypeOf(key);
        std::string have;
        if (type == "int") {
            have = std::to_string(PlayerPrefs::GetInt(key));
        } else if (type == "float") {
            have = Format::Float(PlayerPrefs::GetFloat(key));
        } else if (type == "string") {
            have = PlayerPrefs::GetString(key);
        } else {
            error = "the key is not set";
            return false;
        }
        if (have == want) return true;
        error = "the " + type + " value is '" + have + "'";
        return false;
    }
    error = "usage: expect scene NAME | expect text SUBSTRING | expect pref KEY VALUE";
    return false;
}

}  // namespace skorvel
