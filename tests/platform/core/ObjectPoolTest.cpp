/*
 * Checks that ObjectPool hands out hidden spares before it makes new clones. The fixture registers
 * and loads one prefab, which then serves as the key for Prepare, Take, Return and SpareCount. The
 * tests follow objects out of the pool and back, and through a scene switch that destroys the
 * spares.
 */
#include "platform/core/ObjectPool.h"

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The child lets a test see that a clone brings the whole tree with it.
        engine::Prefabs::Register("Pool/Piece", [](GameObject& root) { GameObject::Create("Face", &root.transform()); });
        piece = engine::Prefabs::Load("Pool/Piece");
    }
    GameObject* piece = nullptr;
};

TEST_F(ObjectPoolTest, ReturnedObjectsAreHiddenAndHandedOutAgainBeforeNewClones) {
    ObjectPool::Prepare(*piece, 2);
    EXPECT_EQ(ObjectPool::SpareCount(*piece), 2);
    GameObject* a = ObjectPool::Take(*piece);
    GameObject* b = ObjectPool::Take(*piece);
    // Only two spares were prepared, so this third call has to clone the prefab.
    GameObject* c = ObjectPool::Take(*piece);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf() && c->activeSelf());
    EXPECT_EQ(c->name(), "Piece(Clone)");
    EXPECT_EQ(c->transform().childCount(), 1);
    EXPECT_TRUE(ObjectPool::Return(*b));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(ObjectPool::Return(*b)) << "a second return keeps one spare";
    // Both returns of the same object succeed but leave one spare, not two; otherwise two callers
    // could be given the same object.
    EXPECT_EQ(ObjectPool::SpareCount(*piece), 1);
    EXPECT_EQ(ObjectPool::Take(*piece), b);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(ObjectPoolTest, TakeWorksWithoutAPoolAndStrangersAreRefused) {
    EXPECT_FALSE(ObjectPool::HasPool(*piece));
    // The first Take creates the pool on demand, so Prepare is optional.
    GameObject* a = ObjectPool::Take(*piece);
    EXPECT_TRUE(ObjectPool::HasPool(*piece));
    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(ObjectPool::Return(*stranger));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(ObjectPool::Return(*a));
}

TEST_F(ObjectPoolTest, SparesDestroyedWithTheirSceneLeaveThePool) {
    engine::SceneManager::Register("PoolScene", [] {});
    engine::SceneManager::LoadScene("PoolScene");
    // Makes the scene current before the spares are created, so that they belong to it and are
    // destroyed when it is loaded again.
    Step();
    ObjectPool::Prepare(*piece, 3);
    engine::SceneManager::LoadScene("PoolScene");
    Step();
    EXPECT_EQ(ObjectPool::SpareCount(*piece), 0);
    GameObject* fresh = ObjectPool::Take(*piece);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

}  // namespace
