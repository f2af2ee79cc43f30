#pragma once
// The frame driver. Modules above core (input, physics, tweens, UI, render, store) hook their work
// into the frame's phases; core knows none of them.
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "platform/core/Event.h"

namespace engine {

class Object;
class GameObject;
class Transform;
class Component;

enum class Phase {
    Input,        // device state, event-system dispatch, service events
    FixedStep,    // after FixedUpdate in each fixed step: physics and contact callbacks
    Tweens,
    Animators,
    Layout,
    Render,       // visibility callbacks, drawing
    AfterFrame,   // after destroys and a scene switch: preference flush, trace
};

class Engine {
public:
    // Runs one frame of frameTime unscaled seconds.
    static void Frame(float frameTime);

    // Builds the scene with build index 0 if no scene is loaded yet.
    static void Boot();

    static int AddSystem(Phase phase, std::function<void()> step, int order = 0);
    static void RemoveSystem(int token);

    // Quit: OnApplicationQuit on every object, then OnDisable/OnDestroy on all of them; once a run.
    static void Quit();
    static bool quitRequested();
    static void RequestQuit();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);

    // Destroys every object, drops every scene and registration's live state, and runs the static
    // resets, so a test can start a fresh app in the same process. Scene and prefab registrations stay.
    static void Reset();

    // The component whose callback, routine or invoke is running now, or null.
    static Object* currentComponent();

    // Per-type execution order: lower runs first in Awake/OnEnable/Start of a load and every phase.
    template <class T>
    static void SetExecutionOrder(int order) {
        SetExecutionOrder(std::type_index(typeid(T)), order);
    }
    static void SetExecutionOrder(std::type_index type, int order);
    static int ExecutionOrderOf(std::type_index type);

    // Raised for each component and object as it is finally destroyed (handles read empty after).
    static Event<Component&> componentDestroyed;
    static Event<GameObject&> gameObjectDestroyed;
    // Raised when a component is added at run time or cloned (physics and UI register themselves).
    static Event<Component&> componentAdded;
    static Event<GameObject&> activeChanged;
    static Event<> quitting;
    static Event<bool> pauseChanged;
    static Event<bool> focusChanged;
};

}  // namespace engine
