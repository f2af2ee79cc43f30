// The SDL back end on SDL's dummy device: what the model plays reaches the device's mixer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {

TEST(SdlAudio, ModelVoicesReachTheDeviceAndLeaveWithTheirSource) {
    // No sound card needed: the dummy device runs the callback on its own thread.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Reset();
    std::string why;
    auto backend = SdlAudioBackend::Open(why);
    ASSERT_TRUE(backend) << why;
    SdlAudioBackend* device = backend.get();
    EXPECT_GT(device->outputRate(), 0);

    GameObject* go = GameObject::Create("Music");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClips::Load("Sounds/NoSuchTune"));  // the generated tone
    source->SetLoop(true);
    source->Play();
    Engine::Frame(1.0f / 60.0f);
    // Installed mid-sound, the device is told what already plays.
    AudioBackend::Install(std::move(backend));
    EXPECT_EQ(device->voiceCount(), 1);
    source->PlayOneShot(AudioClips::Load("Sounds/NoSuchClick"));
    Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(device->voiceCount(), 2);

    Object::Destroy(go);
    Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(device->voiceCount(), 0);
    AudioBackend::Install(nullptr);
    Engine::Reset();
}

}  // namespace
