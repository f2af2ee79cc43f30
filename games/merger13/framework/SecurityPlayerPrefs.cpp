/*
 * Stores encrypted, self-checking strings in the preference store under hashed key names. A write
 * appends the value's hash, encrypts the two together, encodes them as Base64 and saves them under
 * StoreKey; a read undoes these steps in reverse and compares the hash last. Numbers travel the
 * same path as text. Key material is derived on first use from Merger13Settings and cached for
 * both directions. Any failure on the way back ends as an empty string, which the typed getters
 * turn into the caller's default.
 */
#include "games/merger13/framework/SecurityPlayerPrefs.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "games/merger13/framework/Merger13Settings.h"
#include "platform/core/Format.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::merger13 {

namespace {

// 256 / 8 = 32 key bytes and 128 / 8 = 16 block bytes, the sizes AES-256-CBC requires.
constexpr size_t kKeyBytes = SecurityPlayerPrefs::keySize / 8;
constexpr size_t kBlockBytes = SecurityPlayerPrefs::blockSize / 8;

struct KeyMaterial {
    std::string saltForKey;  // Base64 of 16 derived bytes
    std::array<uint8_t, kKeyBytes> keys{};
    std::array<uint8_t, kBlockBytes> iv{};
};

// Gives the same bytes for the same phrase, salt and iteration count, which lets a later run read
// earlier entries. Changing kIterations would make existing entries unreadable just as a new
// phrase would.
std::vector<uint8_t> Derive(const std::string& passPhrase, const std::array<uint8_t, 8>& salt, size_t length) {
    std::vector<uint8_t> out(length);
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                           static_cast<int>(salt.size()), SecurityPlayerPrefs::kIterations,
                           static_cast<int>(length), out.data());
    return out;
}

std::optional<KeyMaterial>& Cached() {
    static std::optional<KeyMaterial> material;
    return material;
}

// The cached material does not follow the settings by itself; it is derived anew only after this
// reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Cached().reset(); });

