/*
 * Tests which renderers count as visible and when OnBecameVisible and OnBecameInvisible are
 * called. Watcher components write each callback to one shared log, and a test moves or toggles
 * something, steps a frame and takes the log. The fixture provides an orthographic camera at z =
 * -10 and empties the log first. Later tests change the set of renderers or throw during the
 * callbacks, to fix how the visibility step copes with that.
 */
#include "RenderFixture.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

using namespace engine;

namespace {

class Watcher : public Behaviour {
public:
    void OnBecameVisible() override {
        CallLog().push_back(gameObject().name() + " visible");
        // Records whether the engine had this component marked as the running one during its
        // callback.
        ranAsItself = Engine::currentComponent() == this;
    }
    bool ranAsItself = false;
    void OnBecameInvisible() override { CallLog().push_back(gameObject().name() + " invisible"); }
    // One list for all watchers, kept for the life of the process. That gives the order of
    // callbacks across objects, but entries would leak into the next test if SetUp did not clear
    // it.
    static std::vector<std::string>& CallLog() {
        static std::vector<std::string> log;
        return log;
    }
};

class Visibility : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Watcher::CallLog().clear();
        // With a half height of 5 on a 540x960 screen, the half width is 5·540/960 = 2.81.
        camera = MakeCamera(true);  // sees x in [-2.8, 2.8], y in [-5, 5]
    }
    static GameObject* Watched(const std::string& name, Vector3 position) {
        GameObject* go = Primitives::Create(PrimitiveType::Cube);
        go->SetName(name);
        go->transform().SetPosition(position);
        go->AddComponent<Watcher>();
        return go;
    }
    // Empties the log as it returns it, so each expectation sees just the callbacks since the last
    // take.
    static std::vector<std::string> TakeLog() { return std::exchange(Watcher::CallLog(), {}); }

    Camera* camera = nullptr;
};

TEST_F(Visibility, FirstFrameOnlyReportsWhatIsSeen) {
    GameObject* inside = Watched("In", Vector3::zero());
    GameObject* outside = Watched("Out", {20.0f, 0.0f, 0.0f});
    EXPECT_FALSE(inside->GetComponent<MeshRenderer>()->isVisible()) << "nothing is known before a render step";
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"In visible"}));
    EXPECT_TRUE(inside->GetComponent<Watcher>()->ranAsItself) << "what it starts there dies with it";
    EXPECT_TRUE(inside->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_FALSE(outside->GetComponent<MeshRenderer>()->isVisible());
    Step(3);
    EXPECT_TRUE(TakeLog().empty()) << "callbacks come on changes only";
}

TEST_F(Visibility, MovingOutOfViewAndBack) {
    GameObject* go = Watched("Box", Vector3::zero());
    Step();
    // The unit cube's left edge is at 2.7 here, inside 2.81; at 3.4 it is at 2.9 and the cube is
    // out.
    go->transform().SetPosition({3.2f, 0.0f, 0.0f});  // still overlaps the right edge at 2.81
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible"}));
    go->transform().SetPosition({3.4f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box invisible"}));
    // The top of the cube is at -4.9, just above the lower edge at -5.
    go->transform().SetPosition({0.0f, -5.4f, 0.0f});
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible"}));
    // The cube spans z -11.5 to -10.5, entirely behind the camera at -10.
    go->transform().SetPosition({0.0f, 0.0f, -11.0f});  // behind the camera
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box invisible"}));
}

TEST_F(Visibility, PerspectiveFrustumAndFarPlane) {
    camera->SetOrthographic(false);
    camera->SetFarClipPlane(100.0f);
    GameObject* go = Watched("Box", {0.0f, 0.0f, 50.0f});
    Step();
    // At a depth of 60 a 60 degree cone reaches 60·tan30 = 34.6 from its axis, and the box begins
    // at x = 39.5.
    go->transform().SetPosition({40.0f, 0.0f, 50.0f});  // outside the 60 degree cone
    Step();
    go->transform().SetPosition({0.0f, 0.0f, 85.0f});  // 95 in front of the camera
    Step();
    // 210 in front of the camera, well past the far plane at 100.
    go->transform().SetPosition({0.0f, 0.0f, 200.0f});
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible", "Box invisible", "Box visible", "Box invisible"}));
}

TEST_F(Visibility, DisabledRendererCameraOrLayerMeansUnseen) {
    GameObject* go = Watched("Box", Vector3::zero());
    auto* renderer = go->GetComponent<MeshRenderer>();
    Step();
    renderer->SetEnabled(false);
    Step();
    renderer->SetEnabled(true);
    Step();
    camera->SetEnabled(false);
    Step();
    camera->SetEnabled(true);
    Step();
    go->SetLayer(8);
    // Clears only the bit of layer 8, so the camera still draws the other layers.
    camera->SetCullingMask(LayerMask::kEverything & ~(1u << 8));
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible", "Box invisible", "Box visible", "Box invisible",
                                                   "Box visible", "Box invisible"}));
}

