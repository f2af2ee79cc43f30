#include "platform/services/Share.h"

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/services/TraceText.h"
#include "platform/services/RecentRecords.h"

namespace engine {

void LocalShare::Share(const std::string& text, const std::string& url) {
    detail::Record(shared, {text, url});
    nlohmann::ordered_json f{{"text", text}};
    if (!url.empty()) f["url"] = TraceText(url);
    Trace::Emit("share", f);
}

}  // namespace engine
