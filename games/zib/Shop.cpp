// The controller's side of the shop: two tabs of balls and tile colours; an item is unlocked when the store holds 1 under
// its name. Ball items come from rewards (three special ones from outside actions), tile colours
// from collected bonus words.
#include <algorithm>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomLocalizer.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/GameScript.h"
#include "games/zib/ShopController.h"
#include "games/zib/Widgets.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TextCase.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

namespace skorvel::zib {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

// The same heading as -27 degrees.
constexpr float kShopTurn = 333.0f;
constexpr float kShopTurnSeconds = 0.5f;
constexpr Vector3 kShopCamera{-5.6f, -6.5f, 0.0f};
constexpr float kShopMoveSeconds = 0.6f;
constexpr float kTilesTabHintDelay = 0.75f;

}  // namespace

// --- the controller's side ---------------------------------------------------------------------

void GameScript::OpenShop() {
    ResetMenu();
    engine::GameObject* shop = shopContainer.Get();
    if (shop) shop->SetActive(true);
    // Both lists are set up from the current choices while the container is already active. The
    // tab switch below then decides which of them stays visible, so the shop opens on the balls.
    if (ShopController* tiles = shopTilesController.Get()) tiles->InitWith(currentTile);
    if (ShopController* balls = shopBallsController.Get()) balls->InitWith(currentBall);
    if (engine::GameObject* tab = shopTilesButton.Get())
        if (auto* button = tab->GetComponent<CustomButton>()) button->resetFlash();
    SwitchShopTabs(shopBallsButton.Get());
    if (engine::GameObject* overlay = overlayCam.Get()) overlay->SetActive(true);
    if (engine::Transform* holder = camHolderTransform.Get()) {
        // A holder tween left from the game would compete with the turn and the move for the same
        // transform.
        engine::KillTweens(*holder);
        engine::RotateTween(*holder, {0.0f, 0.0f, kShopTurn}, kShopTurnSeconds).SetEase(Ease::OutExpo);
        engine::MoveTween(*holder, kShopCamera, kShopMoveSeconds).SetEase(Ease::OutExpo);
    }
    // Both hints are used up by opening the shop and return only when something raises them again.
    suggestToOpenShop = false;
    if (suggestToOpenTilesTab) {
        suggestToOpenTilesTab = false;
        After(kTilesTabHintDelay, [this] {
            // Checked after the delay and not before: if the player has already gone to the tiles
            // tab, the balls list is inactive and the hint is dropped.
            if (ShopController* balls = shopBallsController.Get(); balls && balls->gameObject().activeSelf())
                if (engine::GameObject* tab = shopTilesButton.Get()) HighlightButton(*tab, 0.0f, true, true);
        });
    }
}

void GameScript::CloseShop() {
    // The game and menu are restored before the shop and its camera are switched off.
    ResetGame();
    InitMenu();
    Play(CustomSoundEntry::INTRO);
    if (engine::GameObject* shop = shopContainer.Get()) shop->SetActive(false);
    if (engine::GameObject* overlay = overlayCam.Get()) overlay->SetActive(false);
}

void GameScript::SwitchShopTabs(engine::GameObject* button) {
    const bool balls = button && button == shopBallsButton.Get();
    const bool tiles = button && button == shopTilesButton.Get();
    // A null or unknown button ends here, so the code below may use the pointer unchecked.
    if (!balls && !tiles) return;
    ShopController* chosen = (balls ? shopBallsController : shopTilesController).Get();
    ShopController* other = (balls ? shopTilesController : shopBallsController).Get();
    // Stops leftover scrolling on both lists, so neither one drifts on after the switch.
    for (ShopController* tab : {chosen, other})
        if (tab)
            if (auto* scroll = tab->GetComponent<engine::ScrollRect>()) scroll->StopMovement();
    // The list is set up again only if it was hidden. Pressing the tab that is already open leaves
    // its list as it stands.
    if (chosen && !chosen->gameObject().activeSelf()) {
        chosen->gameObject().SetActive(true);
        chosen->InitWith(balls ? currentBall : currentTile);
    }
    if (other) other->gameObject().SetActive(false);
    engine::GameObject* otherButton = (balls ? shopTilesButton : shopBallsButton).Get();
    // Both tab buttons take their resting colour from the balls controller, with white as the
    // fallback when it is missing.
    const Color resting = shopBallsController ? shopBallsController->defaultColor : Color::white();
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(ThemeColor());
    if (otherButton)
        if (auto* image = otherButton->GetComponent<engine::Image>()) image->SetColor(resting);
    // Reaching the tiles tab is what its flashing hint asked for, so the flashing ends here.
    if (tiles)
        if (auto* flashing = button->GetComponent<CustomButton>()) flashing->resetFlash();
}

