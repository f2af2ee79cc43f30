/*
 * Runs the prize wheel from the draw to the payout. A tap on start picks the row first, by weight,
 * and the spin only presents that result: a temporary RotationMode object turns the wheel and
 * calls back when it stops. The end of the spin credits gold, uses up the turn and offers the
 * video, whose reward event arms the wheel again. mIndex carries the drawn row from the draw to
 * the payout, isDrawing blocks taps during a spin, and isCanTurntable tells whether a turn is
 * left.
 */
#include "games/waterball/TurntableView.h"

#include "games/waterball/CommonTools.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/TurntableDataModule.h"
#include "games/waterball/WaterGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/kit/TweenComponents.h"

namespace skorvel::waterball {

namespace {
constexpr float kCloseDelay = 2.0f;

const std::vector<std::shared_ptr<LocalModels::Bean::Turntable_Award>>& Rows() {
    // A static empty list lets the function return a reference even when the module is absent, so
    // callers just see a wheel without rows.
    static const std::vector<std::shared_ptr<LocalModels::Bean::Turntable_Award>> none;
    const auto* wheel = Module<TurntableDataModule>();
    return wheel ? wheel->GetAllItems() : none;
}
}  // namespace

// --- RotationMode ---

RotationMode* RotationMode::AddRotationMode(engine::Transform& target, float angle, std::function<void()> callBack) {
    // The spin lives on an object of its own, which exists for one rotation and is destroyed in
    // End.
    auto* mode = engine::GameObject::Create(kObjectName)->AddComponent<RotationMode>();
    mode->target = &target;
    mode->angle = angle;
    mode->callBack = std::move(callBack);
    mode->StartRotate();
    return mode;
}

void RotationMode::StartRotate() {
    if (!target) return;
    // The completion handler holds a checked reference, because this object may be gone by the
    // time the tween finishes.
    engine::Ref<RotationMode> self(this);
    engine::RotateTween(*target, {0.0f, 0.0f, angle}, kSpinSeconds, engine::RotateMode::FastBeyond360)
        .OnComplete([self] {
            if (self) self->End();
        });
}

void RotationMode::End() {
    if (callBack) callBack();
    engine::Object::Destroy(&gameObject());
}

// --- TurntableView ---

void TurntableView::BindElement() {
    // Slots count from 0 in the array but from 1 in the node names, so slot 0 is "RewardItem1".
    for (int i = 0; i < kSlots; ++i)
        turntableRewards[static_cast<size_t>(i)] = FindComponet<TurntableRewardItem>("RewardItem" + std::to_string(i + 1));
    if (engine::GameObject* node = FindNode("GroupRotate")) rotateTarget = &node->transform();
    BtnStart = FindComponet<engine::Button>("BtnStart");
    BtnClose = FindComponet<engine::Button>("BtnClose");
    BtnVideo = FindComponet<engine::Button>("BtnVideo");
    lblGoldValue = FindComponet<engine::Text>("lblGoldValue");
    SetBtnFunc(BtnStart.Get(), &TurntableView::StartLottery, "TurntableView.StartLottery");
    SetBtnFunc(BtnClose.Get(), &TurntableView::OnClickBtnClose, "TurntableView.OnClickBtnClose");
    SetBtnFunc(BtnVideo.Get(), &TurntableView::OnClickBtnVideo, "TurntableView.OnClickBtnVideo");
}

void TurntableView::OnRegister() {
    if (EventDispatcher* bus = Bus()) {
        bus->AddListenerTrigger(EventNameList::OnViewVideo, {this, &TurntableView::OnViewVideoCallBack});
        bus->AddListenerTrigger(EventNameList::Event_GoldChange, {this, &TurntableView::OnGoldChange});
    }
}

void TurntableView::OnUnRegister() {
    if (EventDispatcher* bus = Bus()) {
        // Each removal names the same event and method as its registration; a listener added there
        // needs its counterpart here.
        bus->RemoveListenerTrigger(EventNameList::OnViewVideo, {this, &TurntableView::OnViewVideoCallBack});
        bus->RemoveListenerTrigger(EventNameList::Event_GoldChange, {this, &TurntableView::OnGoldChange});
    }
}

void TurntableView::OnOpen() {
    UIMediator::OnOpen();
    InitView();
    // Set before RefreshMenu, whose routine reads the flag to decide whether the close button may
    // show.
    isCanTurntable = true;
    // Called directly to fill the label at once, without waiting for a gold change.
    OnGoldChange({});
    if (BtnVideo) BtnVideo->gameObject().SetActive(false);
    // A spin shrinks this button to zero, so a wheel that is opened again needs its full size
    // back.
    if (BtnStart) BtnStart->transform().SetLocalScale(engine::Vector3::one());
    RefreshMenu(true);
}

engine::KitScaleTween* TurntableView::StartTween() const {
    return BtnStart ? BtnStart->GetComponent<engine::KitScaleTween>() : nullptr;
}

engine::KitScaleTween* TurntableView::VideoTween() const {
    return BtnVideo ? BtnVideo->GetComponent<engine::KitScaleTween>() : nullptr;
}

void TurntableView::InitView() {
    mIndex = 0;
    if (rotateTarget) rotateTarget->SetLocalEulerAngles(engine::Vector3::zero());
    const auto& rows = Rows();
    // Stops at the shorter of table and wheel, so a short table leaves the remaining slots as they
    // were.
    for (size_t i = 0; i < rows.size() && i < turntableRewards.size(); ++i) {
        TurntableRewardItem* slot = turntableRewards[i].Get();
        if (!slot) continue;
        const auto& row = *rows[i];
        if (slot->icon) {
            slot->icon->SetSprite("Texture/" + row.Icon);
            // For a colour row the Icon column holds a hex colour; other rows get white, which
            // leaves the picture untinted.
            slot->icon->SetColor(row.Type == kColourType ? CommonTools::HexToColorOr(row.Icon) : engine::Color::white());
        }
        if (slot->text) slot->text->SetText(std::to_string(row.num));
    }
}

// The payload is ignored and the current total read instead, which is why OnOpen can pass an empty
// value.
void TurntableView::OnGoldChange(const std::any&) {
    if (lblGoldValue) lblGoldValue->SetText(std::to_string(WaterGameManager::Instance()->Gold()));
}

void TurntableView::RefreshMenu(bool stateTurntable) {
    isDrawing = false;
    if (BtnStart) BtnStart->SetInteractable(stateTurntable);
    if (BtnVideo) BtnVideo->SetInteractable(!stateTurntable);
    // With a turn available, the close button is hidden without delay; after a spin it appears
    // only 2 seconds later.
    if (gameObject().activeInHierarchy()) StartRoutine(SetSkipState(!stateTurntable, stateTurntable ? 0.0f : kCloseDelay));
}

engine::Routine TurntableView::SetSkipState(bool state, float time) {
    co_await engine::WaitForSeconds(time);
    // isCanTurntable is read after the wait, not before. If the video's reward arrives within
    // those 2 seconds, the button stays hidden although state is true.
    if (BtnClose) BtnClose->gameObject().SetActive(!isCanTurntable && state);
}

// With powers {10, 0, 30} the running sums are 10, 10 and 40: r = 9 gives slot 0, and r = 10 to 39
// gives slot 2. A row with power 0 adds nothing to the sum and can't be drawn.
int TurntableView::DrawIndex(const std::vector<int>& powers, int r, int previous) {
    int sum = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        sum += powers[i];
        if (r < sum) return static_cast<int>(i);
    }
    return previous;
}

