/*
 * Handle is the single entry: it turns each SDL event into a finger, key, text, focus, pause or
 * quit call on the engine. Three flags carry state between events. _fingerDown lets a move or
 * release through only after an accepted press, _away lets a return through only after a leave,
 * and _closed ends all handling.
 */
#include "platform/window/WindowEvents.h"

#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/SdlKeys.h"

namespace engine {

namespace {
constexpr int kFinger = 0;
}  // namespace

void WindowEvents::Pause(bool paused) {
    Engine::SendPause(paused);
    if (onPause) onPause(paused);
}

// A phone user leaving the app: focus goes first, then the app pauses; a finger on the glass is
// cancelled, as the OS would.
void WindowEvents::Leave() {
    // Minimizing can arrive as several SDL events (focus lost, minimized, hidden), so _away lets
    // only the first one through.
    if (_away || _closed || !_followsFocus) return;
    _away = true;
    // Clearing the flag makes the later button release a no-op, so the cancelled finger is not
    // lifted as well.
    if (_fingerDown) {
        InputInjector::FingerCancel(kFinger);
        _fingerDown = false;
    }
    Engine::SendFocus(false);
    Pause(true);
}

// Mirrors Leave in reverse: the pause ends before focus comes back.
void WindowEvents::Return() {
    if (!_away || _closed) return;
    _away = false;
    Pause(false);
    Engine::SendFocus(true);
}

// Closing is leaving for good: pause (unless already away), then quit at the end of the frame.
void WindowEvents::Close() {
    if (_closed) return;
    // When the app is already away, Leave has sent the pause, and a second one would be unpaired.
    if (!_away) Pause(true);
    _closed = true;
    Engine::RequestQuit();
}

void WindowEvents::Handle(const SDL_Event& e) {
    if (_closed) return;
    switch (e.type) {
        case SDL_QUIT: Close(); return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: Leave(); return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: Return(); return;
                // SDL also sends SDL_QUIT once its last window closes; _closed makes that second
                // request do nothing.
                case SDL_WINDOWEVENT_CLOSE: Close(); return;
                default: return;
            }
        case SDL_MOUSEBUTTONDOWN: {
            if (_scriptedPointer && e.button.which != kScriptMouse) return;
            if (e.button.button != SDL_BUTTON_LEFT || _fingerDown) return;
            // Resumes the app before it gets the touch. This comes ahead of the bars check, so a
            // press on a bar still brings the app back.
            Return();
            const Letterbox box = _letterbox();
            const Vector2 p = box.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // A press on the bars is off the phone's glass.
            if (!box.OnScreen(p)) return;
            InputInjector::FingerDown(kFinger, p);
            _fingerDown = true;
            return;
        }
        case SDL_MOUSEMOTION: {
            // Motion without an accepted press is mere hovering, which a touch screen does not
            // report.
            if (!_fingerDown || (_scriptedPointer && e.motion.which != kScriptMouse)) return;
            const Letterbox box = _letterbox();
            InputInjector::FingerMove(kFinger,
                                      box.ClampToScreen(box.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
            return;
        }
        case SDL_MOUSEBUTTONUP: {
            if (_scriptedPointer && e.button.which != kScriptMouse) return;
            // A press on the bars never set _fingerDown, so its release is dropped here too.
            if (e.button.button != SDL_BUTTON_LEFT || !_fingerDown) return;
            const Letterbox box = _letterbox();
            InputInjector::FingerUp(kFinger,
                                    box.ClampToScreen(box.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
            _fingerDown = false;
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one KeyDown.
            if (e.key.repeat) return;
            if (e.key.keysym.sym == SDLK_F11) {
                if (e.type == SDL_KEYDOWN && onToggleFullscreen) onToggleFullscreen();
                return;
            }
            const KeyCode key = KeyFromSdl(e.key.keysym.sym);
            if (key == KeyCode::None) return;
            if (e.type == SDL_KEYDOWN) {
                InputInjector::KeyDown(key);
            } else {
                InputInjector::KeyUp(key);
            }
            return;
        }
        case SDL_TEXTINPUT: EventSystem::TypeText(e.text.text); return;
        default: return;
    }
}

}  // namespace engine
