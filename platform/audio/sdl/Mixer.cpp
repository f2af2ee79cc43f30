/*
 * Keeps a list of voices keyed by id and sums them into a stereo buffer. Play adds a voice and the
 * setters change it, doing nothing for an unknown id; Mix reads each sounding voice at its
 * fractional position and moves that position on by the pitch. A voice that runs out is marked
 * ended and skipped, but a later Seek can make it sound again.
 */
#include "platform/audio/sdl/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {

// A voice whose clip ran out stays until the model stops it; it only falls silent.
float Sample(const std::vector<float>& pcm, int channels, long frame, int channel) {
    // PCM is interleaved: frame 3, channel 1 of a stereo clip is element 3 * 2 + 1 = 7. The caller
    // keeps the frame inside the clip.
    return pcm[static_cast<size_t>(frame) * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
}

}  // namespace

// The pointer holds until Play or Stop changes the vector, so callers use it at once.
Mixer::Voice* Mixer::Find(int voiceId) {
    for (Voice& v : _voices)
        if (v.id == voiceId) return &v;
    return nullptr;
}

void Mixer::Play(const AudioVoice& voice) {
    if (!voice.clip) return;
    // Playing an id again replaces its voice, which keeps ids unique for Find.
    Stop(voice.id);
    Voice v;
    v.id = voice.id;
    v.clip = voice.clip;
    v.gain = voice.gain;
    v.pitch = voice.pitch;
    v.loop = voice.loop;
    v.paused = voice.paused;
    v.ignoreMaster = voice.ignoreListenerVolume;
    _voices.push_back(std::move(v));
    // Comes last because Seek needs the stored clip, pitch and loop to set the position and the
    // ended flag.
    Seek(voice.id, voice.time);
}

void Mixer::Stop(int voiceId) {
    std::erase_if(_voices, [voiceId](const Voice& v) { return v.id == voiceId; });
}

void Mixer::SetPaused(int voiceId, bool paused) {
    if (Voice* v = Find(voiceId)) v->paused = paused;
}

void Mixer::SetGain(int voiceId, float gain) {
    if (Voice* v = Find(voiceId)) v->gain = gain;
}

void Mixer::SetPitch(int voiceId, float pitch) {
    if (Voice* v = Find(voiceId)) v->pitch = pitch;
}

void Mixer::SetLoop(int voiceId, bool loop) {
    if (Voice* v = Find(voiceId)) v->loop = loop;
}

void Mixer::Seek(int voiceId, double time) {
    Voice* v = Find(voiceId);
    if (!v) return;
    const double frames = static_cast<double>(v->clip->samples());
    double position = std::max(0.0, time) * static_cast<double>(v->clip->frequency());
    // A loop wraps: 2.5 s into a 2 s clip at 44100 Hz is frame 110250, which becomes 22050. The
    // test on frames avoids a zero divisor.
    if (v->loop && frames > 0) position = std::fmod(position, frames);
    v->position = position;
    // Backwards a voice starts from the end, so only forwards can a seek run it out.
    v->ended = v->pitch >= 0.0f && position >= frames;
}

void Mixer::SetIgnoreListenerVolume(int voiceId, bool ignore) {
    if (Voice* v = Find(voiceId)) v->ignoreMaster = ignore;
}

void Mixer::SetMasterVolume(float volume) { _master = std::clamp(volume, 0.0f, 1.0f); }

int Mixer::soundingCount() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.paused && !v.ended; }));
}

void Mixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + static_cast<size_t>(frames) * kChannels, 0.0f);
    for (Voice& v : _voices) {
        if (v.paused || v.ended) continue;
        const std::vector<float>& pcm = v.clip->pcm();
        const int channels = std::max(1, v.clip->channels());
        // Takes the shorter of the declared and decoded lengths, so empty PCM from a failed decode
        // ends the voice instead of being read.
        const long length = std::min<long>(v.clip->samples(), static_cast<long>(pcm.size() / static_cast<size_t>(channels)));
        if (length <= 0) {
            v.ended = true;
            continue;
        }
        // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz device moves by
        // 1.0.
        const double step = static_cast<double>(v.clip->frequency()) / _outputRate * v.pitch;
        const float gain = v.ignoreMaster ? v.gain : v.gain * _master;
        const double end = static_cast<double>(length);
        for (int f = 0; f < frames; ++f) {
            // A negative pitch plays backwards: it starts on the last sample and runs out below zero.
            if (step < 0.0 && v.position >= end) v.position = end - 1.0;
            if (v.position >= end || v.position < 0.0) {
                if (!v.loop) {
                    v.ended = true;
                    break;
                }
                // fmod keeps the fraction and the sign: with end at 100, 100.5 wraps to 0.5, and
                // -0.5 becomes 99.5.
                v.position = std::fmod(v.position, end);
                if (v.position < 0.0) v.position += end;
            }
            const long i0 = static_cast<long>(v.position);
            long i1 = i0 + 1;
            // The last frame has no successor: a loop blends towards frame 0 across the seam,
            // other voices hold the last frame.
            if (i1 >= length) i1 = v.loop ? 0 : i0;
            const float t = static_cast<float>(v.position - static_cast<double>(i0));
            for (int c = 0; c < kChannels; ++c) {
                // Mono goes to both sides; extra channels beyond two are dropped.
                const int from = std::min(c, channels - 1);
                const float a = Sample(pcm, channels, i0, from), b = Sample(pcm, channels, i1, from);
                stereo[static_cast<size_t>(f) * kChannels + static_cast<size_t>(c)] += (a + (b - a) * t) * gain;
            }
            v.position += step;
        }
    }
    // Clamped after the whole sum, so voices may offset each other first: 0.8 + 0.7 - 0.6 stays
    // 0.9.
    for (size_t i = 0; i < static_cast<size_t>(frames) * kChannels; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace engine::audio
