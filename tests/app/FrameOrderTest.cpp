// One frame end to end, every phase the engine runs, in the order the games rely on.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputInjector.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/routine/Waits.h"
#include "platform/services/ServiceQueue.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

// The list is built on first use and shared by the actors, routines and callbacks, so the order of
// its lines is the order in which the phases ran.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
void Add(const std::string& line) { Log().push_back(line); }

// Takes part in every phase once, then arms what the next frame shows.
class Actor : public Behaviour {
public:
    void Start() override { Add("Start"); }
    void FixedUpdate() override {
        // Only the first call is logged, so the expected list does not depend on how often this
        // phase runs in a frame.
        if (!_fixedSeen) Add("FixedUpdate");
        _fixedSeen = true;
    }
    void OnTriggerEnter2D(Collider2D&) override { Add("OnTriggerEnter2D"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnBecameVisible() override { Add("OnBecameVisible"); }
    void OnGUI() override {
        if (!_guiSeen) Add("OnGUI");
        _guiSeen = true;
    }
    // Worded differently from Doomed's line because the two ends differ: this object goes with its
    // scene, Doomed by an explicit Destroy, and the test expects Doomed's first.
    void OnDestroy() override { Add("unloaded"); }

private:
    bool _fixedSeen = false;
    bool _guiSeen = false;
};

// Each of the three routines logs after its wait, so the line marks the moment the engine resumes
// it, not the moment it was started.
Routine FixedWaiter() {
    co_await WaitForFixedUpdate();
    Add("WaitForFixedUpdate");
}
Routine FrameWaiter() {
    co_await NextFrame();
    Add("routine");
}
Routine EndWaiter() {
    co_await WaitForEndOfFrame();
    Add("WaitForEndOfFrame");
}

class Doomed : public Behaviour {
public:
    void OnDestroy() override { Add("destroyed"); }
};

// Created by the "Next" scene's builder, so its Awake shows when the new scene is built: after the
// old one has been unloaded.
class Arrival : public Behaviour {
public:
    void Awake() override { Add("next scene Awake"); }
};

// Works in two frames. The first only puts the finger down on the button; then everything else is
// set up, the log is emptied and the second frame is the one measured.
TEST(FrameOrder, OneFrameRunsEveryPhaseInOrder) {
    Engine::Reset();
    Log().clear();
    SceneManager::Register("Next", [] { GameObject::Create("Arrival")->AddComponent<Arrival>(); });

    // A button pressed last frame, released in this one: its click comes in the input phase.
    Canvas* canvas = UI::Create("Canvas")->AddComponent<Canvas>();
    GameObject* buttonObject = UI::Create("Button", &canvas->transform());
    RectTransform& rect = UI::EnsureRect(*buttonObject);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({200, 80});
    // The same point the finger uses below; if the two drifted apart, "click" would drop out of
    // the list.
    rect.SetAnchoredPosition({270, 480});
    buttonObject->AddComponent<Image>();
    buttonObject->AddComponent<Button>()->onClick.AddListener([] { Add("click"); });
    InputInjector::FingerDown(0, {270, 480});
    // Runs before the actor exists, so the actor's Start falls into the measured frame.
    Engine::Frame(1.0f / 60.0f);

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographic(true);

    // The actor overlaps a trigger, is in view, and waits in every kind of wait.
    GameObject* actorObject = Primitives::Create(PrimitiveType::Cube);
    actorObject->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    // Without gravity the actor stays where it overlaps the zone.
    actorObject->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Actor* actor = actorObject->AddComponent<Actor>();
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    actor->StartRoutine(FixedWaiter());
    actor->StartRoutine(FrameWaiter());
    actor->StartRoutine(EndWaiter());
    actor->Invoke("invoke", [] { Add("invoke"); }, 0.0f);
    // Only the start callback matters here, so the setter ignores its value.
    Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnStart([] { Add("tween"); });
    ServiceQueue::Post([] { Add("service answer"); });
    InputInjector::FingerUp(0, {270, 480});
    // Neither this Destroy nor the scene load below takes effect at once: their lines are expected
    // at the very end of the next frame.
    Object::Destroy(GameObject::Create("Doomed")->AddComponent<Doomed>());
    SceneManager::LoadScene("Next");
    // Drops whatever the setup logged, so the list holds one frame alone. It has to stay after the
    // last setup call.
    Log().clear();

    // A frame as long as one fixed step gives physics a whole step to run, which the fixed update,
    // the trigger and the fixed wait all need.
    Engine::Frame(Time::fixedDeltaTime());
    // ElementsAre checks the count as well as the order, so a phase that logs twice or an extra
    // line fails too. A new phase needs its line added at its exact place.
    EXPECT_THAT(Log(), ::testing::ElementsAre("click", "service answer", "Start", "FixedUpdate", "OnTriggerEnter2D",
                                              "WaitForFixedUpdate", "Update", "routine", "invoke", "tween",
                                              "LateUpdate", "OnBecameVisible", "OnGUI", "WaitForEndOfFrame",
                                              "destroyed", "unloaded", "next scene Awake"));
    // Clears away the "Next" scene so that tests running later in this process do not start with
    // it.
    Engine::Reset();
}

}  // namespace
