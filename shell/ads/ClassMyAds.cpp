/*
 * Turns the downloaded house-ad text into a list of usable entries and logs one summary of what
 * was left out. ParseMyAdsList walks the text from one asterisk to the next, and Refusal decides
 * whether a record's fields can be used. A bad record costs only itself, and reading stops once
 * enough usable ones are found.
 */
#include "shell/ads/ClassMyAds.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/TextCase.h"
#include "shell/OwnedKeys.h"
#include "shell/ads/MyAds.h"

namespace skorvel {

namespace {

// A record's field 0 is ignored; the named ones follow it.
constexpr size_t kFields = MyAds::_DES + 1;
// The summary names the first few skipped records; quoted texts are cut short.
constexpr size_t kNamedSkips = 3;
constexpr size_t kQuoted = 40;

std::string Quote(std::string_view text) {
    if (text.size() <= kQuoted) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kQuoted)) + "...'";
}

// Why a record cannot be used, or "" when it can.
std::string Refusal(const std::vector<std::string>& f, int32_t& bonus) {
    // The size test has to come first, since the lines after it index the fields. The name test
    // matters because MyAds saves an entry's state in PlayerPrefs under that name, where a clash
    // would overwrite a setting of the app.
    if (f.size() < kFields) return std::to_string(f.size()) + " fields, 8 needed";
    if (!engine::Format::TryParseInt(f[MyAds::_BONUS], bonus)) return "the bonus " + Quote(f[MyAds::_BONUS]) + " is no integer";
    if (IsAppOwnedPrefKey(f[MyAds::_DBNAME])) return "its name " + Quote(f[MyAds::_DBNAME]) + " is a key of the app's own";
    return {};
}

}  // namespace

std::vector<ClassMyAds> ParseMyAdsList(std::string_view text) {
    std::vector<ClassMyAds> entries;
    size_t record = 0, skipped = 0;
    std::string named;
    // Pieces are walked in place: a huge list is never split into thousands of strings.
    size_t at = text.find('*');
    // Here at stands on the asterisk before the next record, or is npos at the end. Text without
    // an asterisk gives an empty list. Skipped records do not count towards the limit.
    while (at != std::string_view::npos && entries.size() < kMaxHouseAdRecords) {
        const size_t end = text.find('*', at + 1);
        // In "h*a*b", at is 1 and end is 3, so the piece is the one character "a". For the last
        // record the length is npos, which takes the rest of the text.
        const std::string_view piece = text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        at = end;
        ++record;
        const std::vector<std::string> f = engine::Split(piece, ',');
        int32_t bonus = 0;
        if (const std::string why = Refusal(f, bonus); !why.empty()) {
            if (skipped++ < kNamedSkips) named += (named.empty() ? "" : "; ") + ("record " + std::to_string(record) + ": " + why);
            continue;
        }
        ClassMyAds& e = entries.emplace_back();
        e._dbName = f[MyAds::_DBNAME];
        e._Name = f[MyAds::_NAME];
        e._link = f[MyAds::_LINK];
        e._PackName = f[MyAds::_PACK];
        e.Bonus = bonus;
        e._LinkImage = engine::Replace(engine::Trim(f[MyAds::_LINKIMAGE]), "=s144", "=s256");
        e._des = std::string(engine::Trim(f[MyAds::_DES]));
    }
    size_t unread = 0;
    // Counts the remaining records by their separators, without splitting them.
    for (; at != std::string_view::npos; at = text.find('*', at + 1)) ++unread;
    if (skipped == 0 && unread == 0) return entries;
    // With 70 records of which two among the first 66 are bad, this reports 64 kept of 70, 2
    // skipped and 4 not read.
    std::string line = "MyAds: kept " + std::to_string(entries.size()) + " of " + std::to_string(record + unread) +
                       " records";
    if (skipped > 0) {
        line += "; skipped " + std::to_string(skipped) + " (" + named;
        if (skipped > kNamedSkips) line += "; and " + std::to_string(skipped - kNamedSkips) + " more";
        line += ")";
    }
    if (unread > 0)
        line += "; " + std::to_string(unread) + " after the first " + std::to_string(kMaxHouseAdRecords) +
                " usable ones not read";
    engine::Debug::LogWarning(line + ".");
    return entries;
}

}  // namespace skorvel
