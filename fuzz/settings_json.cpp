// The shell's settings file ships in assets/ but is a text anyone can edit, and remote settings
// come from outside: whatever the text, reading keeps a usable value for every setting and typed
// reads never throw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/services/LocalRemoteSettings.h"
#include "shell/ShellSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::setConsole(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const skorvel::ShellSettings s = skorvel::ShellSettings::FromText(text);
    for (const std::string* value : {&s.storeHost, &s.appId, &s.houseAdList, &s.adAppId, &s.adRewardedUnit})
        if (value->empty()) std::abort();

    engine::LocalRemoteSettings remote;
    if (!remote.LoadText(text)) return 0;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    for (const auto& [key, value] : json.items()) {
        (void)value;
        if (!remote.HasKey(key)) std::abort();
        (void)remote.GetInt(key, 7);
        (void)remote.GetFloat(key, 7.0f);
        (void)remote.GetString(key, "x");
        (void)remote.GetBool(key, true);
    }
    return 0;
}
