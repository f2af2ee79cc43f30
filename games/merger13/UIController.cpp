/*
 * Turns game events into changes of the HUD: panels are switched on and off, and labels and skill
 * buttons are redrawn from the shared game data and the board system. SetListenEvents wires the
 * handlers; the game-over panel and the star offer are reached through m_ArtTest, which
 * BehaviourAwake looks up. The Update methods read the current state when called and nothing here
 * polls it, so code that changes stars, sound or the saved undo has to call the matching one.
 */
#include "games/merger13/UIController.h"

#include <any>

#include "games/merger13/SpawnController.h"
#include "games/merger13/Systems.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "games/merger13/framework/Merger13Settings.h"
#include "games/merger13/framework/ServicesManager.h"
#include "platform/core/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/MainAll.h"

namespace skorvel::merger13 {

namespace {
constexpr float kUsableAlpha = 1.0f;
constexpr float kGreyedAlpha = 0.5f;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
// Until board data is set the price is 0, which a star count of 0 or more already meets.
int Price() { return Systems::BoardTile.m_BoardData ? Systems::BoardTile.m_BoardData->starSkillBreakRequire : 0; }

// The search goes on after the inserted value, so a value that contains the token is not replaced
// again. The token must not be empty.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}
}  // namespace

void SetSkillButton(engine::Button* button, bool usable) {
    if (!button) return;
    button->SetInteractable(usable);
    if (auto* group = button->GetComponent<engine::CanvasGroup>()) group->SetAlpha(usable ? kUsableAlpha : kGreyedAlpha);
}

UIController::UIController() : SHORT_LINK_ANDROID(Merger13Settings::Get().shortLinkAndroid) {}

void UIController::LocateController() { Controllers::Add(this); }

void UIController::SetListenEvents(EventController& controller, const EventsList& events) {
    // m_ArtTest is read when an event arrives, so handlers may be wired before BehaviourAwake;
    // without an art variant the call does nothing.
    auto art = [this](void (IArtTest::*call)()) {
        if (m_ArtTest) (m_ArtTest->*call)();
    };
    controller.ListenEvent(*events.GAME_INIT, [=, this](EventParam) {
        HidePause();
        art(&IArtTest::HideGameOver);
        art(&IArtTest::HideGetStar);
    });
    controller.ListenEvent(*events.UI_RESTART, [=, this](EventParam p) {
        // A restart from any sender but the pause panel's button is taken to come from the
        // game-over panel.
        if (IsSendFromPauseRestart(p.sender.Get())) {
            HidePause();
        } else {
            art(&IArtTest::HideGameOver);
        }
    });
    controller.ListenEvent(*events.GAME_OVER, [=, this](EventParam) {
        UpdateStar();
        art(&IArtTest::ShowGameOver);
    });
    controller.ListenEvent(*events.GAME_RESTART, [this](EventParam) { UpdateUndo(); });
    controller.ListenEvent(*events.UI_PAUSE, [this](EventParam) { ShowPause(); });
    controller.ListenEvent(*events.UI_RESUME, [this](EventParam) { HidePause(); });
    controller.ListenEvent(*events.UI_SHARE, [](EventParam) { MainAll::GoToFacebook(); });
    controller.ListenEvent(*events.UI_RATE, [](EventParam) { MainAll::Rating(); });
    controller.ListenEvent(*events.UI_MORE_STAR_YES, [=, this](EventParam) {
        art(&IArtTest::StopGetMoreStar);
        art(&IArtTest::HideGetStar);
        // The offer's stars are already added: the label follows them.
        UpdateStar();
    });
    controller.ListenEvent(*events.UI_MORE_STAR_NO, [=](EventParam) {
        art(&IArtTest::StopGetMoreStar);
        art(&IArtTest::HideGetStar);
        art(&IArtTest::ShowGameOver);
    });
    controller.ListenEvent(*events.GAME_GET_TARGET, [this](EventParam p) {
        // The pointer form of any_cast gives null for a payload that is not an int, so the popup
        // shows 0 instead of throwing.
        const int* target = std::any_cast<int>(&p.p0);
        ShowGetTarget(target ? *target : 0);
    });
    controller.ListenEvent(*events.UI_NEW_TARGET_OK, [this](EventParam) {
        // The popup closes before the check, because HideGetTarget also lifts the overlay and
        // would undo one raised as a result of the check.
        HideGetTarget();
        if (auto* spawn = Controllers::Get<SpawnController>()) spawn->CheckGameOverAfterShowGetTarget();
    });
}

void UIController::BehaviourAwake() {
    // The art variant must already be registered with Controllers here, as the lookup is not
    // repeated.
    m_ArtTest = Controllers::Get<IArtTest>();
    if (m_ArtTest) m_ArtTest->SetCommonUI(m_PlayAreaUI.Get(), m_BoardView.Get(), m_BoardUI.Get(), m_BoardPlay.Get());
    Show(m_PlayAreaUI, true);
}

void UIController::BehaviourStart() {
    UpdateStar();
    UpdateSound();
    UpdateUndo();
    // No other method here writes the price label, so the board data has to be in place by now.
    SetText(m_SkillBreakValue, std::to_string(Price()));
}

void UIController::ShowBlock() { Show(m_Block, true); }
void UIController::HideBlock() { Show(m_Block, false); }

void UIController::ShowPause() {
    Show(m_Block, true);
    Show(m_Pause, true);
}

// The overlay is a single switch shared with the goal popup, not a count: closing either panel
// lifts it for both.
void UIController::HidePause() {
    Show(m_Block, false);
    Show(m_Pause, false);
}

void UIController::ShowInGame() {
    Show(m_BoardPlay, true);
    Show(m_PlayAreaUI, true);
    Show(m_InGameUI, true);
}

void UIController::HideInGame() {
    Show(m_BoardPlay, false);
    Show(m_PlayAreaUI, false);
    Show(m_InGameUI, false);
}

void UIController::UpdateBestNumber() { SetText(m_TextBestNumber, std::to_string(Components::GameData.bestNumber)); }

void UIController::UpdateStar() {
    SetText(m_TextStar, std::to_string(Components::GameData.star));
    SetSkillButton(m_BtnSkillBreak.Get(), Components::GameData.star >= Price());
}

void UIController::UpdateSound() {
    Show(m_SoundOn, Components::GameData.isSound);
    Show(m_SoundOff, !Components::GameData.isSound);
}

void UIController::UpdateUndo() {
    // Undo needs both a saved state and a loaded reward; in the editor the saved state is enough.
    const bool usable = Systems::BoardTile.IsHaveSavedUndo() &&
                        (ServicesManager::IsRewardLoaded() || engine::Application::isEditor());
    SetSkillButton(m_BtnSkillUndo.Get(), usable);
}

std::string UIController::GoalMessage(int target) {
    // A target of 10 fills in 10 as the number made and 11 as the new goal.
    return Replace(Replace(kGoalMessage, "{0}", std::to_string(target)), "{1}", std::to_string(target + 1));
}

void UIController::ShowGetTarget(int target) {
    Show(m_Block, true);
    Show(m_GetTarget, true);
    SetText(m_TextTarget, std::to_string(target));
    SetText(m_TextNextTarget, GoalMessage(target));
    if (auto* particles = m_CongratParticle.Get()) particles->Play();
}

void UIController::HideGetTarget() {
    Show(m_Block, false);
    Show(m_GetTarget, false);
    if (auto* particles = m_CongratParticle.Get()) particles->Stop();
}

bool UIController::IsSendFromPauseRestart(const engine::GameObject* sender) const {
    // Without the null test, a missing sender would match a pause button that is not set.
    return sender && sender == m_ButtonRestartAtPause.Get();
}

}  // namespace skorvel::merger13
