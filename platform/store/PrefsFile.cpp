#include "platform/store/PrefsFile.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/core/Debug.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value in the class it was bound as
// (a string of digits stays a string). WITHOUT ROWID: the key is the only B-tree, which makes a
// replace one write instead of a delete and insert in two trees (about twice as fast per flush).
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
// WAL with synchronous=NORMAL makes the per-frame commit cheap (no fsync each frame) while a
// committed frame still survives the app being killed; only a power cut can drop the last commits.
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

struct Query {
    sqlite3_stmt* stmt = nullptr;
    ~Query() { sqlite3_finalize(stmt); }
};

PrefsFile::Status Classify(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? PrefsFile::Status::Corrupt
                                                                 : PrefsFile::Status::Failed;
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

    // Nothing is written until the file is known to be ours, so a file set aside keeps its bytes.
    // The first read checks the header: a file of garbage fails here with SQLITE_NOTADB.
    bool empty = false;
    {
        Query schema;
        rc = sqlite3_prepare_v2(db,
                                "SELECT count(*), coalesce(sum(type = 'table' AND name = 'prefs'), 0) "
                                "FROM sqlite_master",
                                -1, &schema.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(schema.stmt);
        if (rc != SQLITE_ROW) return failWith(rc, sqlite3_errmsg(db));
        empty = sqlite3_column_int64(schema.stmt, 0) == 0;
        if (!empty && sqlite3_column_int64(schema.stmt, 1) == 0) {
            return failWith(SQLITE_CORRUPT, "the database holds no preference table");
        }
    }

    if (!empty) {
        Query columns;
        rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &columns.stmt,
                                nullptr);
        if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));
        bool key = false, type = false, value = false;
        while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW) {
            const std::string_view name = ColumnText(columns.stmt, 0);
            key |= name == "key" && sqlite3_column_int(columns.stmt, 1) == 1;
            type |= name == "type";
            value |= name == "value";
        }
        if (rc != SQLITE_DONE) return failWith(rc, sqlite3_errmsg(db));
        if (!key || !type || !value)
            return failWith(SQLITE_CORRUPT, "the preference table has the wrong columns");
    }

    rc = sqlite3_exec(db, kJournal, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && empty) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, sqlite3_errmsg(db));

    {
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

    std::string error;
    if (!file->Prepare(error)) return failWith(sqlite3_errcode(db), error);
    result.status = Status::Opened;
    result.file = std::move(file);
    return result;
}

bool PrefsFile::Prepare(std::string& error) {
    const bool ok =
        sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &_upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(_db, "DELETE FROM prefs", -1, &_deleteAll, nullptr) == SQLITE_OK;
    if (!ok) error = sqlite3_errmsg(_db);
    return ok;
}

PrefsFile::~PrefsFile() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_finalize(_deleteAll);
    sqlite3_close_v2(_db);
}

bool PrefsFile::Write(bool clearAll, const std::unordered_set<std::string>& keys, const PrefMap& values,
                      std::string& error) {
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    if (WriteRows(clearAll, keys, values) &&
        sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    error = sqlite3_errmsg(_db);
    // A failed COMMIT may already have rolled back; only roll back what is still open.
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsFile::WriteRows(bool clearAll, const std::unordered_set<std::string>& keys, const PrefMap& values) {
    auto run = [](sqlite3_stmt* stmt) {
        const bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        return done;
    };
    if (clearAll && !run(_deleteAll)) return false;
    bool ok = true;
    for (const std::string& key : keys) {
        const auto it = values.find(key);
        sqlite3_stmt* stmt = it == values.end() ? _delete : _upsert;
        // SQLITE_STATIC: the strings outlive the step, and the bindings are cleared below.
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (it != values.end()) {
            const PrefValue& value = it->second;
            sqlite3_bind_text(stmt, 2, PrefTypeName(value), -1, SQLITE_STATIC);
            if (const auto* i = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int64(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_text(stmt, 3, s.data(), int(s.size()), SQLITE_STATIC);
            }
        }
        if (!run(stmt)) {
            ok = false;
            break;
        }
    }
    sqlite3_clear_bindings(_upsert);
    sqlite3_clear_bindings(_delete);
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
