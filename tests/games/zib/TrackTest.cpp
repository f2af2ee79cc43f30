#include <cmath>

#include "ZibFixture.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace skorvel::zib::testing {

namespace {

int ShownRings() {
    int shown = 0;
    for (const auto& ring : GameScript::_current->perfectRings) shown += ring->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

void HideRings() {
    for (const auto& ring : GameScript::_current->perfectRings) ring->gameObject().SetActive(false);
}

}  // namespace

// The window is (tile width + 1) / 2 either side of the tile's centre, open at its edge; a perfect
// landing is nearer than 0.35.
TEST_F(ZibTest, LandingWindowMissLandAndPerfect) {
    struct Case {
        const char* name;
        float e;  // in units of the window's half width when edge is set, else absolute
        bool edge;
        bool landed;
        bool perfect;
    };
    const Case cases[] = {
        {"dead centre", 0.0f, false, true, true},
        {"just inside perfect", 0.349f, false, true, true},
        {"perfect's edge", 0.35f, false, true, false},
        {"inside the window", 0.999f, true, true, false},
        {"the window's edge", 1.0f, true, false, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        LoadGame();
        StartRun();
        const float half = (NextTile().lossyScale().z + 1.0f) * 0.5f;
        LandAt(c.edge ? c.e * half : c.e);
        EXPECT_EQ(!gs().gameOver, c.landed) << c.name;
        EXPECT_EQ(gs().score, c.landed ? 1 : 0) << c.name;
        EXPECT_EQ(gs().comboCounter, c.perfect ? 1 : 0) << c.name;
        if (!c.landed) {
            EXPECT_TRUE(Shown(gs().reviveContainer)) << c.name << ": a miss offers the revive";
        }
    }
}

// A streak of perfect landings lights combo rings and, from the sixth, grows the tiles back by 0.2
// a landing up to full size; then the next tiles keep full size until a landing that is not perfect.
TEST_F(ZibTest, PerfectStreakRingsAndTileGrowthUpToTheCap) {
    LoadGame();
    StartRun();
    gs().scaleMultipler = 3.1f;
    const int expectedRings[] = {0, 0, 1, 2, 3, 4, 4, 4};
    for (int landing = 1; landing <= 8; ++landing) {
        HideRings();
        const float before = gs().scaleMultipler;
        const bool maxedBefore = gs().tileSizeMaxed;
        LandAt(0.0f);
        ASSERT_FALSE(gs().gameOver);
        EXPECT_EQ(gs().comboCounter, landing);
        EXPECT_EQ(ShownRings(), maxedBefore ? 0 : expectedRings[landing - 1]) << "landing " << landing;
        if (landing >= gs().bonusComboCount && !maxedBefore) {
            // The landing placed a tile first (which may shave 0.015), then the streak grew the next one.
            EXPECT_NEAR(gs().scaleMultipler, std::min(gs().defaultStartScale, before + 0.2f), 0.02f) << landing;
        }
    }
    EXPECT_TRUE(gs().tileSizeMaxed);
    EXPECT_EQ(gs().scaleMultipler, gs().defaultStartScale);
    // At full size the next tile is placed without the random shrink.
    LandAt(0.0f);
    const engine::Transform& newest = *gs().tilesPool.back();
    EXPECT_EQ(newest.localScale().x, gs().defaultStartScale);
    LandAt(0.5f);
    EXPECT_EQ(gs().comboCounter, 0);
    EXPECT_FALSE(gs().tileSizeMaxed);
}

// Every fifth tile placed shortens the half-hop at once and the speed follows one landing later,
// so a hop keeps its length; speed-ups stop once 100 tiles are placed. In ENDLESS the track colour
// moves on every 20 points and wraps round to the first colour.
TEST_F(ZibTest, SpeedUpAndColourCadence) {
    LoadGame();
    StartRun();
    const float hop = gs().defaultBallSpeed * gs().defaultTweenTime;
    const int colours = static_cast<int>(gs().colors.size());
    int speedUps = 0;
    float lastSpeed = gs().ballSpeed;
    for (int landing = 1; landing <= 20 * colours + 5; ++landing) {
        gs().ProceedJump(true);
        if (gs().ballSpeed != lastSpeed) {
            ++speedUps;
            EXPECT_FLOAT_EQ(gs().ballSpeed - lastSpeed, 0.5f);
            lastSpeed = gs().ballSpeed;
        }
        if (gs().tilesToSpeedChange == 0) {
            EXPECT_NEAR(gs().ballSpeed * gs().tweenTime, hop, 1e-4f) << "landing " << landing;
        }
        if (landing % 20 == 0) {
            EXPECT_EQ(gs().currentColor, landing / 20 % colours + 1) << landing;
        }
    }
    EXPECT_GT(gs().progress, 100);
    // The pool's first tiles were placed at the reset; the 20th speed-up comes at tile 100.
    EXPECT_EQ(speedUps, 20);
    EXPECT_EQ(gs().currentColor, 1) << "after the last colour the palette starts again";
}

// A stage is 100 tiles: tile 100 carries the finish sign, later tiles are hidden, and landing 99
// ends the stage, raising the saved stage at once.
TEST_F(ZibTest, StageModeFinishesOnTheHundredthTile) {
    engine::PlayerPrefs::SetInt(keys::kAttempts, 5);
    LoadGame();
    Press("GameScript.ToggleGameMode");
    ASSERT_EQ(gs().gameMode, GameScript::GameMode::LEVELS);
    StartRun();
    for (int landing = 1; landing < 98; ++landing) gs().ProceedJump(true);
    EXPECT_FALSE(gs().stageComplete);
    const engine::Transform* sign = gs().finishSign->transform().parent();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(gs().finishSign->activeSelf());
    bool beyondHidden = true;
    for (const auto& tile : gs().tilesPool)
        if (tile->position().x > sign->position().x + 1.0f) beyondHidden = beyondHidden && !tile->gameObject().activeSelf();
    EXPECT_TRUE(beyondHidden);
    gs().ProceedJump(true);
    EXPECT_EQ(gs().score, 98);
    gs().ProceedJump(true);
    EXPECT_TRUE(gs().stageComplete);
    EXPECT_TRUE(gs().gameOver);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kStage, 1), 2);
    EXPECT_EQ(gs().bestScore, 0) << "stages never count for the best score";
    Seconds(2.5f);
    EXPECT_TRUE(Shown(gs().gameoverContainer));
    EXPECT_FALSE(Shown(gs().overlayCam));
}

// The opening tiles drift to one side 1.5 to 2 units a tile and turn back only beyond |z| = 4.5.
TEST_F(ZibTest, OpeningTilesDriftAndTurnBackOnlyNearTheEdge) {
    for (int seed = 1; seed <= 5; ++seed) {
        TearDown();
        SetUp();
        engine::Random::InitState(seed);
        LoadGame();
        StartRun();
        for (int landing = 1; landing <= 6; ++landing) gs().ProceedJump(true);
        const auto& pool = gs().tilesPool;
        for (size_t i = 3; i < pool.size(); ++i) {
            const float before = pool[i - 1]->position().z;
            const float step = pool[i]->position().z - before;
            const float trend = before - pool[i - 2]->position().z;
            EXPECT_LE(std::abs(step), 2.25f) << "seed " << seed << " tile " << i;
            EXPECT_LE(std::abs(pool[i]->position().z), 5.25f);
            if (std::abs(before) > 4.5f) {
                EXPECT_LT(step * before, 0.0f) << "seed " << seed << " tile " << i << " turns back from the edge";
            } else {
                EXPECT_GT(step * trend, 0.0f) << "seed " << seed << " tile " << i << " keeps drifting";
            }
        }
    }
}

}  // namespace skorvel::zib::testing
