// Destruction timing, lookups of marked objects, unloads and the application callbacks.
#include <gmock/gmock.h>

#include <malloc.h>

#include <functional>
#include <utility>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Logs its per-frame and lifetime callbacks; `onUpdate` runs inside its Update.
class Logger : public Behaviour {
public:
    // Runs after the Update line is logged, so lines caused by the hook come after it in the
    // expected lists.
    std::function<void(Logger&)> onUpdate;
    // Called while the object is being destroyed, which lets a test create objects in the middle
    // of an unload.
    std::function<void(Logger&)> onDestroy;
    std::string label() const { return gameObject().name(); }
    void Awake() override { CallLog::Add(label() + ".Awake"); }
    void Update() override {
        CallLog::Add(label() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override {
        CallLog::Add(label() + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { CallLog::Add(label() + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool focused) override { CallLog::Add(label() + (focused ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { CallLog::Add(label() + ".Quit"); }
};

// Keeps FixedUpdate lines apart from Logger, whose tests compare exact lists of lines.
class Body : public Logger {
public:
    void FixedUpdate() override { CallLog::Add(label() + ".FixedUpdate"); }
};

// The parent is set before the component is added, so Awake already runs in the final hierarchy.
// The engine owns the result; tests end it through Object::Destroy and its relatives.
Logger* Make(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    return go->AddComponent<Logger>();
}

class Lifetime : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so nothing logged before the test body is counted.
        CallLog::Clear();
    }
};

TEST_F(Lifetime, EveryLookupStillAnswersForAMarkedObjectUntilTheEndOfTheFrame) {
    Logger* root = Make("Root");
    Logger* child = Make("Child", &root->transform());
    root->gameObject().SetTag("Player");
    // Only marks the object. The child is not named here, yet it goes with its parent.
    Object::Destroy(&root->gameObject());

    const Ref<GameObject> handle(&root->gameObject());
    ASSERT_TRUE(handle) << "a marked object's handle reads live until the end of the frame";
    EXPECT_EQ(root->GetComponent<Logger>(), root);
    EXPECT_EQ(root->GetComponentInChildren<Logger>(), root);
    EXPECT_EQ(child->GetComponentInParent<Logger>(), child);
    EXPECT_EQ(root->GetComponents<Logger>().size(), 1u);
    EXPECT_EQ(GameObject::Find("Root"), &root->gameObject());
    EXPECT_EQ(GameObject::Find("Root/Child"), &child->gameObject());
    EXPECT_EQ(GameObject::FindWithTag("Player"), &root->gameObject());
    EXPECT_EQ(FindObjectOfType<Logger>(), root);
    EXPECT_EQ(FindObjectsOfType<Logger>().size(), 2u);

    // A marked, live object may still start routines; they end with it.
    bool ran = false;
    // The flag is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while the captures would die with the temporary lambda. The body runs up to its first
    // co_await inside StartRoutine, so the flag is set before the next Step.
    EXPECT_TRUE(root->StartRoutine([](bool& flag) -> Routine {
        flag = true;
        co_await NextFrame();
    }(ran)));
    EXPECT_TRUE(ran);

    // Ends the frame, and with it the life of the marked objects.
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    EXPECT_EQ(FindObjectOfType<Logger>(), nullptr);
}

TEST_F(Lifetime, DestroyImmediateTakesItsTargetAloneAndEarlierDestroysWaitForTheEndOfTheFrame) {
    Logger* earlier = Make("Earlier");
    Logger* now = Make("Now");
    const Ref<Logger> earlierRef(earlier), nowRef(now);
    Object::Destroy(&earlier->gameObject());
    CallLog::Clear();
    Object::DestroyImmediate(&now->gameObject());
    EXPECT_FALSE(nowRef);
    EXPECT_TRUE(earlierRef) << "an earlier Destroy stays pending";
    // Earlier's OnDestroy must not appear yet; an immediate destroy does not flush the pending
    // ones.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Now.OnDestroy"));
    Step();
    EXPECT_FALSE(earlierRef);

    // Destroy then DestroyImmediate of the same object: once, at once.
    Logger* twice = Make("Twice");
    // Passes the component and not its GameObject. The mark left here must not cause a second
    // OnDestroy when the frame ends.
    Object::Destroy(twice);
    CallLog::Clear();
    Object::DestroyImmediate(twice);
    Step();
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Twice.OnDestroy"));
}

TEST_F(Lifetime, BehavioursAddedAfterAnImmediateDestroyBetweenFramesJoinTheFrame) {
    Make("First");
    Logger* last = Make("Second");
    Step();
    Object::DestroyImmediate(&last->gameObject());
    // Created after the removal and before the next frame, so the following Step must update it,
    // after First.
    Make("Third");
    CallLog::Clear();
    Step();
    EXPECT_THAT(CallLog::Lines(), ElementsAre("First.Update", "Third.Update"));
}

TEST_F(Lifetime, DestroyImmediateDuringAPhaseCostsNoOtherBehaviourItsCallback) {
    // B destroys an object before it in the phase order, itself, or one after it.
    struct Case {
        const char* victim;
        // The expected log of the frame in which B destroys the victim. A has already had its
        // Update by then, while D loses its own because it comes later.
        std::vector<std::string> frame;
    };
    for (const Case& c : {Case{"A", {"A.Update", "B.Update", "A.OnDestroy", "C.Update", "D.Update"}},
                          Case{"B", {"A.Update", "B.Update", "B.OnDestroy", "C.Update", "D.Update"}},
                          Case{"D", {"A.Update", "B.Update", "D.OnDestroy", "C.Update"}}}) {
        SCOPED_TRACE(c.victim);
        // Starts each case from an empty engine, so survivors of the previous one add no lines.
        Engine::Reset();
        for (const char* n : {"A", "B", "C", "D"}) Make(n);
        Step();
        const std::string victim = c.victim;
        // The done flag limits this to B's first Update after it is set; in the next frame Find
        // would no longer return the victim. When the victim is B, its object is destroyed while
        // its own Update is still running.
        GameObject::Find("B")->GetComponent<Logger>()->onUpdate = [victim, done = false](Logger&) mutable {
            if (!std::exchange(done, true)) Object::DestroyImmediate(GameObject::Find(victim));
        };
        CallLog::Clear();
        Step();
        EXPECT_EQ(CallLog::Lines(), c.frame);
        CallLog::Clear();
        Step();
        // Four were made and one destroyed. A behaviour skipped or called twice after the removal
        // would change the count.
        EXPECT_EQ(CallLog::Lines().size(), 3u) << "the next frame calls each survivor once";
    }
}

TEST_F(Lifetime, ObjectsCreatedDuringAnUnloadGoWithTheSceneUnlessMadePersistent) {
    SceneManager::Register("First", [] {
        Make("Leaver")->onDestroy = [](Logger&) {
            Make("Ghost");
            Logger* keeper = Make("Keeper");
            Object::DontDestroyOnLoad(&keeper->gameObject());
        };
    });
    SceneManager::Register("Second", [] {});
    SceneManager::LoadScene("First");
    Step(2);
    CallLog::Clear();
    SceneManager::LoadScene("Second");
    Step();
    // LoadScene does not switch at once, so Leaver still gets an Update. Ghost awakes and is
    // destroyed within this one Step, while Keeper awakes and outlives it.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Leaver.Update", "Leaver.OnDestroy", "Ghost.Awake", "Keeper.Awake", "Ghost.OnDestroy"));
    CallLog::Clear();
    Step();
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Keeper.Update")) << "no ghost keeps updating";
    EXPECT_EQ(GameObject::Find("Ghost"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(Lifetime, QuitPauseAndFocusReachEveryBehaviourActiveOrNot) {
    Make("Active");
    Logger* disabled = Make("Disabled");
    disabled->SetEnabled(false);
    Logger* inactive = Make("Inactive");
    inactive->gameObject().SetActive(false);
    GameObject* never = GameObject::Create("Never");
    // Deactivated before the component is added, so its Awake does not run. That is the difference
    // from Inactive, which awoke first.
    never->SetActive(false);
    never->AddComponent<Logger>();
    Step();
    CallLog::Clear();

    // The window's order on minimise and restore.
    Engine::SendFocus(false);
    Engine::SendPause(true);
    Engine::SendPause(false);
    Engine::SendFocus(true);
    // Builds the expected lines with the suffix in the outer loop: one message reaches all four
    // behaviours, in order of creation, before the next is sent.
    const auto each = [](std::initializer_list<const char*> suffixes) {
        std::vector<std::string> lines;
        for (const char* s : suffixes)
            for (const char* n : {"Active", "Disabled", "Inactive", "Never"}) lines.push_back(std::string(n) + s);
        return lines;
    };
    EXPECT_EQ(CallLog::Lines(), each({".Blur", ".Pause", ".Resume", ".Focus"}));

    CallLog::Clear();
    Engine::Quit();
    std::vector<std::string> quit = each({".Quit"});
    // Then OnDestroy, for those that awoke.
    for (const char* n : {"Active", "Disabled", "Inactive"}) quit.push_back(std::string(n) + ".OnDestroy");
    EXPECT_EQ(CallLog::Lines(), quit);
}

void MakeBody() { GameObject::Create("Body")->AddComponent<Body>(); }

// Also empties the log, so each call reports the steps since the previous one.
int FixedSteps() {
    int n = 0;
    for (const std::string& line : CallLog::Lines()) n += line == "Body.FixedUpdate";
    CallLog::Clear();
    return n;
}

TEST_F(Lifetime, NoFixedStepRunsAtTimeScaleZeroAlsoAfterTheStepIsLowered) {
    MakeBody();
    Engine::Frame(0.015f);  // leaves 0.015 s in the accumulator
    EXPECT_EQ(FixedSteps(), 0);
    Time::SetTimeScale(0.0f);
    Time::SetFixedDeltaTime(0.005f);
    // The 0.015 s held would now make three steps of 0.005 s, yet with time stopped none may run.
    Step(3);
    EXPECT_EQ(FixedSteps(), 0);
    Time::SetTimeScale(1.0f);
    Engine::Frame(0.0f);
    // A frame of zero length adds no time, so these three steps come entirely from what was held:
    // 0.015 / 0.005.
    EXPECT_EQ(FixedSteps(), 3) << "the held time runs once time moves again";
}

TEST_F(Lifetime, FixedStepsCountAccumulatedScaledTimeUpToTheCap) {
    struct Case {
        float frame;
        float fixed;
        float scale;
        int steps;
    };
    // Half scale turns 0.1 s into 0.05 s, which is two steps of 0.02 s with 0.01 s left over. The
    // capped frame of 1/3 s holds 16 such steps, or 0.32 s.
    for (const Case c : {Case{0.02f, 0.02f, 1.0f, 1}, Case{0.01f, 0.02f, 1.0f, 0}, Case{0.1f, 0.02f, 1.0f, 5},
                         Case{0.1f, 0.02f, 0.5f, 2}, Case{0.04f, 0.01f, 1.0f, 4},
                         // Frame time is capped at maximumDeltaTime (1/3 s) before it accumulates.
                         Case{2.0f, 0.02f, 1.0f, 16}}) {
        SCOPED_TRACE(::testing::Message() << c.frame << " s at a step of " << c.fixed << ", scale " << c.scale);
        Engine::Reset();
        CallLog::Clear();
        MakeBody();
        Time::SetFixedDeltaTime(c.fixed);
        Time::SetTimeScale(c.scale);
        Engine::Frame(c.frame);
        EXPECT_EQ(FixedSteps(), c.steps);
    }

    // Time held at a long step, then a much shorter step: the frame stops at the cap, and what is
    // left over is at most one step.
    Engine::Reset();
    CallLog::Clear();
    MakeBody();
    Engine::Frame(0.019f);
    Time::SetFixedDeltaTime(0.001f);
    Engine::Frame(2.0f);
    // The held 0.019 s and the capped 0.333 s would make about 352 steps of 0.001 s. The frame
    // stops at 334, the first count whose sum reaches 1/3 s.
    EXPECT_EQ(FixedSteps(), 334);
    Engine::Frame(0.0f);
    // The steps cut off above must not be made up later; otherwise about 18 would run here.
    EXPECT_LE(FixedSteps(), 1);
}

}  // namespace

namespace {

// What a scene visit leaves behind once it is unloaded: nothing that adds up over visits.
TEST_F(Lifetime, SceneVisitsLeaveTheHeapFlatAndOldSceneHandlesReadable) {
    SceneManager::Register("Crowd", [] {
        for (int i = 0; i < 300; ++i) Make("Extra" + std::to_string(i));
    });
    SceneManager::Register("Empty", [] {});
    // Ends in the empty scene, so the crowd of the last round is unloaded before the heap is read.
    const auto visit = [](int times) {
        for (int i = 0; i < times; ++i) {
            SceneManager::LoadScene("Crowd");
            Step();
            SceneManager::LoadScene("Empty");
            Step();
        }
    };
    SceneManager::LoadScene("Crowd");
    Step();
    const Scene first = SceneManager::GetActiveScene();
    // Rounds that are not measured, so buffers which grow on first use have reached their size
    // before the baseline is taken.
    visit(10);
    // The log's own strings live on the heap too, so it is emptied before both readings.
    CallLog::Clear();
    const size_t before = mallinfo2().uordblks;
    visit(100);
    CallLog::Clear();
    const size_t after = mallinfo2().uordblks;
    // 16 KiB over 100 visits is about 164 bytes a visit, far less than one byte for each of the
    // 300 objects, so even a small leak per object exceeds it.
    EXPECT_LT(after, before + 16 * 1024) << "heap in use grew by " << (after - before) << " bytes over 100 visits";
    // This handle dates from the first load. The later visits loaded Crowd again as new scenes,
    // yet the old handle must still give its name and report itself unloaded.
    EXPECT_EQ(first.name(), "Crowd");
    EXPECT_FALSE(first.isLoaded());
}

}  // namespace
