/*
 * Turns text into Base64 cipher text and back. Encrypting goes through Run and then ToBase64;
 * decrypting goes through FromBase64 and then Run, so both ciphers share one OpenSSL path and
 * differ in cipher, key and initialisation vector. The overloads without a key and the DES pair
 * read WaterBallSettings on each call, so nothing here holds key state. The one thing kept between
 * calls is the fetched DES cipher.
 */
#include "games/waterball/framework/TextCiphers.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "games/waterball/framework/WaterBallSettings.h"
#include "platform/core/Debug.h"

namespace skorvel::waterball {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of a cipher over the whole input; false on any failure (a bad key, padding, ...).
bool Run(const EVP_CIPHER* cipher, bool encrypt, const std::string& key, const unsigned char* iv,
         const std::string& input, std::string& output) {
    // OpenSSL reads as many key bytes as the cipher needs without knowing the string's size, so a
    // shorter key must stop here. A longer key passes and its extra bytes are ignored. A cipher
    // that could not be fetched arrives as null and also ends here.
    if (!cipher || static_cast<int>(key.size()) < EVP_CIPHER_get_key_length(cipher)) return false;
    Context ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, iv, encrypt ? 1 : 0) != 1) return false;
    // Padding can add up to a whole block: 16 bytes under AES come out as 32, and the buffer holds
    // 16 + 16 + 1 = 33.
    std::vector<unsigned char> out(input.size() + static_cast<size_t>(EVP_CIPHER_get_block_size(cipher)) + 1);
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return false;
    // Adds the last padded block when encrypting and checks the padding when decrypting, so a
    // wrong key usually shows up here and not in the update. The output is assigned only after
    // this step, so a failed run leaves the caller's string as it was.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return false;
    output.assign(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written + tail));
    return true;
}

// DES lives in OpenSSL's legacy provider; the default one stays loaded beside it.
const EVP_CIPHER* DesCbc() {
    // The static initialiser runs once, on the first DES call, and the providers and cipher then
    // stay for the rest of the run. Once a provider is loaded by hand, OpenSSL stops bringing in
    // the default one by itself, so without the second load the AES calls could lose their cipher.
    // If the legacy provider is not installed the fetch gives null; that null is kept too, and Run
    // answers false.
    static EVP_CIPHER* cipher = [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        return EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    }();
    return cipher;
}

}  // namespace

std::string ToBase64(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. Five bytes need 4 * ((5 + 2) / 3) + 1 = 9; the returned count
    // is 8, and the resize drops the zero.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Writes to bytes only on success. An empty text is valid and gives no bytes.
bool FromBase64(const std::string& text, std::string& bytes) {
    if (text.size() % 4 != 0) return false;
    std::string out(3 * (text.size() / 4) + 1, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    // "QQ==" decodes to 3 bytes, and its two '=' signs bring the size down to 1. The size > 0 test
    // keeps the unsigned count from wrapping when a text has more '=' signs than decoded bytes.
    size_t size = static_cast<size_t>(n);
    // The block decoder counts the padding as zero bytes.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) --size;
    out.resize(size);
    bytes = std::move(out);
    return true;
}

std::string EncryptDecipherTool::Encrypt(const std::string& content, const std::string& k) {
    std::string cipherText;
    // Run alone would accept a longer key and use its start, so the exact length is checked first.
    // Empty content still encrypts to one full padding block of 16 bytes, which is 24 Base64
    // characters.
    if (k.size() != 32 || !Run(EVP_aes_256_ecb(), true, k, nullptr, content, cipherText))
        throw std::runtime_error("EncryptDecipherTool: encryption failed");
    return ToBase64(cipherText);
}

std::string EncryptDecipherTool::Decipher(const std::string& content, const std::string& k) {
    std::string cipherText, plain;
    // Bad Base64 and a failed decryption throw different messages. Empty content passes this step
    // as zero bytes, then fails in Run because there is no padding block to check.
    if (!FromBase64(content, cipherText)) throw std::runtime_error("EncryptDecipherTool: not Base64");
    if (k.size() != 32 || !Run(EVP_aes_256_ecb(), false, k, nullptr, cipherText, plain))
        throw std::runtime_error("EncryptDecipherTool: decryption failed");
    return plain;
}

std::string EncryptDecipherTool::Encrypt(const std::string& content) {
    return Encrypt(content, WaterBallSettings::Get().cipherKey);
}
std::string EncryptDecipherTool::Decipher(const std::string& content) {
    return Decipher(content, WaterBallSettings::Get().cipherKey);
}

std::string StringEncryption::EncryptDES(const std::string& encryptString) {
    const WaterBallSettings& settings = WaterBallSettings::Get();
    std::string cipherText;
    // The settings loader accepts a DES key only at exactly 8 digits, so substr takes the whole
    // text. The vector's 8 bytes match the DES block size, which is how many OpenSSL reads from
    // the pointer.
    if (!Run(DesCbc(), true, settings.desKey.substr(0, 8), settings.desIv.data(), encryptString, cipherText)) {
        engine::Debug::LogWarning("StringEncryption: DES encryption failed");
        return std::string();
    }
    return ToBase64(cipherText);
}

// An empty text that was encrypted becomes 12 Base64 characters and decrypts to an empty text
// again, the same result as a failure. A caller can't tell the two apart by the return value.
std::string StringEncryption::DecryptDES(const std::string& decryptString) {
    const WaterBallSettings& settings = WaterBallSettings::Get();
    std::string cipherText, plain;
    // The order matters: Run uses cipherText, which FromBase64 fills first.
    if (!FromBase64(decryptString, cipherText) ||
        !Run(DesCbc(), false, settings.desKey.substr(0, 8), settings.desIv.data(), cipherText, plain)) {
        engine::Debug::Log("catch");
        return std::string();
    }
    return plain;
}

}  // namespace skorvel::waterball
