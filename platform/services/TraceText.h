#pragma once
// Texts that callers hand to services end up in the trace and the log. Ids (ad units, products,
// packages) and addresses are fine to show; a part shaped like a key or token is masked first, so
// a secret passed by mistake is never written in clear.
#include <string>
#include <string_view>

namespace engine {

// True when the text holds a long unbroken run of key characters (letters, digits, '+', '=', '_';
// 32 or more), as API keys, licence keys and tokens do; ids keep separators such as '-', '~',
// '.', '/' between shorter parts.
bool LooksSecret(std::string_view text);
// The text with each such run replaced by "<redacted N chars>".
std::string TraceText(std::string_view text);

}  // namespace engine
