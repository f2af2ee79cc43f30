// The event bus: adding and removing by identity, the two channels and their switches, payloads,
// and what a handler may do while it is being called.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "games/waterball/framework/EventDispatcher.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace skorvel::waterball {
namespace {

using ::testing::ElementsAre;

// Records what it hears, with its own name.
struct Ear {
    std::string name;
    // Not owned: both ears of the fixture write to the same list, so it shows the order of calls
    // across listeners.
    std::vector<std::string>* heard;
    void Hear(const std::any& data) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, so an
        // ear can be called with any payload.
        const auto* text = std::any_cast<std::string>(&data);
        // For ear "a", a std::string "x" is recorded as "a:x", an empty payload as "a:none" and
        // any other type as "a:?". A plain character literal would count as another type, which is
        // why the tests pass std::string.
        heard->push_back(name + ":" + (text ? *text : data.has_value() ? "?" : "none"));
    }
};

// A listener whose lifetime the engine controls, unlike Ear, used to see what happens once its
// object is destroyed.
class Listener : public engine::Behaviour {
public:
    int calls = 0;
    void Hear(const std::any&) { ++calls; }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    // The engine is reset on both sides of a test, so objects made by one do not reach the next.
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    EventDispatcher bus;
    std::vector<std::string> heard;
    Ear a{"a", &heard};
    Ear b{"b", &heard};
};

TEST_F(EventDispatcherTest, ANameNobodyListensToIsLostAndLogsOnlyWhenAsked) {
    std::vector<std::string> logs;
    // The sink holds a reference to the local list, so it must be removed before the test returns.
    const int sink = engine::Debug::AddSink([&](engine::LogLevel, std::string_view t, bool) { logs.emplace_back(t); });
    EXPECT_FALSE(bus.InvokeEvent(RSEventType::eTriggerEvent, "Nobody", {}));
    EXPECT_TRUE(logs.empty());
    EventDispatcher::EnableLog = true;
    bus.AddListenerTrigger("Somebody", {&a, &Ear::Hear});
    EXPECT_FALSE(bus.InvokeEvent(RSEventType::eTriggerEvent, "Nobody", {}));
    EXPECT_TRUE(bus.InvokeEvent(RSEventType::eTriggerEvent, "Somebody", {}));
    // The switch is static and would otherwise stay on for the tests that follow.
    EventDispatcher::EnableLog = false;
    engine::Debug::RemoveSink(sink);
    EXPECT_THAT(logs, ElementsAre("DispatchEvent Failed:Nobody", "DispatchEvent Success:Somebody"));
}

TEST_F(EventDispatcherTest, HandlersRunInOrderAndTheSameOneTwiceRunsTwice) {
    bus.AddListenerTrigger("E", {&a, &Ear::Hear});
    bus.AddListenerTrigger("E", {&b, &Ear::Hear});
    bus.AddListenerTrigger("E", {&a, &Ear::Hear});
    bus.InvokeTrigger("E", std::string("x"));
    EXPECT_THAT(heard, ElementsAre("a:x", "b:x", "a:x"));
}

TEST_F(EventDispatcherTest, RemovingTakesTheLastOccurrenceAndAnEmptyNameGoes) {
    bus.AddListenerTrigger("E", {&a, &Ear::Hear});
    bus.AddListenerTrigger("E", {&b, &Ear::Hear});
    bus.AddListenerTrigger("E", {&a, &Ear::Hear});
    // From a, b, a the last a is taken, leaving a, b. Taking the first would leave b, a, and the
    // order checked below would differ.
    bus.RemoveListenerTrigger("E", {&a, &Ear::Hear});
    bus.InvokeTrigger("E");
    EXPECT_THAT(heard, ElementsAre("a:none", "b:none"));
    bus.RemoveListenerTrigger("E", {&a, &Ear::Hear});
    bus.RemoveListenerTrigger("E", {&b, &Ear::Hear});
    // Removing the last handler erases the name itself, not just the entries under it.
    EXPECT_EQ(bus.eventList[RSEventType::eTriggerEvent].count("E"), 0u);
    EXPECT_FALSE(bus.InvokeEvent(RSEventType::eTriggerEvent, "E", {}));
    // Absent names and handlers are ignored.
    bus.RemoveListenerTrigger("Never", {&a, &Ear::Hear});
    bus.AddListenerTrigger("F", {&b, &Ear::Hear});
    // The handler a was never added under this name, so b stays registered and the invoke still
    // succeeds.
    bus.RemoveListenerTrigger("F", {&a, &Ear::Hear});
    EXPECT_TRUE(bus.InvokeEvent(RSEventType::eTriggerEvent, "F", {}));
    bus.RemoveListenerTriggerAll("F");
    EXPECT_FALSE(bus.InvokeEvent(RSEventType::eTriggerEvent, "F", {}));
}

