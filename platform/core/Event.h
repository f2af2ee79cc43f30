#pragma once
// The one multicast event type, for engine and service events as for onClick, onValueChanged and
// the other UI events.
//
// Handlers run in subscription order over a snapshot taken when the event is raised, so a handler
// may add or remove handlers (or destroy the event's owner's listeners) without disturbing that
// dispatch; a throwing handler ends the dispatch and the exception goes to the raiser.
//
// Handlers set as scene data (a builder or prefab factory) are persistent and carry their
// handler's name, so the runner can press a button by the handler it is bound to; code may name
// its handlers too. Persistent handlers run before code handlers and survive RemoveAllListeners.
// A copy (Instantiate) keeps the persistent handlers only, as a freshly loaded copy of scene data
// would; Refs captured by them are remapped to the copy. Code subscriptions belong to the object
// that made them and are never copied. Each handler runs as the component that subscribed it (the
// current component at Add), so a delayed call it makes dies with that component.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/CurrentComponent.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Listener = Handler;
    using Token = int;

    Event() = default;
    Event(const Event& other) { CopyPersistent(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyPersistent(other);
        return *this;
    }

    // Code handlers; each subscription returns a token that removes it.
    Token Add(Handler handler) { return AddEntry({}, nullptr, {}, std::move(handler)); }
    Token Add(std::string handlerName, Handler handler) {
        return AddEntry(std::move(handlerName), nullptr, {}, std::move(handler));
    }
    // Subscribes a member function; it can be removed again by (owner, member).
    template <class C>
    Token Add(C* owner, void (C::*member)(Args...)) {
        return AddEntry({}, owner, MemberKey(member), [owner, member](Args... args) { (owner->*member)(args...); });
    }
    Token AddListener(Handler handler) { return Add(std::move(handler)); }
    Token AddListener(std::string handlerName, Handler handler) { return Add(std::move(handlerName), std::move(handler)); }
    // Scene data: runs first, carries its handler's name, survives RemoveAllListeners and copies.
    void AddPersistentListener(std::string handlerName, Handler handler) {
        Edit().persistent.push_back({0, std::move(handlerName), nullptr, {}, std::move(handler), Subscriber()});
    }

    void Remove(Token token) {
        if (empty()) return;
        auto& code = Edit().code;
        for (auto it = code.begin(); it != code.end(); ++it)
            if (it->token == token) {
                code.erase(it);
                return;
            }
    }
    void RemoveListener(Token token) { Remove(token); }
    // Removes the latest subscription of this (owner, member), as removing a delegate does.
    template <class C>
    void Remove(C* owner, void (C::*member)(Args...)) {
        if (empty()) return;
        const auto key = MemberKey(member);
        auto& code = Edit().code;
        for (auto it = code.rbegin(); it != code.rend(); ++it)
            if (it->owner == owner && it->member == key) {
                code.erase(std::next(it).base());
                return;
            }
    }
    void RemoveOwner(const void* owner) {
        if (empty()) return;
        std::erase_if(Edit().code, [owner](const Entry& e) { return e.owner == owner; });
    }
    // Code handlers only; scene data stays.
    void RemoveAllListeners() {
        if (_lists && !_lists->code.empty()) Edit().code.clear();
    }
    // Everything, scene data included.
    void Clear() { _lists.reset(); }

    bool empty() const { return size() == 0; }
    size_t size() const { return _lists ? _lists->persistent.size() + _lists->code.size() : 0; }
    size_t listenerCount() const { return size(); }

    void Invoke(Args... args) const {
        if (empty()) return;
        // The lists as they are now, kept alive for this dispatch: an edit meanwhile copies them.
        const std::shared_ptr<const Lists> snapshot = _lists;
        for (const auto* list : {&snapshot->persistent, &snapshot->code})
            for (const Entry& e : *list) {
                if (e.subscriber) {
                    ComponentScope scope(*e.subscriber);
                    e.handler(args...);
                } else {
                    e.handler(args...);
                }
            }
    }
    void operator()(Args... args) const { Invoke(args...); }

    int GetPersistentEventCount() const { return _lists ? static_cast<int>(_lists->persistent.size()) : 0; }
    std::string GetPersistentMethodName(int index) const {
        return index >= 0 && index < GetPersistentEventCount() ? _lists->persistent[static_cast<size_t>(index)].name
                                                              : std::string();
    }
    std::vector<std::string> persistentHandlerNames() const {
        std::vector<std::string> names;
        if (_lists)
            for (const Entry& e : _lists->persistent) names.push_back(e.name);
        return names;
    }
    // Persistent names, then the names code handlers carry.
    std::vector<std::string> handlerNames() const {
        std::vector<std::string> names = persistentHandlerNames();
        if (_lists)
            for (const Entry& e : _lists->code)
                if (!e.name.empty()) names.push_back(e.name);
        return names;
    }
    bool HasHandler(std::string_view name) const {
        if (!_lists) return false;
        for (const auto* list : {&_lists->persistent, &_lists->code})
            for (const Entry& e : *list)
                if (e.name == name) return true;
        return false;
    }

private:
    struct MemberBytes {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const MemberBytes& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    struct Entry {
        Token token;
        std::string name;
        const void* owner;
        MemberBytes member;
        Handler handler;
        std::optional<Ref<Object>> subscriber;
    };
    static std::optional<Ref<Object>> Subscriber() {
        if (Object* current = CurrentComponent()) return Ref<Object>(current);
        return std::nullopt;
    }
    template <class M>
    static MemberBytes MemberKey(M member) {
        static_assert(sizeof(M) <= sizeof(MemberBytes::bytes));
        MemberBytes key;
        std::memcpy(key.bytes, &member, sizeof(M));
        return key;
    }
    Token AddEntry(std::string name, const void* owner, MemberBytes member, Handler handler) {
        Edit().code.push_back({_next, std::move(name), owner, member, std::move(handler), Subscriber()});
        return _next++;
    }

    struct Lists {
        std::vector<Entry> persistent;
        std::vector<Entry> code;
    };
    // The lists to change: copied first while a dispatch still walks them.
    Lists& Edit() {
        if (!_lists)
            _lists = std::make_shared<Lists>();
        else if (_lists.use_count() > 1)
            _lists = std::make_shared<Lists>(*_lists);
        return *_lists;
    }
    void CopyPersistent(const Event& other) {
        _lists.reset();
        if (other._lists && !other._lists->persistent.empty()) Edit().persistent = other._lists->persistent;
    }

    // Shared with the dispatches under way, so raising copies nothing.
    std::shared_ptr<Lists> _lists;
    Token _next = 1;
};

}  // namespace engine
