/*
 * Holds the skins and ring shapes and picks one by level number, wrapping round each list; the
 * newest instance of each class registers itself as the shared one.
 */
#include "games/balldown/SkinMan.h"

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"

namespace skorvel::balldown {

engine::Ref<SkinMan> SkinMan::_instance;
engine::Ref<ShapeMan> ShapeMan::_instance;

namespace {
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    SkinMan::_instance = nullptr;
    ShapeMan::_instance = nullptr;
});
}  // namespace

// C++ remainders keep the sign of i: with a count of 5, -1 gives -1 and becomes 4, while 7 gives
// 2. The count must not be zero, so both callers handle an empty list first.
int CycleIndex(int i, int count) {
    const int r = i % count;
    return r < 0 ? r + count : r;
}

SkinMan::SkinMan() { _instance = this; }
SkinMan::SkinMan(const SkinMan& other) : engine::Behaviour(other), m_list(other.m_list) { _instance = this; }

Skin SkinMan::GetSkin(int i) const {
    if (m_list.empty()) {
        engine::Debug::LogWarning("BallDown: no skins, using the default skin");
        return Skin{};
    }
    return m_list[static_cast<size_t>(CycleIndex(i, static_cast<int>(m_list.size())))];
}

ShapeMan::ShapeMan() { _instance = this; }
ShapeMan::ShapeMan(const ShapeMan& other) : engine::Behaviour(other), m_list(other.m_list) { _instance = this; }

engine::GameObject* ShapeMan::GetShape(int level) const {
    if (m_list.empty()) {
        engine::Debug::LogError("BallDown: no ring shapes");
        return nullptr;
    }
    return m_list[static_cast<size_t>(CycleIndex(level, static_cast<int>(m_list.size())))].Get();
}

}  // namespace skorvel::balldown
