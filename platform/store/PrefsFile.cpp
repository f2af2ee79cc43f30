#include "platform/store/PrefsFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/store/PrefsJournal.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value in the class it was bound as
// (a string of digits stays a string). WITHOUT ROWID: the key is the only B-tree, which makes a
// replace one write instead of a delete and insert in two trees (about twice as fast per fold).
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
// seq is the rowid, so an append goes to the right edge of the tree and a frame's blob fills
// overflow pages that nothing else shares.
constexpr const char* kCreateJournal =
    "CREATE TABLE prefs_journal (seq INTEGER PRIMARY KEY, changes BLOB NOT NULL)";
// WAL with synchronous=NORMAL: a frame's commit is a write into the -wal file with no fsync, so it
// is cheap, and it survives the process being killed the moment the commit returns (the bytes
// are in the OS's cache). Only a power cut or OS crash can drop the last commits; the file stays
// consistent even then, since the WAL is synced before each checkpoint copies it back.
// secure_delete=FAST: this SQLite zero-fills every freed page by default, which made dropping the
// journal cost as much again in writes; deleted preferences are not secrets.
constexpr const char* kJournalMode =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=FAST";
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};
// SQLite's own threshold for copying the WAL back into the file, and a limit past which the
// writer copies it itself (see Checkpointer).
constexpr int kCheckpointPages = 1000;
constexpr int kWalPagesLimit = 4 * kCheckpointPages;

struct Query {
    sqlite3_stmt* stmt = nullptr;
    ~Query() { sqlite3_finalize(stmt); }
};

// What the place or the moment caused leaves the file alone; anything else the file itself caused
// (damage, a foreign or malformed schema), and a fresh store serves the player better than none.
PrefsFile::Status Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_INTERRUPT:
        case SQLITE_AUTH:
            return PrefsFile::Status::Failed;
        default:
            return PrefsFile::Status::Corrupt;
    }
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, size_t(sqlite3_column_bytes(row, column))) : std::string_view();
}

// Floats are kept as their 32-bit pattern: a REAL would turn NaN into NULL.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
    const std::string_view type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            return PrefValue(int32_t(v));
        }
    } else if (type == "float" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 bits = sqlite3_column_int64(row, 2);
        if (bits >= 0 && bits <= std::numeric_limits<uint32_t>::max()) {
            return PrefValue(std::bit_cast<float>(uint32_t(bits)));
        }
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        // Hand-edited files may hold a plain REAL.
        return PrefValue(float(sqlite3_column_double(row, 2)));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return PrefValue(std::string(ColumnText(row, 2)));
    }
    return std::nullopt;
}

bool IsTaken(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
        return true;
    for (const char* suffix : kSidecars) {
        if (std::filesystem::symlink_status(path + suffix, ec).type() !=
            std::filesystem::file_type::not_found) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Copies the WAL back into the file on a thread and connection of its own. A checkpoint syncs
// both files, several milliseconds that SQLite would otherwise spend inside whichever frame's
// commit crossed the threshold. A passive checkpoint never blocks the frame's writer, and the
// WAL starts over from its beginning once a checkpoint has caught up with it.
class PrefsFile::Checkpointer {
public:
    // Null if the second connection cannot be opened: SQLite then checkpoints in the commit.
    static std::unique_ptr<Checkpointer> Start(const std::string& path, sqlite3* writer) {
        sqlite3* db = nullptr;
        // The read makes the connection take the file up in WAL mode; until then a checkpoint
        // on it does nothing.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            return nullptr;
        }
        std::unique_ptr<Checkpointer> checkpointer(new Checkpointer(db));
        // Replaces the automatic checkpoint, which is itself a WAL hook.
        sqlite3_wal_hook(writer, &Checkpointer::OnCommit, checkpointer.get());
        return checkpointer;
    }

    ~Checkpointer() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _thread.join();
        sqlite3_close_v2(_db);
    }

private:
    explicit Checkpointer(sqlite3* db) : _db(db), _thread([this] { Run(); }) {}

    // The WAL starts over only if a checkpoint has caught up with it when a frame begins. Frames
    // written back to back with no pause between them never let the thread catch up, so past the
    // limit the writer checkpoints here, between two frames, and the WAL stays bounded.
    static int OnCommit(void* self, sqlite3* writer, const char*, int pages) {
        if (pages >= kWalPagesLimit) {
            sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (pages >= kCheckpointPages) {
            static_cast<Checkpointer*>(self)->Request();
        }
        return SQLITE_OK;
    }

    void Request() {
        {
            std::lock_guard lock(_mutex);
            _due = true;
        }
        _wake.notify_one();
    }

    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _due || _stop; });
            if (_stop) return;
            _due = false;
            lock.unlock();
            sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    sqlite3* _db;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _due = false;
    bool _stop = false;
    std::thread _thread;  // last: it starts running in the constructor
};

PrefsFile::PrefsFile(sqlite3* db) : _db(db) {}

