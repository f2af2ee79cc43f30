// The three singleton bases: find or make, first one wins, cleared with the scene, kept for the run.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "games/waterball/framework/Singleton.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace skorvel::waterball {
// Named, so the types' names read plainly in the objects and log lines.
namespace singletons {
// Exercises the three singleton bases through small types that add nothing of their own, so what
// the tests see comes from the bases. A test starts from a reset engine, loads a scene, places
// components or leaves the scene empty, and then asks for the instance. The type's shared pointer
// links these steps: adding a component registers it there, SetInstance(nullptr) empties it, and
// Instance() fills it again by search or creation. Log lines are compared too, because they show
// which of those paths was taken.
class Manager : public Singleton<Manager> {};
class OtherManager : public Singleton<OtherManager> {};
class Logger : public SingletonDonDestroy<Logger> {};
struct Registry {
    int count = 0;
};
}  // namespace singletons
namespace {

using ::testing::HasSubstr;
using namespace singletons;

// Collects log lines while it is alive. Tests create it after their setup, so earlier lines don't
// count. The sink captures this object's address, hence no copying and the removal in the
// destructor.
class Lines {
public:
    Lines() {
        _token = engine::Debug::AddSink([this](engine::LogLevel, std::string_view text, bool) { all.emplace_back(text); });
    }
    ~Lines() { engine::Debug::RemoveSink(_token); }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;
    int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : all) n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> all;

private:
    int _token;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // A function-local static, so the scenes are registered once per process, while the engine
        // is reset for each test. Later tests load the same names without registering them again.
        static const bool registered = [] {
            engine::SceneManager::Register("SingletonA", [] {});
            engine::SceneManager::Register("SingletonLogger", [] { engine::GameObject::Create("late")->AddComponent<Logger>(); });
            return true;
        }();
        (void)registered;
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(1.0f / 60.0f);
    }
    static void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        // The frame lets the requested load take place, so callers find the new scene already
        // active.
        Step();
    }
};

TEST_F(SingletonTest, AccessWithoutAnInstanceMakesOneObjectAndLogsOnce) {
    Load("SingletonA");
    Lines lines;
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "(singleton) skorvel::waterball::singletons::Manager");
    // The second access must return the same object silently; that is why exactly one log line is
    // expected below.
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
    ASSERT_EQ(lines.all.size(), 1u);
    EXPECT_THAT(lines.all[0], HasSubstr("[Singleton] An instance of skorvel::waterball::singletons::Manager is needed in the "
                                        "scene, so '(singleton) skorvel::waterball::singletons::Manager' was created"));
    // Each type keeps its own instance.
    EXPECT_NE(static_cast<void*>(OtherManager::Instance()), static_cast<void*>(made));
}

TEST_F(SingletonTest, AnObjectOfTheSceneIsFoundAndNamed) {
    Load("SingletonA");
    engine::GameObject* placed = engine::GameObject::Create("placed");
    Manager* own = placed->AddComponent<Manager>();
    // Adding the component has already registered it. Emptying the pointer forces Instance() to
    // search the scene, which is the path that logs the object's name.
    Manager::SetInstance(nullptr);
    Lines lines;
    EXPECT_EQ(Manager::Instance(), own);
    EXPECT_EQ(lines.all, std::vector<std::string>{"[Singleton] Using instance already created: placed"});
}

TEST_F(SingletonTest, TheFirstOfTwoWinsAndTheSecondRemovesItsObject) {
    Load("SingletonA");
    engine::GameObject* first = engine::GameObject::Create("first");
    first->AddComponent<Manager>();
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame
    // below; a raw pointer would dangle.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("second");
    second->AddComponent<Manager>();
    Lines lines;
    EXPECT_EQ(Manager::Instance(), first->GetComponent<Manager>());
    // The duplicate is only marked here; its object goes away during the next frame.
    EXPECT_TRUE(second->IsMarkedForDestroy());

    // The duplicate's destruction clears the shared pointer; the survivor is found again.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), first->GetComponent<Manager>());
    // One line from two accesses: the first used the pointer that was still set and logged
    // nothing, the second had to search after the duplicate's destruction.
    EXPECT_EQ(lines.all, std::vector<std::string>{"[Singleton] Using instance already created: first"});
}

TEST_F(SingletonTest, ALookupThatFindsTwoComplainsAndReturnsOne) {
    Load("SingletonA");
    engine::GameObject::Create("first")->AddComponent<Manager>();
    Manager::SetInstance(nullptr);  // the setter checks nothing, so a second can register
    // With the pointer empty this one registers like a first instance and does not remove itself.
    // The pointer is then emptied again, so the lookup meets two live components.
    engine::GameObject::Create("second")->AddComponent<Manager>();
    Manager::SetInstance(nullptr);
    Lines lines;
    Manager* found = Manager::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, engine::FindObjectOfType<Manager>());
    EXPECT_EQ(lines.all, std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be more "
                                                  "than 1 singleton! Reopening the scene might fix it."});
    // The lookup complains but destroys neither of them.
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 2u);
}

TEST_F(SingletonTest, ASceneChangeDropsTheSceneInstance) {
    Load("SingletonA");
    engine::Ref<Manager> old = Manager::Instance();
    Load("SingletonA");
    EXPECT_FALSE(old);
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    // The replacement belongs to the scene now active, so the next scene change would drop it as
    // well.
    EXPECT_EQ(fresh->gameObject().scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, APlainSingletonOutlivesSceneChanges) {
    Load("SingletonA");
    Registry* registry = SingletonClass<Registry>::Instance();
    registry->count = 7;
    Load("SingletonA");
    // The same address alone could be reused memory, so the count of 7 is checked too.
    EXPECT_EQ(SingletonClass<Registry>::Instance(), registry);
    EXPECT_EQ(SingletonClass<Registry>::Instance()->count, 7);
}

TEST_F(SingletonTest, APersistentSingletonSurvivesAndALaterDuplicateRemovesItself) {
    Load("SingletonA");
    Logger* logger = Logger::Instance();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->gameObject().name(), "skorvel::waterball::singletons::Logger");
    EXPECT_TRUE(logger->gameObject().isPersistent());
    Load("SingletonLogger");
    // One frame more than Load already runs, so that the duplicate's destruction is finished
    // before the checks.
    Step();
    EXPECT_EQ(Logger::Instance(), logger);
    // The whole object is gone, not just its Logger component.
    EXPECT_EQ(engine::GameObject::Find("late"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Logger>().size(), 1u);
}

TEST_F(SingletonTest, TheFirstPersistentObjectOfASceneBecomesTheInstance) {
    // Depends on the reset in SetUp leaving no Logger behind; with one alive, "late" would remove
    // itself as in the test above.
    Load("SingletonLogger");
    engine::GameObject* late = engine::GameObject::Find("late");
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->isPersistent());
    EXPECT_EQ(Logger::Instance(), late->GetComponent<Logger>());
}

}  // namespace
}  // namespace skorvel::waterball
