// BallDown's level data: the road settings, loop records and skins, and the older levels list,
// read from shipped text a modder or a broken install can change. Whatever the text, every record
// the generator gets must be one it can build from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/balldown/RoadConfig.h"
#include "games/balldown/RoadSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const skorvel::balldown::RoadData road = skorvel::balldown::ParseRoadData(text);
    for (const auto* list : {&road.settings, &road.loop})
        for (const auto& record : *list)
            if (!record.Problem().empty()) std::abort();
    skorvel::balldown::LevelsJSON levels;
    skorvel::balldown::LevelsJSON::FromJSON(text, levels);
    return 0;
}
