// The string cipher decrypts whatever Base64 text it is handed, under any key and IV.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/building2048/Encoder.h"
#include "platform/core/Debug.h"

// Decrypts the raw input under a fixed key and IV, then encrypts and decrypts it again, trapping
// unless the same bytes come back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setLogEnabled(false);
        return true;
    }();
    (void)quiet;
    using skorvel::building2048::Encoder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Encoder::AES_decrypt(text, "0123456789abcdef0123456789abcdef", "fedcba9876543210");
    const std::string round = Encoder::AES_encrypt(text, "0123456789abcdef0123456789abcdef", "fedcba9876543210");
    if (Encoder::AES_decrypt(round, "0123456789abcdef0123456789abcdef", "fedcba9876543210") != text) __builtin_trap();
    // Bytes 0-31 serve as the key, 32-47 as the IV and the rest as the text to decrypt, which is
    // empty at exactly 48 bytes.
    if (size >= 48) Encoder::AES_decrypt(text.substr(48), text.substr(0, 32), text.substr(32, 16));
    Encoder::EncodingMd5(text);
    return 0;
}
