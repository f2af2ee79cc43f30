/*
 * Runs the skin carousel, from building the list of cards to buying and equipping a skin. Start
 * trims the cards to those TankAnimation lists, ActivateCannonSelection lays them out and centres
 * one, and the list's centring event leads through CenterOn to ActivateBtnAccordingly. The panel
 * shown there is also the state SelectBtnClick reads, so the two must agree. Unlocks, the
 * selection and gems are kept in PlayerPrefs; a card's isUnlocked is a copy that
 * ActivateCannonSelection refreshes.
 */
#include "games/fireball/CannonSelectionScreen.h"

#include <cmath>

#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/Menu.h"
#include "games/fireball/ShakeEffect.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/kit/KitCentringList.h"
#include "platform/ui/kit/KitPanel.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::PlayerPrefs;

engine::Ref<CannonSelectionScreen> CannonSelectionScreen::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { CannonSelectionScreen::instance = nullptr; });

// The skin's name is part of the saved key, so renaming a skin cuts it off from its stored unlock.
std::string UnlockKey(const std::string& name) { return keys::UnlockCannonPrefix + name; }
std::string SelectedOnceKey(const std::string& name) { return keys::SelectedOncePrefix + name; }

// Accepts an empty Ref, so callers can pass optional panels without testing them.
void Show(const engine::Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void Shake(CannonSelectionScreen& screen) {
    if (screen.shakeCamera) screen.shakeCamera->EnableShake_Small();
}

}  // namespace

// --- one card --------------------------------------------------------------------------------

void CannonElement_Selection::Awake() {
    // Only the first record counts. A card without records keeps the default one, which is gem
    // based with a price of 0.
    if (!UnlockValuesArray.empty()) currentObj = UnlockValuesArray.front();
}

const std::string& CannonElement_Selection::skinName() const {
    // Static because the method returns a reference, which must stay valid after the call when
    // there is no tankElement.
    static const std::string none;
    return tankElement ? tankElement->myName : none;
}

void CannonElement_Selection::CurrentSelected() {
    if (tankElement) tankElement->PoseCharacter();
}

void CannonElement_Selection::Deselect() {
    if (tankElement) tankElement->AllignedToPerfectPos_CharacterScreen();
}

bool CannonElement_Selection::CheckForUnlock() {
    switch (currentObj.lockBase) {
        case LockBased::GemBased:
        case LockBased::GemOrAchievement:
            return currentObj.GemCount < keys::Gems() && !isUnlocked;
        case LockBased::AchievementBased:
            // The stored level must be above the value, so a value of 10 is met from 11 on. This
            // check also saves the unlock, and it keeps returning true until the skin has been
            // selected once, which is what SelectedOnceKey records. isUnlocked is not touched
            // here; ActivateCannonSelection picks the saved key up.
            if (currentObj.AchvmentArrayNumber == kReachLevel && currentObj.AchvmentValue < keys::StoredLevel()) {
                if (PlayerPrefs::GetInt(SelectedOnceKey(skinName()), 0) == 0) {
                    isRecentlyUnlocked = true;
                    PlayerPrefs::SetInt(UnlockKey(skinName()), 1);
                    return true;
                }
                isRecentlyUnlocked = false;
            }
            return false;
        case LockBased::SpecialPackage:
            return false;
    }
    return false;
}

// --- card scaling ----------------------------------------------------------------------------

void coverFlowUnit::Start() { downScale = 0.6f; }

void coverFlowUnit::Update() {
    const float offset = panel ? panel->clipOffset().x : 0.0f;
    // Position relative to the scrolled view, so a card's scale changes as the list moves although
    // the card itself stays put.
    pos = transform().localPosition().x - offset;
    dist = engine::Mathf::Clamp(std::fabs(pos), 0.0f, cellWidth);
    // A card in the middle gets 175 / 175 = 1. One slot away dist is 175, so the result is (175 -
    // 105) / 175 = 0.4, and the clamp holds cards further out at that size. Rounding makes the
    // scale move in steps of 1/175.
    const float scale = static_cast<float>(engine::Mathf::RoundToInt(cellWidth - dist * downScale)) / cellWidth;
    transform().SetLocalScale(engine::Vector3::one() * scale);
}

// --- the screen ------------------------------------------------------------------------------

void CannonSelectionScreen::Awake() {
    if (!instance) instance = this;
}

void CannonSelectionScreen::OnEnable() {
    if (centerOnChild)
        _listener = centerOnChild->onCenter.AddListener([this](GameObject& centred) { CenterOn(centred); });
}

