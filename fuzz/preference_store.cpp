// The preference store's file is stored data that can be damaged on disk. Whatever its bytes, the
// store must open (from the file, or from a fresh one after setting it aside) and keep what a
// session writes for the next one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        // A plain buffer: the handler runs after the statics are gone.
        static char made[4096];
        pattern.copy(made, sizeof made - 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::setConsole(false);
    const std::filesystem::path& folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    const std::string path = (folder / "prefs.db").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    if (!engine::PlayerPrefs::OpenFile(path)) std::abort();
    engine::PlayerPrefs::SetInt("fuzz.session", 1);
    engine::PlayerPrefs::Close();
    if (!engine::PlayerPrefs::OpenFile(path)) std::abort();
    if (engine::PlayerPrefs::GetInt("fuzz.session") != 1) std::abort();
    engine::PlayerPrefs::Close();
    return 0;
}
