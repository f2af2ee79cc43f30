#pragma once
// The registry through which Merger13's controllers find each other and the scene's assets: one
// entry per type, overwritten by every visit of the game scene and never removed. Entries are
// handles, so one left from an earlier visit reads as none rather than dangling.
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace skorvel::merger13 {

class Controllers {
public:
    template <class T>
    static void Add(T* controller) {
        if (!controller) engine::Debug::LogError("add null controller");
        engine::Object* object = nullptr;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            object = controller;
        } else {
            object = dynamic_cast<engine::Object*>(controller);
        }
        Dict()[std::type_index(typeid(T))] = engine::Ref<engine::Object>(object);
    }

    template <class T>
    static T* Get() {
        const auto& dict = Dict();
        const auto it = dict.find(std::type_index(typeid(T)));
        if (it == dict.end()) return nullptr;
        engine::Object* object = it->second.Get();
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }

private:
    static std::unordered_map<std::type_index, engine::Ref<engine::Object>>& Dict();
};

}  // namespace skorvel::merger13
