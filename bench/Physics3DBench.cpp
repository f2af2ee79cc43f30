// Step cost of our 3D layer against Bullet driven directly: 200 dynamic spheres in an open box
// (floor and four walls), kept awake so every step works the whole pile. Both scenes use the same
// world settings, sizes, friction and damping; ours runs as the game would, one Engine::Frame with
// one fixed step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"

namespace {

using namespace engine;

constexpr int kSpheres = 200;
constexpr int kPerRow = 8;
constexpr float kRadius = 0.25f;
constexpr float kSpacing = 0.55f;
constexpr float kInner = kPerRow * kSpacing;  // inside width of the box
constexpr float kWallHeight = 6.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmUpSteps = 240;  // the pile has landed and settled
// Every variant times the same stretch of the pile's life, so their figures compare.
constexpr int kTimedSteps = 1500;
constexpr float kFriction = 0.6f;     // our default material, averaged
constexpr float kAngularDrag = 0.05f; // our default body

struct Slab {
    btVector3 center;
    btVector3 size;
};

std::vector<Slab> BoxSlabs() {
    const float half = kInner * 0.5f;
    return {
        {{0, -0.5f, 0}, {kInner + 2, 1, kInner + 2}},
        {{half + 0.5f, kWallHeight * 0.5f, 0}, {1, kWallHeight, kInner + 2}},
        {{-half - 0.5f, kWallHeight * 0.5f, 0}, {1, kWallHeight, kInner + 2}},
        {{0, kWallHeight * 0.5f, half + 0.5f}, {kInner, kWallHeight, 1}},
        {{0, kWallHeight * 0.5f, -half - 0.5f}, {kInner, kWallHeight, 1}},
    };
}

// A loose grid, each layer nudged so the spheres do not stack in columns.
btVector3 SpherePosition(int i) {
    const int layer = i / (kPerRow * kPerRow);
    const int row = (i / kPerRow) % kPerRow;
    const int column = i % kPerRow;
    const float nudge = (layer % 2) * 0.1f;
    const float start = -kInner * 0.5f + kSpacing * 0.5f;
    return {start + column * kSpacing + nudge, 1.0f + layer * kSpacing * 1.5f, start + row * kSpacing - nudge};
}

class NoteContacts : public Behaviour {
public:
    int count = 0;
    void OnCollisionEnter(const Collision&) override { ++count; }
    void OnCollisionStay(const Collision& c) override { count += c.contactCount(); }
};

void BuildLayerScene(bool listeners) {
    Engine::Reset();
    Time::SetFixedDeltaTime(kStep);
    for (const Slab& slab : BoxSlabs()) {
        GameObject* go = GameObject::Create("Slab");
        go->transform().SetPosition({slab.center.x(), slab.center.y(), slab.center.z()});
        go->AddComponent<BoxCollider>()->SetSize({slab.size.x(), slab.size.y(), slab.size.z()});
    }
    for (int i = 0; i < kSpheres; ++i) {
        GameObject* go = GameObject::Create("Sphere");
        const btVector3 p = SpherePosition(i);
        go->transform().SetPosition({p.x(), p.y(), p.z()});
        go->AddComponent<Rigidbody>()->SetSleepThreshold(0.0f);
        go->AddComponent<SphereCollider>()->SetRadius(kRadius);
        if (listeners) go->AddComponent<NoteContacts>();
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Engine::Frame(kStep);
}

// The same scene written against Bullet alone, the way a plain Bullet program would.
class BulletScene {
public:
    BulletScene() {
        _world.setGravity(btVector3(0, Physics::kDefaultGravityY, 0));
        _world.setForceUpdateAllAabbs(false);
        _world.getSolverInfo().m_restitutionVelocityThreshold = Physics::kDefaultBounceThreshold;
        // Bullet multiplies the two frictions; each side takes the root to combine to ours.
        const float friction = std::sqrt(kFriction);
        for (const Slab& slab : BoxSlabs()) {
            auto& shape = _shapes.emplace_back(std::make_unique<btBoxShape>(slab.size * 0.5f));
            Add(0.0f, shape.get(), slab.center, friction);
        }
        auto& sphere = _shapes.emplace_back(std::make_unique<btSphereShape>(kRadius));
        for (int i = 0; i < kSpheres; ++i) {
            btRigidBody& body = Add(1.0f, sphere.get(), SpherePosition(i), friction);
            const float angular = 1.0f - std::pow(1.0f / (1.0f + kAngularDrag * kStep), 1.0f / kStep);
            body.setDamping(0.0f, angular);
            body.setSleepingThresholds(0.0f, 0.0f);
        }
        for (int i = 0; i < kWarmUpSteps; ++i) Step();
    }
    ~BulletScene() {
        for (auto& body : _bodies) _world.removeRigidBody(body.get());
    }
    void Step() { _world.stepSimulation(kStep, 0, kStep); }

private:
    btRigidBody& Add(float mass, btCollisionShape* shape, const btVector3& at, float friction) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_friction = friction;
        auto& body = _bodies.emplace_back(std::make_unique<btRigidBody>(info));
        _world.addRigidBody(body.get());
        return *body;
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

void BM_LayerStep(benchmark::State& state) {
    BuildLayerScene(false);
    for (auto _ : state) Engine::Frame(kStep);
    Engine::Reset();
}
BENCHMARK(BM_LayerStep)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

void BM_BulletStep(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_BulletStep)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

// Both scenes stepped in turn, so drifts in clock speed fall on both alike.
void BM_LayerOverBullet(benchmark::State& state) {
    BuildLayerScene(false);
    BulletScene scene;
    using Clock = std::chrono::steady_clock;
    Clock::duration layer{}, bullet{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Engine::Frame(kStep);
        const auto t1 = Clock::now();
        scene.Step();
        const auto t2 = Clock::now();
        layer += t1 - t0;
        bullet += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double layerUs = std::chrono::duration<double, std::micro>(layer).count() / n;
    const double bulletUs = std::chrono::duration<double, std::micro>(bullet).count() / n;
    state.counters["layer_us"] = layerUs;
    state.counters["bullet_us"] = bulletUs;
    state.counters["overhead_pct"] = (layerUs / bulletUs - 1.0) * 100.0;
    Engine::Reset();
}
BENCHMARK(BM_LayerOverBullet)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

// With a behaviour on every sphere: the contact callbacks' own cost, for reference.
void BM_LayerStepWithListeners(benchmark::State& state) {
    BuildLayerScene(true);
    for (auto _ : state) Engine::Frame(kStep);
    Engine::Reset();
}
BENCHMARK(BM_LayerStepWithListeners)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
