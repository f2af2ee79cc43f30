#include "platform/store/PlayerPrefs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/store/KeyTable.h"
#include "platform/store/PrefValue.h"
#include "platform/store/PrefsFile.h"
#include "platform/store/PrefsJournal.h"

namespace engine {
namespace {

static_assert(sizeof(int) == sizeof(int32_t), "preferences store int as int32");

// The journal is compacted once it outgrows the values four times over, or this floor below which
// compacting would cost more frames than the journal is worth; so compacting costs about a
// quarter again as much as the appends it follows, whatever the store's size, spread one
// compaction per megabyte or more, and the file holds at most about five times its values.
constexpr size_t kMinJournalBytes = size_t(1) << 20;
constexpr size_t kJournalPerValues = 4;
// Writing a row into the table costs about as much as appending this many bytes to the journal
// (measured: ~1 us a row against ~2 ns a byte), which decides how to compact. kFoldRows rows
// (about half a millisecond with their commit) are always folded, so the table never falls far
// behind.
constexpr size_t kRowCostInJournalBytes = 512;
constexpr size_t kFoldRows = 256;

// A deleted key stays as a slot that is not present until the file has taken the delete in.
struct Slot {
    PrefValue value;
    // The id the key took in the journal, while journalEpoch is the journal's and the id is one
    // the journal holds; otherwise the next frame spells the key out.
    uint32_t journalId = 0;
    uint32_t journalEpoch = 0;
    bool present = false;
    bool dirty = false;     // goes into the next flush's frame
    bool unfolded = false;  // changed since the table was last written
};
// Slots are erased only where the lists below are emptied of them too, so the ids they hold
// stay valid.
using Slots = KeyTable<Slot>;
using SlotId = Slots::Id;

// The file is the table plus a journal of frames; each flush appends one frame (the changed keys'
// final values). Compacting shortens the journal in one transaction with the frame that triggers
// it, one of two ways, whichever costs less:
//   fold:   write the keys changed since the table was last written into it and drop every
//           frame;
//   rebase: make this frame a restatement of every value, drop every frame before it, and fold
//           the kFoldRows keys that have waited longest. A restatement replays the same over any
//           table, so the table may lag behind it; the keys still waiting are folded by later
//           compactions (and by open and Close, which always fold everything).
// A few keys churning favour the fold; most of the keys changing favour the rebase, which costs
// one frame's worth of bytes instead of a row per key.
struct PrefsState {
    Slots slots;
    std::vector<SlotId> dirty;      // in the order first changed
    bool clearPending = false;      // DeleteAll since the last flush, before everything in dirty
    std::vector<SlotId> unfolded;   // changed since the table was last written
    bool unfoldedClearAll = false;  // DeleteAll since the table was last written
    // The journal's key ids: a new epoch each time it is emptied or rebased, so ids from an
    // earlier journal, or from a frame that failed to write, never match.
    uint32_t epoch = 0;
    uint32_t lastEpoch = 0;
    uint32_t journalKeys = 0;  // ids the journal holds
    size_t journalBytes = 0;
    size_t valueBytes = 0;  // the values' size at the last compaction

