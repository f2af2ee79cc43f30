#include "platform/store/PlayerPrefs.h"

#include <memory>
#include <unordered_set>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/store/PrefValue.h"
#include "platform/store/PrefsFile.h"

namespace engine {
namespace {

static_assert(sizeof(int) == sizeof(int32_t), "preferences store int as int32");

struct PrefsState {
    PrefMap values;
    // What the next flush must write: keys changed since the last one, and whether everything
    // was deleted first.
    std::unordered_set<std::string> dirty;
    bool clearPending = false;
    std::unique_ptr<PrefsFile> file;  // null: memory only
    std::string path;
    bool flushFailing = false;  // log a failing flush once, not every frame
    std::function<void(const PrefChange&)> observer;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

void Notify(PrefChange::Kind kind, const std::string& key, std::string type, std::string value) {
    // A copy: the observer may replace itself.
    auto observer = State().observer;
    observer(PrefChange{kind, key, std::move(type), std::move(value)});
}

void Set(const std::string& key, PrefValue value) {
    PrefsState& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        it = s.values.emplace(key, std::move(value)).first;
        s.dirty.insert(key);
    } else if (!SamePrefValue(it->second, value)) {
        it->second = std::move(value);
        s.dirty.insert(key);
    }
    if (s.observer) Notify(PrefChange::Kind::Set, key, PrefTypeName(it->second), PrefValueText(it->second));
}

template <typename T>
const T* Find(const std::string& key) {
    const PrefMap& values = State().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Reset() {
    PlayerPrefs::Close();
    State().observer = nullptr;
}

[[maybe_unused]] const bool registered = StaticState::Register(Reset);

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, PrefValue(int32_t(value))); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, PrefValue(value)); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, PrefValue(value)); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
    if (const std::string* v = Find<std::string>(key)) return *v;
    return defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return State().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    std::string type;
    if (const auto it = s.values.find(key); it != s.values.end()) {
        type = PrefTypeName(it->second);
        s.values.erase(it);
    }
    // Marked even when absent from the cache: the file may hold a row we could not read.
    s.dirty.insert(key);
    if (s.observer) Notify(PrefChange::Kind::Deleted, key, std::move(type), "");
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = State();
    s.values.clear();
    s.dirty.clear();
    s.clearPending = true;
    if (s.observer) Notify(PrefChange::Kind::DeleteAll, "", "", "");
}

void PlayerPrefs::Flush() {
    PrefsState& s = State();
    if (s.dirty.empty() && !s.clearPending) return;
    if (s.file) {
        std::string error;
        if (!s.file->Write(s.clearPending, s.dirty, s.values, error)) {
            // Keep the changes: the next frame's flush tries again.
            if (!s.flushFailing) Debug::LogError("PlayerPrefs: could not write " + s.path + ": " + error);
            s.flushFailing = true;
            return;
        }
        if (s.flushFailing) Debug::Log("PlayerPrefs: writing " + s.path + " works again");
        s.flushFailing = false;
    }
    s.dirty.clear();
    s.clearPending = false;
}

void PlayerPrefs::Close() {
    Flush();
    PrefsState& s = State();
    s.file.reset();
    s.path.clear();
    s.values.clear();
    s.dirty.clear();
    s.clearPending = false;
    s.flushFailing = false;
}

bool PlayerPrefs::OpenFile(const std::string& path) {
    Close();
    auto opened = PrefsFile::Open(path);
    if (opened.status == PrefsFile::Status::Corrupt) {
        std::string error;
        const auto aside = PrefsFile::SetAside(path, error);
        if (!aside) {
            Debug::LogError("PlayerPrefs: " + path + " cannot be read (" + opened.error +
                            ") and could not be moved aside (" + error +
                            "); keeping preferences in memory only");
            return false;
        }
        Debug::LogError("PlayerPrefs: " + path + " cannot be read (" + opened.error + "); moved it to " +
                        *aside + " and starting with defaults");
        opened = PrefsFile::Open(path);
    }
    if (opened.status != PrefsFile::Status::Opened) {
        Debug::LogError("PlayerPrefs: cannot open " + path + " (" + opened.error +
                        "); keeping preferences in memory only");
        return false;
    }
    PrefsState& s = State();
    s.file = std::move(opened.file);
    s.values = std::move(opened.values);
    s.path = path;
    return true;
}

void PlayerPrefs::SetObserver(std::function<void(const PrefChange&)> observer) {
    State().observer = std::move(observer);
}

}  // namespace engine
