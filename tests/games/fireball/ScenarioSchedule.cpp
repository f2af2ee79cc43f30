// Not a check: prints the frame schedule of tests/scenarios/fireball_play.txt for level 1, holding
// the finger exactly while the shot line past the barriers is clear. Run it after changing the
// level-1 designs, the bases or the shot speed:
//   ./build/tests/test_fireball --gtest_also_run_disabled_tests --gtest_filter='*Schedule*'
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "FireBallFixture.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"

namespace skorvel::fireball::testing {
namespace {

float Wrap180(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

class Schedule : public FireBallTest {
protected:
    // Whether shots fired over the next few frames pass every barrier, from each ring's yaw now and
    // its turn since the last frame.
    bool LineClear() {
        const engine::Vector3 from = balls().transform().position();
        bool clear = true;
        for (engine::Transform* ring : rings().transform().children()) {
            if (ring->gameObject().IsMarkedForDestroy()) continue;
            const float yaw = ring->eulerAngles().y;
            const float turn = _lastYaw.count(ring) ? Wrap180(yaw - _lastYaw[ring]) : 0.0f;
            _lastYaw[ring] = yaw;
            const engine::Vector3 c = ring->position();
            const float crossing = std::atan2(from.z - c.z, from.x - c.x) * engine::Mathf::Rad2Deg;
            for (auto* collider : ring->gameObject().GetComponentsInChildren<engine::Collider>()) {
                if (collider->gameObject().tag() != "Border") continue;
                const engine::Vector3 p = collider->transform().position();
                const float radius = std::hypot(p.x - c.x, p.z - c.z);
                const float margin = 9.0f + 0.7f / radius * engine::Mathf::Rad2Deg;
                for (int ahead = 0; ahead <= 8; ++ahead) {
                    const float frames = engine::Vector3::Distance(from, p) / BallElement::kSpeed * 60.0f + ahead;
                    // A positive yaw turns +Z towards +X, which lowers this angle.
                    const float angle = std::atan2(p.z - c.z, p.x - c.x) * engine::Mathf::Rad2Deg - turn * frames;
                    if (std::fabs(Wrap180(angle - crossing)) < margin) clear = false;
                }
            }
        }
        return clear;
    }
    std::map<const engine::Transform*, float> _lastYaw;
};

TEST_F(Schedule, DISABLED_PrintPerfectLevelOne) {
    // As the scenario gets there: the scene built by the hub's press, a second, then play.
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 1);
    engine::SceneManager::LoadScene("GamePlay");
    Step(61);
    Press("Menu.PlayBtn");
    const engine::Vector2 at{270.0f, 400.0f};
    bool down = false;
    int run = 0;
    for (int frame = 0; frame < 60 * 80 && !LevelClearScreen::instance->gameObject().activeSelf(); ++frame) {
        const bool hold = balls().thisUpdate == &BallsManager::GetInput && LineClear();
        if (hold != down) {
            if (run > 0) std::printf("frames %d\n", run);
            std::printf("finger 0 %s 270 400\n", hold ? "down" : "up");
            if (hold) {
                engine::InputInjector::FingerDown(0, at);
            } else {
                engine::InputInjector::FingerUp(0, at);
            }
            down = hold;
            run = 0;
        }
        Step();
        ++run;
    }
    if (run > 0) std::printf("frames %d\n", run);
    if (down) std::printf("finger 0 up 270 400\n");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::GetDestroyedCounter, 0), 0);
    EXPECT_EQ(keys::StoredLevel(), 2);
}

}  // namespace
}  // namespace skorvel::fireball::testing
