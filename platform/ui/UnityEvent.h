#pragma once
// The listener list behind onClick, onValueChanged and the other UI events. Listeners set as scene
// data (a builder or prefab factory) are persistent and carry their handler's name, so the runner
// can press a button by the handler it is bound to; code may name its listeners too.
//
// Persistent listeners run first, then code listeners, in the order they were added, over a
// snapshot taken when the event is raised. A copy (Instantiate) keeps the persistent listeners
// only, as a freshly loaded copy of scene data would; Refs captured by them are remapped to the copy.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class... Args>
class UnityEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    UnityEvent() = default;
    UnityEvent(const UnityEvent& other) : _persistent(other._persistent) {}
    UnityEvent& operator=(const UnityEvent& other) {
        if (this != &other) {
            _persistent = other._persistent;
            _code.clear();
        }
        return *this;
    }

    Token AddListener(Listener listener) { return AddListener(std::string(), std::move(listener)); }
    Token AddListener(std::string handlerName, Listener listener) {
        _code.push_back({_next, std::move(handlerName), std::move(listener)});
        return _next++;
    }
    void AddPersistentListener(std::string handlerName, Listener listener) {
        _persistent.push_back({0, std::move(handlerName), std::move(listener)});
    }
    void RemoveListener(Token token) {
        std::erase_if(_code, [token](const Entry& e) { return e.token == token; });
    }
    // Code listeners only; scene data stays.
    void RemoveAllListeners() { _code.clear(); }

    void Invoke(Args... args) const {
        if (_persistent.empty() && _code.empty()) return;
        std::vector<Entry> snapshot = _persistent;
        snapshot.insert(snapshot.end(), _code.begin(), _code.end());
        for (const Entry& e : snapshot) e.listener(args...);
    }

    int GetPersistentEventCount() const { return static_cast<int>(_persistent.size()); }
    std::string GetPersistentMethodName(int index) const {
        return index >= 0 && index < GetPersistentEventCount() ? _persistent[static_cast<size_t>(index)].name
                                                              : std::string();
    }
    std::vector<std::string> persistentHandlerNames() const {
        std::vector<std::string> names;
        for (const Entry& e : _persistent) names.push_back(e.name);
        return names;
    }
    // Persistent names, then the names code listeners carry.
    std::vector<std::string> handlerNames() const {
        std::vector<std::string> names = persistentHandlerNames();
        for (const Entry& e : _code)
            if (!e.name.empty()) names.push_back(e.name);
        return names;
    }
    bool HasHandler(std::string_view name) const {
        for (const auto* list : {&_persistent, &_code})
            for (const Entry& e : *list)
                if (e.name == name) return true;
        return false;
    }
    size_t listenerCount() const { return _persistent.size() + _code.size(); }

private:
    struct Entry {
        Token token;
        std::string name;
        Listener listener;
    };
    std::vector<Entry> _persistent;
    std::vector<Entry> _code;
    Token _next = 1;
};

}  // namespace engine
