/*
 * Drives the game-over panel and the star offer for two art variants that answer the same IArtTest
 * calls. Each variant switches its own objects, fills the labels from the state in Components and
 * tells the UIController when to hide or bring back the in-game HUD. The offer's countdown is
 * shared: ShowGetStar starts it, and it ends with HideGetStar and UI_MORE_STAR_NO unless
 * StopGetMoreStar cancels it first. SetCommonUI has to hand over the board objects before the
 * game-over calls can switch them.
 */
#include "games/merger13/ArtNewController.h"
#include "games/merger13/ArtOldController.h"
#include "games/merger13/SpawnController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/UIController.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"

namespace skorvel::merger13 {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
// m_BoardData must be set before a star offer opens, because the reference is taken straight from
// it.
const BoardData& Tuning() { return *Systems::BoardTile.m_BoardData; }

void SubscribeNothing(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.GAME_INIT, [](EventParam) {});
}

void StartCountDown(engine::Behaviour& art, const engine::Ref<engine::Image>& image, engine::RoutineHandle& handle,
                    IArtTest& owner) {
    // Filled here because the routine first writes to the image one frame later.
    if (engine::Image* fill = image.Get()) fill->SetFillAmount(1.0f);
    handle = art.StartRoutine(MoreStarCountDown(art, image, owner));
}

void StopCountDown(engine::Behaviour& art, engine::RoutineHandle& handle) {
    art.StopRoutine(handle);
    handle = {};
}

}  // namespace

engine::Routine MoreStarCountDown(engine::Behaviour& art, engine::Ref<engine::Image> image, IArtTest& owner) {
    const float full = Tuning().getMoreStarTimeCountDown;
    float t = full;
    // With a full time of 5 s, 1.5 s of frames leave t at 3.5 and the fill at 0.7. A time of zero
    // or less skips the loop, and the offer closes at once.
    while (t > 0.0f) {
        co_await engine::NextFrame();
        t -= engine::Time::deltaTime();
        // The last frame can take t below zero, which is clamped to an empty image. The image is
        // fetched again each frame, since it can vanish while the routine waits.
        if (engine::Image* fill = image.Get()) fill->SetFillAmount(full > 0.0f ? std::max(0.0f, t) / full : 0.0f);
    }
    // The offer closes before the event goes out, so listeners find the panel already hidden.
    owner.HideGetStar();
    if (auto* events = Controllers::Get<EventController>())
        events->RaiseEvent(*Controllers::Get<EventsList>()->UI_MORE_STAR_NO, EventParam(&art.gameObject()));
}

// --- new art -------------------------------------------------------------------------------------

void ArtNewController::LocateController() {
    Controllers::Add(this);
    // The second entry lets callers reach the art by its interface, without knowing the variant.
    Controllers::Add<IArtTest>(this);
}

void ArtNewController::SetListenEvents(EventController& controller, const EventsList& events) {
    SubscribeNothing(controller, events);
}

void ArtNewController::BehaviourAwake() { m_UIController = Controllers::Get<UIController>(); }

void ArtNewController::SetCommonUI(engine::GameObject* playArea, engine::GameObject* boardView,
                                   engine::GameObject* boardUI, engine::GameObject* boardPlay) {
    m_PlayArea = playArea;
    m_BoardView = boardView;
    m_BoardUI = boardUI;
    m_BoardPlay = boardPlay;
}

void ArtNewController::ShowGameOver() {
    Show(m_GameOver, true);
    const Game& game = Components::GameData;
    Show(m_NormalLabel, !game.isNewBest);
    Show(m_BestLabel, game.isNewBest);
    SetText(m_Best, std::to_string(game.bestNumber));
    SetText(m_Score, std::to_string(Components::GameBoard.maxNumber));
    if (UIController* hud = m_UIController.Get()) hud->HideInGame();
    // The wobbling board stays visible behind the panel.
    Show(m_BoardPlay, true);
    // Switched on after HideInGame, so that both end up active even if that call hides them.
    Show(m_PlayArea, true);
}

