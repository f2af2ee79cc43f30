/*
 * Wraps OpenSSL's EVP interface for text. Both directions share Run, which reports any failure as
 * an empty optional; the public methods add Base64 and turn failure into a log line and an empty
 * string. Decrypting the cipher text of an empty string also gives an empty string, so the result
 * alone does not tell the two apart.
 */
#include "games/building2048/Encoder.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <vector>

#include "games/building2048/BinaryRecord.h"
#include "games/building2048/Settings.h"
#include "platform/core/Debug.h"

namespace skorvel::building2048 {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<uint8_t>> Run(bool encrypt, const uint8_t* input, size_t length, std::string_view key,
                                        std::string_view iv) {
    // OpenSSL takes key and IV as bare pointers and reads 32 and 16 bytes from them, so shorter
    // strings would be read past their end.
    if (key.size() != kKeyBytes || iv.size() != kIvBytes) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding makes the output longer than the input, by up to one 16-byte block: 16 bytes encrypt
    // to 32, and 20 also to 32.
    std::vector<uint8_t> out(length + EVP_MAX_BLOCK_LENGTH);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input, static_cast<int>(length)) != 1) return std::nullopt;
    // The last block goes directly after the bytes already written. When decrypting, this call
    // also checks the padding and fails if it is malformed.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::string Encoder::AES_encrypt(std::string_view data) {
    const Settings& s = Settings::Get();
    return AES_encrypt(data, s.encoderKey, s.encoderIv);
}

std::string Encoder::AES_decrypt(std::string_view data) {
    const Settings& s = Settings::Get();
    return AES_decrypt(data, s.encoderKey, s.encoderIv);
}

std::string Encoder::AES_encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    const auto bytes = Run(true, reinterpret_cast<const uint8_t*>(data.data()), data.size(), key, iv);
    if (!bytes) {
        engine::Debug::LogError("AES_encrypt failed: the key must be 32 bytes and the IV 16");
        return "";
    }
    return Base64::Encode(*bytes);
}

std::string Encoder::AES_decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    std::optional<std::vector<uint8_t>> plain;
    // Text that is not Base64 leaves plain empty, so it takes the same failure path as a cipher
    // error.
    if (const auto bytes = Base64::Decode(data)) plain = Run(false, bytes->data(), bytes->size(), key, iv);
    if (!plain) {
        engine::Debug::LogError("AES_decrypt " + std::string(data));
        return "";
    }
    return std::string(plain->begin(), plain->end());
}

std::string Encoder::EncodingMd5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3A becomes "3a".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace skorvel::building2048
