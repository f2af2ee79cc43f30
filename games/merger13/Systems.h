#pragma once
// The game's stateless systems, made once for the app run.
#include "games/merger13/BoardTileSystem.h"

namespace skorvel::merger13 {

class EmptySystem {
public:
    void DoSomething() {}
};

class Systems {
public:
    static EmptySystem Empty;
    static BoardTileSystem BoardTile;
};

}  // namespace skorvel::merger13
