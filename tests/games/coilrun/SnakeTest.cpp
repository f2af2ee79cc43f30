// The snake, its track items and how it moves, played in the scene: hits and pickups, the trail,
// block colours, the climb speed, steering by drag and by swipe, and a head at full speed that
// never slips through a block.
#include <cmath>
#include <map>
#include <set>

#include "CoilrunFixture.h"
#include "games/coilrun/BallMovement.h"
#include "games/coilrun/CameraControllers.h"
#include "games/coilrun/Factories.h"
#include "games/coilrun/SoundSnake.h"
#include "games/coilrun/Spawner.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/ScoreManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::InputInjector;
using engine::Vector3;
using GameFramework::SimpleGame::ScoreManager;

// A block or pickup put on the track by hand, clear of the generated lines.
Block* PlaceBlock(Vector3 at, int value) {
    // The block comes from a pool and stays with it: tests don't delete it, and can still ask
    // PoolInstanceIsDestroyed after it broke. The factory instance has to exist, so call this
    // after Enter.
    Block* block = BlockFactory::Instance()->CreateBlock();
    block->SetValue(value);
    block->transform().SetPosition(at);
    return block;
}

BallItem* PlacePickup(Vector3 at, int value) {
    BallItem* item = BallItemFactory::Instance()->CreateBallItem();
    item->SetValue(value);
    item->transform().SetPosition(at);
    return item;
}

class SnakeTest : public CoilrunTest {
protected:
    void SetUp() override {
        CoilrunTest::SetUp();
        Enter();
    }
    static ScoreManager& score() { return *ScoreManager::Instance(); }
};

TEST_F(SnakeTest, FiveHitsOnBlocksEndTheGameWithFivePoints) {
    Tap();
    // A hit costs one ball and one block point and earns one score point. Five balls against 20
    // leave 15 on the block and 5 on the score, with no ball left to go on.
    Block* block = PlaceBlock({0.0f, 0.0f, 0.0f}, 20);
    Seconds(4.0f);
    EXPECT_TRUE(game().IsGameOver());
    EXPECT_EQ(score().Score(), 5);
    EXPECT_EQ(block->Value(), 15) << "the block lost a point on every hit, the last one too";
    EXPECT_EQ(snake().deathBlock.Get(), block);
    EXPECT_LT(snake().deathPosition.y, block->transform().position().y - block->Extent());
    EXPECT_EQ(ScoreManager::BestScore(), 5);
    EXPECT_TRUE(score().HighScoreBeaten());
}

TEST_F(SnakeTest, ABlockOfOneBreaksAtOnceAndAHitBlockWalksItsColourRamp) {
    Tap();
    Block* one = PlaceBlock({-4.0f, 3.0f, 0.0f}, 1);
    // Three hits out of five balls break this block and leave two. Its colour is copied before
    // play, as it changes with the value.
    Block* three = PlaceBlock({0.0f, 0.0f, 0.0f}, 3);
    const engine::Color fresh = three->colorImage->color();
    Seconds(2.0f);
    EXPECT_TRUE(three->PoolInstanceIsDestroyed()) << "three hits broke it";
    EXPECT_EQ(snake().BallCount(), 2);
    EXPECT_NE(fresh, BlockColorManager::Instance()->GetBlockColor(1));
    EXPECT_FALSE(one->PoolInstanceIsDestroyed()) << "not in the snake's column";
    const BlockColorManager& colors = *BlockColorManager::Instance();
    EXPECT_EQ(colors.GetBlockColor(-5), colors.GetBlockColor(1));
    EXPECT_EQ(colors.GetBlockColor(80), colors.GetBlockColor(50));
    // Saturation and brightness 210/255: the ramp runs from a red to a cyan of the same strength.
    const float bright = 210.0f / 255.0f, dim = bright * (1.0f - bright);
    // With saturation and brightness both 0.8235, a weak channel is 0.8235 * (1 - 0.8235) =
    // 0.1453. Red has two weak channels; cyan, half a turn away, has one.
    const engine::Color red = colors.GetBlockColor(1), cyan = colors.GetBlockColor(50);
    EXPECT_NEAR(red.r, bright, 1e-4f);
    EXPECT_NEAR(red.g, dim, 1e-4f);
    EXPECT_NEAR(red.b, dim, 1e-4f);
    EXPECT_NEAR(cyan.r, dim, 1e-4f);
    EXPECT_NEAR(cyan.g, bright, 1e-4f);
    EXPECT_NEAR(cyan.b, bright, 1e-4f);
}

