// The window's events as the app sees them, fed as SDL would deliver them; no display needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/window/SdlKeys.h"
#include "platform/window/WindowEvents.h"

using namespace engine;

namespace {

// Feeds hand-built SDL events to WindowEvents::Handle and checks what the engine makes of them.
// Focus and pause calls reach the Recorder during Handle itself and are compared through gLog
// without running a frame. Touches and keys become visible in Input only after Step has run a
// frame, so those tests alternate Handle and Step. The engine and gLog are global, and SetUp has
// to reset both before each use.
std::vector<std::string> gLog;

class Recorder : public Behaviour {
public:
    void OnApplicationFocus(bool focused) override { gLog.push_back(focused ? "focus on" : "focus off"); }
    void OnApplicationPause(bool paused) override { gLog.push_back(paused ? "pause on" : "pause off"); }
};

// The event starts zeroed and only the fields the tests need are filled in; SDL keeps the window
// event's id in a single byte, hence the cast.
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// The mouse id in which stays 0, so the event counts as the display's own mouse and not as the
// script's.
SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Only the keycode and the repeat flag are set, so a key is recognised here by its keycode,
// without a scancode.
SDL_Event Key(bool down, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class WindowEventsTest : public ::testing::Test {
protected:
    // The reset has to come before the Recorder is created, or it would clear the Recorder away.
    // The resolution equals the picture size in the letterbox below, so one window pixel is one
    // screen pixel.
    void SetUp() override {
        Engine::Reset();
        Screen::SetInitialResolution(540, 960);
        gLog.clear();
        GameObject::Create("Recorder")->AddComponent<Recorder>();
    }
    void TearDown() override { Engine::Reset(); }

    static void Step() { Engine::Frame(1.0f / 60.0f); }

    // A window twice as wide as the picture: 270-pixel bars left and right.
    WindowEvents events{[] { return Letterbox{1080, 960, 1080, 960, 540, 960}; }};
};

TEST_F(WindowEventsTest, LeavingComingBackAndClosingGoInAPhonesOrder) {
    struct Case {
        const char* name;
        std::vector<SDL_WindowEventID> events;
        std::vector<std::string> log;
        bool quits;
        // Defaults to true so that only the scripted case has to spell it out.
        bool followsFocus = true;
    };
    // A minimised window already logs both lines, so the focus loss that follows adds none; the
    // return works the same way. Closing logs only the pause, and only if the app is not paused
    // yet.
    const Case cases[] = {
        // The window manager's first focus is no return: nothing is sent at start-up.
        {"start-up", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, {}, false},
        {"minimise and restore, each told twice",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {"focus off", "pause on", "pause off", "focus on"},
         false},
        {"close", {SDL_WINDOWEVENT_CLOSE, SDL_WINDOWEVENT_FOCUS_LOST}, {"pause on"}, true},
        {"close while minimised pauses once", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_CLOSE},
         {"focus off", "pause on"}, true},
        {"a script's window only closes",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_CLOSE},
         {"pause on"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the fixture's set-up again for each case, since the log, the Recorder and a quit
        // request from the case before would otherwise carry over.
        SetUp();
        // Whether the app has been left is remembered inside WindowEvents, so each case needs a
        // new one.
        WindowEvents fresh{[] { return Letterbox{540, 960, 540, 960, 540, 960}; }};
        fresh.SetFollowsFocus(c.followsFocus);
        for (SDL_WindowEventID id : c.events) fresh.Handle(WindowEvent(id));
        EXPECT_EQ(gLog, c.log);
        EXPECT_EQ(Engine::quitRequested(), c.quits);
    }
}

TEST_F(WindowEventsTest, LeftButtonIsFingerZeroOnThePictureOnly) {
    events.Handle(Button(true, 100, 480));  // on the left bar
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    events.Handle(Button(false, 100, 480));
    Step();

    // x 540 lies on the picture, so it is the button alone that rules this press out.
    events.Handle(Button(true, 540, 480, SDL_BUTTON_RIGHT));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // The picture starts at x 270, so window x 540 becomes 540 - 270 = 270. Window y counts down
    // from the top and the engine's up from the bottom: 960 - 240 = 720.
    events.Handle(Button(true, 540, 240));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 270.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 720.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // Dragged onto the bar, the finger stays on the glass's edge.
    events.Handle(Motion(50, 240));
    // 50 - 270 would be -220, which is held at the edge, 0.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 0.0f);
    events.Handle(Button(false, 50, 240));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and is gone in the next.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Other windows opening and closing over a scripted one move the display's pointer across it; only
// the script's own presses and moves are its finger.
TEST_F(WindowEventsTest, AScriptedPointerIgnoresTheDisplaysOwnMouse) {
    events.SetScriptedPointer(true);
    // Takes its event by value and stamps the copy with the script's mouse id. Motion and button
    // events keep that id in different members of the union, so the type decides which one is
    // written.
    auto scripted = [](SDL_Event e) {
        (e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) = WindowEvents::kScriptMouse;
        return e;
    };
    events.Handle(Button(true, 540, 240));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    events.Handle(Button(false, 540, 240));
    events.Handle(scripted(Button(true, 540, 480)));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // Neither of these carries the script's id. Had the move counted, the phase would be Moved;
    // had the release counted, it would be Ended.
    events.Handle(Motion(300, 100));
    events.Handle(Button(false, 300, 100));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 480.0f);
    events.Handle(scripted(Motion(560, 480)));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    events.Handle(scripted(Button(false, 560, 480)));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 290.0f);
}

TEST_F(WindowEventsTest, LeavingCancelsAHeldFinger) {
    events.Handle(Button(true, 540, 480));
    Step();
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Step();
    // The cancelled touch is still listed for this frame, so a game can see that it ended without
    // a release.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The release after coming back belongs to no touch.
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    events.Handle(Button(false, 540, 480));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowEventsTest, APressOnAWindowTheAppLeftBringsItBackFirst) {
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Drops the lines logged on leaving, so that the comparison below covers the press alone.
    gLog.clear();
    events.Handle(Button(true, 540, 480));
    // Checked before any frame runs: the app is resumed and focused within Handle, ahead of the
    // touch it then sees.
    EXPECT_EQ(gLog, (std::vector<std::string>{"pause off", "focus on"}));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(WindowEventsTest, KeysArriveByTheEnginesNamesAndF11IsTheWindows) {
    int toggles = 0;
    events.onToggleFullscreen = [&] { ++toggles; };
    events.Handle(Key(true, SDLK_ESCAPE));
    events.Handle(Key(true, SDLK_a));
    events.Handle(Key(true, SDLK_F11));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // F11 goes to the fullscreen callback and never shows up as a key of the game.
    EXPECT_FALSE(Input::GetKey(KeyCode::F11));
    EXPECT_EQ(toggles, 1);
    // Auto-repeat is no new press.
    events.Handle(Key(true, SDLK_ESCAPE, true));
    Step();
    // The key counts as held but not as newly pressed.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    events.Handle(Key(false, SDLK_ESCAPE));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(SdlKeys, EveryNamedKeyGoesToSdlAndBack) {
    for (int code = 1; code < kKeyCodeCount; ++code) {
        const auto key = static_cast<KeyCode>(code);
        // Codes without a name are skipped, and so are the mouse buttons, which have no SDL
        // keycode.
        if (KeyCodeName(key) == "None" || (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)) continue;
        SCOPED_TRACE(std::string(KeyCodeName(key)));
        const SDL_Keycode sdl = KeyToSdl(key);
        ASSERT_NE(sdl, SDLK_UNKNOWN);
        EXPECT_EQ(KeyFromSdl(sdl), key);
    }
    // Several SDL keys may share one engine key, so this direction is checked apart from the round
    // trip; a key without a counterpart gives None.
    EXPECT_EQ(KeyFromSdl(SDLK_KP_ENTER), KeyCode::Return);
    EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

}  // namespace
