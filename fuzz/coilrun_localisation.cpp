// Coilrun's string tables are XML files read at start-up; a table is data anyone can edit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/coilrun/framework/Localisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A code with no resource folder, so only the input is read.
    static skorvel::OruLocalisation::Localisation::LocalisedLanguage language("fuzz");
    language.stringById.clear();
    language.LoadXml(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