TEST_F(SnakeTest, APickupAddsItsBallsWhichWaitAtTheTrailsEnd) {
    // Play hasn't started, so the trail has no length to lay new balls along; they are stacked on
    // the old tail's spot.
    const Vector3 tail = snake().balls.back()->transform().position();
    snake().CreateBalls(3);
    Step();
    EXPECT_EQ(snake().BallCount(), 8);
    EXPECT_EQ(snake().points.size(), 2u) << "a head that does not move keeps a two-point trail";
    EXPECT_EQ(snake().balls.back()->transform().position(), tail);

    Tap();
    PlacePickup({0.0f, 0.0f, 0.0f}, 5);
    Seconds(1.5f);
    EXPECT_EQ(snake().BallCount(), 13);
    EXPECT_TRUE(Live<BallItem>().empty() || Live<BallItem>().front()->transform().position().y > 5.0f);
    // Laid out 0.75 apart along the way the head came.
    const Vector3 a = snake().balls[3]->transform().position(), b = snake().balls[4]->transform().position();
    EXPECT_NEAR(Vector3::Distance(a, b), 0.75f, 0.02f);
}

TEST_F(SnakeTest, AContinueRelaunchesFiveBallsWhereTheLastDiedAndTheBlockBursts) {
    Tap();
    // 40 points outlast the five balls, so the block is still standing when the game ends and
    // Continue has something to burst.
    Block* block = PlaceBlock({0.0f, 0.0f, 0.0f}, 40);
    Seconds(4.0f);
    ASSERT_TRUE(game().IsGameOver());
    EXPECT_FALSE(BallManager::Instance()->MainBall());
    auto* counter = engine::FindObjectOfType<BallSnake_BallCounter>();
    EXPECT_FALSE(counter->valueTextComponent->gameObject().activeSelf()) << "no ball, no count";
    const Vector3 death = snake().deathPosition;
    GameFramework::SimpleGame::ContinueManager::Instance()->Continue();
    EXPECT_EQ(snake().BallCount(), 5);
    EXPECT_EQ(head()->transform().position(), death);
    EXPECT_TRUE(block->PoolInstanceIsDestroyed());
    EXPECT_FALSE(game().IsGameOver());
    Step();
    EXPECT_TRUE(counter->valueTextComponent->gameObject().activeSelf());
    EXPECT_EQ(counter->valueTextComponent->text(), "5");
}

TEST_F(SnakeTest, TheClimbSpeedRisesEveryFiftyPoints) {
    BallMovementManager& m = *BallMovementManager::Instance();
    // Speed is 5 plus one for each full 50 points, up to 15: 49 gives 5, 250 gives 5 + 5 = 10, and
    // from 500 on it stays at 15.
    const std::pair<int, float> table[] = {{0, 5.0f}, {49, 5.0f}, {50, 6.0f}, {250, 10.0f}, {500, 15.0f}, {900, 15.0f}};
    for (auto [points, speed] : table) {
        score().Set_Score(points);
        EXPECT_FLOAT_EQ(m.VerticalSpeed(), speed) << points;
    }
}

// The head keeps up with a finger that moves no faster than it can follow (5 units a second).
TEST_F(SnakeTest, ADragOfOneCentimetreSteersFiveUnitsAndTheWallsNeedNoUndoing) {
    // No dpi from the screen: the default 326.
    const float cm = 326.0f / 2.54f;
    // The finger moves evenly, one step a frame at 60 frames a second, so the duration sets its
    // speed. One centimetre is 326 / 2.54 = 128.3 pixels and means 5 units; over 2 s that is 2.5
    // units a second, which the head can follow.
    const auto slide = [](float from, float to, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 1; i <= frames; ++i) {
            InputInjector::FingerMove(0, {from + (to - from) * static_cast<float>(i) / static_cast<float>(frames), 300.0f});
            Step();
        }
    };
    InputInjector::FingerDown(0, {150.0f, 300.0f});
    Step();
    slide(150.0f, 150.0f + cm, 2.0f);
    Seconds(0.5f);
    EXPECT_NEAR(head()->transform().position().x, 5.0f, 0.05f);
    slide(150.0f + cm, 150.0f + 2.0f * cm, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(head()->transform().position().x, 5.275f, 1e-3f) << "held at the edge of the track";
    // The second centimetre asked for x = 10 but the head stopped at 5.275. The surplus of 4.725
    // units is thrown away: going back 0.2 cm moves the head 1 unit left at once. If the surplus
    // were kept, the head would not move yet.
    slide(150.0f + 2.0f * cm, 150.0f + 1.8f * cm, 0.1f);
    Seconds(0.3f);
    EXPECT_NEAR(head()->transform().position().x, 5.275f - 1.0f, 0.1f) << "moving back steers at once";
    InputInjector::FingerUp(0, {150.0f, 300.0f});
    Step();
}

