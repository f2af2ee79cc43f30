/*
 * Resolves a resource path to a shared clip: the cache is asked first under the case-folded path,
 * then the file lookup, and last a tone is made from the final path segment. Clearing the cache
 * only drops its own references, so clips still held elsewhere stay valid.
 */
#include "platform/audio/AudioClips.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/audio/ClipFile.h"
#include "platform/core/StaticState.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/Resources.h"

namespace engine {

namespace {

constexpr int kSemitonesPerOctave = 12;
// Length steps of one millisecond keep neighbouring names apart without long tails.
constexpr uint32_t kLengthSteps = 1000;

// Built on first use, so it is ready even for a call made during static initialisation.
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

[[maybe_unused]] const bool kCacheReset = StaticState::Register([] { AudioClips::ClearCache(); });

// FNV-1a: fixed across compilers and runs, unlike std::hash.
uint32_t NameHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string_view LastSegment(std::string_view path) {
    // Either slash separates: "Sounds/Click" gives "Click".
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::ToneFor(std::string_view name) {
    const uint32_t hash = NameHash(FoldCase(name));
    const int semitones =
        static_cast<int>(std::lround(kSemitonesPerOctave * std::log2(kHighestToneHz / kLowestToneHz)));
    // From 220 to 880 Hz is 24 semitones, so the step runs from 0 to 24 with both ends included;
    // step 12 gives 440 Hz.
    const int step = static_cast<int>(hash % static_cast<uint32_t>(semitones + 1));
    const float hz = kLowestToneHz * std::exp2(static_cast<float>(step) / kSemitonesPerOctave);
    // Takes the hash without its low eight bits, so the length is not simply tied to the pitch. A
    // remainder of 250 gives 0.25, hence 0.25 s.
    const float unit = static_cast<float>((hash >> 8) % (kLengthSteps + 1)) / kLengthSteps;
    const float seconds = kShortestTone + unit * (kLongestTone - kShortestTone);
    return AudioClip::CreateTone(std::string(name), seconds, hz);
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view path) {
    std::string key = FoldCase(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::FindFile(path, ResourceKind::Clip))
        clip = detail::ReadClipFile(*file, file->stem().string());
    if (!clip) clip = ToneFor(LastSegment(path));
    // The fallback tone is cached as well, so a file added later is not picked up until the cache
    // is cleared.
    cache.emplace(std::move(key), clip);
    return clip;
}

void AudioClips::ClearCache() { Cache().clear(); }

}  // namespace engine
