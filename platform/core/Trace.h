#pragma once
// What a tester would watch: one JSON record per thing the app does, written by the runner's
// --trace option. Modules emit records; with no writer set, emitting costs one branch.
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    using Writer = std::function<void(const nlohmann::ordered_json& record)>;

    static bool enabled();
    // Adds "t" (simulated seconds) and "kind" in front of the fields.
    static void Emit(std::string_view kind, const nlohmann::ordered_json& fields);
    static void SetWriter(Writer writer);
};

}  // namespace engine
