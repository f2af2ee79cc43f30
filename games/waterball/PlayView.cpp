/*
 * The in-level screen keeps its ink bar, crown icons, brush and countdown in step with play.
 * SetMap takes the limits of a map and resets the display, then drawing events add to lineLength,
 * from which the bar and crowns are worked out again. OnOpen unlocks the buttons and an ended or
 * won game locks them until the next opening. The button handlers pass hints, restarts and the way
 * home on to the game's managers.
 */
#include "games/waterball/PlayView.h"

#include <algorithm>
#include <cmath>

#include "games/waterball/ControlCountReWard.h"
#include "games/waterball/CommonTools.h"
#include "games/waterball/DrawLineManager.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/JsonLinesPrompt.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/MainCoffeeAni.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/kit/TweenComponents.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::waterball {

engine::Ref<PlayView> PlayView::_current;

namespace {
// The constant exists for its initialiser, which hands StaticState a function that clears the
// static reference to the view.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { PlayView::_current = nullptr; });
constexpr const char* kPromptBought = "Draw line follow green line !";
constexpr float kCountStep = 1.0f;
const char* UI = GameConfigs::ResourcesPath_UI;

template <class T>
engine::Ref<T> Bound(const PlayView& view, const char* name) {
    return view.FindComponet<T>(name);
}
engine::RectTransform* RectOf(const PlayView& view, const char* name) {
    engine::GameObject* node = view.FindNode(name);
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}
// The cast cuts off the fraction, so 0.999 shows as "99%" and "100%" appears only when nothing has
// been used.
std::string Percent(float a) { return std::to_string(static_cast<int>(a * 100.0f)) + "%"; }
}  // namespace

void PlayView::Awake() { _current = this; }

void PlayView::BindElement() {
    sldLine = Bound<engine::Slider>(*this, "LineSlider");
    rtfBg = RectOf(*this, "LineSlider");
    crown2Node = RectOf(*this, "picCrown2Node");
    crown3Node = RectOf(*this, "picCrown3Node");
    for (int i = 0; i < 3; ++i) {
        // Node names count from 1 and the array from 0, so entry 0 holds "CrownItem1" and
        // "picCrownIcon1".
        const std::string n = std::to_string(i + 1);
        crownItem[static_cast<size_t>(i)] = {FindNode("CrownItem" + n), nullptr, FindNode("picCrownIcon" + n)};
    }
    btnPrompt = Bound<engine::Button>(*this, "BtnPrompt");
    btnHome = Bound<engine::Button>(*this, "BtnHome");
    btnRestart = Bound<engine::Button>(*this, "BtnRestart");
    btnSavePromptLine = Bound<engine::Button>(*this, "BtnSavePromptLine");
    groupPaintBrush = RectOf(*this, "GroupPaintBrush");
    picPen = Bound<engine::Image>(*this, "picPen");
    lblSliderValue = Bound<engine::Text>(*this, "lblSliderValue");
    lblLevel = Bound<engine::Text>(*this, "lblLevel");
    lblGoldValue = Bound<engine::Text>(*this, "lblGoldValue");
    groupOutTime = FindNode("GroupOutTime");
    lblOutTime = Bound<engine::Text>(*this, "lblOutTime");
    finger = FindNode("picFinger");
    tsMask = Bound<engine::KitScaleTween>(*this, "MashHeartView");
    mask = FindNode("Mask");

    SetBtnFunc(btnPrompt.Get(), &PlayView::OnClickPromptBtn, "PlayView.OnClickPromptBtn");
    SetBtnFunc(btnHome.Get(), &PlayView::OnClickHomeBtn, "PlayView.OnClickHomeBtn");
    SetBtnFunc(btnRestart.Get(), &PlayView::OnClickRestartBtn, "PlayView.OnClickRestartBtn");
    SetBtnFunc(btnSavePromptLine.Get(), &PlayView::OnBtnSavePromptLineClick, "PlayView.OnBtnSavePromptLineClick");
    if (btnSavePromptLine) {
        DrawLineManager* draw = DrawLineManager::Instance.Get();
        // Decided once at binding: the button shows only if a draw manager exists by then and is
        // recording line points.
        btnSavePromptLine->gameObject().SetActive(draw && draw->isRecordLinePoint);
    }
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_GoldChange, {this, &PlayView::OnGoldChange});
}

