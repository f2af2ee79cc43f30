#pragma once
// One promoted app of the house-ad list, and the list's parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skorvel {

struct ClassMyAds {
    std::string _dbName;  // the entry's key, also the preference key of its state
    std::string _Name;
    std::string _link;
    std::string _PackName;
    int32_t Bonus = 0;
    std::string _LinkImage;
    std::string _des;
    int32_t _StateSave = 0;  // 1 once the app was launched from the list
};

// The list comes from an unauthenticated server: the widgets show three entries, so only the first
// this many usable records are kept and the rest is not read.
inline constexpr size_t kMaxHouseAdRecords = 64;

// The list: records separated by "*" after a header, fields by ",". A record with fewer than eight
// fields, a bonus that is no integer, or a key the app keeps for itself is skipped; the records
// around it still count. What was skipped or left unread is logged as one summary line.
std::vector<ClassMyAds> ParseMyAdsList(std::string_view text);

}  // namespace skorvel
