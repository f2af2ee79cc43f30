#pragma once
// A map from a key to a set of values; a key is present only while its set is not empty.
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace skorvel::oru {

template <class TKey, class TValue>
class MultiValueDictionary {
public:
    using Set = std::unordered_set<TValue>;

    void Add(const TKey& key, const TValue& value) { _map[key].insert(value); }
    bool ContainsValue(const TKey& key, const TValue& value) const {
        auto it = _map.find(key);
        return it != _map.end() && it->second.contains(value);
    }
    void Remove(const TKey& key, const TValue& value) {
        auto it = _map.find(key);
        if (it == _map.end()) return;
        it->second.erase(value);
        if (it->second.empty()) _map.erase(it);
    }
    void RemoveWhere(const TKey& key, const std::function<bool(const TValue&)>& predicate) {
        auto it = _map.find(key);
        if (it == _map.end()) return;
        std::erase_if(it->second, predicate);
        if (it->second.empty()) _map.erase(it);
    }
    void Merge(const MultiValueDictionary* other) {
        if (!other) return;
        for (const auto& [key, values] : other->_map)
            for (const TValue& v : values) Add(key, v);
    }
    // The stored set; an absent key gives none, or with returnEmptySet a fresh empty set that is
    // not stored.
    const Set* GetValues(const TKey& key) const {
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : &it->second;
    }
    std::optional<Set> GetValues(const TKey& key, bool returnEmptySet) const {
        if (const Set* values = GetValues(key)) return *values;
        if (returnEmptySet) return Set{};
        return std::nullopt;
    }
    bool ContainsKey(const TKey& key) const { return _map.contains(key); }
    size_t KeyCount() const { return _map.size(); }

private:
    std::unordered_map<TKey, Set> _map;
};

}  // namespace skorvel::oru
