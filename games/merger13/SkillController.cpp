/*
 * Runs the undo and break-one skills against the shared board in Components. Both entry points are
 * gated by the game state: undo needs PLAY, while break one switches between PLAY and BREAK_ONE
 * and waits there for a tile tap. A broken tile shrinks away, then SpawnController drops and
 * refills the columns, and its landing check puts the state back to PLAY. Connectors come off
 * before numbers change or a break is armed, and ShowTileFill draws them again afterwards.
 */
#include "games/merger13/SkillController.h"

#include "games/merger13/SpawnController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/UIController.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::merger13 {

engine::Ref<SkillController> SkillController::_current;

namespace {
constexpr float kFullTurn = 360.0f;
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { SkillController::_current = nullptr; });

const BoardTileSystem& Rules() { return Systems::BoardTile; }
// Without board data the price is 0, so a star check against it passes for a total of zero or
// more.
int Price() { return Rules().m_BoardData ? Rules().m_BoardData->starSkillBreakRequire : 0; }

void RedrawConnectors() {
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->ShowTileFill();
}
}  // namespace

void SkillController::Awake() { _current = this; }

void SkillController::LocateController() { Controllers::Add(this); }

void SkillController::SetListenEvents(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.PLAY_UNDO, [this](EventParam) { OnPlayUndoClick(); });
    controller.ListenEvent(*events.PLAY_BREAK_ONE, [this](EventParam) { OnPlayBreakOne(); });
}

void SkillController::OnPlayUndoClick() {
    if (engine::Application::isEditor()) {
        OnPlayUndo();
        return;
    }
    // The undo happens only if and when the video's reward arrives.
    if (AdsAll::Instance) AdsAll::Instance->ShowVideo();
}

void SkillController::OnPlayUndo() {
    if (Components::GameData.state != MergerGameState::PLAY || !Rules().IsHaveSavedUndo()) return;
    const Grid grid = Rules().LoadFromUndo();
    // Old connectors must go before the numbers change: ShowTileFill adds or recolours connectors
    // between equal tiles but does not take one away from a pair that no longer matches.
    Rules().RemoveAllTileFill();
    Board& board = Components::GameBoard;
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c)
            if (Tile* t = board.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)])
                Rules().SetTileNumber(*t, grid[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    Rules().UpdateMaxNumber();
    Rules().UpdateBestNumber();
    Rules().UpdateAllColorNumber();
    RedrawConnectors();
}

bool SkillController::IsBreaking() const {
    // The fall after a break ends in play; a game over or a restart ends it too.
    return m_IsBreaking && Components::GameData.state == MergerGameState::BREAK_ONE;
}

void SkillController::OnPlayBreakOne() {
    if (IsBreaking()) return;
    // The flag stays set after a finished break, since landing changes just the state. Left set,
    // it would make IsBreaking true as soon as the skill is armed again, and the next tap would be
    // ignored.
    m_IsBreaking = false;
    Game& game = Components::GameData;
    if (game.state == MergerGameState::BREAK_ONE) {
        game.state = MergerGameState::PLAY;
        RedrawConnectors();
    } else if (game.state == MergerGameState::PLAY && game.star >= Price()) {
        game.state = MergerGameState::BREAK_ONE;
        Rules().RemoveAllTileFill();
    }
}

// The price is checked again at the tap; if the stars no longer cover it, the skill disarms and
// the connectors return.
void SkillController::OnPlayBreakOne(Tile& t) {
    if (IsBreaking()) return;
    Game& game = Components::GameData;
    if (game.star < Price()) {
        game.state = MergerGameState::PLAY;
        RedrawConnectors();
        return;
    }
    m_IsBreaking = true;
    engine::Transform& transform = *t.transform;
    const float duration = Rules().m_BoardData->timeMergeTile;
    m_BreakTween = engine::Tweens::Sequence();
    m_BreakTween.Insert(0.0f, engine::ScaleTween(transform, engine::Vector3::zero(), duration));
    m_BreakTween.Insert(0.0f, engine::LocalRotateTween(transform, {0.0f, 0.0f, kFullTurn}, duration,
                                                       engine::RotateMode::LocalAxisAdd));
    Tile* broken = &t;
    // Stars are taken when the tween completes, not at the tap: 5 stars at a price of 3 leave 2.
    // The tile leaves the board before SpawnTileAtEmptyGrids runs, because that call fills the
    // cells it finds null.
    m_BreakTween.OnComplete([broken] {
        Game& g = Components::GameData;
        g.star = std::max(0, g.star - Price());
        Rules().RemoveTile(*broken);
        Rules().UpdateMaxNumber();
        Rules().UpdateBestNumber();
        Rules().UpdateAllColorNumber();
        if (auto* spawn = Controllers::Get<SpawnController>()) spawn->SpawnTileAtEmptyGrids();
        if (auto* hud = Controllers::Get<UIController>()) hud->UpdateStar();
    });
}

// ClearLastGame calls this before it removes the tiles, since the break's completion callback
// holds a plain pointer to one.
void SkillController::CancelBreak() {
    if (m_BreakTween.IsActive()) m_BreakTween.Kill();
    m_IsBreaking = false;
}

}  // namespace skorvel::merger13
