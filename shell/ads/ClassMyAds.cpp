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

}  // namespace

std::vector<ClassMyAds> ParseMyAdsList(std::string_view text) {
    std::vector<ClassMyAds> entries;
    const std::vector<std::string> pieces = engine::Split(text, '*');
    for (size_t r = 1; r < pieces.size(); ++r) {
        const std::vector<std::string> f = engine::Split(pieces[r], ',');
        const std::string where = "MyAds: record " + std::to_string(r);
        if (f.size() < kFields) {
            engine::Debug::LogWarning(where + " skipped: " + std::to_string(f.size()) + " fields, 8 needed.");
            continue;
        }
        int32_t bonus = 0;
        if (!engine::Format::TryParseInt(f[MyAds::_BONUS], bonus)) {
            engine::Debug::LogWarning(where + " skipped: the bonus '" + f[MyAds::_BONUS] +
                                      "' is no integer.");
            continue;
        }
        if (IsAppOwnedPrefKey(f[MyAds::_DBNAME])) {
            engine::Debug::LogWarning(where + " refused: its name '" + f[MyAds::_DBNAME] +
                                      "' is a key of the app's own.");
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
    return entries;
}

}  // namespace skorvel
