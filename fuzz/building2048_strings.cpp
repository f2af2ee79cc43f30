// Building2048's string tables are XML text resources; a damaged one must read as a refusal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/building2048/BuildingLocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    skorvel::building2048::BuildingLocalizationManager::ParseTable(
        std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
    return 0;
}
