#pragma once
// Plain records kept apart from the scene objects they describe, keyed by the object's instance id.
// Records live in a pool and are recycled: one handed out again keeps the values it had when freed,
// except those its new owner sets. A record's address stays valid for the map's whole life, so
// records may point at each other.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace skorvel::merger13 {

class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    virtual const std::vector<int>& GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
};

template <class T>
class ComponentPool {
public:
    T* Get() {
        if (m_Pool.empty()) return m_Records.emplace_back(std::make_unique<T>()).get();
        T* record = m_Pool.back();
        m_Pool.pop_back();
        return record;
    }
    void Free(T* record) { m_Pool.push_back(record); }

private:
    std::vector<T*> m_Pool;  // the spares, last freed on top
    std::vector<std::unique_ptr<T>> m_Records;
};

template <class T>
class ComponentMap : public IComponentMap {
public:
    T* AddNew(int objID) {
        T* record = m_Pool.Get();
        Add(objID, record);
        return record;
    }
    void Add(int objID, T* component) {
        if (!m_Map.emplace(objID, component).second)
            throw std::invalid_argument("component map already holds object " + std::to_string(objID));
        m_IsArrayChanged = m_IsListChanged = true;
    }
    T* Get(int objID) const {
        const auto it = m_Map.find(objID);
        if (it == m_Map.end()) throw std::out_of_range("component map holds no object " + std::to_string(objID));
        return it->second;
    }
    bool IsContain(int objID) const override { return m_Map.contains(objID); }
    void Remove(int objID) override {
        const auto it = m_Map.find(objID);
        if (it == m_Map.end()) return;
        m_Pool.Free(it->second);
        m_Map.erase(it);
        m_IsArrayChanged = m_IsListChanged = true;
    }
    const std::vector<int>& GetArrayObjID() override {
        if (m_IsArrayChanged) {
            m_ArrayObjID = Ids();
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }
    // The same list object every time; removing records while iterating it only marks it stale,
    // so the iteration sees the identifiers as they were when it was fetched.
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            m_ListObjID.clear();
            for (const auto& [id, record] : m_Map) m_ListObjID.push_back(id);
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }
    size_t Count() const { return m_Map.size(); }
    const std::unordered_map<int, T*>& Map() const { return m_Map; }

private:
    std::vector<int> Ids() const {
        std::vector<int> ids;
        ids.reserve(m_Map.size());
        for (const auto& [id, record] : m_Map) ids.push_back(id);
        return ids;
    }

    std::unordered_map<int, T*> m_Map;
    std::vector<int> m_ArrayObjID;
    std::vector<int> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
    ComponentPool<T> m_Pool;
};

}  // namespace skorvel::merger13
