/*
 * Shows short-lived overlays on top of the game's UI root through static entry points. The tip and
 * the reward box are created on first use, kept in a static reference and then shown again from
 * there, while the gold text gets a new copy for each call. Each path instantiates a registered
 * template, fills in its texts or pictures and then starts a timer or replays the tweens the
 * template carries. A template that can't be loaded makes the call do nothing.
 */
#include "games/waterball/TipsView.h"

#include "games/waterball/CommonTools.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/kit/KitTween.h"

namespace skorvel::waterball {

engine::Ref<TipsView> TipsView::instance;
engine::Ref<RewardBoxView> RewardBoxView::instance;
engine::Ref<GetGoldTween> GetGoldTween::instance;

namespace {
// The variable exists only so that its initialiser performs the registration; the lambda drops the
// references so that the next call creates its overlay anew.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    TipsView::instance = nullptr;
    RewardBoxView::instance = nullptr;
    GetGoldTween::instance = nullptr;
});

// A template's copy under the UI root, at its place and size.
engine::GameObject* UnderRoot(const char* path) {
    engine::GameObject* original = engine::Prefabs::Load(path);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*original, WaterUIManager::Instance()->root());
    copy->transform().SetLocalScale(engine::Vector3::one());
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    return copy;
}

// The templates carry most of these tweens disabled, so enabling comes first; the rewind then
// makes a tween that has already finished run again from its start.
void Replay(engine::KitTween* tween) {
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

// --- TipsView ---

void TipsView::ShowTips(const std::string& text) {
    if (!instance) {
        engine::GameObject* tip = UnderRoot(kPath);
        instance = tip ? tip->GetComponent<TipsView>() : nullptr;
        if (!instance) return;
    }
    // The object is made active before Show, which starts the timed hide on it.
    instance->gameObject().SetActive(true);
    instance->Show(text);
}

void TipsView::Show(const std::string& text) {
    transform().SetAsLastSibling();
    if (lblText) lblText->SetText(text);
    StartRoutine(HideLater());
}

engine::Routine TipsView::HideLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    gameObject().SetActive(false);
}

// --- RewardBoxView ---

void RewardBoxView::Show(const std::string& iconName, int rewardType, int goldValue, std::function<void()> action) {
    if (!instance) {
        engine::GameObject* box = UnderRoot(kPath);
        instance = box ? box->GetComponent<RewardBoxView>() : nullptr;
        if (!instance) return;
        RewardBoxView* view = instance.Get();
        // The listener is added only when the box is created. Adding it on each call would make
        // one tap on OK run the handler several times.
        if (view->btnOk)
            view->btnOk->onClick.AddListener("RewardBoxView.OnBtnOk", [ref = engine::Ref<RewardBoxView>(view)] {
                if (ref) ref->OnBtnOk();
            });
    }
    instance->ShowView(iconName, rewardType, goldValue, std::move(action));
}

void RewardBoxView::ShowView(const std::string& iconName, int rewardType, int goldValue, std::function<void()> action) {
    callBack = std::move(action);
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    // The displays stay active and are hidden by a scale of zero alone. The chosen one's tween
    // then grows it from zero to one, which also clears away the prize of the previous call.
    for (auto* display : {objRewardFlower.Get(), objRewardPen.Get(), objRewardGold.Get(), objRewardWater.Get()})
        if (display) display->transform().SetLocalScale(engine::Vector3::zero());
    engine::GameObject* shown = nullptr;
    switch (rewardType) {
        case 0:
            if (picRewardFlower) picRewardFlower->SetSprite("Texture/" + iconName);
            shown = objRewardFlower.Get();
            break;
        // For this type iconName is a hex colour that tints the picture, whereas types 0 and 2
        // take it as a texture name. goldValue matters only to type 3.
        case 1:
            if (picRewardWater) picRewardWater->SetColor(CommonTools::HexToColorOr(iconName));
            shown = objRewardWater.Get();
            break;
        case 2:
            if (picRewardPen) picRewardPen->SetSprite("Texture/" + iconName);
            shown = objRewardPen.Get();
            break;
        case 3:
            if (lblGoldValue) lblGoldValue->SetText(std::to_string(goldValue));
            shown = objRewardGold.Get();
            break;
        // An unknown type shows no prize, but the box is open and OK still closes it and runs the
        // callback.
        default:
            break;
    }
    if (shown) Replay(shown->GetComponent<engine::KitTween>());
}

void RewardBoxView::OnBtnOk() {
    gameObject().SetActive(false);
    // An empty callback is allowed; the box then just closes.
    if (callBack) callBack();
}

// --- GetGoldTween ---

void GetGoldTween::Awake() {
    // Gathers the tweens below this object as well, since the template puts them on its "Content"
    // child.
    for (engine::KitTween* tween : GetComponentsInChildren<engine::KitTween>(true)) twns.emplace_back(tween);
}

void GetGoldTween::Play(const std::string& con) {
    engine::GameObject* fly = UnderRoot(kPath);
    if (!fly) return;
    if (engine::Transform* content = fly->transform().Find("Content"))
        if (auto* label = content->gameObject().GetComponent<engine::Text>()) label->SetText(con);
    fly->SetActive(true);
    if (auto* tween = fly->GetComponent<GetGoldTween>())
        for (auto& t : tween->twns) Replay(t.Get());
    engine::Object::Destroy(fly, kLifeSeconds);
}

}  // namespace skorvel::waterball
