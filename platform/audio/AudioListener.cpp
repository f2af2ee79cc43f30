/*
 * Forwards volume and pause to the single AudioWorld, which holds both values, so these static
 * calls need no listener object to exist.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioWorld.h"

namespace engine {

float AudioListener::volume() { return detail::AudioWorld::Get().listenerVolume(); }
void AudioListener::SetVolume(float volume) { detail::AudioWorld::Get().SetListenerVolume(volume); }
bool AudioListener::pause() { return detail::AudioWorld::Get().listenerPaused(); }
void AudioListener::SetPause(bool paused) { detail::AudioWorld::Get().SetListenerPaused(paused); }

}  // namespace engine