void PlayView::OnRegister() {
    EventDispatcher* bus = Bus();
    if (!bus) return;
    // Each listener added here has its counterpart in OnUnRegister with the same event and method,
    // so an entry must be added or removed in both.
    bus->AddListenerTrigger(EventNameList::Event_OnDrawingLine, {this, &PlayView::OnDrawingLine});
    bus->AddListenerTrigger(EventNameList::Event_TouchPosition, {this, &PlayView::OnTouchPosition});
    bus->AddListenerTrigger(EventNameList::Event_StartTouch, {this, &PlayView::StartTouch});
    bus->AddListenerTrigger(EventNameList::Event_EndTouch, {this, &PlayView::EndTouch});
    bus->AddListenerTrigger(EventNameList::Event_RotatePaint, {this, &PlayView::OnPaintBrushRotation});
    bus->AddListenerTrigger(EventNameList::Event_OnShowPromptFinger, {this, &PlayView::SetFingerActive});
    bus->AddListenerTrigger(EventNameList::Event_RefreshGameState, {this, &PlayView::OnRefreshGameState});
}

void PlayView::OnUnRegister() {
    EventDispatcher* bus = Bus();
    if (!bus) return;
    bus->RemoveListenerTrigger(EventNameList::Event_OnDrawingLine, {this, &PlayView::OnDrawingLine});
    bus->RemoveListenerTrigger(EventNameList::Event_TouchPosition, {this, &PlayView::OnTouchPosition});
    bus->RemoveListenerTrigger(EventNameList::Event_StartTouch, {this, &PlayView::StartTouch});
    bus->RemoveListenerTrigger(EventNameList::Event_EndTouch, {this, &PlayView::EndTouch});
    bus->RemoveListenerTrigger(EventNameList::Event_RotatePaint, {this, &PlayView::OnPaintBrushRotation});
    bus->RemoveListenerTrigger(EventNameList::Event_OnShowPromptFinger, {this, &PlayView::SetFingerActive});
    bus->RemoveListenerTrigger(EventNameList::Event_RefreshGameState, {this, &PlayView::OnRefreshGameState});
}

void PlayView::OnOpen() {
    UIMediator::OnOpen();
    SetBtnState(true);
    // Ends routines left from an earlier opening. An old HideMaskAfter could otherwise hide the
    // mask that is shown again below.
    StopAllRoutines();
    WaterGameManager* wallet = WaterGameManager::Instance();
    wallet->SetGameTimes();
    if (lblGoldValue) lblGoldValue->SetText(std::to_string(wallet->Gold()));
    wallet->CheckInterstitial();
    const auto* items = Module<ItemTempDataModule>();
    if (const ItemTempData* pen = items ? items->GetSelectData(ItemTempType::Pen) : nullptr; pen && picPen)
        picPen->SetSprite("Texture/" + pen->data->Icon);
    if (mask) {
        // The mask gets a new random place before it is made active, so it is not seen jumping
        // there.
        const float x = static_cast<float>(engine::Random::Range(-400, 400));
        const float y = static_cast<float>(engine::Random::Range(-500, 400));
        mask->transform().SetLocalPosition({x, y, 0.0f});
        mask->SetActive(true);
    }
    if (engine::KitScaleTween* tween = tsMask.Get()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
        // The wait covers the tween's whole run: a delay of 0.2 and a duration of 0.5 hide the
        // mask after 0.7 seconds.
        StartRoutine(HideMaskAfter(tween->delay + tween->duration));
    }
}

engine::Routine PlayView::HideMaskAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (mask) mask->SetActive(false);
}

void PlayView::SetMap(MapElement* map) {
    // A countdown still running for the previous map would call its callback during the new one,
    // so it is stopped and its handle emptied.
    if (outTimeCoroutine) {
        StopRoutine(outTimeCoroutine);
        outTimeCoroutine = {};
    }
    if (lblSliderValue) lblSliderValue->SetText("100%");
    if (finger) finger->SetActive(false);
    if (groupOutTime) groupOutTime->SetActive(false);
    if (sldLine) sldLine->SetValue(1.0f);
    lineLength = 0.0f;
    const LevelDataItem* level = map ? map->LevelData() : nullptr;
    if (lblLevel && level) lblLevel->SetText("Level " + std::to_string(level->data->Level));
    SetPaintBrushActive(false);
    nowMap = map;
    // Without level data only the display above is reset. The length limit, crown marks and crown
    // icons keep their earlier values.
    if (!level) return;
    // CrownLimit(1) is the length that empties the bar. The limits for two and three crowns are
    // lengths on the same scale.
    const float full = level->CrownLimit(1), two = level->CrownLimit(2), three = level->CrownLimit(3);
    maxLineLength = full;
    const float w = rtfBg ? rtfBg->rect().width : 0.0f;
    if (full > 0.0f) {
        // The bar shows what is left, so a mark sits at the share remaining when its limit is
        // reached. With limits of 1000, 600 and 400 and a width of 500, the two-crown mark goes to
        // (1 - 0.6) * 500 = 200 and the three-crown mark to 300. The check on full avoids dividing
        // by zero.
        if (crown2Node) crown2Node->SetAnchoredPosition({(1.0f - two / full) * w, crown2Node->anchoredPosition().y});
        if (crown3Node) crown3Node->SetAnchoredPosition({(1.0f - three / full) * w, crown3Node->anchoredPosition().y});
    }
    for (CrownItem& crown : crownItem)
        if (crown.objCronwIcon) crown.objCronwIcon->SetActive(true);
}

