#pragma once
// Resources by path from the assets folder: "Levels/_12" is assets/Levels/_12.txt. A path has no
// extension and matches case-insensitively, segment by segment; the kind asked for picks among
// files sharing a stem. Whatever is missing comes back empty (nullopt or null), never as a throw.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Extensions tried for each kind, in this order: text .txt .json .xml .csv .bytes;
// texture and sprite .png .jpg; clip .wav .ogg; font .ttf .otf.
enum class ResourceKind { Text, Texture, Sprite, Clip, Font };

struct TextAsset {
    std::string name;  // the file's stem as on disk
    std::string text;  // the file's bytes as they are
    std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(text.begin(), text.end()); }
};

class Resources {
public:
    // Defaults to the build's assets folder. Changing it drops the cached listings.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file a path names for a kind. The image, audio and font loaders build on this.
    static std::optional<std::filesystem::path> FindFile(std::string_view path, ResourceKind kind);
    static bool Exists(std::string_view path, ResourceKind kind) { return FindFile(path, kind).has_value(); }

    static std::optional<TextAsset> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // Nullopt (and a logged error) when the file does not parse.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Null when missing or when the file does not parse (logged).
    static std::shared_ptr<pugi::xml_document> LoadXml(std::string_view path);
    // Every text asset in folder and its subfolders ("" is the whole root), sorted by case-folded
    // path; one per path, the one LoadText would give.
    static std::vector<TextAsset> LoadAllText(std::string_view folder);

    // Forgets every folder listing; the next lookup reads the disk again.
    static void ClearCache();
};

}  // namespace engine
