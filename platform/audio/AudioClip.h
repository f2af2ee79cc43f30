#pragma once
// A sound's timing data: name, length, rate, channels. The PCM is made on first read (decoded from
// the file or generated), so the null back end, which only keeps time, never pays for it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Gives interleaved samples in [-1, 1]; run once, on the first pcm() read.
    using PcmSource = std::function<std::vector<float>()>;

    AudioClip(std::string name, int samples, int channels, int frequency, PcmSource source = {});

    // A mono sine of the given pitch with short fades, so back-to-back tones do not click.
    static std::shared_ptr<AudioClip> CreateTone(std::string name, float seconds, float hz);

    const std::string& name() const { return _name; }
    // Seconds: samples / frequency.
    float length() const { return static_cast<float>(duration()); }
    double duration() const;
    // Sample frames per channel.
    int samples() const { return _samples; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }

    // Made on the first call, on the caller's thread: a back end reads it when a voice starts.
    const std::vector<float>& pcm() const;
    bool pcmLoaded() const { return _pcmReady; }

    static constexpr int kToneFrequency = 44100;

private:
    std::string _name;
    int _samples;
    int _channels;
    int _frequency;
    mutable PcmSource _source;
    mutable std::vector<float> _pcm;
    mutable bool _pcmReady = false;
};

}  // namespace engine
