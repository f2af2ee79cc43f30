/*
 * Checks how the service registry swaps its implementations, how queued answers are delivered, and
 * how text is masked before it is traced. The registry tests call through the interface accessors
 * and then read what the local implementations recorded. Answers wait in a shared queue until a
 * frame runs, so a test steps the engine between asking and checking. The masking test is a plain
 * table of inputs and expected outputs that needs no engine.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "ServicesFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalSocial.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/Share.h"
#include "platform/services/TraceText.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Counts both kinds of call in one number, so a test can tell that a call reached this object
// instead of the local implementation.
class CountingHaptics : public Haptics {
public:
    void Vibrate() override { ++count; }
    void Haptic(HapticKind) override { ++count; }
    int count = 0;
};

class RegistryTest : public ServicesTest {};

TEST_F(RegistryTest, AReplacementServesUntilResetBringsFreshLocalOnes) {
    auto fake = std::make_shared<CountingHaptics>();
    Services::SetHaptics(fake);
    Services::haptics().Haptic(HapticKind::Heavy);
    EXPECT_EQ(fake->count, 1);
    // The local implementation must not see the call as well: a replacement takes over entirely
    // and is not an extra listener.
    EXPECT_TRUE(Services::localHaptics().haptics.empty());

    Services::localAds().SetFill(false);
    Services::localSocial().Authenticate(nullptr);
    Step();
    ASSERT_TRUE(Services::localSocial().localUser().authenticated);
    bool stale = false;
    // This second request is deliberately left unanswered, as no frame runs before the reset. Its
    // callback writes to a local of the test, so a late delivery would show up in the flag.
    Services::localSocial().Authenticate([&](bool) { stale = true; });

    Engine::Reset();
    // Without a frame after the reset the stale check would pass trivially, since answers are
    // delivered only when a frame runs.
    Step();
    EXPECT_FALSE(stale) << "an answer queued before the reset never arrives";
    EXPECT_EQ(&Services::haptics(), static_cast<Haptics*>(&Services::localHaptics()));
    EXPECT_TRUE(Services::localAds().fill());
    EXPECT_FALSE(Services::localSocial().localUser().authenticated);
    EXPECT_TRUE(Services::localSocial().calls.empty());

    Services::SetHaptics(fake);
    // Passing null removes the replacement and puts the local implementation back, without a full
    // reset.
    Services::SetHaptics(nullptr);
    EXPECT_EQ(&Services::haptics(), static_cast<Haptics*>(&Services::localHaptics()));
}

TEST_F(RegistryTest, ShareAndHapticsAreRecordedAndTraced) {
    Services::share().Share("Best 120 #Zib", "https://example.org/zib");
    Services::share().Share("just text");
    Services::haptics().Vibrate();
    Services::haptics().Haptic(HapticKind::Light);
    EXPECT_THAT(
        Services::localShare().shared,
        ElementsAre(ShareRequest{"Best 120 #Zib", "https://example.org/zib"}, ShareRequest{"just text", ""}));
    EXPECT_EQ(Services::localHaptics().vibrations, 1);
    // Index 1 is the second share. Its record has no entry for the link, because a share without
    // one leaves the field out instead of writing it empty.
    EXPECT_THAT(Traced("share")[1].dump(), R"({"text":"just text"})");
    EXPECT_THAT(Traced("haptic"), ElementsAre(nlohmann::ordered_json{{"op", "vibrate"}},
                                              nlohmann::ordered_json{{"op", "haptic"}, {"style", "light"}}));
}

TEST_F(RegistryTest, DueAnswersRunInTimelineOrderAndAThrowingOneIsOnlyLogged) {
    std::vector<std::string> logged;
    // The sink sees messages of other levels too, so it keeps only exceptions; an unrelated log
    // line then cannot break the final check.
    const int sink = Debug::AddSink([&](LogLevel level, std::string_view text, bool) {
        if (level == LogLevel::Exception) logged.emplace_back(text);
    });
    std::vector<std::string> ran;
    // Posted first but due last: 0.2 s still falls within the single 0.25 s frame below, so all
    // four answers run in that one step and only their order is in question.
    ServiceQueue::Post([&] { ran.push_back("later"); }, 0.2);
    ServiceQueue::Post([&] { ran.push_back("first"); });
    // The throw sits between two ordinary answers, so "second" in the result proves that the queue
    // carried on after it.
    ServiceQueue::Post([] { throw std::runtime_error("listener failed"); });
    ServiceQueue::Post([&] { ran.push_back("second"); });
    Step();
    Debug::RemoveSink(sink);
    // All due in this frame: by due time, then posting order.
    EXPECT_THAT(ran, ElementsAre("first", "second", "later"));
    EXPECT_THAT(logged, ElementsAre("listener failed"));
}

// A service's answer runs as the component that asked, so what the answer starts dies with it.
class Asker : public Behaviour {
public:
    Object* answeredAs = nullptr;
    void Start() override {
        ServiceQueue::Post([this] { answeredAs = Engine::currentComponent(); });
    }
};

TEST_F(RegistryTest, AnAnswerRunsAsTheComponentThatAsked) {
    auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
    // Two frames leave room for Start to run and for the answer it posts to be delivered.
    Step(2);
    EXPECT_EQ(asker->answeredAs, asker);
}

TEST(TraceText, SecretShapedRunsAreMaskedAndIdsKept) {
    // The first three rows are long identifiers that must pass through unchanged. In the last row
    // the masked run takes in the parameter name: "key=" is 4 characters and its value 40, which
    // gives the 44 reported, while the address before it and "&x=1" after it stay readable.
    const struct {
        const char* text;
        const char* traced;
    } cases[] = {
        {"ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/5224354917"},
        {"ca-app-pub-3940256099942544~3347511713", "ca-app-pub-3940256099942544~3347511713"},
        {"com.marvok.removeads.forever", "com.marvok.removeads.forever"},
        {"MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA", "<redacted 44 chars>"},
        {"https://api.example.org/v1?key=AIzaSyD4c2b7f9e1a0b3c5d7e9f1a3b5c7d9e1f3&x=1",
         "https://api.example.org/v1?<redacted 44 chars>&x=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TraceText(c.text), c.traced) << c.text;
        // The expected verdict is derived from the table: a text looks secret exactly when its
        // traced form differs from it.
        EXPECT_EQ(LooksSecret(c.text), std::string(c.text) != c.traced) << c.text;
    }
}

}  // namespace