TEST_F(SnakeTest, SwipesPickOneOfFourDirections) {
    GameSwipe& swipe = *GameSwipe::Instance();
    EXPECT_EQ(swipe.CurrentDirection(), Vector3::up());
    // The larger of the two distances decides the axis and its sign the side: -30 against 10 is
    // left. On a tie, as with 10 and 10, the vertical wins.
    const std::pair<engine::Vector2, Vector3> cases[] = {
        {{-30.0f, 10.0f}, Vector3::left()}, {{10.0f, 10.0f}, Vector3::up()}, {{0.0f, -20.0f}, Vector3::down()},
        {{40.0f, -5.0f}, Vector3::right()}};
    for (auto [move, direction] : cases) {
        InputInjector::FingerDown(0, {270.0f, 400.0f});
        Step();
        InputInjector::FingerMove(0, engine::Vector2(270.0f, 400.0f) + move);
        Step();
        EXPECT_EQ(swipe.CurrentDirection(), direction) << move.x << "," << move.y;
        InputInjector::FingerUp(0, engine::Vector2(270.0f, 400.0f) + move);
        Step();
    }
}

// The hit cooldown: 0.12 s after the first hit on a block, then the curve down to 0.05 s.
TEST_F(SnakeTest, HitsOnOneBlockFollowTheCooldownCurveAndAnotherBlockStartsAgain) {
    BallMovementManager& m = *BallMovementManager::Instance();
    Block* a = PlaceBlock({-4.0f, 20.0f, 0.0f}, 9);
    Block* b = PlaceBlock({4.0f, 20.0f, 0.0f}, 9);
    m.NotifyBallHitBlock(a);
    EXPECT_NEAR(m.currentDelayBetweenHits, 0.12f, 1e-5f);
    m.NotifyBallHitBlock(a);
    EXPECT_EQ(m.currentBlockHitCount, 2);
    EXPECT_LT(m.currentDelayBetweenHits, 0.12f);
    m.NotifyBallHitBlock(b);
    // A different block restarts the count at 1 and the delay at 0.12 s, whatever the curve had
    // reached on the block before.
    EXPECT_EQ(m.currentBlockHitCount, 1);
    EXPECT_NEAR(m.currentDelayBetweenHits, 0.12f, 1e-5f);
    EXPECT_FALSE(m.CanHit());
    Seconds(0.15f);
    EXPECT_TRUE(m.CanHit());
    // A destroyed block goes back to its pool and may be handed out again, so the manager must
    // stop naming it as the block being hit.
    b->DestroyPoolInstance();
    EXPECT_EQ(m.CurrentHitBlock(), nullptr);
}

TEST_F(SnakeTest, TheHeadSlidesAlongABlocksSideWithoutHittingIt) {
    Tap();
    // Just beside the snake's column, reached while steering across.
    Block* side = PlaceBlock({1.4f, -1.0f, 0.0f}, 5);
    Seconds(2.0f);
    EXPECT_EQ(side->Value(), 5);
    EXPECT_EQ(snake().BallCount(), 5);
}

// At top speed, with the cooldown's catch-up boost, a head never ends a step inside or past a block.
TEST_F(SnakeTest, AHeadAtTopSpeedNeverPassesThroughABlock) {
    // Five balls and 40 more face a wall of 45, just enough to break it. A score of 600 is past
    // the 500 at which the climb speed reaches 15.
    snake().CreateBalls(40);
    score().Set_Score(600);
    Tap();
    Block* wall = PlaceBlock({0.0f, 4.0f, 0.0f}, 45);
    const float face = wall->transform().position().y - wall->Extent();
    float fastest = 0.0f;
    for (int frame = 0; frame < 600 && !wall->PoolInstanceIsDestroyed() && snake().BallCount() > 0; ++frame) {
        Step();
        if (Ball* h = head()) {
            EXPECT_LT(h->transform().position().y + h->Radius(), face + 0.05f) << "frame " << frame;
            if (auto* body = h->movementController->rigidbodyComponent.Get()) {
                fastest = std::max(fastest, body->velocity().y);
            }
        }
    }
    // Without this the test could pass on a slow snake that had no chance of slipping through.
    EXPECT_GE(fastest, 14.5f) << "the head reached top speed";
    EXPECT_TRUE(wall->PoolInstanceIsDestroyed());
}