TEST_F(Visibility, AnyEnabledCameraCounts) {
    // The box at x = 100 is out of the fixture camera's view, so its visibility depends on this
    // second camera alone.
    Camera* second = MakeCamera(true, {100.0f, 0.0f, -10.0f}, "Untagged");
    GameObject* go = Watched("Box", {100.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(go->GetComponent<MeshRenderer>()->isVisible());
    second->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible", "Box invisible"}));
}

TEST_F(Visibility, DeactivatedObjectGoesUnseenQuietlyAndIsSeenAgainOnReturn) {
    GameObject* go = Watched("Box", Vector3::zero());
    Step();
    go->SetActive(false);
    Step();
    EXPECT_FALSE(go->GetComponent<MeshRenderer>()->isVisible());
    go->SetActive(true);
    Step();
    // No invisible entry between the two: deactivation resets the flag without a callback, and the
    // return counts as a fresh change.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible", "Box visible"}));
}

TEST_F(Visibility, SpriteBoundsFollowThePixelRect) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->gameObject().AddComponent<Watcher>();
    // With no sprite set there is nothing to draw, even though the component is enabled.
    EXPECT_FALSE(sprite->hasGeometry());
    sprite->SetSprite(Sprite::Create(texture, {0, 0, 200, 100}, {0.0f, 0.0f}, 100.0f));
    EXPECT_EQ(sprite->bounds().min(), Vector3(0.0f, 0.0f, 0.0f));
    // 200x100 pixels at 100 per unit, with the pivot in the lower left corner, span 0..2 by 0..1.
    EXPECT_EQ(sprite->bounds().max(), Vector3(2.0f, 1.0f, 0.0f));
    sprite->transform().SetPosition({3.5f, 0.0f, 0.0f});  // spans x 3.5..5.5, right of the view's 2.81
    Step();
    EXPECT_FALSE(sprite->isVisible());
    sprite->SetFlipX(true);  // mirrored about the pivot: 1.5..3.5
    EXPECT_EQ(sprite->bounds().min(), Vector3(1.5f, 0.0f, 0.0f));
    Step();
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sprite visible"}));
}

TEST_F(Visibility, ThrowingCallbackIsLoggedAndOthersStillRun) {
    struct Thrower : public Behaviour {
        void OnBecameVisible() override { throw std::runtime_error("boom"); }
    };
    GameObject* go = Primitives::Create(PrimitiveType::Cube);
    go->SetName("Box");
    // Added ahead of the Watcher, so the log entry below shows that an exception does not cut off
    // the object's remaining callbacks.
    go->AddComponent<Thrower>();
    go->AddComponent<Watcher>();
    ErrorLog errors;
    Step();
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Box visible"}));
}

}  // namespace

namespace {

// In its first visibility callback, destroys another object at once.
class Destroyer : public Behaviour {
public:
    GameObject* victim = nullptr;
    void OnBecameVisible() override {
        // Destruction happens at once, inside the visibility step, while callbacks for other
        // renderers may still be due.
        if (victim) Object::DestroyImmediate(victim);
        // Dropped so that a later callback cannot destroy the same object through a dangling
        // pointer.
        victim = nullptr;
    }
};

// On its second frame, adds a renderer in Update and removes one in LateUpdate.
class MidFrame : public Behaviour {
public:
    // Must be set before the second frame, when LateUpdate dereferences it.
    GameObject* removeFrom = nullptr;
    int frames = 0;
    void Update() override {
        // The counter rises once per frame, so both the adding here and the removal in LateUpdate
        // happen in frame two only.
        if (++frames != 2) return;
        GameObject* made = Primitives::Create(PrimitiveType::Cube);
        made->SetName("Made");
        made->AddComponent<Watcher>();
    }
    void LateUpdate() override {
        if (frames == 2) Object::DestroyImmediate(removeFrom->GetComponent<MeshRenderer>());
    }
};

}  // namespace

// The step works from the renderers there are when it runs: one made in Update is judged in that
// frame, one removed in LateUpdate is not, and one destroyed by an earlier callback of the same
// step gets none of its own.
TEST_F(Visibility, RenderersAddedAndRemovedMidFrameJoinAndLeaveThatFramesStep) {
    GameObject* first = Watched("First", Vector3::zero());
    GameObject* victim = Watched("Victim", {1.0f, 0.0f, 0.0f});
    // First is created before Victim, and its callback destroys Victim before Victim's own turn;
    // hence no Victim entry.
    first->AddComponent<Destroyer>()->victim = victim;
    GameObject* removed = Watched("Removed", {-1.0f, 0.0f, 0.0f});
    GameObject::Create("Driver")->AddComponent<MidFrame>()->removeFrom = removed;
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"First visible", "Removed visible"}));
    Step();
    // Removed loses its renderer while visible, yet logs no invisible callback.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Made visible"}));
    EXPECT_EQ(removed->GetComponent<MeshRenderer>(), nullptr);
    ASSERT_NE(GameObject::Find("Made"), nullptr);
    EXPECT_TRUE(GameObject::Find("Made")->GetComponent<MeshRenderer>()->isVisible());
    // The new cube stays in view, so further frames bring no change and no callbacks.
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
}
