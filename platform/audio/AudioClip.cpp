/*
 * Holds a clip's timing and makes its samples on demand. The constructor raises channels and
 * frequency to at least 1, so duration() has a nonzero divisor.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kToneAmplitude = 0.4f;
constexpr double kToneFadeSeconds = 0.005;
}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency, PcmSource source)
    : _name(std::move(name)),
      _samples(std::max(0, samples)),
      _channels(std::max(1, channels)),
      _frequency(std::max(1, frequency)),
      _source(std::move(source)) {}

double AudioClip::duration() const { return static_cast<double>(_samples) / _frequency; }

std::shared_ptr<AudioClip> AudioClip::CreateTone(std::string name, float seconds, float hz) {
    // At least one frame, even for a zero or negative length; 0.2 s gives 8820 frames.
    const int samples = std::max(1, static_cast<int>(std::lround(std::max(0.0f, seconds) * kToneFrequency)));
    auto generate = [samples, hz] {
        std::vector<float> out(static_cast<size_t>(samples));
        const double fade = std::max(1.0, kToneFadeSeconds * kToneFrequency);
        for (int i = 0; i < samples; ++i) {
            // Ramps up over the first 220.5 frames and down over the last; a tone too short for
            // both ramps never reaches full amplitude.
            const double envelope = std::min({1.0, (i + 1) / fade, (samples - i) / fade});
            const double phase = 2.0 * std::numbers::pi * hz * i / kToneFrequency;
            out[static_cast<size_t>(i)] = static_cast<float>(kToneAmplitude * envelope * std::sin(phase));
        }
        return out;
    };
    return std::make_shared<AudioClip>(std::move(name), samples, 1, kToneFrequency, std::move(generate));
}

const std::vector<float>& AudioClip::pcm() const {
    if (!_pcmReady) {
        if (_source) _pcm = _source();
        // Frees whatever the generator captured. A clip without a source is marked ready too and
        // keeps returning an empty vector.
        _source = nullptr;
        _pcmReady = true;
    }
    return _pcm;
}

}  // namespace engine
