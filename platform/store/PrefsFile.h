#pragma once
// The SQLite file behind PlayerPrefs. Two tables:
//   prefs          (key, type, value): the table a reader of the file sees
//   prefs_journal  (seq, changes): one row per flushed frame, its changes encoded (PrefsJournal.h)
// A frame costs one row insert however many keys it changed; per-key rows are written only when
// the journal is folded into prefs (PlayerPrefs decides when). The values are prefs with the
// journal replayed over it in seq order.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsFile {
public:
    enum class Status {
        Opened,
        Corrupt,  // not a database, or one that fails to read or fold: set it aside, start afresh
        Failed,   // could not open at all (missing folder, permissions, busy, full): leave it alone
    };

    struct OpenResult {
        Status status = Status::Failed;
        std::unique_ptr<PrefsFile> file;
        PrefMap values;
        std::string error;
        // Corrupt, yet every value was read (the damage lay where the fold writes): worth keeping.
        bool valuesRead = false;
    };

    // Opens or creates the store at path, reads every value and folds the journal into prefs.
    static OpenResult Open(const std::string& path);

    // Renames a corrupt store (and any journal beside it) to "<path>.corrupt-<n>" with the first n
    // not already taken, so an earlier one is never overwritten. Returns the new name.
    static std::optional<std::string> SetAside(const std::string& path, std::string& error);

    struct Row {
        std::string_view key;
        const PrefValue* value = nullptr;  // null: delete the key
    };
    // One transaction, in this order: append frame to the journal as seq LastSeq() + 1 (unless
    // empty), empty prefs when clearTable, write rows into prefs, then drop the journal rows up to
    // and including seq dropThrough (0: none; kAllFrames: all).
    struct Batch {
        std::string_view frame;
        bool clearTable = false;
        std::span<const Row> rows;
        int64_t dropThrough = 0;
    };
    static constexpr int64_t kAllFrames = INT64_MAX;
    bool Write(const Batch& batch, std::string& error);
    // What the last failed Write says of the file: Corrupt when the file itself is at fault.
    Status lastWriteStatus() const;

    // The seq of the last frame appended (0 before the first).
    int64_t LastSeq() const { return _lastSeq; }

    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

private:
    class Checkpointer;

    explicit PrefsFile(sqlite3* db);
    bool Prepare(std::string& error);
    bool WriteSteps(const Batch& batch);

    sqlite3* _db = nullptr;
    int _lastError = 0;  // Write's failing code, which its rollback clears from the handle
    std::unique_ptr<Checkpointer> _checkpointer;
    sqlite3_stmt* _append = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _drop = nullptr;
    int64_t _lastSeq = 0;
};

}  // namespace engine
