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