void ArtNewController::HideGameOver() {
    UIController* hud = m_UIController.Get();
    if (hud) hud->HideBlock();
    Show(m_GameOver, false);
    Show(m_BoardView, false);
    Show(m_BoardUI, false);
    if (hud) hud->ShowInGame();
}

void ArtNewController::ShowGetStar() {
    if (UIController* hud = m_UIController.Get()) hud->HideInGame();
    Show(m_GetMoreStar, true);
    SetText(m_TextGetStar, std::to_string(Components::Temp.starAdd));
    StartCountDown(*this, m_CountDown, m_MoreStarCountDown, *this);
    if (engine::Transform* star = m_StarTrans.Get()) {
        const float angle = Tuning().angleGameOverTween;
        // Without this, an offer shown twice in a row would leave two endless tweens turning the
        // same star.
        m_StarTween.Kill();
        // The swing starts at one end: with an angle of 8 it goes from 8 to -8 degrees and back,
        // each way taking timeGameOverTween.
        star->SetLocalEulerAngles({0.0f, 0.0f, angle});
        m_StarTween = engine::LocalRotateTween(*star, {0.0f, 0.0f, -angle}, Tuning().timeGameOverTween)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// The countdown is not stopped here, since it calls this method itself when time runs out. Closing
// the offer earlier also takes StopGetMoreStar, or UI_MORE_STAR_NO still follows.
void ArtNewController::HideGetStar() {
    if (UIController* hud = m_UIController.Get()) hud->HideBlock();
    Show(m_GetMoreStar, false);
    m_StarTween.Kill();
    m_StarTween = {};
}

void ArtNewController::StopGetMoreStar() { StopCountDown(*this, m_MoreStarCountDown); }

// --- old art -------------------------------------------------------------------------------------

void ArtOldController::LocateController() {
    Controllers::Add(this);
    Controllers::Add<IArtTest>(this);
}

void ArtOldController::SetListenEvents(EventController& controller, const EventsList& events) {
    SubscribeNothing(controller, events);
}

void ArtOldController::BehaviourAwake() { m_UIController = Controllers::Get<UIController>(); }

void ArtOldController::SetCommonUI(engine::GameObject* playArea, engine::GameObject* boardView,
                                   engine::GameObject* boardUI, engine::GameObject* boardPlay) {
    m_PlayArea = playArea;
    m_BoardView = boardView;
    m_BoardUI = boardUI;
    m_BoardPlay = boardPlay;
}

void ArtOldController::ShowGameOver() {
    UIController* hud = m_UIController.Get();
    if (hud) hud->ShowBlock();
    Show(m_GameOver, true);
    const Game& game = Components::GameData;
    Show(m_NormalGameOver, !game.isNewBest);
    Show(m_NewBestGameOver, game.isNewBest);
    SetText(m_TextNumberGameOver, std::to_string(Components::GameBoard.maxNumber));
    // Called before m_BoardView and m_BoardUI are switched on.
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->ShowGameOverBoardView();
    Show(m_BoardView, true);
    Show(m_BoardUI, true);
    if (hud) hud->HideInGame();
}

void ArtOldController::HideGameOver() {
    UIController* hud = m_UIController.Get();
    if (hud) hud->HideBlock();
    Show(m_GameOver, false);
    Show(m_BoardView, false);
    Show(m_BoardUI, false);
    if (hud) hud->ShowInGame();
}

void ArtOldController::ShowGetStar() {
    if (UIController* hud = m_UIController.Get()) hud->ShowBlock();
    Show(m_GetMoreStar, true);
    // The old art writes the gain with a sign: a starAdd of 20 reads +20 here and 20 in the new
    // art.
    SetText(m_TextGetStar, "+" + std::to_string(Components::Temp.starAdd));
    StartCountDown(*this, m_CountDown, m_MoreStarCountDown, *this);
}

void ArtOldController::HideGetStar() {
    if (UIController* hud = m_UIController.Get()) hud->HideBlock();
    Show(m_GetMoreStar, false);
}

void ArtOldController::StopGetMoreStar() { StopCountDown(*this, m_MoreStarCountDown); }

}  // namespace skorvel::merger13
