/*
 * Reads and writes hint lines whose points are themselves small JSON texts held as strings inside
 * the JSON record. Parse checks the outer record and keeps the point texts; Data decodes them on
 * first use and caches the result. Parse reports a bad record by throwing, and JsonControl turns
 * that into a warning and a missing record. JsonTools holds the vector conversions and file
 * writing that the record types share.
 */
#include "games/waterball/JsonLinesPrompt.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "games/waterball/framework/ResourceManager.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/resources/Resources.h"

namespace skorvel::waterball {

namespace {

// Keeps two decimals, so 1.236 becomes 1.24. A small negative such as -0.004 rounds to negative
// zero, which the comparison replaces with plain zero.
std::string Rounded(float value) {
    const float rounded = std::round(value * 100.0f) / 100.0f;
    return engine::Format::Float(rounded == 0.0f ? 0.0f : rounded);
}

// Nothing for a missing key or a value that isn't a JSON number, such as the quoted "1.5".
std::optional<float> Number(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

}  // namespace

// --- JsonBase ---

std::string JsonBase::GetJsonData() const { return nlohmann::json{{"name", name}}.dump(); }
std::string JsonBase::GetJsonPath() const { return engine::Application::dataPath() + "/Resources/Json"; }
std::string JsonBase::GetJsonFilePath() const { return GetJsonPath() + "/" + name + ".json"; }

// --- JsonLinesPrompt ---

std::shared_ptr<JsonLinesPrompt> JsonLinesPrompt::Parse(const std::string& text) {
    // Throws on malformed text, so callers need a catch. A missing name is tolerated, but a
    // missing "lines" array is an error.
    const nlohmann::json json = nlohmann::json::parse(text);
    auto record = std::make_shared<JsonLinesPrompt>();
    if (auto it = json.find("name"); it != json.end() && it->is_string()) record->name = it->get<std::string>();
    const auto lines = json.find("lines");
    if (lines == json.end() || !lines->is_array()) throw std::invalid_argument("hint record without \"lines\"");
    for (const auto& line : *lines) {
        // A line without a points array still adds an empty entry, so later lines keep their
        // positions; elements that aren't strings are skipped.
        LinePoint entry;
        if (auto points = line.find("points"); points != line.end() && points->is_array())
            for (const auto& point : *points)
                if (point.is_string()) entry.points.push_back(point.get<std::string>());
        record->lines.push_back(std::move(entry));
    }
    return record;
}

const std::vector<std::vector<engine::Vector2>>& JsonLinesPrompt::Data() {
    // Decoded once: changes made to lines after the first call don't show up here. The returned
    // reference points into this record and mustn't outlive it.
    if (_data) return *_data;
    _data.emplace();
    for (const LinePoint& line : lines) {
        std::vector<engine::Vector2> points;
        for (const std::string& text : line.points)
            if (auto point = JsonTools::GetVector2ForJsonString(text)) points.push_back(*point);
        _data->push_back(std::move(points));
    }
    return *_data;
}

std::string JsonLinesPrompt::GetJsonData() const {
    // The ordered type keeps name ahead of lines in the written text; the plain json type would
    // sort the keys.
    nlohmann::ordered_json json;
    json["name"] = name;
    json["lines"] = nlohmann::ordered_json::array();
    for (const LinePoint& line : lines) json["lines"].push_back({{"points", line.points}});
    return json.dump();
}

std::string JsonLinesPrompt::GetJsonPath() const { return engine::Application::dataPath() + "/Resources/Json/LinePrompt"; }
// For name "12" this ends in LinePrompt/Line12.json, while GetJsonResourcePath gives the same file
// as a resource path without root folder or extension.
std::string JsonLinesPrompt::GetJsonFilePath() const { return GetJsonPath() + "/Line" + name + ".json"; }
std::string JsonLinesPrompt::GetJsonResourcePath() const { return "Json/LinePrompt/Line" + name; }

// --- JsonMapElement ---

engine::Vector3 JsonMapElement::Pos() const { return JsonTools::GetVector3ForJsonString(pos).value_or(engine::Vector3::zero()); }
engine::Vector3 JsonMapElement::Euler() const {
    return JsonTools::GetVector3ForJsonString(euler).value_or(engine::Vector3::zero());
}
engine::Vector3 JsonMapElement::Scale() const {
    // Falls back to one rather than zero, since a zero scale would shrink the element to nothing.
    return JsonTools::GetVector3ForJsonString(scale).value_or(engine::Vector3::one());
}
std::string JsonMapElement::GetJsonData() const {
    nlohmann::ordered_json json;
    json["name"] = name;
    json["index"] = index;
    json["parentIndex"] = parentIndex;
    json["pos"] = pos;
    json["euler"] = euler;
    json["scale"] = scale;
    return json.dump();
}

// --- JsonTools ---

std::string JsonTools::GetJsonStringForVector2(engine::Vector2 v) {
    return "{\"x\":" + Rounded(v.x) + ",\"y\":" + Rounded(v.y) + "}";
}

std::string JsonTools::GetJsonStringForVector3(engine::Vector3 v) {
    return "{\"x\":" + Rounded(v.x) + ",\"y\":" + Rounded(v.y) + ",\"z\":" + Rounded(v.z) + "}";
}

std::optional<engine::Vector2> JsonTools::GetVector2ForJsonString(const std::string& text) {
    // With exceptions turned off, bad text gives a discarded value instead of throwing, so one
    // broken point can't abort the whole record.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto x = Number(json, "x"), y = Number(json, "y");
    if (!x || !y) return std::nullopt;
    return engine::Vector2(*x, *y);
}

std::optional<engine::Vector3> JsonTools::GetVector3ForJsonString(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto x = Number(json, "x"), y = Number(json, "y"), z = Number(json, "z");
    // All three parts are required: a text with only x and y gives nothing, not z = 0.
    if (!x || !y || !z) return std::nullopt;
    return engine::Vector3(*x, *y, *z);
}

void JsonTools::CheckPath(const std::string& path) {
    std::error_code error;
    // Creates missing parent folders too. Errors are swallowed here; if the folder is still
    // absent, opening the file in SaveFile fails and returns false.
    std::filesystem::create_directories(path, error);
}

bool JsonTools::SaveFile(const std::string& path, const std::string& fileName, const std::string& text) {
    CheckPath(path);
    return SaveFile(path + "/" + fileName, text);
}

bool JsonTools::SaveFile(const std::string& filePath, const std::string& text) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    // Binary mode writes the text byte for byte, without newline translation.
    std::ofstream out(filePath, std::ios::binary);
    out << text;
    engine::Debug::Log("save file : " + text);
    return static_cast<bool>(out);
}

// --- JsonControl ---

std::shared_ptr<JsonLinesPrompt> JsonControl::GetLinePrompt(int mapID) {
    const std::string path = std::string(kLinePromptFolder) + "/Line" + std::to_string(mapID);
    auto asset = ResourceManager::Load<engine::TextAsset>(path);
    if (!asset) return nullptr;
    // Null means either no asset or an unreadable one; only the second logs a warning.
    try {
        return JsonLinesPrompt::Parse(asset->text);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(path + ": " + e.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<JsonLinesPrompt>> JsonControl::GetAllLinePrompt() {
    std::vector<std::shared_ptr<JsonLinesPrompt>> out;
    for (const engine::TextAsset& asset : engine::Resources::LoadAllText(kLinePromptFolder)) {
        // The try sits inside the loop so that one bad asset costs only its own record. The list
        // can therefore be shorter than the folder, and a position in it isn't a map ID.
        try {
            out.push_back(JsonLinesPrompt::Parse(asset.text));
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(asset.name + ": " + e.what());
        }
    }
    return out;
}

void JsonControl::SaveAllLinePrompt(const std::vector<std::shared_ptr<JsonLinesPrompt>>& list) {
    // Null entries are skipped, so a list with gaps can be passed as it is.
    for (const auto& record : list)
        if (record) JsonTools::SaveJsonData(*record);
}

}  // namespace skorvel::waterball