void PlayView::RefreshBar() {
    // With a limit of 1000 and 250 drawn, this gives 0.75 and "75%". Drawing past the limit stays
    // at 0, and a limit of 0 gives 0 without a division.
    const float a = maxLineLength > 0.0f ? std::max(0.0f, (maxLineLength - lineLength) / maxLineLength) : 0.0f;
    if (sldLine) sldLine->SetValue(a);
    if (lblSliderValue) lblSliderValue->SetText(Percent(a));
    const LevelDataItem* level = nowMap ? nowMap->LevelData() : nullptr;
    if (!level) return;
    auto hide = [this](size_t i) {
        if (crownItem[i].objCronwIcon) crownItem[i].objCronwIcon->SetActive(false);
    };
    // With limits of 600 for two crowns and 400 for three, a length of 450 hides the third icon
    // and 650 hides the second and third. A length exactly on a limit keeps its crown. Icons are
    // only hidden here, and SetMap shows them again.
    if (lineLength > level->CrownLimit(2)) {
        hide(1);
        hide(2);
    } else if (lineLength > level->CrownLimit(3)) {
        hide(2);
    }
}

// Swings the brush between minAngle and maxAngle by twice the given amount and turns round at
// either end. If the range were 10 to 40, an angle of 38 rising with v = 2 would be capped at 40
// and flip isRight, and the next equal step would give 36.
void PlayView::Wiggle(float v) {
    if (!groupPaintBrush) return;
    const float a = 2.0f * v;
    const float z = groupPaintBrush->transform().localEulerAngles().z;
    float angle;
    if (isRight) {
        angle = std::max(z - a, minAngle);
        if (angle <= minAngle) isRight = false;
    } else {
        angle = std::min(z + a, maxAngle);
        // The turn comes up to one degree before the top, while the lower end has to be reached in
        // full.
        if (angle >= maxAngle - 1.0f) isRight = true;
    }
    groupPaintBrush->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void PlayView::OnDrawingLine(const std::any& data) {
    const auto* value = std::any_cast<float>(&data);
    if (!value) return;
    // The payload is the length added since the last event, not the total, so each event must be
    // counted exactly once.
    lineLength += *value;
    RefreshBar();
    Wiggle(*value);
}

void PlayView::OnTouchPosition(const std::any& data) {
    if (const auto* p = std::any_cast<engine::Vector2>(&data); p && groupPaintBrush)
        groupPaintBrush->transform().SetLocalPosition({p->x, p->y, 0.0f});
}

void PlayView::StartTouch(const std::any& data) {
    // The brush is moved before it is shown, so it does not appear for a moment at its last place.
    OnTouchPosition(data);
    SetPaintBrushActive(true);
}

void PlayView::EndTouch(const std::any&) { SetPaintBrushActive(false); }

void PlayView::OnPaintBrushRotation(const std::any& data) {
    if (const auto* value = std::any_cast<float>(&data)) Wiggle(*value);
}

void PlayView::SetFingerActive(const std::any& data) {
    const auto* show = std::any_cast<bool>(&data);
    if (!show || !finger) return;
    finger->SetActive(*show);
    // Only showing restarts the tween, so the finger's animation begins from its start each time
    // it appears.
    if (!*show) return;
    if (auto* tween = finger->GetComponent<engine::KitScaleTween>()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PlayView::OnRefreshGameState(const std::any& data) {
    const auto* gs = std::any_cast<GameState>(&data);
    if (!gs || (*gs != GameState::End && *gs != GameState::WinLVL)) return;
    // This stops the countdown before its callback can run, and also the routine that would have
    // hidden the mask, which is why the mask is hidden by hand below.
    StopAllRoutines();
    outTimeCoroutine = {};
    if (finger) finger->SetActive(false);
    SetBtnState(false);
    if (mask) mask->SetActive(false);
}

void PlayView::OnGoldChange(const std::any&) {
    if (lblGoldValue) lblGoldValue->SetText(std::to_string(WaterGameManager::Instance()->Gold()));
}

void PlayView::OnOutTime(std::function<void()> action) {
    if (groupOutTime) groupOutTime->SetActive(true);
    callBack = std::move(action);
    outTime = 3;
    if (lblOutTime) lblOutTime->SetText(std::to_string(outTime));
    // On an inactive view no routine is started, so the callback is stored but the countdown does
    // not call it.
    if (gameObject().activeInHierarchy()) outTimeCoroutine = StartRoutine(CountDown());
}

engine::Routine PlayView::CountDown() {
    // The label goes 3, 2, 1, 0 in steps of one second, and the callback runs right after 0 is
    // set.
    while (outTime > 0) {
        co_await engine::WaitForSeconds(kCountStep);
        outTime -= 1;
        if (lblOutTime) lblOutTime->SetText(std::to_string(outTime));
    }
    // The handle is emptied and the group hidden before the callback. If the callback calls
    // SetMap, that does not try to stop this routine, and if it starts a new countdown, the new
    // handle is not wiped afterwards.
    outTimeCoroutine = {};
    if (groupOutTime) groupOutTime->SetActive(false);
    if (callBack) callBack();
}

void PlayView::SetBtnState(bool state) {
    // The flag backs up the interactable state: the handlers of these three buttons test it
    // themselves and do nothing while it is false.
    isCanClickBtn = state;
    for (auto* button : {btnPrompt.Get(), btnHome.Get(), btnRestart.Get()})
        if (button) button->SetInteractable(state);
}

void PlayView::SetPaintBrushActive(bool active) {
    if (groupPaintBrush) groupPaintBrush->gameObject().SetActive(active);
}

void PlayView::OnClickPromptBtn() {
    if (!isCanClickBtn) return;
    GameControl* control = GameControl::Instance();
    // A hint already on show gives only a tip, so pressing again does not use up another free one.
    if (control->isShowPromptLine) {
        TipsView::ShowTips(kPromptBought);
        return;
    }
    // A map without hint lines costs nothing: there is nothing to show.
    if (!JsonControl::Instance()->GetLinePrompt(MapControl::MapID())) {
        engine::Debug::LogWarning("no hint lines for map " + std::to_string(MapControl::MapID()));
        return;
    }
    ControlCountReWard* counter = ControlCountReWard::_current.Get();
    // The live counter is preferred, and the stored count stands in when no counter exists.
    const int free = counter ? counter->CountRewar() : ControlCountReWard::StoredCount();
    if (free <= 0) {
        AdsAll* ads = AdsAll::Instance.Get();
        if (ads && ads->CheckVideoAvailable())
            ads->ShowVideo();
        else
            TipsView::ShowTips(GameConfigs::Tips_NoneVideo);
        // Whether a video or a tip was shown, this press ends here without starting a hint or
        // changing the free count.
        return;
    }
    // Uses up one free hint, so 2 becomes 1. The new count is stored before the counter is told to
    // update.
    ControlCountReWard::SetStoredCount(free - 1);
    if (counter) counter->SetCount();
    OnRewardPrompt();
}

void PlayView::OnClickHomeBtn() {
    if (!isCanClickBtn) return;
    GameControl::Instance()->isShowPromptLine = false;
    CommonTools::PlayButtonSound();
    // The callback captures nothing, so it does not depend on this view, which it closes. It
    // closes the play screen before clearing the game, then opens the start screen.
    LoadMask::Load([] {
        auto* ui = WaterUIManager::Instance();
        ui->CloseUI("PlayView");
        GameControl::Instance()->ClearGame();
        ui->OpenUI("StartView", UI);
        GameControl::Instance()->ShowMainCoffeeAni(true);
    });
}

void PlayView::OnClickRestartBtn() {
    if (!isCanClickBtn) return;
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
    CommonTools::PlayButtonSound();
    ToCloseMenu();
    GameControl::Instance()->RestartGame();
}

void PlayView::OnBtnSavePromptLineClick() {
    if (DrawLineManager* draw = DrawLineManager::Instance.Get()) draw->SavePromptLineData();
}

void PlayView::StartPrompt() {
    if (!isCanClickBtn) return;
    if (finger) finger->SetActive(false);
    // Set before the draw manager starts the hint. While it stays true, OnClickPromptBtn answers
    // with a tip, and going home clears it.
    GameControl::Instance()->isShowPromptLine = true;
    if (DrawLineManager* draw = DrawLineManager::Instance.Get()) draw->StartPrompt();
    CommonTools::PlayButtonSound();
}

void PlayView::OnRewardPrompt() {
    StartPrompt();
    if (auto* levels = Module<LevelDataModule>())
        if (LevelDataItem* level = levels->GetSelectLevelData()) level->PromptLvl();
}

}  // namespace skorvel::waterball
