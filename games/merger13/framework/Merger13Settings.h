#pragma once
// The values Merger13 leaves to the publisher: the secure store's key material, the attribution
// ids, the time service's host and the short store link. They come from
// assets/Settings/merger13.json; the same values are compiled in, so a missing or broken file
// changes nothing. The key material must stay the same for as long as saved games must be read,
// and is never logged or shown.
#include <array>
#include <cstdint>
#include <string>

namespace skorvel::merger13 {

struct Merger13Settings {
    static constexpr const char* kPath = "Settings/merger13";

    // 8 bytes, written in the file as 16 hexadecimal digits.
    std::array<uint8_t, 8> secureSalt = {0x24, 0x3a, 0x9c, 0xca, 0x15, 0x12, 0x16, 0x89};
    // 32 lower-case hexadecimal digits each: the first salts the key names, the second makes the
    // cipher key and vector.
    std::string secureKeyNamePhrase = "29944121784dc4e3a54d875e75bad386";
    std::string secureCipherPhrase = "ace161c7d1448e076fecfd67c6284376";
    std::string androidAttributionId = "komarvok-merger13-android";
    std::string iosAttributionId = "komarvok-merger13-ios";
    std::string timeServerHost = "https://worldtime.marvok.example";
    std::string shortLinkAndroid = "https://marvok.example/merger13";

    // Read once per app run; a value of the wrong form keeps its built-in value (logged by name).
    static const Merger13Settings& Get();
};

}  // namespace skorvel::merger13
