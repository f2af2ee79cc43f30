#pragma once
// The SQLite file behind PlayerPrefs: one table of (key, type, value), read whole at open and
// written in one transaction per flush through statements prepared once.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/store/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsFile {
public:
    enum class Status {
        Opened,
        Corrupt,  // not a database, or not one we can read: set it aside and start afresh
        Failed,   // could not open at all (missing folder, permissions): leave the file alone
    };

    struct OpenResult {
        Status status = Status::Failed;
        std::unique_ptr<PrefsFile> file;
        PrefMap values;
        std::string error;
    };

    // Opens or creates the store at path and reads every value.
    static OpenResult Open(const std::string& path);

    // Renames a corrupt store (and any journal beside it) to "<path>.corrupt-<n>" with the first n
    // not already taken, so an earlier one is never overwritten. Returns the new name.
    static std::optional<std::string> SetAside(const std::string& path, std::string& error);

    // Writes the given keys as they stand in values (a key missing from values is deleted),
    // after deleting everything when clearAll. All or nothing.
    bool Write(bool clearAll, const std::unordered_set<std::string>& keys, const PrefMap& values,
               std::string& error);

    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

private:
    explicit PrefsFile(sqlite3* db) : _db(db) {}
    bool Prepare(std::string& error);
    bool WriteRows(bool clearAll, const std::unordered_set<std::string>& keys, const PrefMap& values);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

}  // namespace engine
