/*
 * Checks where a sound clip's data comes from: a tone worked out from a name, or a file under the
 * resources root. A clip's facts (samples, length, channels) can be had before its audio, which is
 * made or decoded when pcm() is first read. The file tests write their own clips to a temporary
 * folder, load them through AudioClips::Load without an extension, and expect the name's tone when
 * a file is missing or unreadable.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(AudioClipTone, ToneForANameIsTheSameEachTimeAndDiffersBetweenNames) {
    const std::vector<std::string> names = {"Click", "Coin", "Jump", "Explosion", "Win", "Lose", "Swoosh"};
    std::set<int> lengths;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = AudioClips::ToneFor(name);
        auto again = AudioClips::ToneFor(name);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->samples(), again->samples());
        EXPECT_EQ(clip->pcm(), again->pcm());
        EXPECT_GE(clip->length(), AudioClips::kShortestTone);
        EXPECT_LE(clip->length(), AudioClips::kLongestTone);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), AudioClip::kToneFrequency);
        lengths.insert(clip->samples());
    }
    // The names must give seven different lengths, not just different waveforms. The file tests
    // below rely on this kind of difference when they recognise a tone by its sample count alone.
    // A name added here has to differ in length too.
    EXPECT_EQ(lengths.size(), names.size());
    // Paths are case-insensitive, so the tone is too.
    EXPECT_EQ(AudioClips::ToneFor("click")->pcm(), AudioClips::ToneFor("Click")->pcm());
    EXPECT_NE(AudioClips::ToneFor("Coin")->pcm(), AudioClips::ToneFor("Jump")->pcm());
}

TEST(AudioClipTone, ToneIsGeneratedOnFirstReadAndStaysInRange) {
    auto tone = AudioClip::CreateTone("beep", 0.25f, 440.0f);
    EXPECT_FALSE(tone->pcmLoaded());
    // A quarter of a second is a quarter of the sample rate, and the count is known before any
    // audio exists.
    EXPECT_EQ(tone->samples(), AudioClip::kToneFrequency / 4);
    EXPECT_FLOAT_EQ(tone->length(), 0.25f);
    const std::vector<float>& pcm = tone->pcm();
    EXPECT_TRUE(tone->pcmLoaded());
    ASSERT_EQ(pcm.size(), static_cast<size_t>(tone->samples()));
    float peak = 0;
    for (float s : pcm) peak = std::max(peak, std::abs(s));
    // The tone has to be clearly audible, yet stay within the -1 to 1 range of float samples.
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(std::abs(pcm.front()), 0.01f);  // faded in, so it does not click
}

// A temporary assets folder holding a few clip files.
class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        std::string pattern = (fs::temp_directory_path() / "skorvel-audio-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X's in place, so it needs a writable
        // string, and the path is only right after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Read before SetRoot replaces it, so that TearDown can put it back for other tests.
        savedRoot = Resources::Root();
        Resources::SetRoot(root);
        sink = Debug::AddSink([this](LogLevel level, std::string_view text, bool) {
            // Errors only: the tests use this list to tell an unreadable file, which is logged,
            // from a missing one, which is not.
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink writes into this fixture's errors, so it is removed before the fixture goes.
        // The root is switched back before the folder is deleted.
        Debug::RemoveSink(sink);
        Resources::SetRoot(savedRoot);
        Engine::Reset();
        fs::remove_all(root);
    }

    // A PCM .wav: 16-bit or 8-bit samples, interleaved.
    void WriteWav(const std::string& path, int rate, int channels, int bits,
                  const std::vector<int>& samples) {
        // The sample bytes are built first, because the header in front of them states their size.
        std::vector<uint8_t> data;
        for (int s : samples) {
            if (bits == 8) {
                // 8-bit samples are unsigned, with silence at 128, so callers pass 0 to 255.
                data.push_back(static_cast<uint8_t>(s));
            } else {
                // 16-bit samples are signed, low byte first: -16000 is 0xC180 and is written as
                // 0x80, 0xC1.
                data.push_back(static_cast<uint8_t>(s & 0xff));
                data.push_back(static_cast<uint8_t>((s >> 8) & 0xff));
            }
        }
        // Bytes in one frame, that is one sample for each channel: 2 for 16-bit mono and also for
        // 8-bit stereo.
        const int blockAlign = channels * bits / 8;
        std::vector<uint8_t> file;
        // Copies exactly four characters, so a tag must have four; "fmt " needs its trailing
        // space.
        auto text = [&](const char* s) { file.insert(file.end(), s, s + 4); };
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](uint16_t v) {
            file.push_back(static_cast<uint8_t>(v));
            file.push_back(static_cast<uint8_t>(v >> 8));
        };
        text("RIFF");
        // The size of what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
        // for the data chunk's header, 36 in sum, plus the samples. 4000 samples of 16 bits give
        // 8036.
        u32(static_cast<uint32_t>(36 + data.size()));
        text("WAVE");
        text("fmt ");
        // The six fields after this one take 16 bytes, and the 1 that comes first marks
        // uncompressed PCM.
        u32(16);
        u16(1);
        u16(static_cast<uint16_t>(channels));
        u32(static_cast<uint32_t>(rate));
        // Bytes per second: 8000 * 2 = 16000 for the mono file below.
        u32(static_cast<uint32_t>(rate * blockAlign));
        u16(static_cast<uint16_t>(blockAlign));
        u16(static_cast<uint16_t>(bits));
        text("data");
        u32(static_cast<uint32_t>(data.size()));
        file.insert(file.end(), data.begin(), data.end());
        WriteBytes(path, std::string(file.begin(), file.end()));
    }
    void WriteBytes(const std::string& path, const std::string& bytes) {
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before a test loads it. Binary mode keeps them unchanged.
        std::ofstream(root / path, std::ios::binary) << bytes;
    }

    fs::path root;
    fs::path savedRoot;
    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(AudioClipFiles, WavLengthComesFromItsHeaderAndPcmIsDecodedOnFirstRead) {
    std::vector<int> samples;
    // A ramp from -16000 to 15992, inside the 16-bit range, so that the first and last values show
    // both sign and order.
    for (int i = 0; i < 4000; ++i) samples.push_back(i * 8 - 16000);
    WriteWav("Sounds/Beep.wav", 8000, 1, 16, samples);
    // 2 * 2205 values are 2205 stereo frames of silence; at 11025 Hz that lasts 0.2 s.
    WriteWav("Sounds/Stereo.WAV", 11025, 2, 8, std::vector<int>(2 * 2205, 128));

    auto beep = AudioClips::Load("sounds/BEEP");
    // The name is spelled as the file is, not as the request was.
    EXPECT_EQ(beep->name(), "Beep");
    EXPECT_EQ(beep->frequency(), 8000);
    EXPECT_EQ(beep->channels(), 1);
    EXPECT_EQ(beep->samples(), 4000);
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    EXPECT_FALSE(beep->pcmLoaded());
    const std::vector<float>& pcm = beep->pcm();
    ASSERT_EQ(pcm.size(), 4000u);
    // Dividing by 32768 maps the 16-bit range into -1 to 1.
    EXPECT_FLOAT_EQ(pcm[0], -16000.0f / 32768.0f);
    EXPECT_FLOAT_EQ(pcm[3999], (3999 * 8 - 16000) / 32768.0f);
    // Asking again in another case gives the same clip object, not a second one decoded from the
    // file.
    EXPECT_EQ(AudioClips::Load("Sounds/Beep"), beep);

    auto stereo = AudioClips::Load("Sounds/Stereo");
    EXPECT_EQ(stereo->channels(), 2);
    // samples() counts frames, while pcm() holds the values of both channels, twice as many.
    EXPECT_EQ(stereo->samples(), 2205);
    EXPECT_FLOAT_EQ(stereo->length(), 0.2f);
    EXPECT_EQ(stereo->pcm().size(), 2u * 2205u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipFiles, MissingOrUnreadableFilesGiveTheNamesTone) {
    WriteBytes("Sounds/Broken.wav", "not a wave file");
    WriteBytes("Sounds/Bad.ogg", "not an ogg file");
    auto missing = AudioClips::Load("Sounds/Fanfare");
    // With no file to take the spelling from, the name is the last part of the requested path.
    EXPECT_EQ(missing->name(), "Fanfare");
    EXPECT_EQ(missing->samples(), AudioClips::ToneFor("Fanfare")->samples());
    // The replacement tone is kept as well, and found again whatever the case of the path.
    EXPECT_EQ(AudioClips::Load("sounds/fanfare"), missing);
    EXPECT_TRUE(errors.empty());

    // Files that exist but can't be read also end in the tone, so a game goes on with some sound.
    EXPECT_EQ(AudioClips::Load("Sounds/Broken")->samples(), AudioClips::ToneFor("Broken")->samples());
    EXPECT_EQ(AudioClips::Load("Sounds/Bad")->samples(), AudioClips::ToneFor("Bad")->samples());
    ASSERT_EQ(errors.size(), 2u);
    // Each failure is logged once, in the order of the loads, and names the file so that it can be
    // found.
    EXPECT_NE(errors[0].find("Broken.wav"), std::string::npos);
    EXPECT_NE(errors[1].find("Bad.ogg"), std::string::npos);
}

}  // namespace
