// Every level the shipped road data makes, played to its finish by touches alone. The player is
// a bot that reads the tower: it works out which part of the next ring will be under the ball
// when a fall gets there (the tower turns meanwhile), presses when that part breaks, lets go
// before a wall and waits for the next gap. It never moves the ball or the tower itself.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "BallDownFixture.h"
#include "games/balldown/CameraScaler.h"
#include "games/balldown/RoadSettings.h"
#include "games/balldown/Windows.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/Text.h"

namespace skorvel::balldown::testing {
namespace {

using engine::Mathf;
using engine::Vector3;

// Each settings record serves two levels counted from 0; the loop records follow, a level each
// in turn. Levels 1 to 9 use every record, and every ring shape (they take turns by level).
struct LevelCase {
    int level;
    bool loop;
    int record;
};
const LevelCase kLevels[] = {
    {1, false, 0}, {2, false, 1}, {3, false, 1}, {4, false, 2}, {5, false, 2},
    {6, false, 3}, {7, false, 3}, {8, true, 0},  {9, true, 1},
};

std::string Describe(const LevelCase& c) {
    return "level " + std::to_string(c.level) + " (" + (c.loop ? "loop" : "settings") + " record " +
           std::to_string(c.record) + ")";
}

void PrintTo(const LevelCase& c, std::ostream* out) { *out << Describe(c); }

// Game time a level may take before the bot gives up on it.
constexpr float kLevelTimeLimit = 150.0f;
// How long the idle ball is left alone between rings, once a level.
constexpr float kIdleSeconds = 3.0f;
// Room the bot leaves round the ball's footprint, and the frames a touch may take to show.
constexpr float kFootprintMargin = 0.03f;
constexpr float kLatencyFrames = 2.0f;

float Wrap(float a) {
    while (a > Mathf::PI) a -= 2.0f * Mathf::PI;
    while (a <= -Mathf::PI) a += 2.0f * Mathf::PI;
    return a;
}
float AngleOf(Vector3 p) { return std::atan2(p.x, p.z); }

class LevelsTest : public BallDownTest, public ::testing::WithParamInterface<LevelCase> {
protected:
    // A wall of the ring the bot is looking at: its angles about the ring's axis, in the ring's
    // own frame, and its top in the ring's frame.
    struct Wall {
        float from;
        float to;
        float top;
    };

    RotateSpin& spin() {
        if (!_spin) _spin = engine::FindObjectOfType<RotateSpin>();
        return *_spin;
    }
    // Which way a positive turn about the vertical moves an angle measured as AngleOf does.
    static float TurnSign() {
        return AngleOf(engine::Quaternion::AngleAxis(10.0f, Vector3::up()) * Vector3::forward()) > 0.0f ? 1.0f : -1.0f;
    }
    static float BallRadius() {
        const Vector3 s = ball().transform().lossyScale();
        return ball().GetComponent<engine::SphereCollider>()->radius() *
               std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    }

    // The first unbroken ring, or none once only the finish is left.
    static Figure* NextRing() {
        for (Figure* ring : Rings())
            if (!ring->IsKilled()) return ring;
        return nullptr;
    }

    // The ring's walls, read from their meshes once per ring (the ring is rigid).
    const std::vector<Wall>& WallsOf(Figure& ring) {
        if (_wallsOf == &ring) return _walls;
        _wallsOf = &ring;
        _walls.clear();
        const engine::Transform& frame = ring.transform();
        for (const auto& ref : ring.m_parts) {
            if (!ref || !ref->isWall()) continue;
            FigurePart& part = *ref;
            // Measured from the part's middle, so a part across the angle pi stays in one piece.
            const auto& vertices = part.GetComponent<engine::MeshFilter>()->sharedMesh()->vertices();
            Vector3 middle = Vector3::zero();
            for (const Vector3& v : vertices) middle += frame.InverseTransformPoint(part.transform().TransformPoint(v));
            const float centre = AngleOf(middle);
            Wall wall{0.0f, 0.0f, -1e9f};
            for (const Vector3& v : vertices) {
                const Vector3 local = frame.InverseTransformPoint(part.transform().TransformPoint(v));
                const float a = Wrap(AngleOf(local) - centre);
                wall.from = std::min(wall.from, a);
                wall.to = std::max(wall.to, a);
                wall.top = std::max(wall.top, local.y);
            }
            wall.from += centre;
            wall.to += centre;
            _walls.push_back(wall);
        }
        return _walls;
    }

