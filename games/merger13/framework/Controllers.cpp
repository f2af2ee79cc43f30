/*
 * Holds the one table behind Dict, which maps a type to an engine object reference, and registers
 * a reset that empties it.
 */
#include "games/merger13/framework/Controllers.h"

#include "platform/core/StaticState.h"

namespace skorvel::merger13 {

namespace {
std::unordered_map<std::type_index, engine::Ref<engine::Object>> m_Dict;
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { m_Dict.clear(); });
}  // namespace

std::unordered_map<std::type_index, engine::Ref<engine::Object>>& Controllers::Dict() { return m_Dict; }

}  // namespace skorvel::merger13
