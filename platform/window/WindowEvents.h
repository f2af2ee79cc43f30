#pragma once
// SDL's events turned into what a phone would give the app: the left mouse button is finger 0
// (pressed on the picture, moved and lifted anywhere), keys by the engine's names (Escape is the
// back key), typed text to the focused field, and leaving, coming back and closing as focus, pause
// and quit in a phone's order. A press on a window the app left brings it back first. F11 is the
// window's own: it toggles full screen.
#include <SDL2/SDL_events.h>

#include <functional>

#include "platform/window/Letterbox.h"

namespace engine {

class WindowEvents {
public:
    // The letterbox is read per event, so a resize between events is honoured.
    explicit WindowEvents(std::function<Letterbox()> letterbox) : _letterbox(std::move(letterbox)) {}

    void Handle(const SDL_Event& event);

    // Off, leaving and coming back send nothing: a scripted run owns the app's life, and whatever
    // else shares the display moves the window's focus. Closing still pauses and quits.
    void SetFollowsFocus(bool follows) { _followsFocus = follows; }
    // On, the pointer is the script's alone: mouse events it did not push (the display's own
    // pointer crossing the window as other windows open and close over it) are dropped.
    void SetScriptedPointer(bool scripted) { _scriptedPointer = scripted; }
    // The mouse id a script's pushed events carry.
    static constexpr Uint32 kScriptMouse = 0x5C417;

    bool away() const { return _away; }
    bool closed() const { return _closed; }
    bool fingerDown() const { return _fingerDown; }

    std::function<void()> onToggleFullscreen;
    // Told each pause sent, for the trace.
    std::function<void(bool)> onPause;

private:
    void Leave();
    void Return();
    void Close();
    void Pause(bool paused);

    std::function<Letterbox()> _letterbox;
    bool _followsFocus = true;
    bool _scriptedPointer = false;
    bool _fingerDown = false;
    bool _away = false;
    bool _closed = false;
};

}  // namespace engine