    PrefsFrameWriter frame;
    std::vector<PrefsFile::Row> rows;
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

void Touch(PrefsState& s, SlotId id) {
    Slot& slot = s.slots[id];
    if (!slot.dirty) {
        slot.dirty = true;
        s.dirty.push_back(id);
    }
    if (!slot.unfolded) {
        slot.unfolded = true;
        s.unfolded.push_back(id);
    }
}

// Compares in place, so re-setting a string to what it holds copies nothing.
template <typename T>
bool Holds(const PrefValue& current, const T& value) {
    const T* held = std::get_if<T>(&current);
    if constexpr (std::is_same_v<T, float>) {
        // By bits: 0 and -0 differ, and a NaN equals itself.
        return held && std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value);
    } else {
        return held && *held == value;
    }
}

template <typename T>
void Set(const std::string& key, const T& value) {
    PrefsState& s = State();
    const auto [id, added] = s.slots.Emplace(key);
    Slot& slot = s.slots[id];
    if (added || !slot.present || !Holds(slot.value, value)) {
        slot.value = value;
        slot.present = true;
        Touch(s, id);
    }
    if (s.observer) Notify(PrefChange::Kind::Set, key, PrefTypeName(slot.value), PrefValueText(slot.value));
}

const PrefValue* Find(const std::string& key) {
    const Slots& slots = State().slots;
    const SlotId id = slots.Find(key);
    return id != Slots::kNone && slots[id].present ? &slots[id].value : nullptr;
}

template <typename T>
const T* Find(const std::string& key) {
    const PrefValue* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

// About what the values take in the journal or the table.
size_t ValueBytes(const Slots& slots) {
    size_t bytes = 0;
    slots.ForEach([&](SlotId, const std::string& key, const Slot& slot) {
        if (!slot.present) return;
        const auto* s = std::get_if<std::string>(&slot.value);
        bytes += key.size() + (s ? s->size() : sizeof(int32_t)) + 2;
    });
    return bytes;
}

// Once the table holds them, which of the first count keys waiting to be folded changed no
// longer matters, nor do the deleted slots among them.
void ForgetUnfolded(size_t count) {
    PrefsState& s = State();
    count = std::min(count, s.unfolded.size());
    for (size_t i = 0; i < count; ++i) {
        const SlotId id = s.unfolded[i];
        s.slots[id].unfolded = false;
        if (!s.slots[id].present) s.slots.Erase(id);
    }
    s.unfolded.erase(s.unfolded.begin(), s.unfolded.begin() + ptrdiff_t(count));
    s.unfoldedClearAll = false;
}

// The rows folding the first count waiting keys writes, each as it stands now.
void FoldRows(size_t count) {
    PrefsState& s = State();
    s.rows.clear();
    count = std::min(count, s.unfolded.size());
    for (size_t i = 0; i < count; ++i) {
        const SlotId id = s.unfolded[i];
        const Slot& slot = s.slots[id];
        s.rows.push_back(PrefsFile::Row{s.slots.Key(id), slot.present ? &slot.value : nullptr});
    }
    // In key order: neighbouring keys share pages, so the table's tree is walked once.
    std::sort(s.rows.begin(), s.rows.end(),
              [](const PrefsFile::Row& a, const PrefsFile::Row& b) { return a.key < b.key; });
}

// Adds the record for one key to the frame; returns the next free id.
uint32_t EncodeEntry(SlotId id, uint32_t epoch, uint32_t nextId) {
    PrefsState& s = State();
    Slot& slot = s.slots[id];
    if (slot.journalEpoch == epoch && slot.journalId < s.journalKeys) {
        if (slot.present) {
            s.frame.Set(slot.journalId, slot.value);
        } else {
            s.frame.Delete(slot.journalId);
        }
        return nextId;
    }
    if (slot.present) {
        s.frame.Set(s.slots.Key(id), slot.value);
    } else {
        s.frame.Delete(s.slots.Key(id));
    }
    slot.journalEpoch = epoch;
    slot.journalId = nextId;
    return nextId + 1;
}

// One frame's changes, as the journal takes them; returns the ids the journal holds after it.
uint32_t EncodeChanges() {
    PrefsState& s = State();
    s.frame.Clear();
    if (s.clearPending) s.frame.DeleteAll();
    uint32_t nextId = s.journalKeys;
    for (const SlotId id : s.dirty) nextId = EncodeEntry(id, s.epoch, nextId);
    return nextId;
}

// Every value, as the first frame of a journal of the given epoch, replaying to them whatever
// came before it. A DeleteAll not yet folded into the table is kept as one, so the table is still
// emptied when the frame is folded; so are deletes, since the table may hold rows the reader of a
// restatement could not tell apart from ones it never heard of.
uint32_t EncodeAll(uint32_t epoch) {
    PrefsState& s = State();
    s.frame.Clear();
    if (s.unfoldedClearAll) {
        s.frame.DeleteAll();
    } else {
        s.frame.Restate();
    }
    uint32_t nextId = 0;
    s.slots.ForEach([&](SlotId id, const std::string&, Slot&) { nextId = EncodeEntry(id, epoch, nextId); });
    return nextId;
}

// Renumbers the slots in the order this frame changed them, so that frames writing keys in the
// same order walk the slots forwards instead of all over memory (after a reopen, the slots stand
// in the order the file's values were read).
void KeepInWriteOrder() {
    PrefsState& s = State();
    std::vector<SlotId> renumbered;
    if (!s.slots.Renumber(s.dirty, renumbered)) return;
    for (SlotId& id : s.dirty) id = renumbered[id];
    for (SlotId& id : s.unfolded) id = renumbered[id];
}

void ReportWrite(bool ok, const std::string& error) {
    PrefsState& s = State();
    if (!ok) {
        // Keep the changes: the next frame's flush tries again.
        if (!s.flushFailing) Debug::LogError("PlayerPrefs: could not write " + s.path + ": " + error);
        s.flushFailing = true;
        return;
    }
    if (s.flushFailing) Debug::Log("PlayerPrefs: writing " + s.path + " works again");
    s.flushFailing = false;
}

// One transaction putting every value into a fresh store's table.
bool WriteAll(PrefsFile& file, const PrefMap& values, std::string& error) {
    std::vector<PrefsFile::Row> rows;
    rows.reserve(values.size());
    for (const auto& [key, value] : values) rows.push_back({key, &value});
    PrefsFile::Batch batch;
    batch.rows = rows;
    return file.Write(batch, error);
}

// The file went bad during the session: it is set aside and a fresh one takes every value held
// now, or, failing that, the store goes on in memory.
void ReplaceDamagedFile(const std::string& why) {
    PrefsState& s = State();
    PrefMap values;
    s.slots.ForEach([&](SlotId, const std::string& key, const Slot& slot) {
        if (slot.present) values.emplace(key, slot.value);
    });
    s.file.reset();
    std::string error;
    const auto aside = PrefsFile::SetAside(s.path, error);
    auto opened = aside ? PrefsFile::Open(s.path) : PrefsFile::OpenResult{};
    if (!aside || opened.status != PrefsFile::Status::Opened || !WriteAll(*opened.file, values, error)) {
        Debug::LogError("PlayerPrefs: " + s.path + " is damaged (" + why + ") and no fresh file could replace it (" +
                        (aside ? opened.error + error : error) + "); keeping preferences in memory only");
        s.path.clear();
        return;
    }
    Debug::LogError("PlayerPrefs: " + s.path + " is damaged (" + why + "); moved it to " + *aside +
                    " and started a fresh one with every current value");
    s.file = std::move(opened.file);
    s.epoch = ++s.lastEpoch;
    s.journalKeys = 0;
    s.journalBytes = 0;
    s.valueBytes = ValueBytes(s.slots);
    s.flushFailing = false;
}

void Reset() {
    PlayerPrefs::Close();
    State().observer = nullptr;
}

[[maybe_unused]] const bool registered = StaticState::Register(Reset);

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, int32_t(value)); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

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

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

std::string PlayerPrefs::TypeOf(const std::string& key) {
    const PrefValue* value = Find(key);
    return value ? PrefTypeName(*value) : "";
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    // Kept as a deleted slot even when absent here: the file may hold a row we could not read.
    const auto [id, added] = s.slots.Emplace(key);
    Slot& slot = s.slots[id];
    std::string type;
    if (!added && slot.present) {
        type = PrefTypeName(slot.value);
        slot.value = PrefValue();
        slot.present = false;
    }
    Touch(s, id);
    if (s.observer) Notify(PrefChange::Kind::Deleted, key, std::move(type), "");
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = State();
    s.slots.Clear();
    s.dirty.clear();
    s.unfolded.clear();
    s.clearPending = true;
    s.unfoldedClearAll = true;
    if (s.observer) Notify(PrefChange::Kind::DeleteAll, "", "", "");
}

void PlayerPrefs::Flush() {
    PrefsState& s = State();
    if (s.dirty.empty() && !s.clearPending) return;
    enum class Compaction { None, Fold, Rebase } compaction = Compaction::None;
    constexpr size_t kAll = SIZE_MAX;
    size_t folded = kAll;  // in memory there is no table, so nothing waits to be folded
    if (s.file) {
        if (s.journalBytes > std::max(kMinJournalBytes, kJournalPerValues * s.valueBytes)) {
            s.valueBytes = ValueBytes(s.slots);
            const size_t rows = s.unfolded.size();
            const bool foldIsCheap = rows <= kFoldRows || rows * kRowCostInJournalBytes <= s.valueBytes;
            compaction = foldIsCheap ? Compaction::Fold : Compaction::Rebase;
        }
        PrefsFile::Batch batch;
        uint32_t epoch = s.epoch, journalKeys = 0;
        folded = 0;
        switch (compaction) {
            case Compaction::None:
                journalKeys = EncodeChanges();
                batch.frame = s.frame.bytes();
                break;
            case Compaction::Fold:
                // The table takes this frame's changes too, so no frame is appended.
                epoch = ++s.lastEpoch;
                folded = kAll;
                batch.dropThrough = PrefsFile::kAllFrames;
                break;
            case Compaction::Rebase:
                epoch = ++s.lastEpoch;
                KeepInWriteOrder();
                journalKeys = EncodeAll(epoch);
                folded = kFoldRows;
                batch.frame = s.frame.bytes();
                batch.dropThrough = s.file->LastSeq();
                break;
        }
        if (folded != 0) {
            FoldRows(folded);
            batch.clearTable = s.unfoldedClearAll;
            batch.rows = s.rows;
        }
        std::string error;
        const bool ok = s.file->Write(batch, error);
        if (!ok && s.file->lastWriteStatus() == PrefsFile::Status::Corrupt) {
            // Damaged under us: retrying would fail every frame and lose the session.
            ReplaceDamagedFile(error);
            folded = kAll;
        } else {
            ReportWrite(ok, error);
            if (!ok) return;
            s.epoch = epoch;
            s.journalKeys = journalKeys;
            s.journalBytes = (compaction == Compaction::None ? s.journalBytes : 0) + batch.frame.size();
        }
    }
    for (const SlotId id : s.dirty) s.slots[id].dirty = false;
    s.dirty.clear();
    s.clearPending = false;
    if (folded != 0) ForgetUnfolded(folded);
}

void PlayerPrefs::Close() {
    Flush();
    PrefsState& s = State();
    // A full fold, so the file closes as the plain table and an empty journal.
    if (s.file && (s.journalBytes > 0 || !s.unfolded.empty() || s.unfoldedClearAll)) {
        FoldRows(SIZE_MAX);
        PrefsFile::Batch batch;
        batch.clearTable = s.unfoldedClearAll;
        batch.rows = s.rows;
        batch.dropThrough = PrefsFile::kAllFrames;
        std::string error;
        // On failure the journal still holds every flushed frame; the next open folds it in.
        if (!s.file->Write(batch, error)) {
            Debug::LogWarning("PlayerPrefs: could not fold the journal of " + s.path + " in: " + error);
        }
    }
    s.file.reset();
    s.path.clear();
    s.slots.Clear();
    s.dirty.clear();
    s.clearPending = false;
    s.unfolded.clear();
    s.unfoldedClearAll = false;
    s.journalKeys = 0;
    s.journalBytes = 0;
    s.valueBytes = 0;
    s.rows.clear();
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
        const bool keep = opened.valuesRead && !opened.values.empty();
        PrefMap salvaged = keep ? std::move(opened.values) : PrefMap{};
        Debug::LogError("PlayerPrefs: " + path + " cannot be read (" + opened.error + "); moved it to " +
                        *aside + (keep ? " and starting afresh with the values it still held"
                                       : " and starting with defaults"));
        opened = PrefsFile::Open(path);
        // The damage lay where the fold writes, after every value was read: the fresh store takes
        // them, so the damaged file costs the player nothing.
        if (opened.status == PrefsFile::Status::Opened && !salvaged.empty()) {
            if (WriteAll(*opened.file, salvaged, error)) {
                opened.values = std::move(salvaged);
            } else {
                Debug::LogWarning("PlayerPrefs: could not keep the values of " + *aside + ": " + error);
            }
        }
    }
    if (opened.status != PrefsFile::Status::Opened) {
        Debug::LogError("PlayerPrefs: cannot open " + path + " (" + opened.error +
                        "); keeping preferences in memory only");
        return false;
    }
    PrefsState& s = State();
    s.file = std::move(opened.file);
    s.slots.Reserve(opened.values.size());
    for (auto& [key, value] : opened.values) {
        Slot& slot = s.slots[s.slots.Emplace(key).first];
        slot.value = std::move(value);
        slot.present = true;
    }
    s.valueBytes = ValueBytes(s.slots);
    s.epoch = ++s.lastEpoch;  // the file's journal is empty after the fold at open
    s.path = path;
    return true;
}

void PlayerPrefs::SetObserver(std::function<void(const PrefChange&)> observer) {
    State().observer = std::move(observer);
}

}  // namespace engine
