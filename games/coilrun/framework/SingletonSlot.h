#pragma once
// The framework's scene singletons all keep their instance the same way: the first one made takes
// the slot, a second one says so and removes its own scene object, and the slot is given up only
// by the instance that holds it.
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::oru {

inline constexpr std::string_view kSingletonWarning = "A singleton can only be instantiated once!";

enum class SecondInstance { Warn, Silent };

// False when another live instance holds the slot; this one's scene object is then destroyed.
template <class T>
bool ClaimInstance(engine::Ref<T>& slot, T* self, SecondInstance second = SecondInstance::Warn) {
    if (T* held = slot.Get(); held && held != self) {
        if (second == SecondInstance::Warn) engine::Debug::LogWarning(kSingletonWarning);
        engine::Object::Destroy(&self->gameObject());
        return false;
    }
    slot = self;
    return true;
}

template <class T>
void ReleaseInstance(engine::Ref<T>& slot, const T* self) {
    if (slot.Get() == self) slot = nullptr;
}

}  // namespace skorvel::oru
