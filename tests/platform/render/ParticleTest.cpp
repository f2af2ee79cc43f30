/*
 * Drives ParticleSystem frame by frame and compares particle counts and play state with what rate,
 * lifetime, bursts and delays predict. Make supplies a system that neither plays by itself nor
 * emits over time unless given a rate, so a test controls when things start. Time advances through
 * Step at 60 frames a second. Where a lifetime or duration ends, the checks mostly sit a frame or
 * so to either side, so float rounding of the summed steps cannot tip them.
 */
#include "RenderFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Particles : public RenderTest {
protected:
    // Stopped and silent until a test says otherwise.
    static ParticleSystem* Make(float lifetime = 1.0f, float rate = 0.0f) {
        // The component is attached before its settings change. That works because play-on-awake
        // reads settings made after AddComponent, as a later test checks.
        auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = lifetime;
        ps->emission().rateOverTime = rate;
        return ps;
    }
};

TEST_F(Particles, EmitAddsAtOnceAndTheyDieAtTheirLifetime) {
    ParticleSystem* ps = Make(0.5f);
    ps->Emit(7);
    EXPECT_EQ(ps->particleCount(), 7) << "emitting needs no play";
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
    // 29 frames are 0.483 s, just short of the 0.5 s lifetime; two more make 0.517 s.
    Step(29);
    EXPECT_EQ(ps->particleCount(), 7);
    Step(2);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Particles, MaxParticlesCapsEveryWayIn) {
    // Uncapped, ten frames at 1000 per second would add about 166 to the five emitted by hand. The
    // cap holds for both ways in, and nothing dies within the 10 s lifetime.
    ParticleSystem* ps = Make(10.0f, 1000.0f);
    ps->main().maxParticles = 12;
    ps->Emit(5);
    ps->Play();
    Step(10);
    EXPECT_EQ(ps->particleCount(), 12);
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(Particles, RateOverTimeEmitsThatManyPerSecond) {
    // The long lifetime keeps deaths out of the count: 60 frames at 10 per second give 10, and 30
    // more give 5.
    ParticleSystem* ps = Make(100.0f, 10.0f);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Step(60);
    EXPECT_EQ(ps->particleCount(), 10);
    Step(30);
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_NEAR(ps->time(), 1.5f, 1e-4f);
}

TEST_F(Particles, StopEndsEmissionAndLetsLiveParticlesFinish) {
    ParticleSystem* ps = Make(1.0f, 30.0f);
    ps->Play();
    Step(60);
    const int live = ps->particleCount();
    EXPECT_EQ(live, 30);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "playing until the last particle is gone";
    EXPECT_TRUE(ps->IsAlive());
    // Half a lifetime after the stop, the older particles have died and the younger remain. After
    // 61 frames even the last one emitted has passed its 1 s.
    Step(30);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), live);
    Step(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Particles, StopAndClearAndClear) {
    ParticleSystem* ps = Make(5.0f, 60.0f);
    ps->Play();
    Step(30);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "clearing does not stop";
    // Emission goes on from the clear, so 30 frames at 60 per second bring 30 new particles.
    Step(30);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    Step(30);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, BurstsFireOncePerCycleAndLoopsRepeatThem) {
    ParticleSystem* ps = Make(0.2f);
    ps->main().duration = 1.0f;
    // Arguments are time, count, cycles and interval: the second burst sends 3 at 0.5 and 3 more
    // at 0.6. With a 0.2 s lifetime these are gone by 0.7 and 0.8, before the 1 s loop comes
    // round.
    ps->emission().bursts = {ParticleSystem::Burst(0.0f, 5.0f), ParticleSystem::Burst(0.5f, 3.0f, 2, 0.1f)};
    ps->Play();
    Step();
    EXPECT_EQ(ps->particleCount(), 5) << "a burst at 0 fires in the first step";
    Step(32);  // t = 0.55: the burst at 0 has died, the first repeat of the other is out
    EXPECT_EQ(ps->particleCount(), 3);
    Step(6);  // t = 0.65: both repeats are out
    EXPECT_EQ(ps->particleCount(), 6);
    Step(23);  // t = 1.03: the repeats have died and the next cycle's burst at 0 has fired
    EXPECT_EQ(ps->particleCount(), 5);
    // time() counts within the current cycle, so it has wrapped to about 0.03.
    EXPECT_LT(ps->time(), 0.1f);
}

