/*
 * Masks long key-like runs in text bound for logs; the test and the rewriter share one character
 * class and threshold, so they agree.
 */
#include "platform/services/TraceText.h"

#include <cctype>

namespace engine {

namespace {
constexpr size_t kSecretRun = 32;

// Takes unsigned char because std::isalnum is undefined for the negative values a plain char can
// hold.
bool IsKeyChar(unsigned char c) { return std::isalnum(c) || c == '+' || c == '=' || c == '_'; }
}  // namespace

bool LooksSecret(std::string_view text) {
    size_t run = 0;
    for (unsigned char c : text) {
        run = IsKeyChar(c) ? run + 1 : 0;
        if (run >= kSecretRun) return true;
    }
    return false;
}

std::string TraceText(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && IsKeyChar(static_cast<unsigned char>(text[end]))) ++end;
        if (end == i) {
            // The scan did not move, so this separator is copied and stepped over, or the loop
            // would never end.
            out += text[i++];
            continue;
        }
        const size_t run = end - i;
        if (run >= kSecretRun)
            out += "<redacted " + std::to_string(run) + " chars>";
        else
            out.append(text.substr(i, run));
        i = end;
    }
    return out;
}

}  // namespace engine
