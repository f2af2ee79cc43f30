#pragma once
// A string cipher and digest: AES-256-CBC with PKCS#7 padding over UTF-8 text, the cipher text
// exchanged as Base64, and MD5 as 32 lower-case hex digits. The default key and IV come from the
// game's settings and are never written to the log.
#include <string>
#include <string_view>

namespace skorvel::building2048 {

struct Encoder {
    static std::string AES_encrypt(std::string_view data);
    static std::string AES_decrypt(std::string_view data);
    // Key and IV are the UTF-8 bytes of the strings: 32 and 16 of them.
    static std::string AES_encrypt(std::string_view data, std::string_view key, std::string_view iv);
    // The empty string (and a log line naming the input) when the text does not decrypt.
    static std::string AES_decrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string EncodingMd5(std::string_view text);
};

}  // namespace skorvel::building2048
