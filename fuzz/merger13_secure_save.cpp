// Merger13's save lives in the shared preference store as Base64 cipher text, where an earlier
// install, a restore or a hand edit may have left anything. The input is read three ways: as the
// stored text itself, as the plain text inside a well-formed entry, and as the JSON of the board
// and the record that the plain text carries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/merger13/Components.h"
#include "games/merger13/DataController.h"
#include "games/merger13/framework/JsonDotNetModule.h"
#include "games/merger13/framework/SecurityPlayerPrefs.h"
#include "platform/core/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using skorvel::merger13::DataController;
using skorvel::merger13::Game;
using skorvel::merger13::Json;
using skorvel::merger13::JsonDotNetModule;
using skorvel::merger13::SecurityPlayerPrefs;

// Every read of a saved board and record must end in a value or in "absent", never in a crash.
void ReadSave(const std::string& text) {
    JsonDotNetModule json;
    const auto parsed = json.Parse(text);
    if (!parsed) return;
    for (int size : {1, 5, 9})
        if (const auto board = DataController::ReadBoard(*parsed, size)) {
            if (static_cast<int>(board->size()) != size) std::abort();
            for (const auto& row : *board)
                for (int n : row)
                    if (static_cast<int>(row.size()) != size || n < 1) std::abort();
        }
    Game record;
    if (skorvel::merger13::ReadJson(*parsed, record) && static_cast<int>(record.state) > 4) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setLogEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string storeKey = SecurityPlayerPrefs::StoreKey("SaveGame");

    // The stored text as found.
    engine::PlayerPrefs::SetString(storeKey, input);
    const std::string found = SecurityPlayerPrefs::GetString("SaveGame", "");
    SecurityPlayerPrefs::GetInt("SaveGame", 0);
    SecurityPlayerPrefs::GetFloat("SaveGame", 0.0f);
    ReadSave(found);

    // A well-formed entry gives back exactly what was written; an empty one reads as absent.
    SecurityPlayerPrefs::SetString("SaveGame", input);
    const std::string back = SecurityPlayerPrefs::GetString("SaveGame", "");
    if (back != input) std::abort();
    ReadSave(input);
    return 0;
}
