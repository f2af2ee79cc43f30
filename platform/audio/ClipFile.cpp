/*
 * Turns a .wav or .ogg path into an AudioClip in two passes. ReadClipFile picks a reader by
 * extension; the reader opens the file to learn its frame count, channels and rate, and gives the
 * clip a closure that holds the path. When that closure runs, it opens the file again and returns
 * the samples as interleaved floats, so the file must still be there. Failures are logged and give
 * a null clip from the readers and an empty vector from the decoders.
 */
#include "platform/audio/ClipFile.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/resources/AssetPath.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::detail {

namespace {

// Maps 16-bit samples to [-1, 1): -32768 becomes -1.0 and 16384 becomes 0.5.
constexpr float kShortScale = 1.0f / 32768.0f;

// Owns the buffer SDL allocates, so the early returns in DecodeWav and ReadWav release it too.
struct WavData {
    SDL_AudioSpec audioFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    ~WavData() {
        if (buffer) SDL_FreeWAV(buffer);
    }
};

bool LoadWav(const std::filesystem::path& file, WavData& out) {
    // SDL_LoadWAV needs no SDL_Init: it reads a file, it opens no device.
    if (SDL_LoadWAV(file.c_str(), &out.audioFormat, &out.buffer, &out.bytes)) return true;
    Debug::LogError("AudioClips: cannot read " + file.string() + ": " + SDL_GetError());
    return false;
}

std::vector<float> DecodeWav(const std::filesystem::path& file) {
    WavData wav;
    if (!LoadWav(file, wav)) return {};
    const SDL_AudioSpec& s = wav.audioFormat;
    SDL_AudioCVT cvt;
    // Just the sample format changes; channels and rate stay, so the frame count from ReadWav
    // still holds. The result is negative on error, 0 when the data is already native float and 1
    // when a conversion is needed.
    const int built = SDL_BuildAudioCVT(&cvt, s.format, s.channels, s.freq, AUDIO_F32SYS, s.channels, s.freq);
    if (built < 0) {
        Debug::LogError("AudioClips: cannot convert " + file.string() + ": " + SDL_GetError());
        return {};
    }
    // SDL converts in place, so the buffer needs room for the largest step: 1000 bytes with a
    // len_mult of 2 take 2000.
    std::vector<Uint8> work(static_cast<size_t>(wav.bytes) * static_cast<size_t>(built ? cvt.len_mult : 1));
    std::memcpy(work.data(), wav.buffer, wav.bytes);
    size_t outBytes = wav.bytes;
    if (built) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(wav.bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Debug::LogError("AudioClips: cannot convert " + file.string() + ": " + SDL_GetError());
            return {};
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    std::vector<float> out(outBytes / sizeof(float));
    std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    return out;
}

std::shared_ptr<AudioClip> ReadWav(const std::filesystem::path& file, std::string name) {
    WavData wav;
    if (!LoadWav(file, wav)) return nullptr;
    // A frame is one sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 4000
    // bytes are 1000 frames. The check below keeps a zero size out of that division.
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.audioFormat.format) / 8 * wav.audioFormat.channels;
    if (frameBytes <= 0 || wav.audioFormat.freq <= 0) {
        Debug::LogError("AudioClips: " + file.string() + " has no usable format");
        return nullptr;
    }
    const int frames = static_cast<int>(wav.bytes / static_cast<Uint32>(frameBytes));
    return std::make_shared<AudioClip>(std::move(name), frames, wav.audioFormat.channels, wav.audioFormat.freq,
                                       [file] { return DecodeWav(file); });
}

std::vector<float> DecodeOgg(const std::filesystem::path& file) {
    int channels = 0;
    int rate = 0;
    short* data = nullptr;
    // The count is per channel, hence the multiplication below. stb_vorbis allocates data with
    // malloc, so it goes back through free.
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &data);
    if (frames < 0 || !data) {
        Debug::LogError("AudioClips: cannot decode " + file.string());
        return {};
    }
    std::vector<float> out(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < out.size(); ++i) out[i] = data[i] * kShortScale;
    std::free(data);
    return out;
}

std::shared_ptr<AudioClip> ReadOgg(const std::filesystem::path& file, std::string name) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!vorbis) {
        Debug::LogError("AudioClips: cannot read " + file.string() +
                        ": not an Ogg Vorbis file (stb_vorbis error " + std::to_string(error) + ")");
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis);
    // No handle outlives the reader; the closure captures the path by value and opens its own.
    stb_vorbis_close(vorbis);
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(frames), info.channels,
                                       static_cast<int>(info.sample_rate),
                                       [file] { return DecodeOgg(file); });
}

}  // namespace

std::shared_ptr<AudioClip> ReadClipFile(const std::filesystem::path& file, std::string name) {
    const std::string extension = FoldCase(file.extension().string());
    if (extension == ".wav") return ReadWav(file, std::move(name));
    if (extension == ".ogg") return ReadOgg(file, std::move(name));
    Debug::LogError("AudioClips: " + file.string() + " is not a .wav or .ogg file");
    return nullptr;
}

}  // namespace engine::detail