const KeyMaterial& Material() {
    auto& cached = Cached();
    if (cached) return *cached;
    const Merger13Settings& settings = Merger13Settings::Get();
    KeyMaterial m;
    m.saltForKey = SecurityPlayerPrefs::ToBase64(Derive(settings.secureKeyNamePhrase, settings.secureSalt, kBlockBytes));
    // The key and then the vector, from one output stream.
    const std::vector<uint8_t> stream = Derive(settings.secureCipherPhrase, settings.secureSalt, kKeyBytes + kBlockBytes);
    // Bytes 0 to 31 of the 48 are the key and bytes 32 to 47 the vector. Swapping the order or
    // deriving them separately would change both, and stored values would no longer decrypt.
    std::copy(stream.begin(), stream.begin() + kKeyBytes, m.keys.begin());
    std::copy(stream.begin() + kKeyBytes, stream.end(), m.iv.begin());
    cached = std::move(m);
    return *cached;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<uint8_t>> RunCipher(const std::vector<uint8_t>& input, bool encrypt) {
    const KeyMaterial& m = Material();
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, m.keys.data(), m.iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 33 bytes in give 48 out. The
    // buffer is cut to the real length at the end.
    std::vector<uint8_t> out(input.size() + kBlockBytes);
    int written = 0, tail = 0;
    // The final call writes the last padded block when encrypting and checks the padding when
    // decrypting, so a wrong key or damaged data usually fails here.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

std::string Hex(const unsigned char* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(2 * n, '0');
    for (size_t i = 0; i < n; ++i) {
        // High half first: the byte 0xa7 becomes "a7".
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return text;
}

// FromBase64 looks only at the sign: -1 marks a character outside the alphabet, and '=' is one of
// them.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // MD5 gives 16 bytes, so the text has the 32 characters that _hashLen counts on.
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    return Hex(digest, length);
}

std::string SecurityPlayerPrefs::ToBase64(const std::vector<uint8_t>& bytes) {
    // Four characters for every started group of three bytes: 16 bytes give 4 * 6 = 24.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(n));
    return text;
}

std::optional<std::vector<uint8_t>> SecurityPlayerPrefs::FromBase64(std::string_view text) {
    // Standard Base64 only: whole quads, padding at the end alone.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // Checked before decoding because EVP_DecodeBlock skips leading white space. An '=' anywhere
    // but in the last two places fails here too.
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (Base64Value(text[i]) < 0) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    if (!text.empty() && EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                         static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes. 24 characters ending in "==" decode to 18
    // bytes, and dropping 2 leaves the real 16.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::vector<uint8_t> SecurityPlayerPrefs::Encrypt(const std::vector<uint8_t>& plain) {
    // An empty result can only mean failure, since padding makes even empty input one full block.
    return RunCipher(plain, true).value_or(std::vector<uint8_t>{});
}

std::optional<std::vector<uint8_t>> SecurityPlayerPrefs::Decrypt(const std::vector<uint8_t>& cipher) {
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    return RunCipher(cipher, false);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view plain) {
    return ToBase64(Encrypt(std::vector<uint8_t>(plain.begin(), plain.end())));
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view cipherBase64) {
    const auto cipher = FromBase64(cipherBase64);
    if (!cipher) return std::nullopt;
    const auto plain = Decrypt(*cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string SecurityPlayerPrefs::StoreKey(std::string_view key) {
    // The hash is repeatable, so a name leads to the same entry on every run. A different key-name
    // phrase or salt leads elsewhere, and older entries are then not found.
    return MakeHash(std::string(key) + Material().saltForKey);
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    // The hash sits inside the encrypted text. For the value "7" that is 1 + 32 = 33 characters,
    // 48 bytes once encrypted and 64 characters of Base64.
    engine::PlayerPrefs::SetString(StoreKey(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    const std::string stored = engine::PlayerPrefs::GetString(StoreKey(key), "");
    if (stored.empty()) return {};
    // Text that is not Base64 or does not decrypt reads as absent, like a failed check.
    const auto plain = Decrypt(stored);
    // Text shorter than the hash cannot be a valid entry, and letting it through would make the
    // subtraction below wrap around.
    if (!plain || plain->size() < static_cast<size_t>(_hashLen)) return {};
    const std::string_view text(*plain);
    const std::string_view value = text.substr(0, text.size() - _hashLen);
    // Catches data that decrypts with valid padding but wrong content.
    if (text.substr(text.size() - _hashLen) != MakeHash(value)) return {};
    return std::string(value);
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }
// Numbers are kept as text with no mark of their type, so GetString can read what SetInt wrote.
void SecurityPlayerPrefs::SetInt(std::string_view key, int value) { SetSecurityValue(key, engine::Format::Int(value)); }
void SecurityPlayerPrefs::SetLong(std::string_view key, int64_t value) { SetSecurityValue(key, engine::Format::Int(value)); }
void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, engine::Format::Float(value));
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    std::string value = GetSecurityValue(key);
    // An empty string written with SetString also comes back as defaultValue, because empty stands
    // for absent.
    return value.empty() ? defaultValue : value;
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    int32_t value = 0;
    const std::string text = GetSecurityValue(key);
    // The condition covers both tests: absent text and text that does not parse each give
    // defaultValue.
    return !text.empty() && engine::Format::TryParseInt(text, value) ? value : defaultValue;
}

int64_t SecurityPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    int64_t value = 0;
    const std::string text = GetSecurityValue(key);
    return !text.empty() && engine::Format::TryParseLong(text, value) ? value : defaultValue;
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    float value = 0.0f;
    const std::string text = GetSecurityValue(key);
    return !text.empty() && engine::Format::TryParseFloat(text, value) ? value : defaultValue;
}

// Decrypts and checks the whole entry, so it costs as much as a read. A key holding an empty
// string counts as missing.
bool SecurityPlayerPrefs::HasKey(std::string_view key) { return !GetSecurityValue(key).empty(); }
// Deletion must go through StoreKey as well, since the plain name is never used in the store.
void SecurityPlayerPrefs::DeleteKey(std::string_view key) { engine::PlayerPrefs::DeleteKey(StoreKey(key)); }
void SecurityPlayerPrefs::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }
void SecurityPlayerPrefs::Save() { engine::PlayerPrefs::Save(); }

}  // namespace skorvel::merger13