PrefsFile::OpenResult PrefsFile::Open(const std::string& path) {
    OpenResult result;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owns the handle from here, so every early return closes it.
    std::unique_ptr<PrefsFile> file(new PrefsFile(db));
    auto failWith = [&](int code, std::string error) {
        result.status = Classify(code);
        result.error = std::move(error);
        return std::move(result);
    };
    if (rc != SQLITE_OK) return failWith(SQLITE_CANTOPEN, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));

    // Nothing is written until the file is known to be ours and every frame of its journal
    // decodes, so a file set aside keeps its bytes. The first read checks the header: a file of
    // garbage fails here with SQLITE_NOTADB.
    bool empty = false, hasJournal = false;
    {
        Query schema;
        rc = sqlite3_prepare_v2(db,
                                "SELECT count(*), coalesce(sum(type = 'table' AND name = 'prefs'), 0), "
                                "coalesce(sum(type = 'table' AND name = 'prefs_journal'), 0) "
                                "FROM sqlite_master",
                                -1, &schema.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(schema.stmt);
        if (rc != SQLITE_ROW) return failWith(rc, sqlite3_errmsg(db));
        empty = sqlite3_column_int64(schema.stmt, 0) == 0;
        hasJournal = sqlite3_column_int64(schema.stmt, 2) != 0;
        if (!empty && sqlite3_column_int64(schema.stmt, 1) == 0) {
            return failWith(SQLITE_CORRUPT, "the database holds no preference table");
        }
    }

    // True if table has a primary key column pk and the columns others; rc holds any SQLite error.
    auto hasColumns = [&](const char* table, std::string_view pk,
                          std::initializer_list<std::string_view> others) {
        Query columns;
        rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info(?1)", -1, &columns.stmt, nullptr);
        if (rc != SQLITE_OK) return false;
        sqlite3_bind_text(columns.stmt, 1, table, -1, SQLITE_STATIC);
        bool key = false;
        size_t found = 0;
        while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW) {
            const std::string_view name = ColumnText(columns.stmt, 0);
            key |= name == pk && sqlite3_column_int(columns.stmt, 1) == 1;
            for (std::string_view other : others) found += name == other;
        }
        if (rc != SQLITE_DONE) return false;
        rc = SQLITE_OK;
        return key && found == others.size();
    };
    if (!empty && !hasColumns("prefs", "key", {"type", "value"})) {
        if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));
        return failWith(SQLITE_CORRUPT, "the preference table has the wrong columns");
    }
    if (hasJournal && !hasColumns("prefs_journal", "seq", {"changes"})) {
        if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));
        return failWith(SQLITE_CORRUPT, "the preference journal has the wrong columns");
    }

    if (!empty) {
        Query rows;
        rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows.stmt, nullptr);
        if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));
        while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
            const std::string_view key = ColumnText(rows.stmt, 0);
            if (auto value = ReadValue(rows.stmt)) {
                result.values.insert_or_assign(std::string(key), std::move(*value));
            } else {
                // One bad row should not cost the player every other preference.
                Debug::LogWarning("PlayerPrefs: skipping unreadable value for key '" + std::string(key) +
                                  "' in " + path);
            }
        }
        if (rc != SQLITE_DONE) return failWith(rc, sqlite3_errmsg(db));
    }

    // Replays the journal over the table, noting which keys the fold below must write.
    std::unordered_set<std::string> touched;
    bool clearedAll = false, journaled = false;
    if (hasJournal) {
        PrefsFrameVisitor replay{
            .set =
                [&](std::string_view key, PrefValue&& value) {
                    auto it = touched.emplace(key).first;
                    result.values.insert_or_assign(*it, std::move(value));
                },
            .remove =
                [&](std::string_view key) {
                    auto it = touched.emplace(key).first;
                    result.values.erase(*it);
                },
            .removeAll =
                [&] {
                    result.values.clear();
                    touched.clear();
                    clearedAll = true;
                },
            // Every key known so far is written or deleted by the fold; unreadable rows stay.
            .restate =
                [&] {
                    for (auto& [key, value] : result.values) touched.insert(key);
                    result.values.clear();
                },
        };
        PrefsJournalReader journal;
        Query frames;
        rc = sqlite3_prepare_v2(db, "SELECT seq, changes FROM prefs_journal ORDER BY seq", -1, &frames.stmt,
                                nullptr);
        if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));
        while ((rc = sqlite3_step(frames.stmt)) == SQLITE_ROW) {
            journaled = true;
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(frames.stmt, 1));
            const std::string_view frame(bytes ? bytes : "", size_t(sqlite3_column_bytes(frames.stmt, 1)));
            // SQLite commits each frame whole, so there is no torn last frame to forgive: a frame
            // that does not decode means the file was damaged or written by a newer format, and
            // the frames after it cannot be trusted either.
            std::string why;
            if (!journal.Read(frame, replay, why)) {
                return failWith(SQLITE_CORRUPT, "journal frame " +
                                                    std::to_string(sqlite3_column_int64(frames.stmt, 0)) +
                                                    " does not decode: " + why);
            }
        }
        if (rc != SQLITE_DONE) return failWith(rc, sqlite3_errmsg(db));
    }

    rc = sqlite3_exec(db, kJournalMode, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && empty) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !hasJournal) rc = sqlite3_exec(db, kCreateJournal, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));

    std::string error;
    if (!file->Prepare(error)) return failWith(sqlite3_errcode(db), error);

    // Fold the journal in now, so a session starts with an empty one. In key order: neighbouring
    // keys share pages, so the table's tree is walked once instead of at random.
    if (journaled) {
        std::vector<Row> rows;
        rows.reserve(touched.size());
        for (const std::string& key : touched) {
            const auto it = result.values.find(key);
            rows.push_back(Row{key, it == result.values.end() ? nullptr : &it->second});
        }
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
        Batch fold;
        fold.clearTable = clearedAll;
        fold.rows = rows;
        fold.dropThrough = kAllFrames;
        if (!file->Write(fold, error)) {
            result.valuesRead = true;
            return failWith(file->_lastError, "cannot fold the journal in: " + error);
        }
    }
    file->_checkpointer = Checkpointer::Start(path, db);
    result.status = Status::Opened;
    result.file = std::move(file);
    return result;
}