TEST_F(SnakeTest, TheCameraKeepsTheTrackWidthOnEveryScreen) {
    auto* adapt = engine::FindObjectOfType<CameraAdaptSizeToKeepSameWidth>();
    struct Case {
        int w, h;
        float half;
    };
    // Both sizes keep a width of 10.8 units: 2 * 9.6 * 1080 / 1920 and 2 * 11.7 * 1080 / 2340.
    for (const Case& c : {Case{1080, 1920, 9.6f}, Case{1080, 2340, 11.7f}}) {
        engine::Screen::SetInitialResolution(c.w, c.h);
        adapt->LateUpdate();
        EXPECT_NEAR(adapt->cameraComponent->orthographicSize(), c.half, 1e-4f);
    }
}

TEST_F(SnakeTest, AnEffectSoundsOnThreeVoicesAtMost) {
    SoundSnake& sound = *SoundSnake::Instance;
    // Effect 0 has slots 0 to 2 and effect 1 starts at slot 3. The fourth call finds its three
    // voices busy and must not spill into the next effect's slots.
    for (int i = 0; i < 4; ++i) sound.PlaySoundFXLoop(0);
    int playing = 0;
    for (int k = 0; k < 3; ++k) playing += sound.SourceFXLoop[static_cast<size_t>(k)]->isPlaying();
    EXPECT_EQ(playing, 3);
    for (int k = 3; k < 6; ++k) EXPECT_FALSE(sound.SourceFXLoop[static_cast<size_t>(k)]->isPlaying());
    sound.SoundSfx = false;
    sound.PlaySoundFXLoop(1);
    EXPECT_FALSE(sound.SourceFXLoop[3]->isPlaying());
    sound.SoundMusic = false;
    sound.SoundBGALLStop();
    sound.PlaySoundBG(0);
    EXPECT_FALSE(sound.SoundBG[0]->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SnakeTest, ABestScoreIsKeptUnderCoilrunsOwnKeyAndALowerGameLeavesIt) {
    engine::PlayerPrefs::SetString("BestScore", "4321");  // FireBall's
    score().AddScore(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ScoreManager::bestScore_saveKey), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("BestScore"), "4321");
    // A second, lower game is imitated by hand: the flag is cleared so that a new record would
    // have to raise it again, and 2 is below the stored 3.
    score().Set_Score(0);
    score().highScoreBeaten = false;
    score().AddScore(2);
    EXPECT_EQ(ScoreManager::BestScore(), 3);
    EXPECT_FALSE(score().HighScoreBeaten());
}

// --- the track ------------------------------------------------------------------------------------

// Lines are made as the spawner rises; the snake waits on the cover, so its length holds.
class TrackTest : public CoilrunTest {
protected:
    void SetUp() override {
        CoilrunTest::SetUp();
        Enter();
    }
    static int LineOf(const SpawnItem& item) {
        // Lines are 2 units apart from y = 10.6 up: an item at 20.6 is on line (20.6 - 10.6) / 2 =
        // 5. Rounding absorbs small float errors.
        return static_cast<int>(std::lround((item.transform().position().y - 10.6f) / 2.0f));
    }
    // Raises the spawner and records every block and pickup made, by line.
    void Climb(float to) {
        Spawner& spawner = *Spawner::Instance();
        // One unit a step is half a line, so the spawner doesn't jump over a line.
        for (float y = spawner.transform().localPosition().y; y <= to; y += 1.0f) {
            spawner.transform().SetLocalPosition({0.0f, y, 10.0f});
            Step();
            // The live lists repeat older items at each step, and pooled objects come back on
            // other lines. The key joins instance id and line: a block still on its line is
            // counted once, a reused one is counted again. Line numbers must stay below 1000 or
            // keys could clash.
            for (Block* b : Live<Block>())
                if (seen.insert(b->GetInstanceID() * 1000 + LineOf(*b)).second)
                    blocks[LineOf(*b)].push_back({Column(*b), b->Value()});
            for (BallItem* p : Live<BallItem>())
                if (seen.insert(p->GetInstanceID() * 1000 + LineOf(*p)).second) ++pickups[LineOf(*p)];
            for (Bar* bar : Live<Bar>()) lowestBar = std::min(lowestBar, bar->transform().position().y);
        }
    }
    static int Column(const SpawnItem& item) { return static_cast<int>(std::lround(item.transform().position().x / 2.0f)) + 2; }

    std::map<int, std::vector<std::pair<int, int>>> blocks;  // line -> (column, value)
    std::map<int, int> pickups;
    std::set<long> seen;
    float lowestBar = 1e9f;
};

