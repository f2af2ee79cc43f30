#include "platform/services/Share.h"

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/services/TraceText.h"

namespace engine {

void LocalShare::Share(const std::string& text, const std::string& url) {
    shared.push_back({text, url});
    nlohmann::ordered_json f{{"text", text}};
    if (!url.empty()) f["url"] = TraceText(url);
    Trace::Emit("share", f);
}

}  // namespace engine
