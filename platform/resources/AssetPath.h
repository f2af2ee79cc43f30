#pragma once
// Resource paths as the games write them: "Levels/_12", no extension, any letter case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lower-cases ASCII letters; every other byte (UTF-8 included) compares as it is. Our asset
// names are ASCII, so this is all the folding a lookup needs.
std::string FoldCase(std::string_view text);

// Splits a path into case-folded segments on '/' or '\', dropping empty and "." segments.
// Nullopt for anything that could leave the assets folder: an absolute path (leading separator or
// a drive letter), a ".." segment, or a NUL byte. An empty path gives no segments.
std::optional<std::vector<std::string>> ParseAssetPath(std::string_view path);

}  // namespace engine
