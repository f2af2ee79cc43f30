/*
 * Turns a resource path into case-folded segments, refusing absolute paths, drive letters,
 * embedded nulls and any "..".
 */
#include "platform/resources/AssetPath.h"

namespace engine {

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        // Only ASCII letters change; other bytes, such as those of UTF-8 sequences, stay as they
        // are.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return folded;
}

std::optional<std::vector<std::string>> ParseAssetPath(std::string_view path) {
    auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    const bool driveLetter = path.size() >= 2 && path[1] == ':';
    if ((!path.empty() && isSeparator(path[0])) || driveLetter) return std::nullopt;
    if (path.find('\0') != std::string_view::npos) return std::nullopt;

    std::vector<std::string> segments;
    size_t start = 0;
    // The last pass may see an empty segment, which is dropped: "a//b/" gives "a" and "b", and an
    // empty path gives no segments.
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") segments.push_back(FoldCase(segment));
        start = end + 1;
    }
    return segments;
}

}  // namespace engine
