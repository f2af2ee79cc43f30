/*
 * Ties a folder's life to one object, which is why copying is barred: a second owner would delete
 * the folder under the first.
 */
#pragma once
// A fresh folder under the system temp folder, removed with its contents afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skorvel-prefs-XXXXXX").string();
        // mkdtemp fills in the Xs in place; on failure _path stays empty and the destructor
        // removes nothing.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};