// Records the choice in memory and in the store but leaves the ball's look alone; ApplyBall does
// that.
void GameScript::UpdateBall(const std::string& name) {
    currentBall = name;
    PlayerPrefs::SetString(keys::kBall, name);
}

void GameScript::UpdateTile(const std::string& name) {
    currentTile = name;
    PlayerPrefs::SetString(keys::kTile, name);
}

void GameScript::ApplyBall() {
    ShopController* balls = shopBallsController.Get();
    if (!balls) return;
    // For the random item the stored name stays the same and only the selected material is drawn
    // anew, so the ball can look different after each call.
    if (currentBall == balls->randomItemName) balls->RandomizeSelected();
    if (engine::MeshRenderer* renderer = ball.Get(); renderer && balls->selectedMaterial)
        renderer->SetSharedMaterial(balls->selectedMaterial);
}

void GameScript::ApplyTile() {
    ShopController* tiles = shopTilesController.Get();
    if (tiles) {
        if (currentTile == tiles->randomItemName) tiles->RandomizeSelected();
        if (tiles->selectedMaterial && !colors.empty()) {
            // The choice is passed on by position in the palette: with colours A, B, C, D and C
            // selected, the list becomes C, B, A, D. Swapping keeps all the colours, and one that
            // isn't found leaves the order unchanged.
            const Color c = tiles->selectedMaterial->color();
            // Exact colours: the palette and the previews are made from the same table.
            auto it = std::find_if(colors.begin(), colors.end(), [c](Color entry) { return entry.Equals(c); });
            if (it != colors.end()) std::iter_swap(colors.begin(), it);
        }
    }
    // Runs even without a tiles controller; the palette then keeps its present order.
    ChangeGlobalColor(true);
}

// Writes the required word count on each locked tile and unlocks the tiles whose count has been
// reached. The unlocking doesn't depend on the controller, so it also works when the shop's list
// is absent.
void GameScript::PatchTileColorsShop(const std::vector<std::pair<std::string, int>>& tilesList) {
    ShopController* tiles = shopTilesController.Get();
    const std::string words =
        engine::ToUpperInvariant(localizer ? localizer->GetLocalizedString("words") : std::string("words"));
    for (const auto& [item, needed] : tilesList) {
        if (tiles)
            if (GameObject* entry = tiles->Item(item))
                if (GameObject* lock = ShopController::LockOverlay(*entry))
                    if (engine::Transform* label = lock->transform().childCount() > 0 ? lock->transform().GetChild(0) : nullptr)
                        if (auto* text = label->gameObject().GetComponent<engine::Text>())
                            text->SetText(std::to_string(needed) + "\n" + words);
        // Reaching the number exactly is enough: with 20 needed, 20 collected words store 1 under
        // the item's name and raise both shop hints.
        if (wordsCollected >= needed) {
            PlayerPrefs::SetInt(item, 1);
            suggestToOpenShop = true;
            suggestToOpenTilesTab = true;
        }
    }
}

std::string GameScript::CheckTileColorsAvailableToUnlock(const std::vector<std::pair<std::string, int>>& tilesList) const {
    // Returns the first match in list order, or an empty string when there is none. An item counts
    // as new only while the store has no key for it, and PatchTileColorsShop writes that key, so a
    // caller that wants to announce an unlock has to ask before patching.
    for (const auto& [item, needed] : tilesList)
        if (!PlayerPrefs::HasKey(item) && needed <= wordsCollected) return item;
    return {};
}

// Where the special items would lead is another app's or site's business.
void GameScript::DownloadGlomba(engine::GameObject*) {}
void GameScript::GotoFacebook(const std::string&) {}
void GameScript::GotoTwitter(const std::string&) {}

}  // namespace skorvel::zib
