/*
 * Checks the order in which an event calls its handlers, how they are removed, what a copy keeps
 * and which component a handler runs as. Handlers append to a local log, and the log is compared
 * after each Invoke. The last test also needs the engine, because the event is subscribed to in
 * one component's Awake and raised from another's Update.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Gives the tests a member function to subscribe. The log is borrowed, so it must outlive the
// dispatches.
struct Counter {
    std::vector<std::string>* log;
    void Hit(int n) { log->push_back("member " + std::to_string(n)); }
};

TEST(EventTest, HandlersRunInSubscriptionOrderOverASnapshot) {
    Event<int> event;
    std::vector<std::string> log;
    // Declared ahead of the first handler, which captures it by reference. The real token is
    // stored further down, before Invoke runs.
    Event<int>::Token second = 0;
    event.Add([&](int n) {
        log.push_back("first " + std::to_string(n));
        event.Remove(second);  // still runs in this dispatch
        event.Add([&](int) { log.push_back("added"); });  // waits for the next one
    });
    second = event.Add([&](int n) { log.push_back("second " + std::to_string(n)); });
    // The dispatch works on the handlers present when it starts, so changes made by the first one
    // show in the next Invoke.
    event.Invoke(1);
    EXPECT_THAT(log, ElementsAre("first 1", "second 1"));
    log.clear();
    event.Invoke(2);
    EXPECT_THAT(log, ElementsAre("first 2", "added"));
}

TEST(EventTest, TokensAndOwnerMemberKeysRemoveOneSubscriptionEach) {
    Event<int> event;
    std::vector<std::string> log;
    Counter a{&log}, b{&log};
    event.Add(&a, &Counter::Hit);
    event.Add(&a, &Counter::Hit);  // the same handler twice runs twice
    event.Add(&b, &Counter::Hit);
    const auto token = event.Add([&](int) { log.push_back("lambda"); });
    event.Invoke(1);
    EXPECT_EQ(log.size(), 4u);

    log.clear();
    event.Remove(&a, &Counter::Hit);  // the latest of the two
    event.Remove(token);
    event.Remove(token);  // a spent token removes nothing
    event.Invoke(2);
    // One subscription of a and the one of b are left, which gives the two equal lines.
    EXPECT_THAT(log, ElementsAre("member 2", "member 2"));
    event.RemoveOwner(&a);
    EXPECT_EQ(event.size(), 1u);
}

// Invoke does not catch, so handlers after the throwing one are skipped and the caller has to deal
// with the exception.
TEST(EventTest, AThrowingHandlerEndsTheDispatchAndTheRaiserGetsTheException) {
    Event<> event;
    std::vector<std::string> log;
    event.Add([&] { log.push_back("before"); });
    event.Add([] { throw std::runtime_error("boom"); });
    event.Add([&] { log.push_back("after"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_THAT(log, ElementsAre("before"));
}

TEST(EventTest, SceneDataHandlersRunFirstKeepTheirNamesAndSurviveRemoveAllAndCopies) {
    Event<> event;
    std::vector<std::string> log;
    event.AddListener("Code.Named", [&] { log.push_back("code"); });
    // Added second but run first, since persistent listeners go ahead of those added from code.
    event.AddPersistentListener("MainAll.PlaySkorvel", [&] { log.push_back("scene"); });
    event.Invoke();
    EXPECT_THAT(log, ElementsAre("scene", "code"));
    EXPECT_THAT(event.handlerNames(), ElementsAre("MainAll.PlaySkorvel", "Code.Named"));
    EXPECT_TRUE(event.HasHandler("Code.Named"));

    const Event<> copy = event;
    EXPECT_THAT(copy.handlerNames(), ElementsAre("MainAll.PlaySkorvel")) << "code subscriptions are not copied";
    // Takes away the code listeners only, so the persistent one still answers the next Invoke.
    event.RemoveAllListeners();
    EXPECT_EQ(event.GetPersistentEventCount(), 1);
    EXPECT_EQ(event.GetPersistentMethodName(0), "MainAll.PlaySkorvel");
    log.clear();
    event.Invoke();
    EXPECT_THAT(log, ElementsAre("scene"));
}

// A handler runs as the component that subscribed it, wherever the event is raised from.
class Subscriber : public Behaviour {
public:
    Event<>* event = nullptr;
    Object* seen = nullptr;
    void Awake() override {
        // Uses event at once, so the pointer must be set before Awake runs.
        event->Add([this] { seen = Engine::currentComponent(); });
    }
};

class Raiser : public Behaviour {
public:
    Event<>* event = nullptr;
    void Update() override { event->Invoke(); }
};

TEST(EventTest, AHandlerRunsAsTheComponentThatSubscribedIt) {
    // There is no fixture here, so the test resets the engine itself at both ends.
    Engine::Reset();
    Event<> event;
    GameObject* go = GameObject::Create("S");
    // Keeps Awake from running inside AddComponent, while the subscriber's event is still null.
    go->SetActive(false);
    auto* subscriber = go->AddComponent<Subscriber>();
    subscriber->event = &event;
    go->SetActive(true);
    // The pointer is set before the first Frame, so Update finds it.
    GameObject::Create("R")->AddComponent<Raiser>()->event = &event;
    Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(subscriber->seen, subscriber);
    subscriber->seen = nullptr;
    event.Invoke();  // from outside any component
    EXPECT_EQ(subscriber->seen, subscriber);
    // Runs while event still exists, as both components hold pointers to it.
    Engine::Reset();
}

}  // namespace
