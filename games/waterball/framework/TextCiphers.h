#pragma once
// Two text-cipher helpers without callers. Their keys are settings (assets/Settings/waterball.json)
// and never appear in a log line. AES-256-ECB throws on a failure; the DES helper, which runs on
// OpenSSL's legacy provider, answers a failure with an empty text and a log line, never with its
// input as if it had worked.
#include <string>

#include "platform/core/Component.h"

namespace skorvel::waterball {

class EncryptDecipherTool {
public:
    // AES with 128-bit blocks in ECB mode, PKCS#7; the key is the 32 UTF-8 bytes of k; Base64 out.
    static std::string Encrypt(const std::string& content, const std::string& k);
    static std::string Decipher(const std::string& content, const std::string& k);
    // With the configured key text.
    static std::string Encrypt(const std::string& content);
    static std::string Decipher(const std::string& content);
};

class StringEncryption : public engine::Behaviour {
public:
    // DES-CBC with PKCS#7: the first 8 characters of the configured key text, the configured IV.
    static std::string EncryptDES(const std::string& encryptString);
    static std::string DecryptDES(const std::string& decryptString);
};

// Base64 of the bytes, and back; a text that is not Base64 gives none.
std::string ToBase64(const std::string& bytes);
bool FromBase64(const std::string& text, std::string& bytes);

}  // namespace skorvel::waterball
