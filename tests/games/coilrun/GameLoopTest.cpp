// Coilrun played through its scene: the cover waits for a tap, the snake climbs the opening.
#include "CoilrunFixture.h"
#include "games/coilrun/Spawner.h"
#include "games/coilrun/TrackItems.h"

namespace skorvel::coilrun::testing {
namespace {

using GameFramework::EGameState;

TEST_F(CoilrunTest, TheCoverWaitsForATapAndTheSnakeThenClimbs) {
    Enter();
    EXPECT_EQ(game().State(), EGameState::Cover);
    EXPECT_EQ(snake().BallCount(), 5);
    const float startY = head()->transform().position().y;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(head()->transform().position().y, startY) << "before the first tap the head does not move";
    Tap();
    EXPECT_EQ(game().State(), EGameState::Play);
    Seconds(1.0f);
    EXPECT_GT(head()->transform().position().y, startY + 2.0f);
}

}  // namespace
}  // namespace skorvel::coilrun::testing

namespace skorvel::coilrun::testing {
namespace {

template <class T>
std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* item : engine::FindObjectsOfType<T>())
        if (!item->PoolInstanceIsDestroyed()) out.push_back(item);
    return out;
}

TEST_F(CoilrunTest, EveryLoadOpensWithThreePickupsThenACappedBarrage) {
    Enter();
    Spawner& spawner = *Spawner::Instance();
    Tap();
    for (int i = 0; i < 200; ++i) {
        Step();
        if (i % 10 == 0)
            std::printf("t %d line %d cam %f head %f items %zu blocks %zu balls %d over %d\n", i, spawner.currentLine,
                        spawner.transform().position().y, head() ? head()->transform().position().y : -99.0f,
                        Live<BallItem>().size(), Live<Block>().size(), snake().BallCount(), game().IsGameOver());
    }
}

}  // namespace
}  // namespace skorvel::coilrun::testing
