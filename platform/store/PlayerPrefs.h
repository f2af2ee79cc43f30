#pragma once
// Preferences: int32, float and string values under one flat, case-sensitive key space.
// Reads come from a cache in memory; changes reach the SQLite file only on Flush, in one
// transaction that appends the frame's changes as one journal row. The engine flushes at the end
// of every frame (and on Save, pause and quit), so a crash loses at most the frame it happened in.
#include <functional>
#include <string>

namespace engine {

struct PrefChange {
    enum class Kind { Set, Deleted, DeleteAll };
    Kind kind = Kind::Set;
    std::string key;
    std::string type;   // "int", "float" or "string"; for a delete, the type removed ("" if none was)
    std::string value;  // the value set, as text; "" for deletes
};

class PlayerPrefs {
public:
    // A key holds one value of one type: a Set of another type replaces both, and a Get of
    // another type returns the caller's default. The empty key is a key like any other.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, std::string defaultValue = "");
    static bool HasKey(const std::string& key);
    // "int", "float" or "string"; "" when the key is absent.
    static std::string TypeOf(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save() { Flush(); }

    // Switches to the store at path, creating it if needed, after closing the current one. A
    // file that cannot be read is moved aside to "<path>.corrupt-<n>" and a fresh one started.
    // Returns false (and keeps an empty store in memory) if no file could be opened.
    static bool OpenFile(const std::string& path);
    // An empty store in memory only; the state before anything is opened.
    static void UseMemory() { Close(); }
    // Writes the changes made since the last flush, in one transaction.
    static void Flush();
    // Flushes, folds the journal into the file's table, closes the file, and leaves an empty store
    // in memory.
    static void Close();

    // Called on each Set, DeleteKey and DeleteAll as it happens (the runner's trace).
    static void SetObserver(std::function<void(const PrefChange&)> observer);
};

}  // namespace engine
