#pragma once
// Strings in the shared preference store that can be neither read nor edited by hand: each key
// name is stored as the MD5 of (name + a derived salt), each value as Base64 of AES-256-CBC
// (PKCS#7) over (value + MD5 of the value), so a damaged entry is detected and reads as absent.
// The cipher key, vector and key-name salt are derived from the build's settings at first use and
// never stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skorvel::merger13 {

class SecurityPlayerPrefs {
public:
    static constexpr int keySize = 256;    // bits
    static constexpr int blockSize = 128;  // bits
    static constexpr int _hashLen = 32;    // characters of a check value
    static constexpr int kIterations = 1000;

    // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string MakeHash(std::string_view text);
    static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain);
    // None when the bytes are not whole blocks or the padding is wrong.
    static std::optional<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& cipher);
    static std::string Encrypt(std::string_view plain);
    // None for text that is not standard Base64 or does not decrypt.
    static std::optional<std::string> Decrypt(std::string_view cipherBase64);

    // The store key a name is kept under.
    static std::string StoreKey(std::string_view key);
    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The value, or empty when it is absent, damaged or written under other settings.
    static std::string GetSecurityValue(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    // A damaged entry counts as absent.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Every key of the whole store, the other games' included.
    static void DeleteAll();
    static void Save();

    static std::string ToBase64(const std::vector<uint8_t>& bytes);
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};

}  // namespace skorvel::merger13
