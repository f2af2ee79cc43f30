#pragma once
// Clips by resource path ("Sounds/Click"): the shipped file under assets/ (.wav, then .ogg) or,
// where we ship none, a short tone made from the clip's name, so every sound is audible and two
// different sounds never sound alike. Each path is loaded once and shared.
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Never null: a missing or unreadable file gives the name's tone (an unreadable one is logged).
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    // Pitch and length from a hash of the case-folded name: a semitone between kLowestToneHz and
    // kHighestToneHz, lasting between kShortestTone and kLongestTone seconds. The same every run.
    static std::shared_ptr<AudioClip> ToneFor(std::string_view name);

    static void ClearCache();

    static constexpr float kLowestToneHz = 220.0f;
    static constexpr float kHighestToneHz = 880.0f;
    static constexpr float kShortestTone = 0.2f;
    static constexpr float kLongestTone = 0.4f;
};

}  // namespace engine
