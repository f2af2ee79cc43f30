// Step cost of 2D physics through our layer against Box2D driven directly: the same scene of 300
// dynamic circles falling through 1,000 static thin boxes, built both ways in one program. Our side
// runs whole engine frames (one fixed step each), so the figure includes the frame around the step:
// syncing transforms, writing poses back and tracking contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kCircles = 300;
constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 boxes
constexpr float kDt = 1.0f / 60.0f;
constexpr int kStepsPerRun = 240;
constexpr float kCircleRadius = 0.2f;
constexpr float kBoxWidth = 1.0f;
constexpr float kBoxHeight = 0.1f;
constexpr float kBoxTiltDegrees = 20.0f;
constexpr float kFriction = 0.4f;

struct Placement {
    Vector2 position;
    float degrees;
};

// Shelves tilted left and right in staggered rows, so the circles keep sliding and bouncing.
std::vector<Placement> Boxes() {
    std::vector<Placement> boxes;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const float x = static_cast<float>(col) * 1.5f + (row % 2) * 0.75f;
            const float y = static_cast<float>(row) * 1.2f;
            boxes.push_back({{x, y}, ((row + col) % 2 ? 1.0f : -1.0f) * kBoxTiltDegrees});
        }
    return boxes;
}

std::vector<Vector2> Circles() {
    std::vector<Vector2> circles;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kCircles; ++i) circles.push_back({next() * 60.0f, 31.0f + next() * 6.0f});
    return circles;
}

// --- Box2D directly ---

std::unique_ptr<b2World> BuildDirect() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    for (const Placement& p : Boxes()) {
        b2BodyDef def;
        def.position = {p.position.x, p.position.y};
        def.angle = p.degrees * Mathf::Deg2Rad;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f * kBoxWidth, 0.5f * kBoxHeight);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = kFriction;
        body->CreateFixture(&fixture);
    }
    for (Vector2 c : Circles()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {c.x, c.y};
        def.angularDamping = 0.05f;
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kCircleRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.friction = kFriction;
        fixture.density = 1.0f / (Mathf::PI * kCircleRadius * kCircleRadius);  // mass 1, as our bodies
        body->CreateFixture(&fixture);
    }
    return world;
}

// --- Through our layer ---

void BuildLayer() {
    Engine::Reset();
    Time::SetFixedDeltaTime(kDt);
    for (const Placement& p : Boxes()) {
        GameObject* go = GameObject::Create("Box");
        go->transform().SetPosition(Vector3(p.position));
        go->transform().SetEulerAngles({0, 0, p.degrees});
        go->AddComponent<BoxCollider2D>()->SetSize({kBoxWidth, kBoxHeight});
    }
    for (Vector2 c : Circles()) {
        GameObject* go = GameObject::Create("Circle");
        go->transform().SetPosition(Vector3(c));
        go->AddComponent<CircleCollider2D>()->SetRadius(kCircleRadius);
        go->AddComponent<Rigidbody2D>();
    }
    Physics2D::SyncTransforms();  // shapes built outside the timed steps, as the direct scene's are
}

using Clock = std::chrono::steady_clock;

double TimeDirectRun() {
    auto world = BuildDirect();
    const auto start = Clock::now();
    for (int i = 0; i < kStepsPerRun; ++i) world->Step(kDt, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double TimeLayerRun() {
    BuildLayer();
    const float fixedBefore = Time::fixedTime();
    const auto start = Clock::now();
    for (int i = 0; i < kStepsPerRun; ++i) Engine::Frame(kDt);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int steps = static_cast<int>((Time::fixedTime() - fixedBefore) / kDt + 0.5f);
    if (steps != kStepsPerRun) std::abort();  // the comparison needs one fixed step a frame
    Engine::Reset();
    return seconds;
}

// One iteration is a run of kStepsPerRun steps from a freshly built scene; step_us is per step.
void ReportPerStep(benchmark::State& state, double seconds) {
    state.counters["step_us"] = 1e6 * seconds / (static_cast<double>(state.iterations()) * kStepsPerRun);
}

void BM_Box2DDirectStep(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        const double run = TimeDirectRun();
        total += run;
        state.SetIterationTime(run);
    }
    ReportPerStep(state, total);
}
BENCHMARK(BM_Box2DDirectStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LayerFrameStep(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        const double run = TimeLayerRun();
        total += run;
        state.SetIterationTime(run);
    }
    ReportPerStep(state, total);
}
BENCHMARK(BM_LayerFrameStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both in each iteration, alternating, so drift in the machine's speed hits both alike.
void BM_LayerOverhead(benchmark::State& state) {
    double direct = 0.0, layer = 0.0;
    for (auto _ : state) {
        const double d = TimeDirectRun();
        const double l = TimeLayerRun();
        direct += d;
        layer += l;
        state.SetIterationTime(d + l);
    }
    const double runs = static_cast<double>(state.iterations()) * kStepsPerRun;
    state.counters["box2d_us"] = 1e6 * direct / runs;
    state.counters["layer_us"] = 1e6 * layer / runs;
    state.counters["overhead_pct"] = 100.0 * (layer / direct - 1.0);
}
BENCHMARK(BM_LayerOverhead)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
