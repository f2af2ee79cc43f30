#pragma once
// Values by string key, kept in one array of entries found through an open-addressed index.
// An entry keeps its id for as long as its key is in the table (an erased id is reused later), so
// callers hold ids where they would hold pointers into a map. A lookup reads one index word and
// the entry it names; a walk over the entries goes through memory in order. With a node-based
// map, each lookup in a store of 100,000 keys missed the cache two or three times over.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class KeyTable {
public:
    using Id = uint32_t;
    static constexpr Id kNone = UINT32_MAX;

    // The entry for key, added with a value-initialised T when absent (second is then true).
    std::pair<Id, bool> Emplace(std::string_view key) {
        const uint64_t hash = Hash(key);
        if (const Id next = _last + 1; next < _entries.size() && _entries[next].hash == hash &&
                                       _entries[next].live && _entries[next].key == key) {
            _last = next;
            return {next, false};
        }
        const size_t i = Find(key, hash);
        if (i != kNotFound) return {_last = Unpack(_index[i]), false};
        if ((_live + 1) * 2 > _index.size()) Rehash(_index.empty() ? 16 : _index.size() * 2);
        Id id;
        if (!_free.empty()) {
            id = _free.back();
            _free.pop_back();
            Entry& entry = _entries[id];
            entry.key.assign(key);
            entry.value = T();
            entry.hash = hash;
            entry.live = true;
        } else {
            id = Id(_entries.size());
            _entries.push_back(Entry{std::string(key), T(), hash, true});
        }
        ++_live;
        Place(hash, id);
        _last = id;
        return {id, true};
    }

    Id Find(std::string_view key) const {
        const size_t i = Find(key, Hash(key));
        return i == kNotFound ? kNone : Unpack(_index[i]);
    }

    void Erase(Id id) {
        Entry& entry = _entries[id];
        size_t hole = Find(entry.key, entry.hash);
        // Backward shift: each later word of the run whose home lies at or before the hole moves
        // into it, so lookups never need markers for erased keys.
        for (size_t j = (hole + 1) & Mask(); _index[j] != kEmpty; j = (j + 1) & Mask()) {
            const size_t home = _entries[Unpack(_index[j])].hash & Mask();
            if (((j - home) & Mask()) >= ((j - hole) & Mask())) {
                _index[hole] = _index[j];
                hole = j;
            }
        }
        _index[hole] = kEmpty;
        entry.key.clear();
        entry.value = T();
        entry.live = false;
        _free.push_back(id);
        --_live;
    }

    void Clear() {
        _entries.clear();
        _free.clear();
        _index.clear();
        _live = 0;
        _last = kNone;
    }

    void Reserve(size_t count) {
        _entries.reserve(count);
        size_t size = _index.empty() ? 16 : _index.size();
        while (size < count * 2) size *= 2;
        if (size != _index.size()) Rehash(size);
    }

    // Puts the listed entries first, in the order given, and every other one after them in the
    // order it stood; the erased ids go. Lookups in the listed order then walk memory forwards.
    // Returns false, changing nothing, when the list already names ids 0, 1, 2...; otherwise
    // renumbered maps each old id to its new one (kNone for an erased id).
    bool Renumber(const std::vector<Id>& order, std::vector<Id>& renumbered) {
        bool inOrder = true;
        for (size_t i = 0; i < order.size() && inOrder; ++i) inOrder = order[i] == Id(i);
        if (inOrder) return false;
        renumbered.assign(_entries.size(), kNone);
        std::vector<Entry> entries;
        entries.reserve(_live);
        auto take = [&](Id id) {
            renumbered[id] = Id(entries.size());
            entries.push_back(std::move(_entries[id]));
        };
        for (const Id id : order) take(id);
        for (Id id = 0; id < Id(_entries.size()); ++id)
            if (_entries[id].live && renumbered[id] == kNone) take(id);
        _entries = std::move(entries);
        _free.clear();
        _last = kNone;
        Rehash(_index.size());
        return true;
    }

    size_t size() const { return _live; }
    const std::string& Key(Id id) const { return _entries[id].key; }
    T& operator[](Id id) { return _entries[id].value; }
    const T& operator[](Id id) const { return _entries[id].value; }

    // Calls f(id, key, value) for every entry, in id order.
    template <class F>
    void ForEach(F&& f) {
        for (Id id = 0; id < Id(_entries.size()); ++id)
            if (_entries[id].live) f(id, std::as_const(_entries[id].key), _entries[id].value);
    }
    template <class F>
    void ForEach(F&& f) const {
        for (Id id = 0; id < Id(_entries.size()); ++id)
            if (_entries[id].live) f(id, _entries[id].key, _entries[id].value);
    }

private:
    struct Entry {
        std::string key;
        T value;
        uint64_t hash = 0;
        bool live = false;
    };
    // An index word: the hash's top half, to skip most other keys without reading their entry,
    // and the id plus one; zero is empty.
    static constexpr uint64_t kEmpty = 0;
    static constexpr uint64_t kTagMask = 0xffffffff00000000u;
    static constexpr size_t kNotFound = SIZE_MAX;

    static uint64_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    static uint64_t Pack(uint64_t hash, Id id) { return (hash & kTagMask) | (uint64_t(id) + 1); }
    static Id Unpack(uint64_t word) { return Id(uint32_t(word) - 1); }
    size_t Mask() const { return _index.size() - 1; }

    size_t Find(std::string_view key, uint64_t hash) const {
        if (_live == 0) return kNotFound;
        const uint64_t tag = hash & kTagMask;
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const uint64_t word = _index[i];
            if (word == kEmpty) return kNotFound;
            if ((word & kTagMask) == tag) {
                const Entry& entry = _entries[Unpack(word)];
                if (entry.hash == hash && entry.key == key) return i;
            }
        }
    }

    void Rehash(size_t size) {
        _index.assign(size, kEmpty);
        for (Id id = 0; id < Id(_entries.size()); ++id)
            if (_entries[id].live) Place(_entries[id].hash, id);
    }

    // Files id in the first empty word of its hash's run.
    void Place(uint64_t hash, Id id) {
        size_t i = hash & Mask();
        while (_index[i] != kEmpty) i = (i + 1) & Mask();
        _index[i] = Pack(hash, id);
    }

    std::vector<Entry> _entries;
    std::vector<Id> _free;
    std::vector<uint64_t> _index;  // a power of two in size, at most half full
    size_t _live = 0;
    // The entry the last Emplace found or added. A frame's writes tend to come in the order of the
    // last frame's, so the entry after it is tried before the index.
    Id _last = kNone;
};

}  // namespace engine
