/*
 * Checks playback time, pausing, one-shots, enabling and copying of audio sources without real
 * sound. Tests step the engine at 60 frames a second and read the source's own state, then compare
 * the fixture's two logs to see what reached the device and the trace. Clip lengths are chosen to
 * end on whole frames, so a test can look one frame before an event and again right after it.
 * Voice numbers in the expected lines start at 1 in play order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Time.h"
#include "tests/platform/audio/AudioFixture.h"

using namespace engine;

namespace {

// Playback time is a sum of float steps, so it is compared loosely, though far more tightly than
// one frame (about 0.0167 s).
constexpr float kTolerance = 1e-4f;

// Frames to the end are length * 60 / pitch, so 0.5 s at pitch 2 takes 15. Each case checks the
// source one frame early, still playing, then at the end, where it has stopped and its time is
// back at 0.
TEST_F(AudioTest, TimeAdvancesByUnscaledTimeTimesPitchAndStopsAtTheEnd) {
    struct Case {
        float pitch;
        int framesToEnd;  // 0.5 s clip at 60 frames a second
    };
    for (Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* source = Source("s", 0.5f);
        source->SetPitch(c.pitch);
        source->Play();
        Step(c.framesToEnd - 1);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), (c.framesToEnd - 1) * kFrame * c.pitch, kTolerance);
        Step();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0f);
        Object::Destroy(&source->gameObject());
        Step();
    }
}

// The 12 and 18 frames add up to 30, the full 0.5 s, although scaled time stands still.
TEST_F(AudioTest, TimeMovesAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    AudioSource* source = Source("s", 0.5f);
    source->Play();
    Step(12);
    EXPECT_NEAR(source->time(), 12 * kFrame, kTolerance);
    Step(18);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopWrapsTimeAndKeepsPlaying) {
    AudioSource* source = Source("s", 0.25f, true);
    source->Play();
    Step(20);
    EXPECT_TRUE(source->isPlaying());
    // 20 frames are 0.333 s, which is one pass of 0.25 s and 0.083 s of the next.
    EXPECT_NEAR(source->time(), std::fmod(20 * kFrame, 0.25f), kTolerance);
    // Turning the loop off lets the current pass run out.
    source->SetLoop(false);
    // The 0.167 s left of the second pass is exactly ten frames.
    Step(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayDelayedStartsLateAndCountsTheRestOfTheFrame) {
    AudioSource* source = Source("s", 0.5f);
    source->PlayDelayed(0.1f);
    // The delay of 0.1 s is six frames. After five the source already counts as playing, but its
    // time is 0 and neither the trace nor the device has heard of it.
    Step(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(backendLog.empty());
    // Nine frames in all, less the six of the delay, leave three frames of playback.
    Step(4);
    EXPECT_NEAR(source->time(), 3 * kFrame, kTolerance);
    EXPECT_EQ(trace, (std::vector<std::string>{"play s-clip @s"}));
    EXPECT_EQ(backendLog, (std::vector<std::string>{"play s-clip"}));
}

TEST_F(AudioTest, MuteSilencesButKeepsTime) {
    AudioSource* source = Source("s", 0.5f);
    source->SetVolume(0.5f);
    source->Play();
    source->SetMute(true);
    Step(10);
    EXPECT_NEAR(source->time(), 10 * kFrame, kTolerance);
    source->SetMute(false);
    // Muting sends a gain of 0 and unmuting sends the stored volume again. The SetVolume before
    // Play adds no gain line, as there was no voice to change yet.
    EXPECT_EQ(backendLog, (std::vector<std::string>{"play s-clip", "gain 1 0.00", "gain 1 0.50"}));
}

// A listener pause holds the time but leaves isPlaying true, unlike Pause on the source. Music
// moves for 6 + 0 + 6 frames while ui moves through the pause, and voice 2 gets no paused lines.
TEST_F(AudioTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    AudioSource* music = Source("music", 1.0f);
    AudioSource* ui = Source("ui", 1.0f);
    ui->SetIgnoreListenerPause(true);
    music->Play();
    ui->Play();
    Step(6);
    AudioListener::SetPause(true);
    Step(6);
    EXPECT_NEAR(music->time(), 6 * kFrame, kTolerance);
    EXPECT_NEAR(ui->time(), 12 * kFrame, kTolerance);
    EXPECT_TRUE(music->isPlaying());
    AudioListener::SetPause(false);
    Step(6);
    EXPECT_NEAR(music->time(), 12 * kFrame, kTolerance);
    EXPECT_EQ(backendLog,
              (std::vector<std::string>{"play music-clip", "play ui-clip", "paused 1 on", "paused 1 off"}));
}

// The ignore flag covers the listener's pause only, so an app pause holds this source too.
TEST_F(AudioTest, AppPauseHoldsEverySource) {
    AudioSource* ui = Source("ui", 1.0f);
    ui->SetIgnoreListenerPause(true);
    ui->Play();
    Engine::SendPause(true);
    Step(6);
    EXPECT_EQ(ui->time(), 0.0f);
    EXPECT_TRUE(ui->isPlaying());
    Engine::SendPause(false);
    Step(6);
    EXPECT_NEAR(ui->time(), 6 * kFrame, kTolerance);
}

// Pause turns isPlaying off and keeps the time, so 6 frames before and 6 after the gap make 12.
// Play on a paused source resumes from there rather than starting over.
TEST_F(AudioTest, PauseHoldsTimeAndPlayOrUnPauseResumes) {
    AudioSource* source = Source("s", 1.0f);
    source->Play();
    Step(6);
    source->Pause();
    Step(6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 6 * kFrame, kTolerance);
    source->UnPause();
    Step(6);
    EXPECT_NEAR(source->time(), 12 * kFrame, kTolerance);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 12 * kFrame, kTolerance);
    // Play on a playing source starts it again.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, SetTimeWhileStoppedIsWherePlayStarts) {
    AudioSource* source = Source("s", 1.0f);
    source->SetTime(0.75f);
    source->Play();
    Step(6);
    EXPECT_NEAR(source->time(), 0.75f + 6 * kFrame, kTolerance);
    EXPECT_EQ(source->timeSamples(), static_cast<int>(source->time() * AudioClip::kToneFrequency));
    // A time past the end is held to the clip length of 1 s, and the next frame then ends
    // playback.
    source->SetTime(5.0f);
    EXPECT_EQ(source->time(), 1.0f);
    Step();
    EXPECT_FALSE(source->isPlaying());
}

// isPlaying also covers one-shots. The short one lasts 6 frames and the long one 12, so the source
// still plays after 11 and is done after 12, with one stop line for each voice.
TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource* source = Source("s", 1.0f);
    source->PlayOneShot(AudioClip::CreateTone("short", 0.1f, 300.0f));
    source->PlayOneShot(AudioClip::CreateTone("long", 0.2f, 500.0f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);  // the main clip's time, untouched
    Step(11);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backendLog, (std::vector<std::string>{"play short", "play long", "stop 1", "stop 2"}));
}

TEST_F(AudioTest, StopEndsClipOneShotsAndDelayedStart) {
    AudioSource* source = Source("s", 1.0f);
    source->Play();
    source->PlayOneShot(AudioClip::CreateTone("shot", 0.5f, 300.0f));
    Step(3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->PlayDelayed(0.5f);
    source->Stop();
    // 40 frames are 0.667 s, past the 0.5 s delay, so a start that survived Stop would show here.
    // The trace holds one stop line for the main clip and none for the shot or the cancelled
    // start.
    Step(40);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(trace, (std::vector<std::string>{"play s-clip @s", "oneshot shot @s", "stop s-clip @s"}));
}

TEST_F(AudioTest, PlayOnAwakeFollowsEnablingAndDisablingSilences) {
    GameObject* go = GameObject::Create("sfx");
    // The object is inactive while the clip is set, so the start on activation finds a clip to
    // play.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClip::CreateTone("hum", 1.0f, 200.0f));
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Step(3);
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    std::vector<std::string> warnings;
    const int sink = Debug::AddSink([&](LogLevel level, std::string_view text, bool) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    // The sink is attached around this one call, so warnings holds what Play on an inactive object
    // logs and nothing earlier.
    source->Play();
    Debug::RemoveSink(sink);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(warnings, (std::vector<std::string>{"Can not play a disabled audio source"}));
}

// The object lives on unscaled time: at time scale 0 it is still there after 5 frames and gone
// after 6, the clip's 0.1 s. The volume of 2 reads back as 1.
TEST_F(AudioTest, PlayClipAtPointDestroysItsObjectWhenTheClipEnds) {
    Time::SetTimeScale(0.0f);
    AudioSource::PlayClipAtPoint(AudioClip::CreateTone("boom", 0.1f, 100.0f), Vector3(1, 2, 3), 2.0f);
    GameObject* go = GameObject::Find("One shot audio");
    ASSERT_NE(go, nullptr);
    // The handle turns false once the object is destroyed, which the raw pointer could not show.
    Ref<GameObject> handle(go);
    EXPECT_EQ(go->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(go->GetComponent<AudioSource>()->volume(), 1.0f);
    Step(5);
    EXPECT_TRUE(handle);
    Step(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(trace, (std::vector<std::string>{"play boom @One shot audio"}));
}

// The device hears the clamped value, so 1.5 arrives as "master 1.00".
TEST_F(AudioTest, ListenerVolumeIsClampedAndSentAsMaster) {
    AudioListener::SetVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(backendLog, (std::vector<std::string>{"master 1.00", "master 0.25"}));
}

// Music that ignores the listener volume: the device hears the flag with the voice and each change.
TEST_F(AudioTest, IgnoreListenerVolumeReachesTheDeviceAndCopies) {
    struct Flags : engine::AudioBackend {
        void Play(const engine::AudioVoice& v) override { seen.push_back(v.ignoreListenerVolume ? "play ignores" : "play"); }
        void SetIgnoreListenerVolume(int, bool ignore) override { seen.push_back(ignore ? "ignores" : "follows"); }
        std::vector<std::string> seen;
    };
    auto backend = std::make_unique<Flags>();
    // Ownership moves into Install, so this raw pointer is what is left for reading seen.
    Flags* flags = backend.get();
    engine::AudioBackend::Install(std::move(backend));
    engine::AudioSource* music = Source("music", 1.0f, true);
    // Set before Play, the flag sends no message of its own and travels with the voice, so seen
    // begins with "play ignores".
    music->SetIgnoreListenerVolume(true);
    music->Play();
    music->SetIgnoreListenerVolume(false);
    music->SetIgnoreListenerVolume(true);
    EXPECT_EQ(flags->seen, (std::vector<std::string>{"play ignores", "follows", "ignores"}));
    auto* copy = engine::GameObject::Create("copy")->AddComponent<engine::AudioSource>(*music);
    EXPECT_TRUE(copy->ignoreListenerVolume());
}

// A new backend gets the master volume first and then the live voice with its current state, so a
// paused one comes as a single "play s-clip paused" line.
TEST_F(AudioTest, InstallingABackendTellsItEveryLiveVoice) {
    AudioSource* source = Source("s", 1.0f);
    source->Play();
    source->Pause();
    std::vector<std::string> second;
    AudioBackend::Install(std::make_unique<RecordingBackend>(second));
    EXPECT_EQ(second, (std::vector<std::string>{"master 1.00", "play s-clip paused"}));
    // The backend above refers to the local list second, so it is replaced before that list goes
    // out of scope and TearDown resets the engine.
    AudioBackend::Install(std::make_unique<RecordingBackend>(backendLog));
}

// The copy takes the settings as stored, so the pitch of 9 shows up as kMaxPitch, but not the
// playing state. Play on awake is off, or the clone could start by itself and hide that.
TEST_F(AudioTest, CopiesKeepSettingsAndStartSilent) {
    AudioSource* source = Source("s", 1.0f);
    source->SetVolume(0.3f);
    source->SetPitch(9.0f);
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->Play();
    GameObject* copy = Instantiate(source->gameObject());
    auto* clone = copy->GetComponent<AudioSource>();
    EXPECT_EQ(clone->clip(), source->clip());
    EXPECT_EQ(clone->volume(), 0.3f);
    EXPECT_EQ(clone->pitch(), AudioSource::kMaxPitch);
    EXPECT_TRUE(clone->loop());
    EXPECT_FALSE(clone->isPlaying());
}

}  // namespace