void CannonSelectionScreen::OnDisable() {
    if (centerOnChild) centerOnChild->onCenter.RemoveListener(_listener);
}

void CannonSelectionScreen::Start() {
    if (!instance) instance = this;
    _fullList = CannonElementsArray;
    // Being active serves as the mark for a wanted card: all are switched off, those in SkinList
    // are switched on again, and whatever is still off is destroyed.
    for (const auto& card : _fullList) Show(card ? engine::Ref<GameObject>(&card->gameObject()) : nullptr, false);
    CannonElementsArray.clear();
    if (TankAnimation* tank = TankAnimation::instance.Get())
        for (int index : tank->SkinList()) {
            // SkinList holds positions in the full list and sets the order of the carousel. An
            // index outside the list makes at() throw.
            CannonElement_Selection* card = _fullList.at(static_cast<size_t>(index)).Get();
            CannonElementsArray.emplace_back(card);
            if (card) card->gameObject().SetActive(true);
        }
    for (const auto& card : _fullList)
        if (card && !card->gameObject().activeSelf()) engine::Object::Destroy(&card->gameObject());
    gameObject().SetActive(false);
    Show(UiRootObj, false);
}

void CannonSelectionScreen::ActivateCannonSelection(bool isEnable) {
    gameObject().SetActive(isEnable);
    Show(UiRootObj, isEnable);
    if (TankAnimation::instance) TankAnimation::instance->DoKillEverything();
    for (size_t i = 0; i < CannonElementsArray.size(); ++i) {
        CannonElement_Selection* card = CannonElementsArray[i].Get();
        if (!card) continue;
        card->myNumber = static_cast<int>(i);
        if (card->tankElement) {
            card->tankElement->multiplier = kModelScale;
            card->tankElement->myNumber = "CharacterScreen_" + std::to_string(i);
        }
        // Cards sit 175 apart from x = 0, so card 3 lies at 525. The spacing equals
        // coverFlowUnit's default cellWidth, which puts a neighbour of the centred card exactly at
        // the smallest scale.
        card->transform().SetLocalPosition({kCardSpacing * static_cast<float>(i), 0.0f, 0.0f});
        // Only ever turns the flag on, so a card unlocked in memory is not locked again by a
        // missing key.
        if (PlayerPrefs::GetInt(UnlockKey(card->skinName()), 0) == 1) card->isUnlocked = true;
    }
    if (TotalGemText) TotalGemText->SetText(std::to_string(keys::Gems()));
    if (isEnable) Invoke("CenterOnObj", [this] { CenterOnObj(); }, kCentreDelay);
}

CannonElement_Selection* CannonSelectionScreen::GetCurrentCannon() const {
    const std::string selected = PlayerPrefs::GetString(keys::SelectedCannon, keys::kDefaultSkin);
    for (const auto& card : CannonElementsArray)
        if (card && card->skinName() == selected) return card.Get();
    // A stored skin that is no longer in the list falls back to the first card; an empty list
    // gives nullptr.
    return CannonElementsArray.empty() ? nullptr : CannonElementsArray.front().Get();
}

void CannonSelectionScreen::CenterOnObj() {
    CannonElement_Selection* target = nullptr;
    // The first freshly unlocked card in list order wins over the selected one, so the player
    // lands on what is new.
    for (const auto& card : CannonElementsArray)
        if (card && card->isRecentlyUnlocked) {
            target = card.Get();
            break;
        }
    if (!target) target = GetCurrentCannon();
    if (target && centerOnChild) centerOnChild->CenterOn(&target->transform());
}

void CannonSelectionScreen::CenterOn(GameObject& centred) {
    curr_CannonElement = centred.GetComponent<CannonElement_Selection>();
    // Centring on something without a card leaves prev_CannonElement as it was, so the card that
    // last posed is still released when the next one is centred.
    if (!curr_CannonElement) return;
    curr_CannonElement->CurrentSelected();
    // Centring the same card again must not deselect it, hence the comparison.
    if (prev_CannonElement && prev_CannonElement != curr_CannonElement) prev_CannonElement->Deselect();
    prev_CannonElement = curr_CannonElement;
    ActivateBtnAccordingly();
}

