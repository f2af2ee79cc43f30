/*
 * Keeps the play state of one main clip and any number of overlapping one-shots, and mirrors it to
 * the audio back end. Advance moves each voice's time by the frame; Tell compares a voice with
 * what was last reported and sends only the differences, so a setter that affects the sound
 * changes its field and calls SyncVoices. A zero id marks a voice that is not playing. A set told
 * flag means the back end knows the voice, which must then go through Silence before it is
 * dropped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioWorld.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"

namespace engine {

namespace {

// Frame times add up in float steps; a clip that ends within this of its length has ended.
constexpr double kTimeEpsilon = 1e-6;
constexpr const char* kOneShotObjectName = "One shot audio";

detail::AudioWorld& World() { return detail::AudioWorld::Get(); }

}  // namespace

AudioSource::AudioSource() { World().Register(this); }

// Copies the settings only: running voices, play position and pause state are left out, so a copy
// of a playing source starts silent.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      _clip(other._clip),
      _volume(other._volume),
      _pitch(other._pitch),
      _loop(other._loop),
      _mute(other._mute),
      _playOnAwake(other._playOnAwake),
      _ignoreListenerPause(other._ignoreListenerPause),
      _ignoreListenerVolume(other._ignoreListenerVolume),
      _priority(other._priority),
      _spatialBlend(other._spatialBlend),
      _minDistance(other._minDistance),
      _maxDistance(other._maxDistance),
      _rolloffMode(other._rolloffMode) {
    World().Register(this);
}

AudioSource::~AudioSource() {
    // Comes first so that the back end is not left playing voices that no source tracks.
    StopAll();
    World().Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Assigning the same clip again leaves it playing. A different one ends the main voice and
    // forgets its position, while one-shots play on.
    if (clip == _clip) return;
    Silence(_voice);
    _voice = Voice{};
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    SyncVoices();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
    SyncVoices();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    // A running voice has its own loop flag, so it is changed along with the source's; one-shots
    // are left alone.
    _voice.loop = loop;
    SyncVoices();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    SyncVoices();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    _ignoreListenerPause = ignore;
    SyncVoices();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    _ignoreListenerVolume = ignore;
    SyncVoices();
}

void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, kMaxPriority); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float distance) { _minDistance = std::max(0.0f, distance); }
void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(0.0f, distance); }

void AudioSource::SetTime(float seconds) {
    // With no voice running, the assigned clip sets the range, and the time is kept for the next
    // Play.
    const AudioClip* clip = _voice.id ? _voice.clip.get() : _clip.get();
    if (!clip) return;
    _voice.time = std::clamp(static_cast<double>(seconds), 0.0, clip->duration());
    if (_voice.told) {
        // Sent directly because Tell does not compare times.
        World().backend().Seek(_voice.id, _voice.time);
        _voice.last.time = _voice.time;
    }
}

int AudioSource::timeSamples() const {
    const AudioClip* clip = _voice.id ? _voice.clip.get() : _clip.get();
    return clip ? static_cast<int>(_voice.time * clip->frequency()) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    const AudioClip* clip = _voice.id ? _voice.clip.get() : _clip.get();
    if (clip) SetTime(static_cast<float>(static_cast<double>(samples) / clip->frequency()));
}

// Only the source's own pause counts here; a source held by the listener's pause still reports
// that it is playing.
bool AudioSource::isPlaying() const { return !_paused && hasVoices(); }

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
    if (!_clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // Play on a paused clip resumes it in place. With a delay above zero it falls through and
    // restarts instead.
    if (_paused && _voice.id && delay <= 0.0f) {
        _paused = false;
        SyncVoices();
        TraceOp("play", *_voice.clip);
        return;
    }
    _paused = false;
    // A playing clip restarts from the top; a stopped one starts where its time was set.
    const double start = _voice.id ? 0.0 : _voice.time;
    // The start time has to be read before this, since the id and the position are both wiped
    // here.
    Silence(_voice);
    _voice = Voice{};
    _voice.id = World().NextVoiceId();
    _voice.clip = _clip;
    _voice.loop = _loop;
    // Playing backwards from the top would end at once, so it begins at the end: a 2 s clip at
    // pitch -1 starts at 2 s.
    _voice.time = (_pitch < 0 && start <= 0.0) ? _clip->duration() : std::min(start, _clip->duration());
    _voice.delay = std::max(0.0f, delay);
    // A delayed start is traced by AdvanceVoice when its delay runs out.
    if (_voice.delay <= 0) TraceOp("play", *_clip);
    SyncVoices();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Voice shot;
    shot.id = World().NextVoiceId();
    shot.clip = std::move(clip);
    // Has no upper limit, so a one-shot can be louder than the source's volume: 0.4 with a scale
    // of 2 gives a gain of 0.8.
    shot.volumeScale = std::max(0.0f, volumeScale);
    shot.time = _pitch < 0 ? shot.clip->duration() : 0.0;
    TraceOp("oneshot", *shot.clip);
    _oneShots.push_back(std::move(shot));
    // The other voices have not changed, so only this one is told. On a paused source it is sent
    // as paused.
    Tell(_oneShots.back());
}

void AudioSource::Stop() {
    // Only what was heard is traced: a delayed start that never sounded stops quietly.
    const bool mainSounded = _voice.id && _voice.delay <= 0;
    // One trace covers the whole call, naming the main clip if it was heard and the oldest
    // one-shot otherwise. It must precede StopAll, which drops the clips.
    if (mainSounded || !_oneShots.empty())
        TraceOp("stop", mainSounded ? *_voice.clip : *_oneShots.front().clip);
    StopAll();
}

void AudioSource::Pause() {
    // Holds one-shots and a pending delay too, since Advance moves no voice while this is set.
    _paused = true;
    SyncVoices();
}

void AudioSource::UnPause() {
    _paused = false;
    SyncVoices();
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
    if (!clip) {
        Debug::LogError("PlayClipAtPoint was called with a null AudioClip.");
        return;
    }
    GameObject* go = GameObject::Create(kOneShotObjectName);
    go->transform().SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    // With the flag off, only the explicit Play below starts the sound.
    source->_playOnAwake = false;
    source->_clip = std::move(clip);
    source->_spatialBlend = 1.0f;
    source->_volume = std::clamp(volume, 0.0f, 1.0f);
    // Makes Advance destroy the whole object once its last voice has ended.
    source->_destroyWhenDone = true;
    source->Play();
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

// A disabled or deactivated source falls silent, as on a device.
void AudioSource::OnDisable() { StopAll(); }

void AudioSource::Advance(double dt) {
    if (!hasVoices()) return;
    if (!_paused && !World().Holds(_ignoreListenerPause)) {
        if (_voice.id && !AdvanceVoice(_voice, dt)) {
            Silence(_voice);
            // Clears the position as well, so the next Play starts afresh rather than at the end.
            _voice = Voice{};
        }
        for (auto it = _oneShots.begin(); it != _oneShots.end();) {
            if (AdvanceVoice(*it, dt)) {
                ++it;
            } else {
                Silence(*it);
                it = _oneShots.erase(it);
            }
        }
    }
    // Runs even while time is held: the listener's pause changes without a setter call on this
    // source, and this is where the back end hears of it.
    SyncVoices();
    if (_destroyWhenDone && !hasVoices() && !IsMarkedForDestroy()) Destroy(&gameObject());
}

bool AudioSource::AdvanceVoice(Voice& voice, double dt) {
    if (voice.delay > 0) {
        // A 0.010 s delay and a 0.016 s frame leave -0.006, so at pitch 1 the clip is already
        // 0.006 s in.
        voice.delay -= dt;
        if (voice.delay > kTimeEpsilon) return true;
        // The part of the frame after the delay ran out already counts as playing.
        dt = std::max(0.0, -voice.delay);
        voice.delay = 0;
        TraceOp("play", *voice.clip);
    }
    const double length = voice.clip->duration();
    voice.time += dt * _pitch;
    // The end is judged in the direction of play. Pitch 0 counts as forward and leaves the time
    // where it is.
    const bool inside = _pitch >= 0 ? voice.time < length - kTimeEpsilon : voice.time > kTimeEpsilon;
    if (inside) return true;
    // A clip without length ends even when looping, which keeps a zero divisor out of the wrap
    // below.
    if (!voice.loop || length <= 0) return false;
    // Wraps in both directions: in a 2 s clip, 4.5 becomes 0.5 and -0.5 becomes 1.5. The epsilon
    // counts a time just short of the end as a finished loop, and the clamp then lifts the tiny
    // negative result to 0.
    voice.time -= length * std::floor((voice.time + kTimeEpsilon) / length);
    voice.time = std::clamp(voice.time, 0.0, length);
    return true;
}

AudioVoice AudioSource::Describe(const Voice& voice) const {
    AudioVoice v;
    v.id = voice.id;
    v.clip = voice.clip;
    v.time = voice.time;
    // Muting only zeroes the gain; time keeps running, so unmuting comes back in further along the
    // clip.
    v.gain = _mute ? 0.0f : _volume * voice.volumeScale;
    v.pitch = _pitch;
    v.loop = voice.loop;
    v.paused = _paused || World().Holds(_ignoreListenerPause);
    v.ignoreListenerVolume = _ignoreListenerVolume;
    return v;
}

// Tells the back end whatever changed since it was last told; a delayed voice is told when it starts.
void AudioSource::Tell(Voice& voice) {
    if (!voice.id || voice.delay > 0) return;
    const AudioVoice now = Describe(voice);
    AudioBackend& backend = World().backend();
    if (!voice.told) {
        // Play carries the complete state, pause and gain included, so a new voice needs no
        // further calls.
        backend.Play(now);
        voice.told = true;
    } else {
        if (now.paused != voice.last.paused) backend.SetPaused(voice.id, now.paused);
        if (now.gain != voice.last.gain) backend.SetGain(voice.id, now.gain);
        if (now.pitch != voice.last.pitch) backend.SetPitch(voice.id, now.pitch);
        if (now.loop != voice.last.loop) backend.SetLoop(voice.id, now.loop);
        if (now.ignoreListenerVolume != voice.last.ignoreListenerVolume)
            backend.SetIgnoreListenerVolume(voice.id, now.ignoreListenerVolume);
    }
    voice.last = now;
}

void AudioSource::SyncVoices() {
    Tell(_voice);
    for (Voice& shot : _oneShots) Tell(shot);
}

void AudioSource::RetellVoices() {
    // Forgetting what was told makes Tell send each started voice as a new Play at its current
    // time, which is what a newly installed back end needs.
    _voice.told = false;
    for (Voice& shot : _oneShots) shot.told = false;
    SyncVoices();
}

void AudioSource::Silence(Voice& voice) {
    // A voice still waiting out its delay was never announced, so there is nothing to stop.
    if (voice.told) World().backend().Stop(voice.id);
    voice.told = false;
    voice.id = 0;
}

void AudioSource::StopAll() {
    Silence(_voice);
    _voice = Voice{};
    for (Voice& shot : _oneShots) Silence(shot);
    _oneShots.clear();
    // Otherwise a one-shot started later would begin paused.
    _paused = false;
}

void AudioSource::TraceOp(const char* op, const AudioClip& clip) const {
    // Checked first so that no record is built while tracing is off.
    if (!Trace::enabled()) return;
    Trace::Emit("audio", {{"clip", clip.name()}, {"source", gameObject().name()}, {"op", op}});
}

}  // namespace engine
