#pragma once
// What the local services record for tests and the runner (calls made, events logged, URLs
// opened). A long session would otherwise keep every one of them: only the most recent stay.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::detail {

inline constexpr size_t kRecentRecords = 256;

template <class T>
void Record(std::vector<T>& records, std::type_identity_t<T> record) {
    // Dropped in halves, so a record costs O(1) amortised.
    if (records.size() >= 2 * kRecentRecords)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() - kRecentRecords));
    records.push_back(std::move(record));
}

}  // namespace engine::detail
