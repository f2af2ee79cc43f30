#pragma once
// The player record in the binary object format of the platform's standard serialiser (MS-NRBF,
// little-endian), the format earlier installs stored, so their records stay readable.
//
// The writer always gives one fixed graph: header, library, the class "PlayerStatistics" with its
// eight typed members, the two generic lists (each `_items`, `_size`, `_version`), their arrays and
// the end record. The reader takes any graph the format allows for this record: values inline or
// referenced, records in any order, with or without member types; it finds members by name and
// ignores the library and type-name strings. Every length, count and id is checked against the data.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/building2048/PlayerStatistics.h"

namespace skorvel::building2048 {

struct BinaryRecord {
    // The library record's display name in new records.
    static constexpr const char* kLibraryName = "Building2048, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* kClassName = "PlayerStatistics";

    static std::vector<uint8_t> Write(const PlayerStatistics& record);
    // Nullopt when the bytes are not such a record; `error` then says what was wrong.
    static std::optional<PlayerStatistics> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);
};

// Standard Base64 (RFC 4648, "+", "/", "=" padding, no line breaks).
struct Base64 {
    static std::string Encode(std::span<const uint8_t> bytes);
    // Nullopt for any text that is not canonical Base64 (length, alphabet, padding).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace skorvel::building2048