bool PrefsFile::Prepare(std::string& error) {
    auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    const bool ok =
        prepare("INSERT INTO prefs_journal (seq, changes) VALUES (?1, ?2)", &_append) &&
        prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", &_upsert) &&
        prepare("DELETE FROM prefs WHERE key = ?1", &_delete) && prepare("DELETE FROM prefs", &_deleteAll) &&
        prepare("DELETE FROM prefs_journal WHERE seq <= ?1", &_drop);
    if (!ok) error = sqlite3_errmsg(_db);
    return ok;
}

PrefsFile::~PrefsFile() {
    if (_checkpointer) sqlite3_wal_hook(_db, nullptr, nullptr);
    _checkpointer.reset();
    for (sqlite3_stmt* stmt : {_append, _upsert, _delete, _deleteAll, _drop}) sqlite3_finalize(stmt);
    sqlite3_close_v2(_db);
}

bool PrefsFile::Write(const Batch& batch, std::string& error) {
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        _lastError = sqlite3_extended_errcode(_db);
        return false;
    }
    if (WriteSteps(batch) && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (!batch.frame.empty()) ++_lastSeq;
        // After a full drop the journal is empty, so seqs can start again.
        if (batch.dropThrough >= _lastSeq) _lastSeq = 0;
        return true;
    }
    error = sqlite3_errmsg(_db);
    _lastError = sqlite3_extended_errcode(_db);
    // A failed COMMIT may already have rolled back; only roll back what is still open.
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

PrefsFile::Status PrefsFile::lastWriteStatus() const { return Classify(_lastError); }

bool PrefsFile::WriteSteps(const Batch& batch) {
    auto run = [](sqlite3_stmt* stmt) {
        const bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        return done;
    };
    // SQLITE_STATIC throughout: the bytes outlive the step, and the bindings are cleared below.
    bool ok = true;
    if (!batch.frame.empty()) {
        sqlite3_bind_int64(_append, 1, _lastSeq + 1);
        sqlite3_bind_blob64(_append, 2, batch.frame.data(), batch.frame.size(), SQLITE_STATIC);
        ok = run(_append);
    }
    if (ok && batch.clearTable) ok = run(_deleteAll);
    for (size_t i = 0; ok && i < batch.rows.size(); ++i) {
        const Row& row = batch.rows[i];
        sqlite3_stmt* stmt = row.value ? _upsert : _delete;
        sqlite3_bind_text64(stmt, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (row.value) {
            const PrefValue& value = *row.value;
            sqlite3_bind_text(stmt, 2, PrefTypeName(value), -1, SQLITE_STATIC);
            if (const auto* n = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int64(stmt, 3, *n);
            } else if (const auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        ok = run(stmt);
    }
    if (ok && batch.dropThrough != 0) {
        sqlite3_bind_int64(_drop, 1, batch.dropThrough);
        ok = run(_drop);
    }
    for (sqlite3_stmt* stmt : {_append, _upsert, _delete}) sqlite3_clear_bindings(stmt);
    return ok;
}

std::optional<std::string> PrefsFile::SetAside(const std::string& path, std::string& error) {
    for (size_t n = 1;; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (IsTaken(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // A stale journal left beside the path would be replayed into the fresh file.
        for (const char* suffix : kSidecars) {
            if (!std::filesystem::exists(path + suffix, ec)) continue;
            std::filesystem::rename(path + suffix, aside + suffix, ec);
            if (ec) {
                error = "moved " + path + " but not its " + suffix + " file: " + ec.message();
                return std::nullopt;
            }
        }
        return aside;
    }
}

}  // namespace engine