TEST_F(Particles, NonLoopingSystemStopsAfterItsDuration) {
    ParticleSystem* ps = Make(0.5f, 20.0f);
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->Play();
    // 61 frames pass the 1 s duration and end emission, but particles born near its end live until
    // about 1.5 s. The system counts as playing until then, and 92 frames are 1.53 s.
    Step(61);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Step(31);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, StartDelayHoldsEmissionBack) {
    ParticleSystem* ps = Make(10.0f, 60.0f);
    ps->main().startDelay = 0.5f;
    ps->Play();
    Step(29);
    EXPECT_EQ(ps->particleCount(), 0);
    Step(31);  // half a second of emission after the delay
    // One particle of slack, since the delay ends on a frame boundary where rounding may decide.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(Particles, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = Make(0.5f, 60.0f);
    ps->Play();
    Step(10);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    // A full second is twice the lifetime, so the ten survive only because pausing freezes their
    // age too. After resuming, the oldest is about 0.33 s old and all twenty are still alive.
    Step(60);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Play();
    Step(10);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(Particles, PlayOnAwakeUsesSettingsMadeAfterAddComponent) {
    auto* quiet = GameObject::Create("Quiet")->AddComponent<ParticleSystem>();
    quiet->main().playOnAwake = false;
    auto* loud = GameObject::Create("Loud")->AddComponent<ParticleSystem>();
    loud->emission().rateOverTime = 60.0f;
    EXPECT_FALSE(quiet->isPlaying());
    // Already playing before any frame has run, and the rate set after AddComponent is the one in
    // force.
    EXPECT_TRUE(loud->isPlaying());
    Step(6);
    EXPECT_EQ(loud->particleCount(), 6);
    EXPECT_EQ(quiet->particleCount(), 0);
}

TEST_F(Particles, DeactivationClearsAndReactivationPlaysOnAwakeAgain) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps->emission().rateOverTime = 60.0f;
    Step(10);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    Step(10);
    ps->gameObject().SetActive(true);
    Step(5);
    EXPECT_EQ(ps->particleCount(), 5);
    // The clock restarts on reactivation: it shows five frames, not the fifteen or more since the
    // object was made.
    EXPECT_NEAR(ps->time(), 5 * kFrame, 1e-5f);
}

TEST_F(Particles, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = Make(10.0f, 60.0f);
    // Parenting under the system's transform is what links the two: Play and Stop reach the child
    // unless called with false.
    auto* childObject = GameObject::Create("Child", &parent->transform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->main().playOnAwake = false;
    child->emission().rateOverTime = 60.0f;
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Step(3);
    parent->Stop(false);
    EXPECT_TRUE(child->isEmitting());
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(parent->IsAlive());
    // Clears only the parent's own particles, so the two IsAlive calls below differ just by
    // whether children count.
    parent->Clear(false);
    EXPECT_TRUE(parent->IsAlive(true)) << "the child's particles still live";
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST_F(Particles, CloneStartsAfreshWithTheSettings) {
    ParticleSystem* ps = Make(10.0f, 60.0f);
    ps->Play();
    Step(10);
    // The copy is taken while the source is playing with particles out; settings carry over, run
    // state does not.
    auto* clone = Instantiate(ps->gameObject())->GetComponent<ParticleSystem>();
    EXPECT_EQ(clone->particleCount(), 0);
    EXPECT_TRUE(clone->isStopped());
    EXPECT_EQ(clone->emission().rateOverTime.constant(), 60.0f);
}

TEST_F(Particles, StopActionDestroysTheObjectOnceDone) {
    ParticleSystem* ps = Make(0.1f);
    ps->main().stopAction = ParticleSystemStopAction::Destroy;
    // A Ref turns false once its object is destroyed. The raw ps pointer must not be used after
    // that.
    Ref<GameObject> handle(&ps->gameObject());
    ps->Play();
    ps->Emit(2);
    ps->Stop();
    // Five frames are 0.083 s, inside the 0.1 s lifetime; seven are 0.117 s, after which the
    // stopped system is finished and the action runs.
    Step(5);
    EXPECT_TRUE(handle);
    Step(2);
    EXPECT_FALSE(handle);
}

TEST_F(Particles, MotionIsDeterministicForASeed) {
    const auto run = [] {
        // Resetting makes both runs start from the same engine state. It also ends the previous
        // run's objects, so positions are copied out before returning.
        Engine::Reset();
        ParticleSystem* ps = Make(10.0f);
        // The automatic seed is switched off so that the fixed one decides the random speeds
        // between 1 and 3.
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(7);
        ps->main().startSpeed = MinMaxCurve(1.0f, 3.0f);
        ps->main().gravityModifier = 1.0f;
        ps->Play();
        ps->Emit(3);
        Step(30);
        std::vector<Vector3> positions;
        for (const auto& p : ps->particles()) positions.push_back(p.position);
        return positions;
    };
    const auto first = run();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first, run());
    EXPECT_LT(first[0].y, -1.0f) << "gravity pulls them down";
    // The slowest start speed, 1 unit per second, covers 0.5 units in 30 frames, so 0.4 leaves a
    // margin.
    EXPECT_GT(first[0].z, 0.4f) << "they start along the object's forward";
}

}  // namespace
