/*
 * Turns an extensionless path into a file under the assets root and reads it as text, bytes, JSON
 * or XML. A lookup parses the path into folded segments and asks a shared index for a match among
 * the extensions of the requested kind. The loaders build on that lookup and hand back an empty
 * result at the first step that fails. The root and the index live in one function-local state,
 * and changing the root clears the index so that old listings are not used with the new folder.
 */
#include "platform/resources/Resources.h"

#include <array>
#include <fstream>
#include <span>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/AssetIndex.h"
#include "platform/resources/AssetPath.h"

#ifndef SKORVEL_ASSETS_DIR
// Used when the build does not define the macro. Being relative, it is resolved against the
// process's working directory.
#define SKORVEL_ASSETS_DIR "assets"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

// LoadBytes, LoadJson and LoadXml search this same list, so binary data has to carry one of these
// extensions too.
constexpr std::array<std::string_view, 5> kTextExtensions = {".txt", ".json", ".xml", ".csv", ".bytes"};
constexpr std::array<std::string_view, 2> kImageExtensions = {".png", ".jpg"};
constexpr std::array<std::string_view, 2> kClipExtensions = {".wav", ".ogg"};
constexpr std::array<std::string_view, 2> kFontExtensions = {".ttf", ".otf"};

std::span<const std::string_view> ExtensionsFor(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text:
            return kTextExtensions;
        case ResourceKind::Texture:
        case ResourceKind::Sprite:
            return kImageExtensions;
        case ResourceKind::Clip:
            return kClipExtensions;
        case ResourceKind::Font:
            return kFontExtensions;
    }
    // Reached only by a value outside the enumerators, which then has no extension to try.
    return {};
}

struct ResourcesState {
    fs::path root = SKORVEL_ASSETS_DIR;
    AssetIndex index;
};

// Built on the first call, so it is ready even for code that runs during static initialisation of
// another file.
ResourcesState& State() {
    static ResourcesState state;
    return state;
}

std::optional<std::vector<std::string>> Parse(std::string_view path) {
    auto segments = ParseAssetPath(path);
    if (!segments) {
        Debug::LogWarning("Resources: ignoring '" + std::string(path) +
                          "': a resource path must be relative and stay inside the assets folder");
    }
    return segments;
}

// Binary mode turns off newline translation, so the size found by seeking to the end matches the
// bytes read.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string data;
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        // tellg gives -1 on failure, and that must not reach the cast to size_t. An empty file
        // gives 0 and comes back as an empty string, not as nullopt.
        if (size >= 0) {
            data.resize(size_t(size));
            in.read(data.data(), size);
        }
    }
    // Catches a failed open as well as a short read, since read sets the fail bit when fewer than
    // size bytes arrive.
    if (!in) {
        Debug::LogError("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    return data;
}

std::optional<TextAsset> LoadTextAt(const fs::path& file) {
    auto text = ReadFile(file);
    if (!text) return std::nullopt;
    return TextAsset{file.stem().string(), std::move(*text)};
}

// The variable exists only for the side effect of its initialiser, hence maybe_unused.
[[maybe_unused]] const bool registered = StaticState::Register([] { Resources::ClearCache(); });

}  // namespace

void Resources::SetRoot(fs::path root) {
    ResourcesState& s = State();
    s.root = std::move(root);
    s.index.Clear();
}

// Refers to the live state, so a later SetRoot changes what the caller sees; copy the path to keep
// the old one.
const fs::path& Resources::Root() { return State().root; }

void Resources::ClearCache() { State().index.Clear(); }

std::optional<fs::path> Resources::FindFile(std::string_view path, ResourceKind kind) {
    const auto segments = Parse(path);
    if (!segments) return std::nullopt;
    ResourcesState& s = State();
    return s.index.FindFile(s.root, *segments, ExtensionsFor(kind));
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    const auto file = FindFile(path, ResourceKind::Text);
    if (!file) return std::nullopt;
    return LoadTextAt(*file);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto file = FindFile(path, ResourceKind::Text);
    if (!file) return std::nullopt;
    const auto data = ReadFile(*file);
    if (!data) return std::nullopt;
    return std::vector<uint8_t>(data->begin(), data->end());
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const auto file = FindFile(path, ResourceKind::Text);
    if (!file) return std::nullopt;
    const auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    try {
        // An empty file lands in the catch as well, because empty input is not valid JSON.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError("Resources: " + file->string() + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::shared_ptr<pugi::xml_document> Resources::LoadXml(std::string_view path) {
    const auto file = FindFile(path, ResourceKind::Text);
    if (!file) return nullptr;
    const auto text = ReadFile(*file);
    if (!text) return nullptr;
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy, so the document does not depend on the local string.
    const pugi::xml_parse_result result = document->load_buffer(text->data(), text->size());
    if (!result) {
        Debug::LogError("Resources: " + file->string() + " is not valid XML: " + result.description() +
                        " at byte " + std::to_string(result.offset));
        return nullptr;
    }
    return document;
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) {
    std::vector<TextAsset> assets;
    const auto segments = Parse(folder);
    if (!segments) return assets;
    ResourcesState& s = State();
    for (const std::string& relative : s.index.ListResources(s.root, *segments, kTextExtensions)) {
        // Resolved like any single lookup, so case clashes and extension choice agree with LoadText.
        auto full = *segments;
        // Listed names are relative to the folder, so its segments go in front: folder "Levels"
        // with "a/_12" looks up "levels", "a", "_12".
        const auto parts = ParseAssetPath(relative);
        if (!parts) continue;
        full.insert(full.end(), parts->begin(), parts->end());
        if (const auto file = s.index.FindFile(s.root, full, kTextExtensions)) {
            // A file that cannot be read is logged and left out; the rest still load.
            if (auto asset = LoadTextAt(*file)) assets.push_back(std::move(*asset));
        }
    }
    return assets;
}

}  // namespace engine
