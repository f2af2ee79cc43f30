#pragma once
// The one multicast event type. Handlers run in subscription order over a snapshot taken when the
// event is raised; a throwing handler ends that dispatch and the exception goes to the raiser.
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) { return AddKeyed(nullptr, {}, std::move(handler)); }

    // Subscribes a member function; it can be removed again by (owner, member).
    template <class C>
    Token Add(C* owner, void (C::*member)(Args...)) {
        return AddKeyed(owner, MemberKey(member), [owner, member](Args... args) { (owner->*member)(args...); });
    }

    void Remove(Token token) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->token == token) {
                _handlers.erase(it);
                return;
            }
    }
    // Removes the latest subscription of this (owner, member), as removing a delegate does.
    template <class C>
    void Remove(C* owner, void (C::*member)(Args...)) {
        const auto key = MemberKey(member);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it)
            if (it->owner == owner && it->member == key) {
                _handlers.erase(std::next(it).base());
                return;
            }
    }
    void RemoveOwner(const void* owner) {
        std::erase_if(_handlers, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { _handlers.clear(); }
    bool empty() const { return _handlers.empty(); }
    size_t size() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        if (_handlers.empty()) return;
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& e : snapshot) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct MemberBytes {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const MemberBytes& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    struct Entry {
        Token token;
        const void* owner;
        MemberBytes member;
        Handler handler;
    };
    template <class M>
    static MemberBytes MemberKey(M member) {
        static_assert(sizeof(M) <= sizeof(MemberBytes::bytes));
        MemberBytes key;
        std::memcpy(key.bytes, &member, sizeof(M));
        return key;
    }
    Token AddKeyed(const void* owner, MemberBytes member, Handler handler) {
        _handlers.push_back({_next, owner, member, std::move(handler)});
        return _next++;
    }

    std::vector<Entry> _handlers;
    Token _next = 1;
};

}  // namespace engine
