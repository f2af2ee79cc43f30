/*
 * Runs the gift visit: PlaySantaAction brings the gift box into view, and a press on it leads to
 * OnGift, which hides the box, starts the cool time, draws an item and adds it to the player's
 * record. The HUD, the notice and the scene manager are reached through their shared instances and
 * skipped when absent. The data manager has to exist before either call.
 */
#include "games/building2048/SantaController.h"

#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/PopupUIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"

namespace skorvel::building2048 {

using engine::Ref;
using ItemType = PlaySceneUIController::ItemType;

engine::Ref<SantaController> SantaController::_sharedInstance;

namespace {
// The variable exists for the side effect of its initialiser, which has the shared reference
// cleared when static state is reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { SantaController::_sharedInstance = nullptr; });
constexpr int kGiftDraws = 14;
}  // namespace

void SantaController::Awake() {
    _sharedInstance = this;
    _giftAnchor = Panels::Node(*this, "GiftAnchor");
    _giftObj = Panels::Node(*this, "GiftAnchor/SantaGiftBox");
    _giftButton = Panels::Find<engine::Button>(*this, "GiftAnchor/SantaGiftBox/Canvas/GiftButton");
    // The listener keeps a Ref and tests it, so a press that arrives after this controller is
    // destroyed does nothing.
    if (_giftButton)
        _giftButton->onClick.AddListener("SantaController.GiftButton", [self = Ref<SantaController>(this)] {
            if (self) self->OnGift();
        });
}

void SantaController::OnDestroy() {
    // The test keeps an old instance, destroyed late, from clearing the reference to its
    // successor.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// The Santa stays out of sight until he comes.
void SantaController::Start() { Panels::SetActive(_giftObj, false); }

void SantaController::PlaySantaAction() {
    const bool space = GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex == Constants::kSpaceAge;
    transform().SetLocalPosition({0.0f, space ? 0.8f : 0.0f, 0.0f});
    // Stopping first means a repeated call restarts the visit and does not run two at once.
    StopRoutine("SantaAction");
    StartRoutine("SantaAction", SantaAction());
}

// The Santa's visit: his gift box drops in and waits to be taken.
engine::Routine SantaController::SantaAction() {
    Panels::SetActive(_giftObj, true);
    co_return;
}

// OnGift casts the result to ItemType, so these numbers must follow that enum. The odds are 10, 3
// and 1 in 14 for results 0, 2 and 1.
int SantaController::GiftOf(int draw) { return draw <= 9 ? 0 : draw <= 12 ? 2 : 1; }

void SantaController::OnGift() {
    // Hidden before anything is granted, so one box cannot be pressed for a second gift.
    Panels::SetActive(_giftObj, false);
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->StartSantaCoolTime();
    const auto type = static_cast<ItemType>(GiftOf(engine::Random::Range(0, kGiftDraws)));
    PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    // A reference into the record, so the increment below changes the stored count itself and not
    // a copy.
    int& count = type == ItemType::Undo ? record._rewindItemCount
                 : type == ItemType::Clear ? record._clearItemCount
                                           : record._levelUpItemCount;
    count += 1;
    // The HUD receives the new total, while the notice receives 1, the amount just won.
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetItemCount(type, count);
    if (GetItemUIController* notice = GetItemUIController::_sharedInstance.Get()) notice->SetOnUI(type, 1);
}

}  // namespace skorvel::building2048
