#pragma once
// Owns the board's scene objects: deals or restores the board when a game starts and lays it out
// in the play area, makes the falls and refills after every merge or break, draws the connectors
// between equal neighbours, and after each fall decides whether the target was reached or the game
// is lost. Also lays out the still copy of the board on the old art's game-over panel.
#include <memory>

#include "games/merger13/BoardData.h"
#include "games/merger13/Components.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/tween/Sequence.h"

namespace skorvel::merger13 {

class SpawnController : public engine::Behaviour,
                        public IController,
                        public IEventListener,
                        public IEventBehaviour,
                        public IEventStart {
public:
    std::shared_ptr<BoardData> m_BoardData;
    engine::Ref<engine::BoxCollider2D> m_PlayArea;
    engine::Ref<engine::BoxCollider2D> m_ViewAreaGameOver;
    engine::Ref<engine::Transform> m_TilesRoot;
    engine::Ref<engine::Transform> m_TilesGameOverRoot;
    int m_CountMove = 0;
    int m_CountMoveEnd = 0;
    engine::Tween m_GameOverTween;
    // The new board's pop-in; a restart stops it with the rest of the old board's motion.
    engine::Sequence m_AppearTween;

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override;

    // Stops everything the old board still has moving (wobble, pop-in, slides, wipes, breaks and
    // falls) and removes its tiles and connectors; taps wait for the next board.
    void ClearLastGame();
    void InitNewGame();
    void SpawnBoardTiles(int size, engine::Transform& tilesRoot, const engine::GameObject& prefabTile);
    Tile& SpawnNewTile(int number, int row, int col, engine::Vector3 tileSize, engine::Transform& tilesRoot,
                       const engine::GameObject& prefabTile);
    static engine::Vector3 GetPosition(int row, int col, engine::Vector3 offset, engine::Vector3 gridSize,
                                       engine::Vector3 halfGridSize);
    static engine::Vector3 GetScaleSpriteFit(const engine::Sprite& sprite, engine::Vector3 gridSize, int width,
                                             int height, float space);
    // The number of equal pairs found; 0 means no two equal tiles touch.
    int ShowTileFill();
    TileFill& ShowTileFill(Tile& tileOrigin, Tile& tileConnect, bool isLeftRight);
    void SpawnTileAtEmptyGrids();
    void MoveTileDown(Tile& tile, int rowFrom, int rowTo, int col);
    void NewTileDownTo(int row, int col);
    void CheckMoveDownEnd();
    void GetTargetNumber();
    void CheckGameOverAfterShowGetTarget();
    void GameOver();
    void ShowTweenGameOver();
    void ShowGameOverBoardView();
    void SpawnGameOverViewTiles(engine::Transform& tilesRoot, const engine::GameObject& prefabTile);

    // Falls still under way in the current refill.
    bool IsFalling() const { return m_CountMoveEnd < m_CountMove; }

private:
    engine::Routine Fall(Tile* tile, engine::Vector3 from, engine::Vector3 to);
    // The geometry of a board of size cells laid into a box.
    static PlayArea Measure(const engine::BoxCollider2D& box, int size, float tileGridRatio);
};

}  // namespace skorvel::merger13
