/*
 * Builds one ordered JSON record per event and passes it to a single shared writer, an empty
 * std::function until SetWriter fills it.
 */
#include "platform/core/Trace.h"

#include "platform/core/Time.h"

namespace engine {

namespace {
Trace::Writer& CurrentWriter() {
    static Trace::Writer writer;
    return writer;
}
}  // namespace

bool Trace::enabled() { return static_cast<bool>(CurrentWriter()); }

void Trace::Emit(std::string_view kind, const nlohmann::ordered_json& fields) {
    auto& writer = CurrentWriter();
    if (!writer) return;
    nlohmann::ordered_json record;
    // Millisecond resolution keeps the trace readable and stable across float noise.
    record["t"] = static_cast<double>(static_cast<long long>(Time::realtimeAsDouble() * 1000.0 + 0.5)) / 1000.0;
    record["kind"] = kind;
    // A field whose key is "t" or "kind" replaces the value set above and keeps its place in
    // front.
    for (auto it = fields.begin(); it != fields.end(); ++it) record[it.key()] = it.value();
    writer(record);
}

void Trace::SetWriter(Writer writer) { CurrentWriter() = std::move(writer); }

}  // namespace engine
