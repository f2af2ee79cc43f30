// The back-key handler stack.
#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingGameManager.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

// A screen with a handler, counting how often the key ran it.
class Screen : public engine::Behaviour {
public:
    void Back() { ++backs; }
    // A second method on the same object, used to show that a handler is told apart by its method
    // as well as its object.
    void Other() {}
    int backs = 0;
};

// The stack is tested mostly without the play scene, on two screens made here, so the handlers in
// it are just the ones a test pushes. The screens are real components because a handler is made
// from an object and one of its methods.
class BackKey : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        stack = AndroidBackButtonManager::GetSharedInstance();
        screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
        bottom = engine::GameObject::Create("Bottom")->AddComponent<Screen>();
    }
    static void Escape() { Key(engine::KeyCode::Escape); }
    AndroidBackButtonManager* stack = nullptr;
    Screen* screen = nullptr;
    Screen* bottom = nullptr;
};

TEST_F(BackKey, TheTopHandlerRunsAndTheBottomOneStays) {
    stack->SetBackButtonEvent(VoidCallback::Of(bottom, &Screen::Back));
    stack->SetBackButtonEvent(VoidCallback::Of(screen, &Screen::Back));
    Escape();
    EXPECT_EQ(screen->backs, 1);
    // A handler leaves the stack when it runs, unless it is the last one. Two handlers become one
    // after the first press.
    EXPECT_EQ(stack->handlers().size(), 1u);
    Escape();
    Escape();
    // The last handler stays, so both remaining presses reach it.
    EXPECT_EQ(bottom->backs, 2);
    EXPECT_EQ(stack->handlers().size(), 1u);
}

TEST_F(BackKey, RemovalFindsTheEarliestEqualHandler) {
    stack->SetBackButtonEvent(VoidCallback::Of(bottom, &Screen::Back));
    stack->SetBackButtonEvent(VoidCallback::Of(screen, &Screen::Back));
    stack->SetBackButtonEvent(VoidCallback::Of(screen, &Screen::Back));
    // Neither removal matches, because object and method both have to be equal, so the three
    // handlers stay.
    stack->RemoveBackButtonEvent(VoidCallback::Of(screen, &Screen::Other));
    stack->RemoveBackButtonEvent(VoidCallback::Of(bottom, &Screen::Other));
    EXPECT_EQ(stack->handlers().size(), 3u) << "another method is another handler";
    // One removal takes out one entry even though two are equal: 3 becomes 2, with one for each
    // screen left.
    stack->RemoveBackButtonEvent(VoidCallback::Of(screen, &Screen::Back));
    EXPECT_EQ(stack->handlers().size(), 2u);
    // The stale entry left by opening twice runs on a later press.
    Escape();
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(BackKey, AnEmptyStackIgnoresTheKey) {
    Escape();
    // The press neither fails nor leaves an entry behind.
    EXPECT_TRUE(stack->handlers().empty());
}

TEST_F(BackKey, TheLoadingOverlayKeepsTheKeyToItself) {
    LoadPlay();
    // The stack is fetched again after loading, since the one kept by the fixture was taken before
    // the scene existed.
    AndroidBackButtonManager* sceneStack = AndroidBackButtonManager::_sharedInstance.Get();
    LoadingUIController::Show(true);
    // The depth is read with the overlay already open, so its own handler is part of the count.
    const size_t depth = sceneStack->handlers().size();
    for (int i = 0; i < 3; ++i) Escape();
    EXPECT_TRUE(LoadingUIController::_sharedInstance->gameObject().activeSelf());
    // The overlay's handler is not used up by running, unlike an ordinary one above the bottom.
    // Three presses leave both the overlay and the depth unchanged.
    EXPECT_EQ(sceneStack->handlers().size(), depth);
    LoadingUIController::Show(false);
    // Hiding the overlay takes its handler away, and repeated presses have left no extra copies.
    EXPECT_EQ(sceneStack->handlers().size(), 1u) << "the scene's own handler";
}

}  // namespace
}  // namespace skorvel::building2048::testing
