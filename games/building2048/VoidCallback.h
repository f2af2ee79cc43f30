#pragma once
// A handler bound to one object and one of its methods, taking nothing and giving nothing. Two
// made from the same object and method are equal, so a screen removes its handler from a list by
// making a new one for itself. Once the object is gone, invoking does nothing.
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "platform/core/Object.h"

namespace skorvel::building2048 {

class VoidCallback {
public:
    VoidCallback() = default;

    template <class T>
    static VoidCallback Of(T* target, void (T::*method)()) {
        static_assert(sizeof(method) <= kMethodBytes);
        VoidCallback c;
        c._owner = target ? target->GetInstanceID() : 0;
        c._type = std::type_index(typeid(T));
        std::memcpy(c._method.data(), &method, sizeof(method));
        c._call = [ref = engine::Ref<T>(target), method] {
            if (T* t = ref.Get()) (t->*method)();
        };
        return c;
    }
    // A free action without an owner; equal only to its copies.
    static VoidCallback From(std::function<void()> action);

    explicit operator bool() const { return static_cast<bool>(_call); }
    void operator()() const {
        if (_call) _call();
    }
    friend bool operator==(const VoidCallback& a, const VoidCallback& b) {
        return a._owner == b._owner && a._type == b._type && a._method == b._method && a._serial == b._serial;
    }

private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);
    int _owner = 0;
    std::type_index _type = std::type_index(typeid(void));
    std::array<unsigned char, kMethodBytes> _method{};
    unsigned long _serial = 0;
    std::function<void()> _call;
};

}  // namespace skorvel::building2048
