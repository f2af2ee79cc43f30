// The remote house-ad list comes from an unauthenticated server.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/ads/ClassMyAds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    skorvel::ParseMyAdsList(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
