#pragma once
// Runs a script's commands between frames. Gestures become injected input, so a scripted press goes
// through the same event system a finger would.
#include <filesystem>
#include <string>
#include <vector>

#include "app/runner/Options.h"
#include "app/runner/Script.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace engine {
class ServedTransport;
class Window;
}

namespace skorvel {

class ScriptRunner {
public:
    // served is the local network, or null on the real one.
    ScriptRunner(const Options& options, engine::ServedTransport* served)
        : _frameTime(options.frameTime), _served(served) {}

    // 0 when every command ran (or "quit"), 1 on the first failed command, naming its line.
    int Run(const std::vector<ScriptLine>& script, const std::string& scriptName);

    // In the window, finger 0's gestures and keys go through the window's own event queue, as a
    // player's mouse and keyboard would, and screenshots can be taken.
    void UseWindow(engine::Window* window) { _window = window; }

private:
    // Returns false and sets error when the command fails.
    bool Execute(const ScriptLine& line, std::string& error);
    bool Pref(const ScriptLine& line, std::string& error);
    bool Service(const ScriptLine& line, std::string& error);
    bool Expect(const ScriptLine& line, std::string& error);
    void Frames(int count);
    void Seconds(float seconds);
    void Click(engine::Vector2 point);
    void Finger(int phase, engine::Vector2 point);
    void Key(engine::KeyCode key, bool down);
    bool Screenshot(const ScriptLine& line, std::string& error);

    float _frameTime;
    engine::ServedTransport* _served;
    engine::Window* _window = nullptr;
    std::filesystem::path _scriptDir;
    bool _quit = false;
};

}  // namespace skorvel
