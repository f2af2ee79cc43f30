/*
 * Drives GameObject, Behaviour and SceneManager through whole frames and checks the order of what
 * happens. Probe components write their callbacks as text into the shared CallLog, Step runs
 * frames, and the tests compare the logged lines with an exact list. Many tests clear the log
 * between stages so that a comparison covers one stage. Small Behaviours declared inside the tests
 * act from Update, where the moment of a call matters, and Ref handles show when an object is
 * really gone. Later tests cover cloning, prefab templates, scene switches, hierarchy order and
 * component lookups by type.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Scene.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Records every lifecycle callback with its object's name.
class Probe : public Behaviour {
public:
    // Awake prints this number, so the log shows whether it was set before the callback ran:
    // "A.Awake(7)" if it was, "X.Awake(0)" if the default was still in place.
    int value = 0;
    // The name is read at the time of the callback, so a clone logs under its own name, as in
    // "flower(Clone).OnEnable".
    std::string label() const { return gameObject().name(); }
    void Awake() override { CallLog::Add(label() + ".Awake(" + std::to_string(value) + ")"); }
    void OnEnable() override { CallLog::Add(label() + ".OnEnable"); }
    void Start() override { CallLog::Add(label() + ".Start"); }
    void Update() override { CallLog::Add(label() + ".Update"); }
    void OnDisable() override { CallLog::Add(label() + ".OnDisable"); }
    void OnDestroy() override { CallLog::Add(label() + ".OnDestroy"); }
};

// A separate type lets a test give it its own execution order while its log lines keep Probe's
// format.
class EarlyProbe : public Probe {};

// On an active object outside a scene load, the Awake and OnEnable lines are already in the log
// when this returns. A test that wants only later lines must clear the log after calling it.
Probe* AddProbe(GameObject* go) { return go->AddComponent<Probe>(); }

class ObjectModel : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is reached through static calls and is not owned by the fixture, so it is
        // emptied here to let the first comparison of a test start from nothing.
        CallLog::Clear();
    }
};

TEST_F(ObjectModel, SceneLoadSetsValuesBeforeAwakeAndAwakesAllBeforeAnyStart) {
    // The lower order puts B ahead of A in Awake, Start and Update, although A is created first.
    // With equal orders the expected lists could not tell execution order from creation order.
    Engine::SetExecutionOrder<EarlyProbe>(-100);
    SceneManager::Register("Load", [] {
        // Scene values are set after AddComponent, yet Awake must see them.
        GameObject::Create("A")->AddComponent<Probe>()->value = 7;
        GameObject::Create("B")->AddComponent<EarlyProbe>()->value = 8;
    });
    SceneManager::LoadScene("Load");
    EXPECT_TRUE(CallLog::Lines().empty()) << "the switch waits for the end of the frame";
    // This frame ends with the switch, so it yields Awake and OnEnable but no Start. They come in
    // pairs per object: B gets both before A gets its Awake.
    Step();
    EXPECT_THAT(CallLog::Lines(), ElementsAre("B.Awake(8)", "B.OnEnable", "A.Awake(7)", "A.OnEnable"));
    CallLog::Clear();
    Step();
    // Both Starts come before the first Update, so an Update may rely on the Start of the other
    // objects loaded with it.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("B.Start", "A.Start", "B.Update", "A.Update"));
}

TEST_F(ObjectModel, RunTimeAddComponentAwakesAtOnceAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("X");
    // No scene is being loaded here, so Awake runs inside AddComponent and prints 0. A value
    // assigned to the returned pointer would come too late for it.
    AddProbe(go);
    EXPECT_THAT(CallLog::Lines(), ElementsAre("X.Awake(0)", "X.OnEnable"));
    CallLog::Clear();
    Step();
    EXPECT_THAT(CallLog::Lines(), ElementsAre("X.Start", "X.Update"));
}

TEST_F(ObjectModel, ComponentCreatedDuringUpdateIsNotUpdatedInThatPhase) {
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            if (done) return;
            // Without this flag the second Step would spawn another "Late" and add its Awake and
            // OnEnable to the expected list.
            done = true;
            AddProbe(GameObject::Create("Late"));
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    Step();
    // Awake and OnEnable ran inside Spawner's Update, but Start and Update are held back until the
    // next frame.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Late.Awake(0)", "Late.OnEnable"));
    CallLog::Clear();
    Step();
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Late.Start", "Late.Update"));
}

TEST_F(ObjectModel, SetActiveAndEnabledSendEnableAndDisable) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", &parent->transform());
    Probe* probe = AddProbe(child);
    // Runs Start and the first Update now, so that the cleared log holds only the enable changes
    // made below.
    Step();
    CallLog::Clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent; only the combined state in the hierarchy
    // changes.
    EXPECT_TRUE(child->activeSelf());
    probe->SetEnabled(false);  // no callback while inactive
    probe->SetEnabled(true);
    // The component's own flag is true again by now, so reactivating the parent gives exactly one
    // OnEnable. The two SetEnabled calls made while inactive leave no trace.
    parent->SetActive(true);
    probe->SetEnabled(false);
    // A frame passes while the component is disabled, and the expected list has no "C.Update" for
    // it.
    Step();
    probe->SetEnabled(true);
    EXPECT_THAT(CallLog::Lines(), ElementsAre("C.OnDisable", "C.OnEnable", "C.OnDisable", "C.OnEnable"));
}

TEST_F(ObjectModel, InactiveObjectAwakesOnFirstActivationOnly) {
    auto* go = GameObject::Create("I");
    // This has to come before AddProbe. On an active object Awake would run at once and the log
    // would not be empty after the frame.
    go->SetActive(false);
    AddProbe(go);
    Step();
    EXPECT_TRUE(CallLog::Lines().empty());
    go->SetActive(true);
    Step();
    // Awake and OnEnable come from the activation, and the one frame after it supplies both Start
    // and Update.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("I.Awake(0)", "I.OnEnable", "I.Start", "I.Update"));
}

TEST_F(ObjectModel, DisabledComponentStartsWhenFirstEnabled) {
    auto* go = GameObject::Create("D");
    Probe* p = AddProbe(go);
    // AddProbe has already sent Awake and OnEnable, so this adds OnDisable. Start is still owed,
    // and the two frames that follow do not deliver it.
    p->SetEnabled(false);
    Step(2);
    EXPECT_THAT(CallLog::Lines(), ElementsAre("D.Awake(0)", "D.OnEnable", "D.OnDisable"));
    CallLog::Clear();
    p->SetEnabled(true);
    Step();
    // The owed Start is delivered in the first frame after enabling, ahead of Update in that same
    // frame.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("D.OnEnable", "D.Start", "D.Update"));
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadEmptyAfter) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", &parent->transform());
    AddProbe(child);
    Ref<GameObject> ref = child;
    // Taken as a second handle to show that a reference to a component empties together with its
    // object.
    Ref<Probe> probe = child->GetComponent<Probe>();

    struct Killer : Behaviour {
        Ref<GameObject> target;
        // Stays false for the first frame so that the child's Start and first Update are over
        // before the log is cleared.
        bool armed = false;
        bool stillThere = false;
        void Update() override {
            if (!armed || !target) return;
            Object::Destroy(target.Get());
            // Evaluated directly after Destroy, in the same Update. It is true only if the
            // reference is still set, the path lookup still finds the child and the child still
            // has its parent.
            stillThere = target && GameObject::Find("Parent/Child") != nullptr && target->transform().parent();
        }
    };
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    killer->target = child;
    Step();
    CallLog::Clear();
    killer->armed = true;
    Step();
    EXPECT_TRUE(killer->stillThere) << "a destroyed object stays in the hierarchy until the frame ends";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_EQ(parent->transform().childCount(), 0);
    // The child still gets its Update in the frame that destroys it. OnDisable and then OnDestroy
    // follow when the frame ends.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Child.Update", "Child.OnDisable", "Child.OnDestroy"));
}

TEST_F(ObjectModel, DestroyedBeforeAwakeGetsNoOnDestroy) {
    auto* go = GameObject::Create("N");
    // Keeps the probe from waking, so the object dies without Awake having run. The teardown
    // callbacks are then left out too, and the log stays empty.
    go->SetActive(false);
    AddProbe(go);
    Object::Destroy(go);
    Step();
    EXPECT_TRUE(CallLog::Lines().empty());
}

TEST_F(ObjectModel, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> go = GameObject::Create("Later");
    Object::Destroy(go.Get(), 0.5f);
    // With frames of 1/60 s, 29 frames make about 0.483 s, just short of the delay, and the two
    // below bring it to about 0.517 s. The check avoids frame 30, where rounding would decide the
    // result.
    Step(29);
    EXPECT_TRUE(go);
    Step(2);
    EXPECT_FALSE(go);
}

// Carries the kinds of field that cloning has to treat differently: a reference into the copied
// tree, one out of it, a list of references and a plain number.
struct Link : Behaviour {
    Ref<Transform> inside;
    Ref<GameObject> outside;
    // References inside a container have to be remapped as well, not just those held directly as
    // members.
    std::vector<Ref<Link>> peers;
    int hp = 3;
};

TEST_F(ObjectModel, CloneCopiesFieldsAndRemapsInnerReferences) {
    auto* outside = GameObject::Create("World");
    auto* root = GameObject::Create("Enemy");
    root->SetTag("Enemy");
    root->SetLayer(8);
    auto* gun = GameObject::Create("Gun", &root->transform());
    gun->transform().SetLocalPosition({1, 2, 3});
    auto* hidden = GameObject::Create("Hidden", &root->transform());
    hidden->SetActive(false);
    auto* link = root->AddComponent<Link>();
    link->inside = &gun->transform();
    // "World" is not under the root, so there is no copied counterpart and the clone must keep
    // pointing at the original.
    link->outside = outside;
    link->hp = 9;
    auto* gunLink = gun->AddComponent<Link>();
    // One entry points up to the root's component and the other at the component itself, so
    // remapping must work whatever the order in which the tree is copied.
    gunLink->peers = {link, gunLink};

    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Enemy(Clone)");
    // The suffix is appended to whatever name the source has, even one that already ends in it.
    EXPECT_EQ(Instantiate(*copy)->name(), "Enemy(Clone)(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 8);
    auto* copyLink = copy->GetComponent<Link>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_EQ(copyLink->hp, 9);
    Transform* copyGun = copy->transform().Find("Gun");
    ASSERT_NE(copyGun, nullptr);
    // Compares identity, not content: a reference left on the original gun would have equal values
    // but fail here.
    EXPECT_EQ(copyLink->inside.Get(), copyGun) << "a reference inside the copy points at the copy";
    EXPECT_EQ(copyLink->outside.Get(), outside) << "a reference outside is kept";
    EXPECT_EQ(copyGun->localPosition(), Vector3(1, 2, 3));
    auto* copyGunLink = copyGun->GetComponent<Link>();
    EXPECT_EQ(copyGunLink->peers[0].Get(), copyLink);
    EXPECT_EQ(copyGunLink->peers[1].Get(), copyGunLink);
    Transform* copyHidden = copy->transform().Find("Hidden");
    ASSERT_NE(copyHidden, nullptr);
    // The inactive flag belongs to the copied state, and Transform's Find reaches the child
    // although it is inactive.
    EXPECT_FALSE(copyHidden->gameObject().activeSelf());
    EXPECT_EQ(copyGun->name(), "Gun") << "only the root gets the suffix";
}

TEST_F(ObjectModel, PrefabTemplateNeverAwakesAndItsClonesDo) {
    Prefabs::Register("Prefabs/Obs/flower", [](GameObject& root) {
        // Set on the template, not on a clone. The later "Awake(5)" shows that the value is copied
        // before the clone wakes.
        root.AddComponent<Probe>()->value = 5;
    });
    GameObject* prefab = Prefabs::Load("Prefabs/Obs/flower");
    ASSERT_NE(prefab, nullptr);
    // The template is named after the last part of its path, so "Prefabs/Obs/flower" gives
    // "flower".
    EXPECT_EQ(prefab->name(), "flower");
    EXPECT_EQ(GameObject::Find("flower"), nullptr) << "templates sit outside every scene";
    // A full frame runs to show that the template's probe gets no callback at all, even though
    // nothing has deactivated it.
    Step();
    EXPECT_TRUE(CallLog::Lines().empty());
    GameObject* clone = Instantiate(*prefab, Vector3(0, 4, 0), Quaternion::identity());
    EXPECT_EQ(clone->name(), "flower(Clone)");
    EXPECT_EQ(clone->transform().position(), Vector3(0, 4, 0));
    // No Step is needed here: the clone wakes inside Instantiate, so the caller gets an object
    // whose Awake has already run.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("flower(Clone).Awake(5)", "flower(Clone).OnEnable"));
    EXPECT_EQ(Prefabs::Load("Prefabs/Obs/flower"), prefab) << "built once";
    EXPECT_EQ(Prefabs::Load("Prefabs/none"), nullptr);
}

TEST_F(ObjectModel, InactiveCloneGetsNoAwake) {
    auto* original = GameObject::Create("Off");
    original->SetActive(false);
    AddProbe(original);
    // The copy takes over the inactive flag before any callback could be sent, so neither the
    // original nor the clone appears in the log.
    GameObject* clone = Instantiate(*original);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(CallLog::Lines().empty());
}

TEST_F(ObjectModel, SceneSwitchAtEndOfFrameKeepsPersistentObjects) {
    SceneManager::Register("One", [] {
        auto* keep = GameObject::Create("Keep");
        AddProbe(keep);
        // Detaches "Keep" from the fate of scene "One"; "Temp" is the control object that has to
        // disappear with it.
        Object::DontDestroyOnLoad(keep);
        AddProbe(GameObject::Create("Temp"));
    });
    SceneManager::Register("Two", [] { AddProbe(GameObject::Create("Fresh")); });
    SceneManager::LoadScene("One");
    // The first frame ends with the switch to "One" and the second delivers Start and the first
    // Update, so neither shows up in the log compared below.
    Step(2);
    Ref<GameObject> temp = GameObject::Find("Temp");
    ASSERT_TRUE(temp);
    CallLog::Clear();

    struct Switcher : Behaviour {
        // Doubles as the flag that the request was made: once it holds a scene name, later Updates
        // return early and do not load again.
        std::string sceneAfterRequest;
        void Update() override {
            if (!sceneAfterRequest.empty()) return;
            SceneManager::LoadScene("Two");
            sceneAfterRequest = SceneManager::GetActiveScene().name();
        }
    };
    // Placed on the persistent object so that the pointer can still be read after the switch. On
    // "Temp" it would die with the scene.
    auto* sw = GameObject::Find("Keep")->AddComponent<Switcher>();
    Step();  // Switcher starts and requests
    EXPECT_EQ(sw->sceneAfterRequest, "One") << "code after the request runs in the old scene";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    // Goes from the active scene to its build index and back to a name, which ties the two
    // numberings together.
    EXPECT_EQ(SceneManager::NameOfBuildIndex(SceneManager::GetActiveScene().buildIndex()), "Two");
    EXPECT_FALSE(temp);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    // The old scene is torn down before the new one wakes: Temp's OnDisable and OnDestroy precede
    // Fresh's Awake. "Keep" gets neither of them, and Fresh's Start is left for the next frame.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("Keep.Update", "Temp.Update", "Temp.OnDisable", "Temp.OnDestroy",
                                              "Fresh.Awake(0)", "Fresh.OnEnable"));
}

TEST_F(ObjectModel, UnknownSceneIsLoggedAndNothingChanges) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it has to be removed before the test
    // returns; otherwise a later message would write to a dead object.
    int sink = Debug::AddSink([&](LogLevel level, std::string_view text, bool) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    SceneManager::LoadScene("Nowhere");
    Step();
    Debug::RemoveSink(sink);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Nowhere'"), std::string::npos);
}

TEST_F(ObjectModel, ExceptionInCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        int updates = 0;
        void Update() override {
            // Counted before the throw, so it records how often Update was entered although no
            // call finishes.
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    std::vector<std::string> logged;
    int sink = Debug::AddSink([&](LogLevel level, std::string_view text, bool) {
        if (level == LogLevel::Exception) logged.emplace_back(text);
    });
    auto* t = GameObject::Create("T")->AddComponent<Thrower>();
    AddProbe(GameObject::Create("After"));
    Step(2);
    Debug::RemoveSink(sink);
    // The component is called again in the second frame, so throwing does not disable it.
    EXPECT_EQ(t->updates, 2);
    EXPECT_THAT(logged, ElementsAre("boom", "boom"));
    // "After" is created after the thrower, so its two Updates show that an exception ends only
    // the one callback and not the rest of the phase.
    EXPECT_EQ(std::count(CallLog::Lines().begin(), CallLog::Lines().end(), "After.Update"), 2);
}

TEST_F(ObjectModel, LookupsFollowCreationAndSiblingOrder) {
    auto* a = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", &a->transform());
    auto* label = GameObject::Create("Label", &panel->transform());
    label->SetTag("Score");
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Label"), label);
    // A bare name finds a nested object too; the path form above names the levels from the root
    // down.
    EXPECT_EQ(GameObject::Find("Label"), label);
    EXPECT_EQ(GameObject::FindWithTag("Score"), label);
    // Hides the label through its parent while its own flag stays true, so the lookups below must
    // judge by the state in the hierarchy.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Label"), nullptr) << "global Find sees active objects only";
    EXPECT_EQ(a->transform().Find("Panel/Label"), &label->transform()) << "transform Find sees inactive ones";
    AddProbe(label);
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
    // The true argument includes inactive objects. Without it the same call gave null on the line
    // above.
    EXPECT_EQ(a->GetComponentInChildren<Probe>(true), label->GetComponent<Probe>());
    EXPECT_TRUE(FindObjectsOfType<Probe>().empty());
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 1u);
}

TEST_F(ObjectModel, SiblingIndexAndReparenting) {
    auto* parent = GameObject::Create("P");
    auto* a = GameObject::Create("A", &parent->transform());
    auto* b = GameObject::Create("B", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    // Changes the order from A, B to B, A, so B moves to index 0 and A to index 1.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetLocalPosition({1, 0, 0});
    // With true the world position is kept: the parent's 10 plus the local 1 becomes a local 11 at
    // the root.
    a->transform().SetParent(nullptr, true);
    EXPECT_EQ(a->transform().position(), Vector3(11, 0, 0)) << "world position stays";
    // With false the local position is kept. B sits at the parent's origin, so A's local 11 now
    // lies on top of 10 and gives 21.
    a->transform().SetParent(&b->transform(), false);
    EXPECT_EQ(a->transform().localPosition(), Vector3(11, 0, 0));
    EXPECT_EQ(a->transform().position(), Vector3(21, 0, 0));
}

}  // namespace

namespace {

TEST_F(ObjectModel, DestroyImmediateOfALaterComponentDuringUpdateIsSafe) {
    struct Reaper : Behaviour {
        Ref<GameObject> victim;
        void Update() override {
            if (victim) Object::DestroyImmediate(victim.Get());
        }
    };
    // Created before the victim so that its Update runs first and removes an object the same phase
    // has yet to reach.
    auto* reaper = GameObject::Create("R")->AddComponent<Reaper>();
    auto* victim = GameObject::Create("V");
    AddProbe(victim);
    reaper->victim = victim;
    Step();
    EXPECT_FALSE(reaper->victim);
    // The victim got its Start this frame, but its Update is skipped. OnDisable and OnDestroy
    // arrive at once, not at the end of the frame.
    EXPECT_THAT(CallLog::Lines(), ElementsAre("V.Awake(0)", "V.OnEnable", "V.Start", "V.OnDisable", "V.OnDestroy"));
}

struct Single : Behaviour {
    // Shared by all instances. Being a Ref, it reads empty once the component it names has been
    // destroyed, so a new instance could then take its place.
    static inline Ref<Single> instance;
    void Awake() override {
        if (instance && instance.Get() != this) {
            // Destroy is deferred, so the object outlives its own Awake call. The return keeps
            // this instance from replacing the first one.
            Object::Destroy(&gameObject());
            return;
        }
        instance = this;
    }
};

TEST_F(ObjectModel, SingletonDestroyingItsSecondInstanceInAwake) {
    auto* first = GameObject::Create("First")->AddComponent<Single>();
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Single>();
    Step();
    EXPECT_EQ(Single::instance.Get(), first);
    EXPECT_FALSE(second);
    // The static outlives the test, so it is cleared to keep a repeated run from starting with a
    // reference to this test's object.
    Single::instance.Reset();
}

}  // namespace

namespace {

TEST_F(ObjectModel, ComponentWithOnlyStartStillStarts) {
    // Overrides Start and nothing else, so delivery of Start must not depend on the component also
    // having an Update.
    struct OnlyStart : Behaviour {
        bool started = false;
        void Start() override { started = true; }
    };
    auto* c = GameObject::Create("O")->AddComponent<OnlyStart>();
    Step();
    EXPECT_TRUE(c->started);
}

}  // namespace

namespace {

// A type tree for lookups: two bases, an interface beside them, and a type no component has.
class Shape : public Behaviour {};
class Round : public Shape {};
class Square : public Shape {};
// Not derived from Behaviour, so a lookup for it has to cross from the component to an unrelated
// base.
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual int tagValue() const = 0;
};
// Has two base parts, and the Tagged part need not start at the object's own address. An answer
// for Tagged must therefore be converted to that type, not reuse the component's address.
class TaggedRound : public Round, public Tagged {
public:
    int tagValue() const override { return 7; }
};
class Unused : public Behaviour {};

}  // namespace

// Lookups answer by exact type, base and interface, first match in add order, and keep answering
// right as components come and go (the answers are cached per object).
TEST_F(ObjectModel, LookupsByBaseAndInterfaceFollowAddOrderAsComponentsComeAndGo) {
    GameObject* go = GameObject::Create("Shapes");
    Square* square = go->AddComponent<Square>();
    TaggedRound* tagged = go->AddComponent<TaggedRound>();
    Round* round = go->AddComponent<Round>();

    EXPECT_EQ(go->GetComponent<Shape>(), square);
    // Add order wins over an exact type match: the derived component was added before the plain
    // Round.
    EXPECT_EQ(go->GetComponent<Round>(), tagged);
    EXPECT_EQ(go->GetComponent<TaggedRound>(), tagged);
    EXPECT_EQ(go->GetComponent<Unused>(), nullptr);
    ASSERT_NE(go->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(go->GetComponent<Tagged>()->tagValue(), 7);
    // A const type asks the same question, so it must name the same component.
    EXPECT_EQ(static_cast<const void*>(go->GetComponent<const Tagged>()), static_cast<const void*>(go->GetComponent<Tagged>()));
    EXPECT_THAT(go->GetComponents<Shape>(), ElementsAre(square, tagged, round));
    EXPECT_THAT(go->GetComponents<Round>(), ElementsAre(tagged, round));
    EXPECT_THAT(go->GetComponents<Behaviour>(), ElementsAre(square, tagged, round));
    // The three added components plus the transform, which counts as a Component but not as a
    // Behaviour.
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);  // the transform first
    EXPECT_EQ(go->GetComponents<Component>().front(), &go->transform());

    // An added component joins the answers at the end; a destroyed one leaves them.
    auto* later = go->AddComponent<TaggedRound>();
    // The same types were already asked for above, so a remembered answer must be dropped when a
    // component is added.
    EXPECT_EQ(go->GetComponents<Tagged>().size(), 2u);
    EXPECT_EQ(go->GetComponents<Tagged>().back()->tagValue(), 7);
    EXPECT_THAT(go->GetComponents<Round>(), ElementsAre(tagged, round, later));
    Object::DestroyImmediate(square);
    // Immediate destruction must change the answer without a frame in between; the next in add
    // order takes over.
    EXPECT_EQ(go->GetComponent<Shape>(), tagged);
    Object::Destroy(tagged);
    EXPECT_EQ(go->GetComponent<Round>(), tagged);  // until the end of the frame
    Step();
    EXPECT_EQ(go->GetComponent<Round>(), round);
    EXPECT_THAT(go->GetComponents<Shape>(), ElementsAre(round, later));
    // The cast moves the pointer to the interface part, so that both sides mean the same address.
    EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(later));

    // A clone answers for its own components.
    GameObject* copy = Instantiate(*go);
    // Only the two survivors are copied; the components destroyed earlier leave nothing behind in
    // the clone.
    EXPECT_THAT(copy->GetComponents<Shape>(), ::testing::SizeIs(2));
    EXPECT_NE(copy->GetComponent<Round>(), round);
    EXPECT_EQ(&copy->GetComponent<Round>()->gameObject(), copy);
}