    // Whether a wall of the ring will be under the ball when a fall from where the ball is now
    // reaches the ring, allowing for a touch that takes a frame or two to show.
    bool WallAhead(Figure& ring) {
        const engine::Transform& frame = ring.transform();
        const Vector3 at = ball().transform().position();
        const Vector3 local = frame.InverseTransformPoint(at);
        const float scale = frame.lossyScale().x;
        const float radius = BallRadius();
        const float distance = std::hypot(local.x, local.z) * scale;
        const float halfWidth = std::asin(std::min(1.0f, (radius + kFootprintMargin) / distance));
        // The ring turns under the ball: in the ring's frame the ball moves the other way.
        const float omega = -spin().m_speed * TurnSign();
        const float slack = std::fabs(omega) * kLatencyFrames * kFrame;
        const float ballAngle = AngleOf(local);
        for (const Wall& wall : WallsOf(ring)) {
            const float fall = std::max(0.0f, (local.y - wall.top) * scale - radius) / mover().m_velocity;
            const float a = Wrap(ballAngle + omega * fall - (wall.from + wall.to) / 2.0f);
            if (std::fabs(a) < (wall.to - wall.from) / 2.0f + halfWidth + slack) return true;
        }
        return false;
    }

    static bool Gliding() { return mover().GetComponent<EffectProc>()->HasEffects(); }

    // Plays the level on screen to its finish; empty when it got there, else what stopped it.
    std::string PlayToFinish(const LevelCase& c) {
        _spin = nullptr;
        _wallsOf = nullptr;
        bool held = false;
        bool idleChecked = false;
        const auto where = [&](const std::string& what) {
            return Describe(c) + ": " + what + " at ring " + std::to_string(game().numKilled() + 1) + " of " +
                   std::to_string(game().numBricks());
        };
        const int limit = static_cast<int>(kLevelTimeLimit / kFrame);
        for (int frame = 0; frame < limit; ++frame) {
            if (game().finished()) {
                if (held) Up();
                return {};
            }
            if (mover().isKilled()) return where("the ball died on a wall");
            Figure* next = NextRing();
            if (held) {
                if (!mover().isPressed() && !mover().isStopped()) return where("a press did not reach the game");
                // Once a level the first press ends after a ring, so the idle ball is seen between rings.
                const bool pause = !idleChecked && game().numKilled() > 0 && next;
                if (pause || mover().isStopped() || (next && WallAhead(*next))) {
                    Up();
                    held = false;
                    continue;
                }
            } else if (!Gliding()) {
                // Between rings and left alone, the ball bounces clear of the next ring.
                if (!idleChecked && game().numKilled() > 0 && next) {
                    idleChecked = true;
                    const int broken = game().numKilled();
                    Seconds(kIdleSeconds);
                    if (game().numKilled() != broken) return where("the idle ball broke a ring");
                    if (mover().isKilled()) return where("the idle ball died");
                    continue;
                }
                if (!next || !WallAhead(*next)) {
                    Down();
                    held = true;
                    continue;
                }
            }
            Step();
        }
        const std::string limitText = std::to_string(static_cast<int>(kLevelTimeLimit)) + " s";
        if (!held) return where("no gap came under the ball in " + limitText);
        Up();
        return where("not finished after " + limitText);
    }

private:
    engine::Ref<RotateSpin> _spin;
    const Figure* _wallsOf = nullptr;
    std::vector<Wall> _walls;
};

// The table keeps up with the data: every record is played by some level.
TEST(LevelTable, CoversEveryRecordOfTheShippedData) {
    const RoadData& data = ShippedRoadData();
    for (bool loop : {false, true}) {
        const size_t records = loop ? data.loop.size() : data.settings.size();
        EXPECT_GT(records, 0u);
        for (size_t r = 0; r < records; ++r) {
            const bool covered = std::any_of(std::begin(kLevels), std::end(kLevels), [&](const LevelCase& c) {
                return c.loop == loop && c.record == static_cast<int>(r);
            });
            EXPECT_TRUE(covered) << (loop ? "loop" : "settings") << " record " << r << " is played by no level";
        }
    }
}

TEST_P(LevelsTest, IsFinishedByTouchesAlone) {
    const LevelCase& c = GetParam();
    {
        // The builder names the record it took.
        LogLines log;
        LoadGame(c.level);
        EXPECT_TRUE(log.HasLine((c.loop ? "SN2= " : "SN= ") + std::to_string(c.record))) << Describe(c);
    }
    const std::string failure = PlayToFinish(c);
    ASSERT_TRUE(failure.empty()) << failure;

    // The level-complete flow: the win window, read for a moment, then the next level.
    wndGameWin& win = *ui().m_wndGameWin;
    for (int i = 0; i < 120 && !win.IsVisible(); ++i) Step();
    ASSERT_TRUE(win.IsVisible()) << Describe(c);
    EXPECT_EQ(win.m_txtComplete->text(), "Level " + std::to_string(c.level) + "\nCOMPLETED!");
    EXPECT_FALSE(mover().isKilled());
    Seconds(1.0f);
    if (ui().m_wndRateUS->IsVisible()) Press("WndRateUS.onClickClose");
    Press("UIProc.onClickNext");
    EXPECT_FALSE(win.IsVisible());
    EXPECT_EQ(Stats::Instance().level(), c.level + 1);
    EXPECT_FALSE(game().finished());
    EXPECT_TRUE(ui().m_mainMenu->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(ShippedData, LevelsTest, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace skorvel::balldown::testing
