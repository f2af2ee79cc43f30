#pragma once
// The values WaterBall leaves to the publisher: the pacing file and time service addresses and the
// spare cipher helpers' keys. They come from assets/Settings/waterball.json; the same values are
// compiled in, so a missing or broken file changes nothing a player sees. Key texts are never
// logged, not even when they are refused.
#include <array>
#include <cstdint>
#include <string>

namespace skorvel::waterball {

struct WaterBallSettings {
    static constexpr const char* kPath = "Settings/waterball";

    std::string pacingUrl = "https://files.marvok.example/skorvelrise/waterball/pacing.json";
    std::string timeUrl = "https://time.marvok.example/now";
    // 32 decimal digits: the AES-256 key text.
    std::string cipherKey = "20481024409681925120665573912044";
    // 8 decimal digits and 8 bytes: the DES key text and initialisation vector.
    std::string desKey = "57302194";
    std::array<uint8_t, 8> desIv = {0x3A, 0x91, 0x5C, 0x07, 0xE4, 0x28, 0xB6, 0x6F};

    static const WaterBallSettings& Get();
};

}  // namespace skorvel::waterball