void TurntableView::StartLottery() {
    if (isDrawing || !isCanTurntable || !rotateTarget) return;
    isDrawing = true;
    std::vector<int> powers;
    long long total = 0;
    for (const auto& row : Rows()) {
        // A negative power counts as zero, so it can't lower the running sum. The row still gets
        // its entry, which keeps the positions in powers equal to the row indices.
        const int power = std::max(0, row->power);
        powers.push_back(power);
        total += power;
    }
    // If all powers are zero or there are no rows, r is 0 and passes no sum, so DrawIndex hands
    // back the old mIndex.
    const int r = total > 0 ? engine::Random::Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX))) : 0;
    mIndex = DrawIndex(powers, r, mIndex);
    if (engine::KitScaleTween* tween = StartTween()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    engine::Ref<TurntableView> self(this);
    RotationMode::AddRotationMode(*rotateTarget, EndAngle(mIndex), [self] {
        if (self) self->OnSpinEnd();
    });
}

void TurntableView::OnSpinEnd() {
    isCanTurntable = false;
    RefreshMenu(false);
    if (BtnVideo) BtnVideo->gameObject().SetActive(true);
    if (engine::KitScaleTween* tween = VideoTween()) tween->ResetToBeginning();
    const auto& rows = Rows();
    // Guards the lookup for an empty table, where mIndex names no row.
    if (mIndex < 0 || static_cast<size_t>(mIndex) >= rows.size()) return;
    const auto& row = *rows[static_cast<size_t>(mIndex)];
    if (row.Type == kGoldType) WaterGameManager::Instance()->DoConsume(ItemType::Gold, row.num);
    GetGoldTween::Play("+ " + std::to_string(row.num));
}

void TurntableView::OnViewVideoCallBack(const std::any& call) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such events are ignored.
    const auto* value = std::any_cast<VideoCallBack>(&call);
    if (value && *value == VideoCallBack::Reward) DoReward();
}

void TurntableView::DoReward() {
    isCanTurntable = true;
    RefreshMenu(true);
    if (BtnVideo) BtnVideo->gameObject().SetActive(false);
    // Plays the shrink backwards, which brings the start button back from zero to full size.
    if (engine::KitScaleTween* tween = StartTween()) tween->PlayReverse();
}

void TurntableView::OnClickBtnClose() {
    engine::Ref<TurntableView> self(this);
    LoadMask::Load([self] {
        if (self) self->ToCloseMenu();
    });
}

}  // namespace skorvel::waterball
