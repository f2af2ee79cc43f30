// Every shipped level can be finished: a bot steers the ball with one finger, as a player does,
// through each level of both sets to its finish line. The bot sees what a player sees (the
// obstacles' places as they move), never the level text, and keeps clear of every obstacle.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "SkorvelFixture.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/ColorSwap.h"
#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/Hole.h"
#include "games/skorvel/Prefabs.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/TouchController.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::game::testing {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;

struct LevelFile {
    std::string id;
    bool highEnd;
    std::string name() const { return (highEnd ? "high_" : "low_") + id; }
};

// Every level file shipped, both sets.
std::vector<LevelFile> ShippedLevels() {
    std::vector<LevelFile> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(SKORVEL_ASSETS_DIR) / "Levels")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".txt" || stem.size() < 2) continue;
        if (stem[0] == '_' || stem[0] == 'l') levels.push_back({stem.substr(1), stem[0] == '_'});
    }
    std::sort(levels.begin(), levels.end(), [](const LevelFile& a, const LevelFile& b) { return a.name() < b.name(); });
    return levels;
}

// An obstacle's extent in the screen plane.
struct Extent {
    float x0, x1, y0, y1;
};

// One finger, moved a little each physics step so the ball goes where the bot wants it.
class Bot {
public:
    static constexpr float kSensitivity = 0.12f;  // the touch controller's
    static constexpr float kClamp = 42.0f;
    static constexpr float kClearance = kBallRadius + 0.12f;
    static constexpr float kNear = 1.3f;   // the band the ball is in or about to enter
    static constexpr float kAhead = 3.6f;  // the band after it
    static constexpr float kEdge = 40.0f;  // pixels the finger keeps from the screen's sides

    // One physics step: read the scene, move the finger.
    void Step(LevelGenerator& level, engine::Rigidbody& ball, engine::Rigidbody& camera, float viewBottom) {
        const Vector3 p = ball.position();
        const Vector3 v = ball.velocity();
        const float vCamera = camera.velocity().y;
        const std::vector<Extent> around = Obstacles(level, p.y);
        const float half = level.screen_width * 0.5f;

        const auto near = FreeSpans(around, p.y - 0.6f, p.y + kNear, half);
        const auto ahead = FreeSpans(around, p.y + kNear, p.y + kAhead, half);
        float target = p.x;
        if (const auto here = Nearest(near, p.x)) {
            const auto next = ahead.empty() ? here : Nearest(ahead, Clamp(p.x, *here));
            target = Clamp(Clamp(p.x, *next), *here);
        }
        // Keep a third of the way up the view; hold back while a sideways move is still to make,
        // as long as the view's bottom edge is not close.
        const float view = 2.0f * level.camHeight;
        const float height = p.y - viewBottom;
        float vy = vCamera + 1.5f * (view / 3.0f - height);
        if (std::abs(target - p.x) > 0.25f && height > 2.0f) vy = std::min(vy, 0.5f * vCamera);
        const float vx = std::clamp(5.0f * (target - p.x), -7.0f, 7.0f);
        // The touch controller: dv = v_camera / 4.2 + move * sensitivity - v / 5, per step.
        Vector2 move((vx - 0.8f * v.x) / kSensitivity, (vy - 0.8f * v.y - vCamera / 4.2f) / kSensitivity);
        if (move.magnitude() > kClamp) move = move.normalized() * kClamp;
        Vector2 next = _finger + move;
        const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        if (!_down || next.x < kEdge || next.x > w - kEdge || next.y < kEdge || next.y > h - kEdge) {
            // Out of room: lift the finger and put it down in the middle, as a player would.
            if (_down) engine::InputInjector::FingerUp(0, _finger);
            _finger = {w * 0.5f, h * 0.4f};
            _regrip = true;
            _down = false;
            return;
        }
        _finger = next;
        engine::InputInjector::FingerMove(0, _finger);
    }
    // The step after a lift: the finger comes down again (only its place is taken in that step).
    bool PutDownIfLifted() {
        if (!_regrip) return false;
        engine::InputInjector::FingerDown(0, _finger);
        _regrip = false;
        _down = true;
        return true;
    }
    void Start(Vector2 at) {
        _finger = at;
        _down = true;
        engine::InputInjector::FingerDown(0, at);
    }

private:
    using Span = std::pair<float, float>;

    static float Clamp(float x, const Span& s) { return std::clamp(x, s.first, s.second); }

