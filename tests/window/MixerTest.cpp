/*
 * Checks the samples the mixer writes for voices whose clips are known exactly. Clip and Voice
 * build the input, and Left mixes some frames and keeps one channel. Voices are named by id from
 * Play until Stop, and each Mix carries on where the last one ended, so the order of calls within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/sdl/Mixer.h"

using engine::AudioClip;
using engine::AudioVoice;
using engine::audio::Mixer;

namespace {

constexpr int kRate = 44100;

// A clip whose samples are given: frames of interleaved channels.
std::shared_ptr<AudioClip> Clip(std::vector<float> samples, int channels = 1, int rate = kRate) {
    const int frames = static_cast<int>(samples.size()) / channels;
    // The loader owns a copy of the samples, so it does not depend on this function's argument
    // staying alive.
    auto clip = std::make_shared<AudioClip>("test", frames, channels, rate, [samples] { return samples; });
    (void)clip->pcm();
    return clip;
}

AudioVoice Voice(int id, std::shared_ptr<AudioClip> clip, float gain = 1, float pitch = 1, bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.gain = gain;
    v.pitch = pitch;
    v.loop = loop;
    return v;
}

// Left channel of frames mixed now.
std::vector<float> Left(Mixer& mixer, int frames) {
    // Mix writes interleaved frames, so the buffer needs frames times kChannels floats, and the
    // left sample is the first of each group.
    std::vector<float> out(static_cast<size_t>(frames) * Mixer::kChannels);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<size_t>(i) * Mixer::kChannels]);
    return left;
}

TEST(Mixer, GainMasterVolumeAndSumsClampedToFullScale) {
    struct Case {
        const char* name;
        float gain;
        float master;
        int voices;
        float expected;
    };
    // Expected is sample times gain times master, summed over the voices: 0.5 * 0.5 * 0.5 = 0.125.
    // Three voices at 0.5 add up to 1.5, which is held at 1.0.
    const Case cases[] = {
        {"half of half", 0.5f, 0.5f, 1, 0.125f},
        {"muted voice", 0.0f, 1.0f, 1, 0.0f},
        {"master off", 1.0f, 0.0f, 1, 0.0f},
        {"three loud voices clip", 1.0f, 1.0f, 3, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(kRate);
        mixer.SetMasterVolume(c.master);
        // Each voice gets its own id, and 64 samples outlast the 8 frames mixed, so no silence
        // comes from a clip ending.
        for (int i = 0; i < c.voices; ++i) mixer.Play(Voice(i + 1, Clip(std::vector<float>(64, 0.5f)), c.gain));
        std::vector<float> out(8 * Mixer::kChannels);
        mixer.Mix(out.data(), 8);
        for (float s : out) EXPECT_FLOAT_EQ(s, c.expected);
    }
}

TEST(Mixer, PitchAndClipRateSetTheStepThroughTheClip) {
    const std::vector<float> ramp{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    struct Case {
        const char* name;
        int clipRate;
        float pitch;
        double start;  // seconds into the clip
        std::vector<float> expected;
    };
    // The step per output frame is pitch times clip rate over mixer rate. The half-rate clip moves
    // 0.5 a frame, so every second value lies midway between two samples. Pitch 2 reads samples 0,
    // 2, 4 and 6 and is then past the end. Starting backwards at 8, one past the last sample,
    // reads 7, 5, 3 and 1, then silence.
    const Case cases[] = {
        {"same rate", kRate, 1.0f, 0.0, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {"half-rate clip is stretched between its samples", kRate / 2, 1.0f, 0.0, {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}},
        {"double pitch skips, then runs out", kRate, 2.0f, 0.0, {0.0f, 0.2f, 0.4f, 0.6f, 0.0f, 0.0f}},
        {"negative pitch plays back from where the model says", kRate, -1.0f, 3.0 / kRate, {0.3f, 0.2f, 0.1f, 0.0f, 0.0f, 0.0f}},
        {"backwards from the end", kRate, -2.0f, 8.0 / kRate, {0.7f, 0.5f, 0.3f, 0.1f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(kRate);
        AudioVoice v = Voice(1, Clip(ramp, 1, c.clipRate), 1.0f, c.pitch);
        v.time = c.start;
        mixer.Play(v);
        const auto left = Left(mixer, 6);
        for (size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], c.expected[i], 1e-6f) << "sample " << i;
    }
}

TEST(Mixer, LoopsWrapAndOneShotsFallSilentUntilStopped) {
    Mixer mixer(kRate);
    mixer.Play(Voice(1, Clip({0.1f, 0.2f, 0.3f}), 1, 1, true));
    // Exact comparison works because gain, master and step are all 1, so samples pass through
    // unchanged.
    EXPECT_EQ(Left(mixer, 5), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f}));

    // The looping voice would go on sounding and add to the next one, so it is stopped first.
    mixer.Stop(1);
    mixer.Play(Voice(2, Clip({0.1f, 0.2f, 0.3f})));
    EXPECT_EQ(Left(mixer, 5), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
    // The model still owns the voice; it only stops sounding.
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_EQ(mixer.soundingCount(), 0);
    mixer.Stop(2);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(Mixer, SeekAndPauseFollowTheModel) {
    const std::vector<float> ramp{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    Mixer mixer(kRate);
    AudioVoice v = Voice(1, Clip(ramp));
    v.time = 2.0 / kRate;  // a voice told to start two samples in
    mixer.Play(v);
    EXPECT_NEAR(Left(mixer, 1)[0], 0.2f, 1e-6f);
    mixer.SetPaused(1, true);
    // A paused voice gives silence and keeps its place: sample 2 was played before the pause, and
    // sample 3 follows it.
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    mixer.SetPaused(1, false);
    EXPECT_NEAR(Left(mixer, 1)[0], 0.3f, 1e-6f);
    mixer.Seek(1, 0.0);
    EXPECT_NEAR(Left(mixer, 1)[0], 0.0f, 1e-6f);
    // A seek past the end of a one-shot leaves it silent.
    mixer.Seek(1, 1.0);
    EXPECT_EQ(mixer.soundingCount(), 0);
}

TEST(Mixer, MonoFillsBothSidesAndStereoKeepsThem) {
    Mixer mixer(kRate);
    mixer.Play(Voice(1, Clip({0.25f, 0.25f})));
    mixer.Play(Voice(2, Clip({0.5f, -0.5f, 0.5f, -0.5f}, 2)));
    std::vector<float> out(2 * Mixer::kChannels);
    mixer.Mix(out.data(), 2);
    // The mono 0.25 goes to both sides: 0.25 + 0.5 = 0.75 on the left and 0.25 - 0.5 = -0.25 on
    // the right.
    EXPECT_EQ(out, (std::vector<float>{0.75f, -0.25f, 0.75f, -0.25f}));
}

}  // namespace

TEST(Mixer, AVoiceThatIgnoresTheListenerVolumeKeepsItsGain) {
    Mixer mixer(kRate);
    mixer.SetMasterVolume(0.0f);
    AudioVoice music = Voice(1, Clip(std::vector<float>(64, 0.5f)));
    music.ignoreListenerVolume = true;
    mixer.Play(music);
    mixer.Play(Voice(2, Clip(std::vector<float>(64, 0.25f))));
    // Exactly 0.5 shows that voice 1 is at full gain and that voice 2, which follows the master
    // volume of 0, adds nothing.
    for (float s : Left(mixer, 4)) EXPECT_FLOAT_EQ(s, 0.5f);
    // The flag can change while the voice plays. Only 4 of its 64 samples are used up, so the
    // zeros that follow come from the master volume and not from the clip's end.
    mixer.SetIgnoreListenerVolume(1, false);
    for (float s : Left(mixer, 4)) EXPECT_FLOAT_EQ(s, 0.0f);
}
