/*
 * Turns the road data text into settings, loop and skin records, replacing those it cannot accept
 * with defaults. ShippedRoadData loads the resource and ParseRoadData sends each list through
 * ReadList, which calls ReadSettings or ReadSkin per item. The readers report trouble as text,
 * where an empty string means success. RoadSettings::Problem holds the range rules, which
 * RoadBuilder also applies before it uses a record.
 */
#include "games/balldown/RoadSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"

namespace skorvel::balldown {

namespace {

constexpr const char* kRoadDataPath = "BallDown/road";
// Outside data is bounded: more records than this are not read.
constexpr size_t kMaxRecords = 500;

std::string OutOf(const char* name, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return {};
    return std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
           std::to_string(hi);
}

// True for a missing member too, which keeps its default. False means the member is there but is
// not a whole number that fits an int.
bool ReadInt(const nlohmann::json& record, const char* name, int& out) {
    auto it = record.find(name);
    if (it == record.end()) return true;
    if (!it->is_number_integer()) return false;
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadColor(const nlohmann::json& record, const char* name, engine::Color& out) {
    auto it = record.find(name);
    if (it == record.end()) return true;
    // A value that is not a string is refused before get, which would throw on it.
    return it->is_string() && engine::ColorUtility::TryParseHtmlString(it->get<std::string>(), out);
}

// Each record of a list read by `read`, which says why it refuses one (empty: it reads); a refused
// record becomes the default one, with a log line.
template <class T, class Read>
std::vector<T> ReadList(const nlohmann::json& root, const char* member, const char* what, Read read) {
    std::vector<T> out;
    auto list = root.find(member);
    if (list == root.end()) return out;
    if (!list->is_array()) {
        engine::Debug::LogWarning(std::string("BallDown road data: \"") + member + "\" is not a list");
        return out;
    }
    for (const auto& item : *list) {
        // Refused records count towards the limit as well, since they are stored as defaults.
        if (out.size() == kMaxRecords) break;
        T record;
        const std::string problem = item.is_object() ? read(item, record) : "not a record";
        if (!problem.empty()) {
            // out.size() is the index this record is about to take, so the log names its position
            // in the list.
            engine::Debug::LogWarning(std::string("BallDown road data: ") + what + " " + std::to_string(out.size()) +
                                      " refused (" + problem + "), using the default");
            // The reader may have filled some fields before it refused, so the whole record is
            // reset rather than left half read.
            record = T{};
        }
        out.push_back(record);
    }
    return out;
}

std::string ReadSettings(const nlohmann::json& item, RoadSettings& s) {
    // Stops at the first member that does not read, so the log names one problem per record.
    for (auto [name, field] : {std::pair{"length", &s.length}, {"startEmpty", &s.startEmpty},
                               {"fillMain", &s.fillMain}, {"sectorFill", &s.sectorFill},
                               {"sectorLenMin", &s.sectorLenMin}, {"sectorLenMax", &s.sectorLenMax},
                               {"sectorLenRandom", &s.sectorLenRandom}})
        if (!ReadInt(item, name, *field)) return std::string(name) + " is not a whole number";
    // Checked after every field is in, because the sector lengths are compared with each other.
    return s.Problem();
}

std::string ReadSkin(const nlohmann::json& item, Skin& skin) {
    for (auto [name, field] : {std::pair{"colBG1", &skin.colBG1}, {"colBG2", &skin.colBG2},
                               {"colWall", &skin.colWall}, {"colBall", &skin.colBall}, {"colObj1", &skin.colObj1},
                               {"colObj2", &skin.colObj2}, {"colObj3", &skin.colObj3}})
        if (!ReadColor(item, name, *field)) return std::string(name) + " is not a \"#RRGGBB\" colour";
    return {};
}

}  // namespace

// Names the first broken rule, or returns an empty string. The minimum of 1 for sectorLenMin
// matters most: RoadBuilder::Build relies on it to move forward on each pass.
std::string RoadSettings::Problem() const {
    for (const std::string& p : {OutOf("length", length, 1, kMaxLength), OutOf("startEmpty", startEmpty, 0, kMaxLength),
                                 OutOf("fillMain", fillMain, 0, 100), OutOf("sectorFill", sectorFill, 0, 100),
                                 OutOf("sectorLenMin", sectorLenMin, 1, kMaxLength),
                                 OutOf("sectorLenRandom", sectorLenRandom, 0, kMaxLength)})
        if (!p.empty()) return p;
    // sectorLenMax is an exclusive bound for the random draw. It must therefore exceed the
    // minimum, and may be one over the limit: 201 still draws at most 200.
    if (sectorLenMax <= sectorLenMin || sectorLenMax > kMaxLength + 1)
        return "sectorLenMax " + std::to_string(sectorLenMax) + " leaves no sector length above sectorLenMin";
    return {};
}

RoadData ParseRoadData(std::string_view text) {
    RoadData data;
    // Parsing without exceptions turns broken text into a value that is not an object, so it ends
    // in the warning and three empty lists.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Debug::LogWarning("BallDown road data is not a JSON object");
        return data;
    }
    // The lists are read independently: one that is missing or is not a list comes back empty and
    // the others still load.
    data.settings = ReadList<RoadSettings>(root, "settings", "settings record", ReadSettings);
    data.loop = ReadList<RoadSettings>(root, "loop", "loop record", ReadSettings);
    data.skins = ReadList<Skin>(root, "skins", "skin", ReadSkin);
    return data;
}

const RoadData& ShippedRoadData() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    // A missing resource is remembered too: the empty data stays and the warning is logged once.
    static const RoadData data = [] {
        auto text = engine::Resources::LoadText(kRoadDataPath);
        if (!text) {
            engine::Debug::LogWarning("BallDown road data missing; every level uses the default record");
            return RoadData{};
        }
        return ParseRoadData(text->text);
    }();
    return data;
}

}  // namespace skorvel::balldown
