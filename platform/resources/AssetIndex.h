#pragma once
// The case-insensitive view of the assets folder. Each folder is listed once and kept, so lookups
// never rescan the disk; Clear drops the lot (files are shipped, so they do not change under us).
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AssetIndex {
public:
    // Finds the file named by case-folded segments under root whose extension is one of
    // extensions (lower case, with the dot), trying the extensions in order. Where names differ
    // only in case, the first in byte order is tried first.
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& root,
                                                  std::span<const std::string> segments,
                                                  std::span<const std::string_view> extensions);

    // Every resource path (case-folded, relative, no extension) under the folder named by segments,
    // subfolders included, whose file has one of extensions. Sorted.
    std::set<std::string> ListResources(const std::filesystem::path& root,
                                        std::span<const std::string> segments,
                                        std::span<const std::string_view> extensions);

    void Clear() { _listings.clear(); }

private:
    // One folder's entries by case-folded name (files by folded stem); on-disk names in byte order.
    struct Listing {
        std::unordered_map<std::string, std::vector<std::string>> folders;
        std::unordered_map<std::string, std::vector<std::string>> files;
    };

    const Listing& List(const std::filesystem::path& folder);
    void FindFolders(const std::filesystem::path& folder, std::span<const std::string> segments,
                     std::vector<std::filesystem::path>& found);
    void Collect(const std::filesystem::path& folder, const std::string& prefix,
                 std::span<const std::string_view> extensions, std::set<std::string>& out,
                 std::set<std::filesystem::path>& visited);

    // Keyed by the folder's path as text; node-based, so a Listing& stays valid as others are added.
    std::unordered_map<std::string, Listing> _listings;
};

}  // namespace engine
