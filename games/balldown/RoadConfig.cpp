/*
 * Reads a list of level records from a JSON resource, writes it back as text, and looks up part
 * templates by index. LoadJSON passes the resource's text to LevelsJSON::FromJSON and takes over
 * the list if that succeeds. Malformed members and items fall back to defaults rather than failing
 * the load, so positions in the list hold.
 */
#include "games/balldown/RoadConfig.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"

namespace skorvel::balldown {

namespace {

constexpr size_t kMaxLevels = 1000;
constexpr size_t kMaxListEntries = 1000;

// The type of out selects the branch: int, float, or otherwise a list of ints. A missing member or
// one of the wrong kind leaves out as it was; 2.5 for an int is ignored, not rounded.
template <class T>
void Read(const nlohmann::json& record, const char* name, T& out) {
    auto it = record.find(name);
    if (it == record.end()) return;
    if constexpr (std::is_same_v<T, int>) {
        if (it->is_number_integer()) {
            const auto v = it->get<int64_t>();
            if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<int>(v);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (it->is_number()) out = it->get<float>();
    } else {
        if (!it->is_array()) return;
        out.clear();
        for (const auto& v : *it) {
            if (out.size() == kMaxListEntries) break;
            // An unusable entry becomes 0 instead of being dropped, so those after it keep their
            // index: [4, "x", 7] reads as 4, 0, 7.
            int entry = 0;
            if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
                entry = static_cast<int>(v.get<int64_t>());
            out.push_back(entry);
        }
    }
}

// In a list of three, -1 gives entry 0 and 7 gives entry 2. The empty case must be caught first,
// as it would leave clamp an upper bound of -1.
engine::GameObject* Clamped(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))].Get();
}

}  // namespace

bool LevelsJSON::FromJSON(std::string_view text, LevelsJSON& out) {
    // With exceptions off, broken text yields a discarded value, which is not an object and so
    // fails the check below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    auto levels = root.is_object() ? root.find("levels") : root.end();
    if (!root.is_object() || levels == root.end() || !levels->is_array()) {
        engine::Debug::LogWarning("levels: not a record with a \"levels\" list");
        return false;
    }
    // Reached once the text has passed, so a refused text leaves out untouched.
    out.levels.clear();
    for (const auto& item : *levels) {
        if (out.levels.size() == kMaxLevels) break;
        Level level;
        if (item.is_object()) {
            Read(item, "numCars", level.numCars);
            Read(item, "numSegments", level.numSegments);
            Read(item, "carSpeed", level.carSpeed);
            Read(item, "minCarDistance", level.minCarDistance);
            Read(item, "maxCarDistance", level.maxCarDistance);
            Read(item, "listParts", level.listParts);
            Read(item, "listFinishParts", level.listFinishParts);
        }
        // An item that is not an object still adds a default level, keeping later levels at their
        // index.
        out.levels.push_back(std::move(level));
    }
    return true;
}

std::string LevelsJSON::ToJSON() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Level& l : levels)
        list.push_back({{"numCars", l.numCars},
                        {"numSegments", l.numSegments},
                        {"carSpeed", l.carSpeed},
                        {"minCarDistance", l.minCarDistance},
                        {"maxCarDistance", l.maxCarDistance},
                        {"listParts", l.listParts},
                        {"listFinishParts", l.listFinishParts}});
    // The ordered type writes members in the order given above instead of sorting them by name.
    return nlohmann::ordered_json{{"levels", list}}.dump(4);
}

void RoadConfig::LoadJSON() {
    auto text = engine::Resources::LoadText(kResource);
    if (!text || text->text.empty()) return;
    // Parsed apart from m_levels, so a failed read keeps the levels already there.
    LevelsJSON parsed;
    if (LevelsJSON::FromJSON(text->text, parsed)) m_levels = std::move(parsed.levels);
}

const Level* RoadConfig::GetLevel(int i) const {
    if (i < 0 || i >= static_cast<int>(m_levels.size())) return nullptr;
    // Points into m_levels, so it must not be kept across a LoadJSON.
    return &m_levels[static_cast<size_t>(i)];
}

void RoadConfig::ToJSON() const {
    std::ofstream file(kProjectFile);
    if (!file) {
        engine::Debug::LogWarning(std::string("levels: cannot write ") + kProjectFile);
        return;
    }
    file << LevelsJSON{m_levels}.ToJSON();
}

engine::GameObject* RoadParts::GetPart(int i) const { return Clamped(m_listParts, i); }
engine::GameObject* RoadParts::GetFinishPart(int i) const { return Clamped(m_listFinishParts, i); }

}  // namespace skorvel::balldown
