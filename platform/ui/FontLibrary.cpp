/*
 * Chooses a font file for each script and style, opens it through SDL_ttf and measures text with
 * it. Resolve maps a name, style and script to a Face, and Open turns that Face and a size into a
 * font handle; both remember their results in one process-wide cache. Mixed text is measured run
 * by run, each run with its own script's face. Where no font can be opened, widths and line
 * heights come from fixed estimates, so layout still gets usable numbers.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/core/TextCase.h"
#include "platform/resources/Resources.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Regular, bold, italic, bold italic.
using Family = std::array<const char*, 4>;

constexpr Family kDejaVu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"};
// The italic slots repeat the upright files, so FromFamily finds a file for them and requests no
// emulated slant.
constexpr Family kNotoCjk{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
constexpr Family kThai{"/usr/share/fonts/truetype/tlwg/Garuda.ttf", "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf",
                       "/usr/share/fonts/truetype/tlwg/Garuda-Oblique.ttf",
                       "/usr/share/fonts/truetype/tlwg/Garuda-BoldOblique.ttf"};
constexpr std::array kThaiFallbacks{"/usr/share/fonts/truetype/tlwg/Loma.ttf",
                                    "/usr/share/fonts/truetype/tlwg/Kinnari.ttf"};

// An empty path means that no file was found, and Open answers it with null.
struct Face {
    std::string path;
    int emulatedStyle = TTF_STYLE_NORMAL;  // style SDL_ttf draws when the family has no such file
};

// The value indexes Family, so FontStyle must keep the order regular, bold, italic, bold italic.
int StyleIndex(FontStyle style) { return static_cast<int>(style); }

int TtfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return TTF_STYLE_BOLD;
        case FontStyle::Italic: return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal: break;
    }
    return TTF_STYLE_NORMAL;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    return !path.empty() && fs::is_regular_file(path, ec);
}

Face FromFamily(const Family& family, FontStyle style) {
    const std::string wanted = family[static_cast<size_t>(StyleIndex(style))];
    if (Exists(wanted)) return {wanted, TTF_STYLE_NORMAL};
    if (Exists(family[0])) return {family[0], TtfStyle(style)};
    return {};
}

bool IsBuiltin(std::string_view name) {
    return name.empty() || EqualsIgnoreCase(name, "Arial.ttf") || EqualsIgnoreCase(name, "Arial") ||
           EqualsIgnoreCase(name, "LegacyRuntime.ttf");
}

// The named font's own file: an asset by path (extension optional) or a path on disk.
std::string NamedFile(std::string_view name) {
    std::string_view stem = name;
    for (std::string_view ext : {".ttf", ".otf", ".TTF", ".OTF"})
        if (stem.ends_with(ext)) stem.remove_suffix(ext.size());
    if (auto file = Resources::FindFile(stem, ResourceKind::Font)) return file->string();
    // The disk check takes the name as given, because the stem has lost the extension a real path
    // needs.
    if (Exists(std::string(name))) return std::string(name);
    return {};
}

class FontCache {
public:
    // Fonts have to be closed before TTF_Quit shuts down the library they depend on. Failed opens
    // are stored as null and skipped.
    ~FontCache() {
        for (auto& [key, font] : _fonts)
            if (font) TTF_CloseFont(font);
        if (_ready) TTF_Quit();
    }

    TTF_Font* Open(const Face& face, int size) {
        if (face.path.empty() || !Ready()) return nullptr;
        // The emulated style is set on the handle itself, so plain and emulated uses of the same
        // file need separate handles.
        const auto key = std::make_tuple(face.path, size, face.emulatedStyle);
        auto it = _fonts.find(key);
        if (it != _fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, 0);
        if (font && face.emulatedStyle != TTF_STYLE_NORMAL) TTF_SetFontStyle(font, face.emulatedStyle);
        _fonts[key] = font;  // a failed open is remembered too
        return font;
    }

    // Tries the script's own family, then the named font, then DejaVu. A named font therefore
    // serves Chinese or Thai text only when none of that script's listed files exists. The outcome
    // is cached even when empty, so a font file that appears later is not picked up for a key
    // already resolved.
    Face Resolve(std::string_view name, FontStyle style, Script script) {
        const auto key = std::make_tuple(std::string(name), StyleIndex(style), static_cast<int>(script));
        auto it = _faces.find(key);
        if (it != _faces.end()) return it->second;
        Face face;
        switch (script) {
            case Script::Cjk: face = FromFamily(kNotoCjk, style); break;
            case Script::Thai:
                face = FromFamily(kThai, style);
                for (const char* fallback : kThaiFallbacks)
                    if (face.path.empty() && Exists(fallback)) face = {fallback, TtfStyle(style)};
                break;
            case Script::Latin: break;
        }
        if (face.path.empty() && !IsBuiltin(name)) {
            // A named font is a single file, so bold and italic are emulated on it.
            if (std::string own = NamedFile(name); !own.empty()) face = {own, TtfStyle(style)};
        }
        if (face.path.empty()) face = FromFamily(kDejaVu, style);
        _faces[key] = face;
        return face;
    }

private:
    bool Ready() {
        // Initialisation is attempted once; after a failure Open keeps returning null and
        // measuring falls back to estimates.
        if (!_tried) {
            _tried = true;
            _ready = TTF_WasInit() || TTF_Init() == 0;
        }
        return _ready;
    }

    bool _tried = false;
    bool _ready = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;
    std::map<std::tuple<std::string, int, int>, Face> _faces;
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

float Estimate(Script script, int size, size_t codePoints) {
    // Ten Latin characters at size 20 come to 0.55 * 20 * 10 = 110 pixels, ten Thai or CJK ones to
    // 200.
    const float advance = script == Script::Latin ? FontLibrary::kEstimateAdvance : FontLibrary::kEstimateWideAdvance;
    return advance * static_cast<float>(size) * static_cast<float>(codePoints);
}

}  // namespace

Script FontLibrary::ScriptOf(char32_t c) {
    if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
        (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF))
        return Script::Cjk;
    // Spaces, digits and ASCII punctuation land here too, so two Chinese words with a space
    // between them form three runs.
    return Script::Latin;
}

std::string FontLibrary::ResolveFile(std::string_view fontName, FontStyle style, Script script) {
    return Cache().Resolve(fontName, style, script).path;
}

_TTF_Font* FontLibrary::OpenFont(std::string_view fontName, FontStyle style, Script script, int size) {
    if (size <= 0) return nullptr;
    // Resolving does not depend on size, so the sizes of a font share one Face but have a handle
    // each.
    return Cache().Open(Cache().Resolve(fontName, style, script), size);
}

float FontLibrary::MeasureWidth(std::string_view fontName, FontStyle style, int size, std::string_view utf8) {
    if (size <= 0 || utf8.empty()) return 0.0f;
    const std::u32string text = Utf8Decode(utf8);
    float width = 0.0f;
    size_t start = 0;
    while (start < text.size()) {
        const Script script = ScriptOf(text[start]);
        // Beginning one past start gives each run at least one character, so the outer loop always
        // advances.
        size_t end = start + 1;
        while (end < text.size() && ScriptOf(text[end]) == script) ++end;
        const std::u32string_view run(text.data() + start, end - start);
        TTF_Font* font = Cache().Open(Cache().Resolve(fontName, style, script), size);
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, Utf8Encode(run).c_str(), &w, &h) == 0) {
            width += static_cast<float>(w);
        } else {
            // Only the run that could not be measured is estimated; widths already measured for
            // other runs stand.
            width += Estimate(script, size, run.size());
        }
        start = end;
    }
    return width;
}

float FontLibrary::LineHeight(std::string_view fontName, FontStyle style, int size) {
    if (size <= 0) return 0.0f;
    // The Latin face sets the spacing whatever script the text is in.
    if (TTF_Font* font = Cache().Open(Cache().Resolve(fontName, style, Script::Latin), size))
        return static_cast<float>(TTF_FontLineSkip(font));
    // Rounded up to whole pixels: size 10 gives 11.5, so 12.
    return std::ceil(kEstimateLineHeight * static_cast<float>(size));
}

}  // namespace engine