TEST_F(TrackTest, TheOpeningHasThreePickupsThenABarrageCappedAtHalfTheSnake) {
    Climb(20.0f);
    int openingPickups = 0;
    for (int line = 0; line <= 4; ++line) openingPickups += pickups[line];
    EXPECT_EQ(openingPickups, 3);
    for (int line = 0; line <= 4; ++line) EXPECT_TRUE(blocks[line].empty());
    ASSERT_EQ(blocks[5].size(), 5u);
    // Half of five balls rounds down to 2.
    for (auto [column, value] : blocks[5]) EXPECT_TRUE(value == 1 || value == 2) << value;
    for (int line = 6; line <= 9; ++line) {
        EXPECT_TRUE(blocks[line].empty()) << line;
        EXPECT_EQ(pickups[line], 0) << line;
    }
    EXPECT_GE(lowestBar, 10.6f + 2.0f * 10.0f - 1.0f) << "no walls in the opening or the gap after it";
}

TEST_F(TrackTest, AOneBallSnakeMeetsAnEmptyOpeningBarrage) {
    // Each hit takes the front ball, so head() is asked again; 5 - 4 leaves one ball. Half of one
    // rounds down to 0, too little for a block of value 1.
    for (int i = 0; i < 4; ++i) head()->Hit(nullptr);
    ASSERT_EQ(snake().BallCount(), 1);
    Climb(20.0f);
    EXPECT_TRUE(blocks[5].empty());
}

TEST_F(TrackTest, LaterLinesKeepBlocksApartAndCapTheLinesAroundEachBarrage) {
    snake().CreateBalls(2);  // seven balls: barrage cap 3, edge cap 1
    Climb(400.0f);
    std::vector<int> blockLines;
    for (const auto& [line, items] : blocks)
        if (line >= 10 && !items.empty()) blockLines.push_back(line);
    ASSERT_GT(blockLines.size(), 20u);
    int barrages = 0;
    // blockLines is in rising order because the map is, so i - 1 and i + 1 are the nearest lines
    // with blocks, even with empty lines between.
    for (size_t i = 0; i < blockLines.size(); ++i) {
        const auto& items = blocks[blockLines[i]];
        if (items.size() == 5) {
            ++barrages;
            int weak = 0;
            for (auto [column, value] : items) weak += value <= 3;
            EXPECT_GE(weak, 1) << "a barrage always has a way through, line " << blockLines[i];
            // The block lines on either side are capped at a quarter: one point.
            for (size_t n : {i - 1, i + 1}) {
                // For i = 0, i - 1 wraps to the largest size_t, so this one bound check covers
                // both ends of the list. A neighbour that is itself a barrage has its own, higher
                // cap.
                if (n >= blockLines.size() || blocks[blockLines[n]].size() == 5 || blockLines[n] <= 10) continue;
                for (auto [column, value] : blocks[blockLines[n]]) EXPECT_EQ(value, 1) << "line " << blockLines[n];
            }
        } else {
            std::set<int> columns;
            for (auto [column, value] : items) columns.insert(column);
            for (int c : columns) EXPECT_FALSE(columns.contains(c + 1)) << "side by side on line " << blockLines[i];
            // Five columns without neighbours hold three blocks at most, in 0, 2 and 4.
            EXPECT_LE(items.size(), 3u);
        }
    }
    EXPECT_GE(barrages, 3);
}

TEST_F(TrackTest, AManagedRestartClearsTheTrackAndPutsTheCameraBack) {
    auto& gameState = game();
    gameState.restartMode = GameFramework::EGameRestartMode::ManagedRestart;
    engine::Camera* camera = engine::Camera::main();
    const Vector3 start = camera->transform().position();
    Tap();
    Seconds(2.0f);
    // The camera must have climbed first, or its return to the start would prove nothing.
    ASSERT_GT(camera->transform().position().y, start.y + 1.0f);
    ASSERT_FALSE(Live<BallItem>().empty() && Live<Block>().empty());
    // The checks come straight after Restart, with no Step between, so the clearing has to be
    // finished within that call.
    gameState.Restart();
    EXPECT_EQ(camera->transform().position(), start);
    EXPECT_TRUE(Live<Block>().empty());
    EXPECT_TRUE(Live<BallItem>().empty());
    EXPECT_EQ(Spawner::Instance()->currentLine, 0);
    EXPECT_EQ(snake().BallCount(), 5);
}

}  // namespace
}  // namespace skorvel::coilrun::testing