    // Every obstacle near the ball's height: solid colliders, and the whole of a hole.
    static std::vector<Extent> Obstacles(LevelGenerator& level, float y) {
        std::vector<Extent> out;
        for (engine::Transform* child : level.transform().children()) {
            engine::GameObject& go = child->gameObject();
            if (!go.activeInHierarchy() || go.IsMarkedForDestroy() || go.GetComponent<ColorSwap>()) continue;
            const bool hole = go.GetComponent<Hole>() != nullptr;
            for (engine::Collider* c : go.GetComponentsInChildren<engine::Collider>()) {
                if (!c->enabled() || (c->isTrigger() && !hole)) continue;
                const engine::Bounds b = c->bounds();
                if (b.max().y < y - 2.0f || b.min().y > y + kAhead + 1.0f) continue;
                out.push_back({b.min().x, b.max().x, b.min().y, b.max().y});
            }
        }
        return out;
    }

    // The stretches of the track's width the ball fits through in a band of heights.
    static std::vector<Span> FreeSpans(const std::vector<Extent>& obstacles, float y0, float y1, float half) {
        std::vector<Span> blocked;
        for (const Extent& e : obstacles)
            if (e.y1 + kClearance > y0 && e.y0 - kClearance < y1)
                blocked.emplace_back(e.x0 - kClearance, e.x1 + kClearance);
        std::sort(blocked.begin(), blocked.end());
        std::vector<Span> free;
        float from = -half + kClearance;
        for (const Span& b : blocked) {
            if (b.first > from) free.emplace_back(from, b.first);
            from = std::max(from, b.second);
        }
        if (half - kClearance > from) free.emplace_back(from, half - kClearance);
        return free;
    }

    static std::optional<Span> Nearest(const std::vector<Span>& spans, float x) {
        std::optional<Span> best;
        float bestDistance = 1e9f;
        for (const Span& s : spans) {
            const float d = x < s.first ? s.first - x : x > s.second ? x - s.second : 0.0f;
            if (d < bestDistance) {
                bestDistance = d;
                best = s;
            }
        }
        return best;
    }

    Vector2 _finger;
    bool _down = false;
    bool _regrip = false;
};

void PrintTo(const LevelFile& file, std::ostream* out) { *out << file.name(); }

class EveryLevel : public SkorvelTest, public ::testing::WithParamInterface<LevelFile> {};

TEST_P(EveryLevel, ABotSteersTheBallToTheFinishLine) {
    const LevelFile& file = GetParam();
    // The level as a player meets it: its place in the order sets the camera's speed.
    const auto order = ExtensionMethods::TrimSplit(SaveLoadManager::kDefaultOrder, ',');
    const int rank = static_cast<int>(std::find(order.begin(), order.end(), file.id) - order.begin());
    PlayerPrefs::SetInt("lvl", rank + 1);
    PlayerPrefs::SetInt("levelCycle", 0);
    PlayerPrefs::SetInt("highEnd", file.highEnd ? 1 : 0);
    PlayerPrefs::SetString("order", std::string(rank, ',') + file.id);
    LoadGame();
    ASSERT_EQ(level().levelNumber, file.id);

    engine::Rigidbody& ball = *level().playerController->touchController->rb.Get();
    engine::Rigidbody& camera = *gm().cameraController->rigid.Get();
    Bot bot;
    bot.Start({270.0f, 300.0f});
    StepFixed();
    ASSERT_TRUE(GameManager::isRunning);
    const int lines = level().data_column_length;
    const float seconds = 30.0f + static_cast<float>(lines) * 1.5f;
    for (int i = 0; i < static_cast<int>(seconds / engine::Time::fixedDeltaTime()) && GameManager::isRunning; ++i) {
        if (!bot.PutDownIfLifted()) bot.Step(level(), ball, camera, gm().cameraController->bottomLimit->position().y);
        StepFixed();
    }
    const bool running = GameManager::isRunning;
    const Vector3 end = ball.position();
    // A finished level is counted once its end-of-level wait is over.
    Seconds(2.0f);
    EXPECT_EQ(SaveLoadManager::getLevel(), rank + 2)
        << file.name() << ": " << (running ? "still running" : "the run ended") << " at line "
        << LevelGenerator::gameOverLine << " of " << lines << " with the ball at (" << end.x << ", " << end.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace skorvel::game::testing
