/*
 * Opens an SDL window with an OpenGL context, installs the render and audio back ends and ties the
 * window to the engine's frame. Open sets things up in a fixed order and returns null on failure;
 * on success one system pumps events in the input phase and another presents the picture after the
 * frame. The destructor takes it all down, keeping the context until the renderer is gone. The
 * Push methods put scripted input on SDL's queue, so it arrives through PumpEvents like real
 * input.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/audio/sdl/SdlStart.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlKeys.h"

namespace engine {

namespace {

// Asked for when the context is made and checked against what the driver gave. The error texts in
// Open spell the version out, so they need changing along with these.
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
// Events are read before the device poll (-1000) so a click lands in the same frame.
constexpr int kPumpOrder = -2000;
// After every other after-frame step: the picture goes up once the frame is over.
constexpr int kPresentOrder = 1000000;
// A window taller than the display is shrunk to this share of it.
constexpr float kDisplayShare = 0.92f;

}  // namespace

// Hands over a way to ask for the letterbox rather than a copy, so an answer after a resize is
// current. The lambda holds this, so the object must stay at one address.
Window::Window() : _events([this] { return letterbox(); }) {}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // An optional, so its span can be ended and begun again by hand: it covers the SDL and context
    // setup, is dropped while the back ends are created, and is taken up again for the first
    // picture. An early return ends it too.
    std::optional<SdlStart> starting(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video: ") + SDL_GetError();
        return nullptr;
    }
    // From here an early return destroys w, and the destructor releases whatever has been made so
    // far. It is created only after the video has started, because the destructor also quits the
    // video subsystem.
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The picture is drawn off screen with its own depth; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The first click on a window that has not got the focus yet is a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    int width = std::max(1, options.width), height = std::max(1, options.height);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor for both sides keeps the shape, and the 1 stops a small window from growing.
        // 1080x1920 on a usable 1920x1040 gives a fit of about 0.498, so 538x957.
        const float fit = std::min({1.0f, kDisplayShare * static_cast<float>(usable.w) / static_cast<float>(width),
                                    kDisplayShare * static_cast<float>(usable.h) / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fit)));
        height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * fit)));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
    if (!w->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->_window, w->_context);
    if (epoxy_gl_version() < kGlMajor * 10 + kGlMinor) {
        error = "the OpenGL driver is older than 3.3";
        return nullptr;
    }
    // Records what took effect rather than what was asked: the call returns 0 only when the
    // interval was accepted.
    w->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    starting.reset();

    auto renderer = GlRenderBackend::Create(error);
    if (!renderer) return nullptr;
    // Taken before the move below empties renderer. Present draws through this pointer, so the
    // back end must stay alive as long as the window presents.
    w->_renderer = renderer.get();
    Rendering::SetBackend(std::move(renderer));

    if (options.audio) {
        std::string why;
        // Sound is optional: on failure the reason is kept and logged, and the window still opens.
        if (auto audio = SdlAudioBackend::Open(why)) {
            AudioBackend::Install(std::move(audio));
            w->_hasAudio = true;
        } else {
            w->_audioError = why;
            Debug::LogWarning("No sound: " + why);
        }
    }
    // A black picture goes up at once, as the null back end's would read, rather than whatever the
    // window held while the first scene builds; the driver makes its blit state on this first one.
    starting.emplace();
    RenderFrame black;
    black.screenWidth = Screen::width();
    black.screenHeight = Screen::height();
    w->_renderer->Render(black);
    w->Present();
    starting.reset();

    // These callbacks hold the bare pointer, which stays good when the unique_ptr is returned,
    // since the object itself does not move.
    w->_events.onToggleFullscreen = [raw = w.get()] { raw->ToggleFullscreen(); };
    w->_pumpSystem = Engine::AddSystem(Phase::Input, [raw = w.get()] { raw->PumpEvents(); }, kPumpOrder);
    w->_presentSystem = Engine::AddSystem(Phase::AfterFrame, [raw = w.get()] { raw->Present(); }, kPresentOrder);
    return w;
}

Window::~Window() {
    // The systems go first, so no frame step can reach a window that is partly taken down.
    if (_pumpSystem >= 0) Engine::RemoveSystem(_pumpSystem);
    if (_presentSystem >= 0) Engine::RemoveSystem(_presentSystem);
    if (_hasAudio) AudioBackend::Install(nullptr);
    // The GL back end frees its objects while its context is still current.
    if (_renderer) Rendering::SetBackend(nullptr);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Quits SDL as a whole only when no subsystem is still running, as other code may be using
    // one.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Letterbox Window::letterbox() const {
    Letterbox box;
    SDL_GetWindowSize(_window, &box.windowWidth, &box.windowHeight);
    SDL_GL_GetDrawableSize(_window, &box.drawableWidth, &box.drawableHeight);
    box.screenWidth = Screen::width();
    box.screenHeight = Screen::height();
    return box;
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) _events.Handle(e);
}

void Window::Present() {
    const Letterbox box = letterbox();
    const Letterbox::Rect r = box.picture();
    // The drawable size goes along with the picture's rect, both in GL pixels rather than window
    // units.
    _renderer->Present(box.drawableWidth, box.drawableHeight, r.x, r.y, r.width, r.height);
    SDL_GL_SwapWindow(_window);
}

void Window::ToggleFullscreen() {
    SDL_SetWindowFullscreen(_window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Minimize() { SDL_MinimizeWindow(_window); }

// SDL's desktop flag includes the plain fullscreen bit, so this is true for either kind of full
// screen.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::PushMouse(bool down, Vector2 screen) {
    // Real mouse events carry window units, so the screen point is converted to match. Rounding to
    // whole units can shift it: with a 1080 wide screen filling a 540 wide window, x 101 becomes
    // 50.5, is sent as 51 and maps back to 102.
    const Vector2 at = letterbox().ToWindow(screen);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(_window);
    e.button.which = WindowEvents::kScriptMouse;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&e);
}

void Window::PushMouseMotion(Vector2 screen) {
    const Vector2 at = letterbox().ToWindow(screen);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(_window);
    e.motion.which = WindowEvents::kScriptMouse;
    // The motion claims the left button is held whether or not a press was pushed before it, so it
    // reads as a drag.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(std::lround(at.x));
    e.motion.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&e);
}

bool Window::PushKey(KeyCode key, bool down) {
    const SDL_Keycode sym = KeyToSdl(key);
    if (sym == SDLK_UNKNOWN) return false;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(_window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    // Looked up through the current keyboard layout, so that both fields name the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error, so true means it is on the queue.
    return SDL_PushEvent(&e) == 1;
}

}  // namespace engine