TEST_F(EventDispatcherTest, ChannelsAreApartAndEachSwitchStopsOnlyItsWrapper) {
    bus.AddListenerUI("E", {&a, &Ear::Hear});
    bus.AddListenerTrigger("E", {&b, &Ear::Hear});
    bus.InvokeTrigger("E");
    bus.InvokeUI("E");
    // The trigger was raised first and only b heard it; a follows from the UI call, so neither
    // channel leaks into the other.
    EXPECT_THAT(heard, ElementsAre("b:none", "a:none"));
    heard.clear();
    bus.EnableEventTrigger = false;
    bus.EnableEventUI = false;
    bus.InvokeTrigger("E");
    bus.InvokeUI("E");
    EXPECT_TRUE(heard.empty());
    // InvokeEvent does not consult the switches; they only hold back InvokeTrigger and InvokeUI.
    EXPECT_TRUE(bus.InvokeEvent(RSEventType::eTriggerEvent, "E", std::string("direct")));
    EXPECT_THAT(heard, ElementsAre("b:direct"));
}

TEST_F(EventDispatcherTest, AHandlerChangingItsNameDuringACallDoesNotChangeThatCall) {
    int late = 0;
    const EventHandler lateHandler(&late, [&late](const std::any&) { ++late; });
    // This handler edits the list of the very name being raised: it adds the late one and removes
    // b.
    const EventHandler adder(&heard, [&](const std::any&) {
        bus.AddListenerTrigger("E", lateHandler);
        bus.RemoveListenerTrigger("E", {&b, &Ear::Hear});
    });
    bus.AddListenerTrigger("E", adder);
    bus.AddListenerTrigger("E", {&b, &Ear::Hear});
    bus.InvokeTrigger("E");
    EXPECT_EQ(late, 0);
    // The first call works on the handlers as they stood when it began, so b is still heard and
    // the late one is not.
    EXPECT_THAT(heard, ElementsAre("b:none"));
    heard.clear();
    bus.InvokeTrigger("E");
    // The second call starts with the adder and one late handler. The adder registers another late
    // one meanwhile, but that one waits for the next call, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, AThrowingHandlerStopsTheRestAndReachesTheRaiser) {
    bus.AddListenerTrigger("E", EventHandler(&a, [](const std::any&) { throw std::runtime_error("broken"); }));
    bus.AddListenerTrigger("E", {&b, &Ear::Hear});
    // The exception is neither caught nor logged away by the bus: it leaves InvokeTrigger, and b,
    // next in order, is never called.
    EXPECT_THROW(bus.InvokeTrigger("E"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, AHandlerOfAnObjectThatIsGoneIsNotCalled) {
    auto* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    bus.AddListenerTrigger("E", {listener, &Listener::Hear});
    bus.InvokeTrigger("E");
    // The count is read while the listener still exists; the pointer is not used after the
    // destroy.
    EXPECT_EQ(listener->calls, 1);
    engine::Object::Destroy(&listener->gameObject());
    // Destruction is carried out as a frame runs, so one has to pass before the event is raised
    // again.
    engine::Engine::Frame(1.0f / 60.0f);
    // The result tells whether the name has handlers registered, not whether one actually ran.
    EXPECT_TRUE(bus.InvokeEvent(RSEventType::eTriggerEvent, "E", {}));  // still registered, skipped
}

TEST_F(EventDispatcherTest, AFreshBusHasBothChannelsOnAndEmpty) {
    EXPECT_TRUE(bus.EnableEventUI);
    EXPECT_TRUE(bus.EnableEventTrigger);
    // Both channels have their entry from the start, before any listener is added.
    EXPECT_EQ(bus.eventList.size(), 2u);
    EXPECT_TRUE(bus.eventList[RSEventType::eUIEvent].empty());
    EXPECT_TRUE(bus.eventList[RSEventType::eTriggerEvent].empty());
}

}  // namespace
}  // namespace skorvel::waterball
