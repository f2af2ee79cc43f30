/*
 * Resolves case-folded resource paths to files on disk and lists the resources below a folder.
 * Everything reads folders through List, which scans a folder on first request and answers from
 * _listings afterwards. FindFile descends one segment per level and stops at the first match,
 * while ListResources gathers every matching folder with FindFolders and then walks each with
 * Collect. Segments must arrive already folded, since they are looked up as they are.
 */
#include "platform/resources/AssetIndex.h"

#include <algorithm>

#include "platform/resources/AssetPath.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Only the name's extension is folded, so the one asked for must be lower case and include the
// dot.
bool HasExtension(const std::string& name, std::string_view extension) {
    return FoldCase(fs::path(name).extension().string()) == extension;
}

bool HasAnyExtension(const std::string& name, std::span<const std::string_view> extensions) {
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view e) { return HasExtension(name, e); });
}

}  // namespace

const AssetIndex::Listing& AssetIndex::List(const fs::path& folder) {
    const std::string key = folder.string();
    if (const auto it = _listings.find(key); it != _listings.end()) return it->second;

    Listing listing;
    std::error_code ec;
    // A missing or unreadable folder lists as empty, and stays cached as such.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        // A separate error code means that a failed type query skips this entry alone and does not
        // end the loop, which tests ec.
        std::error_code typeEc;
        if (it->is_directory(typeEc)) {
            listing.folders[FoldCase(entry.filename().string())].push_back(entry.filename().string());
        } else if (it->is_regular_file(typeEc)) {
            // Files that differ only in case or extension share a key: "Hero.PNG" and "hero.wav"
            // both go under "hero".
            listing.files[FoldCase(entry.stem().string())].push_back(entry.filename().string());
        }
    }
    // Directory order is the file system's whim; byte order makes case clashes deterministic.
    for (auto& [folded, names] : listing.folders) std::sort(names.begin(), names.end());
    for (auto& [folded, names] : listing.files) std::sort(names.begin(), names.end());
    return _listings.emplace(key, std::move(listing)).first->second;
}

std::optional<fs::path> AssetIndex::FindFile(const fs::path& root, std::span<const std::string> segments,
                                             std::span<const std::string_view> extensions) {
    if (segments.empty()) return std::nullopt;
    const Listing& listing = List(root);
    if (segments.size() == 1) {
        const auto it = listing.files.find(segments[0]);
        if (it == listing.files.end()) return std::nullopt;
        // Extension order outranks name order: with .ogg before .wav, "a.ogg" is chosen over
        // "A.wav" although the latter sorts first.
        for (std::string_view extension : extensions) {
            for (const std::string& name : it->second) {
                if (HasExtension(name, extension)) return root / name;
            }
        }
        return std::nullopt;
    }
    // "Levels" and "levels" may both exist on a case-sensitive disk: look in each.
    const auto it = listing.folders.find(segments[0]);
    if (it == listing.folders.end()) return std::nullopt;
    for (const std::string& name : it->second) {
        // A folder without a match does not end the search; the next spelling is tried.
        if (auto found = FindFile(root / name, segments.subspan(1), extensions)) return found;
    }
    return std::nullopt;
}

void AssetIndex::FindFolders(const fs::path& folder, std::span<const std::string> segments,
                             std::vector<fs::path>& found) {
    // With no segments left the folder itself is the match. Whether it exists is not checked here,
    // and a missing one simply lists as empty later.
    if (segments.empty()) {
        found.push_back(folder);
        return;
    }
    const Listing& listing = List(folder);
    const auto it = listing.folders.find(segments[0]);
    if (it == listing.folders.end()) return;
    for (const std::string& name : it->second) FindFolders(folder / name, segments.subspan(1), found);
}

void AssetIndex::Collect(const fs::path& folder, const std::string& prefix,
                         std::span<const std::string_view> extensions, std::set<std::string>& out,
                         std::set<fs::path>& visited) {
    // Each real folder once: a symlink back up the tree must not recurse for ever.
    std::error_code ec;
    fs::path real = fs::canonical(folder, ec);
    // If the real path cannot be resolved, the path as given marks the visit instead.
    if (!visited.insert(ec ? folder : std::move(real)).second) return;
    const Listing& listing = List(folder);
    for (const auto& [stem, names] : listing.files) {
        // One file with a fitting extension is enough, and the stem is added once however many
        // files share it.
        if (std::any_of(names.begin(), names.end(),
                        [&](const std::string& n) { return HasAnyExtension(n, extensions); })) {
            out.insert(prefix + stem);
        }
    }
    for (const auto& [folded, names] : listing.folders) {
        for (const std::string& name : names) {
            // The disk name opens the folder while the folded name builds the result, so
            // "UI/Icons/Star.png" is reported as "ui/icons/star".
            Collect(folder / name, prefix + folded + "/", extensions, out, visited);
        }
    }
}

std::set<std::string> AssetIndex::ListResources(const fs::path& root, std::span<const std::string> segments,
                                                std::span<const std::string_view> extensions) {
    std::vector<fs::path> folders;
    FindFolders(root, segments, folders);
    std::set<std::string> found;
    // Shared by all starting folders, so two spellings that lead to the same real folder are
    // walked once.
    std::set<fs::path> visited;
    for (const fs::path& folder : folders) Collect(folder, "", extensions, found, visited);
    return found;
}

}  // namespace engine
