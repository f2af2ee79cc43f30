#pragma once
// Every tuning value and picture of the board, set as scene data.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace skorvel::merger13 {

class BoardData : public engine::Object, public std::enable_shared_from_this<BoardData> {
public:
    BoardData() : engine::Object("BoardData") {}

    int size = 5;
    int undoMax = 3;
    int normalTargetNumber = 7;
    int testTargetNumber = 6;
    float tileGridRatio = 0.9f;
    float timeMergeTile = 0.2f;      // s: merge move, appear, vanish and break
    float timeSpawnTile = 0.25f;     // s: every fall
    float timeGameOverTween = 1.0f;  // s: period of the game-over wobble
    float angleGameOverTween = 8.0f;
    // Templates (held outside every scene).
    engine::GameObject* prefabTile = nullptr;
    engine::GameObject* prefabTileFill = nullptr;
    engine::GameObject* prefabTileGameOver = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> colorNumbers;  // tile face per number
    std::vector<std::shared_ptr<engine::Sprite>> colorFills;    // between vertical neighbours
    std::vector<std::shared_ptr<engine::Sprite>> colorFillsV;   // between horizontal neighbours
    std::vector<engine::Color> colorNumbersInside;              // label colour per number
    int sortOrderFillLeftRight = 1;
    int sortOrderFillUpDown = 1;
    int sortOrderTile = 2;
    int sortOrderTileText = 3;
    int sortOrderTileTop = 5;
    int sortOrderTileTextTop = 6;
    int starSkillBreakRequire = 20;
    float getMoreStarTimeCountDown = 5.0f;  // s
    bool isShowTileFillNorthEast = true;
};

}  // namespace skorvel::merger13
