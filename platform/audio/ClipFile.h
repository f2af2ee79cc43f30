#pragma once
// Clip files: .wav through SDL, .ogg through stb_vorbis. Loading reads what timing needs (rate,
// channels, frame count); the PCM is decoded only when a back end first asks for it.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine::detail {

// Null (and a logged error) when the file cannot be read as audio.
std::shared_ptr<AudioClip> ReadClipFile(const std::filesystem::path& file, std::string name);

}  // namespace engine::detail
