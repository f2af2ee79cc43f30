/*
 * Defines the game's shared systems and registers a reset that puts a new board system in place.
 */
#include "games/merger13/Systems.h"

#include "platform/core/StaticState.h"

namespace skorvel::merger13 {

EmptySystem Systems::Empty;
BoardTileSystem Systems::BoardTile;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Systems::BoardTile = BoardTileSystem(); });
}  // namespace

}  // namespace skorvel::merger13
