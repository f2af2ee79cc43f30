#pragma once
// The desktop window: an SDL window with an OpenGL 3.3 core context, the GL back end and the SDL
// audio installed for its life, and two frame systems: its events are read at the start of each
// frame's input step, and the drawn picture is put on screen after the frame. So whoever runs
// frames (the app's loop, the script runner, a test) gets a live window without knowing of it.
#include <memory>
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/window/Letterbox.h"
#include "platform/window/WindowEvents.h"

struct SDL_Window;

namespace engine {

class GlRenderBackend;

struct WindowOptions {
    std::string title = "skorvelrise";
    int width = 540;   // the window's first size; shrunk to fit the display
    int height = 960;
    bool vsync = true;
    bool hidden = false;  // benchmarks and tests may keep it off screen
    bool audio = true;
};

class Window {
public:
    // Null, with a one-line reason, when there is no display or no 3.3 context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    // Puts the null back ends back and closes.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Both run by the frame systems; callable directly where no frame runs.
    void PumpEvents();
    void Present();

    void ToggleFullscreen();
    // The app went to the background: the window is iconified and its events pause the app.
    void Minimize();
    bool fullscreen() const;
    Letterbox letterbox() const;
    WindowEvents& events() { return _events; }
    GlRenderBackend& renderer() { return *_renderer; }
    bool vsync() const { return _vsync; }
    bool hasAudio() const { return _hasAudio; }
    // Why there is no sound, when there is none.
    const std::string& audioError() const { return _audioError; }

    // Scripted input sent the way the desktop sends it, through SDL's event queue: a left-button
    // press, motion and release at a screen point, and keys. They arrive with the next pump. A key
    // no keyboard has (the mouse buttons' codes) is refused.
    void PushMouse(bool down, Vector2 screen);
    void PushMouseMotion(Vector2 screen);
    bool PushKey(KeyCode key, bool down);

private:
    Window();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    GlRenderBackend* _renderer = nullptr;  // owned by Rendering while the window is open
    WindowEvents _events;
    bool _vsync = false;
    bool _hasAudio = false;
    std::string _audioError;
    int _pumpSystem = -1;
    int _presentSystem = -1;
};

}  // namespace engine