void CannonSelectionScreen::ActivateBtnAccordingly() {
    // Everything is hidden first, so nothing from the previous card stays up and SelectBtnClick
    // cannot act on a stale panel.
    for (const auto* panel : {&Select, &Gem, &Lock, &SpecialPackage, &ExplainObj}) Show(*panel, false);
    if (AchivementText) AchivementText->gameObject().SetActive(false);
    CannonElement_Selection* card = curr_CannonElement.Get();
    if (!card) return;
    const UnlockValues& record = card->currentObj;
    auto achievement = [&] {
        if (!AchivementText) return;
        const size_t index = static_cast<size_t>(record.AchvmentArrayNumber);
        const std::string key = index < AchivementTextKeysArray.size() ? AchivementTextKeysArray[index] : "";
        // The localized text is expected to carry a literal 10 where the number goes: with a value
        // of 25, "level 10" becomes "level 25".
        AchivementText->SetText(ReplaceAll(Localized(key), "10", std::to_string(record.AchvmentValue)));
        AchivementText->gameObject().SetActive(true);
    };
    auto price = [&] {
        Show(Gem, true);
        if (GemText) GemText->SetText("X " + std::to_string(record.GemCount));
    };
    if (card->isUnlocked) {
        Show(Select, true);
        // The hint stays with an unlocked skin until it has been selected once.
        if (card->isRecentlyUnlocked || PlayerPrefs::GetInt(SelectedOnceKey(card->skinName()), 0) == 0)
            Show(ExplainObj, true);
        return;
    }
    switch (record.lockBase) {
        case LockBased::GemBased:
            price();
            break;
        case LockBased::AchievementBased:
            Show(Lock, true);
            achievement();
            break;
        case LockBased::SpecialPackage:
            Show(SpecialPackage, true);
            break;
        // Lock stays hidden here, so a press goes to the purchase while the achievement text shows
        // the other way to earn the skin.
        case LockBased::GemOrAchievement:
            price();
            achievement();
            break;
    }
}

void CannonSelectionScreen::SelectBtnClick() {
    CannonElement_Selection* card = curr_CannonElement.Get();
    if (!card) return;
    const std::string& name = card->skinName();
    // The visible panel decides what the press does. Select is tested first and is the one branch
    // that closes the screen.
    if (Select && Select->activeSelf()) {
        PlayerPrefs::SetString(keys::SelectedCannon, name);
        engine::Debug::Log(PlayerPrefs::GetString(keys::SelectedCannon, keys::kDefaultSkin));
        if (TankAnimation* tank = TankAnimation::instance.Get()) {
            tank->SetTankTemporary();
            tank->PoseCharacter();
        }
        PlayerPrefs::SetInt(SelectedOnceKey(name), 1);
        BackBtn();
    } else if (Gem && Gem->activeSelf()) {
        const int price = card->currentObj.GemCount;
        // Exactly enough gems will do: 100 gems at a price of 100 leave 0. With fewer, the screen
        // shakes and nothing is saved.
        if (keys::Gems() < price) {
            Shake(*this);
            return;
        }
        PlayerPrefs::SetString(keys::SelectedCannon, name);
        PlayerPrefs::SetInt(UnlockKey(name), 1);
        // Has to be set before ActivateBtnAccordingly runs, which then swaps the price for Select.
        // The bought skin is already stored as the selection, but the screen stays open until
        // Select is pressed or the player goes back.
        card->isUnlocked = true;
        PlayerPrefs::SetInt(keys::Gem, keys::Gems() - price);
        if (TotalGemText) TotalGemText->SetText(std::to_string(keys::Gems()));
        if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
        ActivateBtnAccordingly();
    } else if (Lock && Lock->activeSelf()) {
        Shake(*this);
    } else if (SpecialPackage && SpecialPackage->activeSelf()) {
        if (Menu::instance) Menu::instance->EnableSpecialPack();
    }
}

void CannonSelectionScreen::BackBtn() {
    gameObject().SetActive(false);
    Show(UiRootObj, false);
    if (TankAnimation::instance) TankAnimation::instance->PoseCharacter();
    if (Menu* menu = Menu::instance.Get()) {
        Show(menu->CanvasObj, true);
        menu->EnableObj(true);
    }
    // Runs over the whole list, not just the centred card, so no card's model is left out when the
    // screen closes.
    for (const auto& card : CannonElementsArray)
        if (card && card->tankElement) card->tankElement->DoKillEverything();
}

std::vector<bool> CannonSelectionScreen::CheckForUnlock() {
    achievementsArray.clear();
    // Gives one flag per card in carousel order, with false for an empty slot, so positions match
    // CannonElementsArray. Calling it is not free of effects, as a card's check may save an
    // unlock.
    for (const auto& card : CannonElementsArray) achievementsArray.push_back(card && card->CheckForUnlock());
    return achievementsArray;
}

}  // namespace skorvel::fireball
