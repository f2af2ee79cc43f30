// Building2048's player record is read back from the preference store, where any earlier install,
// a restore or a damaged file may have left anything: the Base64 text and the binary graph both.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "games/building2048/BinaryRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using skorvel::building2048::Base64;
    using skorvel::building2048::BinaryRecord;
    BinaryRecord::Read(std::span<const uint8_t>(data, size));
    if (const auto bytes = Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size)))
        BinaryRecord::Read(*bytes);
    return 0;
}
