// A shop tab: its items' locks, the selection, random picks and unlocks, and what a tap on an
// item does.
#include <algorithm>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomLocalizer.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/GameScript.h"
#include "games/zib/Hierarchy.h"
#include "games/zib/ShopController.h"

#include "games/zib/Hierarchy.h"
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

// Treats the children of the scroll content as the shop's items, with each child's name doubling
// as its unlock key in PlayerPrefs. InitWith refreshes locks and previews, Select recounts,
// recolours and records the choice, and OnScroll switches off items far outside the view. Taps
// enter through SelectCallback, which selects an open item or gives a locked one its own response.
// selectedName and selectedMaterial hold the current choice, while coreLink passes changes on to
// GameScript.
constexpr const char* kSocialPage = "plomwick";

}  // namespace

// --- a tab ------------------------------------------------------------------------------------

bool ShopController::IsUnlocked(const std::string& name) { return PlayerPrefs::GetInt(name, 0) == 1; }

std::vector<GameObject*> ShopController::Items() const {
    // Built afresh on each call, in child order, and empty while content is unset. The pointers
    // are borrowed, so use them at once rather than storing them.
    std::vector<GameObject*> out;
    if (engine::RectTransform* c = content.Get())
        for (engine::Transform* child : c->transform().children()) out.push_back(&child->gameObject());
    return out;
}

GameObject* ShopController::Item(const std::string& name) const {
    // A linear search in which the first match wins, so item names must be unique within a tab.
    for (GameObject* item : Items())
        if (item->name() == name) return item;
    return nullptr;
}

bool ShopController::IsSpecial(const GameObject& item) const {
    // Compares object identity, not names. A reference that no longer resolves gives null and so
    // matches nothing.
    return std::any_of(specialItems.begin(), specialItems.end(),
                       [&item](const engine::Ref<GameObject>& s) { return s.Get() == &item; });
}

GameObject* ShopController::LockOverlay(GameObject& item) { return ChildAt(&item, {0}); }

void ShopController::InitWith(const std::string& itemName) {
    auto* scroll = GetComponent<engine::ScrollRect>();
    // Must come before the first Items() call, which reads content.
    if (scroll) content = scroll->content();
    float itemX = 0.0f;
    for (GameObject* item : Items()) {
        // Checked before the random entry is skipped, so the list can scroll to that entry too. If
        // no item matches, itemX stays 0 and the list goes to its start.
        if (item->name() == itemName)
            if (auto* rect = item->GetComponent<engine::RectTransform>()) itemX = rect->anchoredPosition().x;
        if (item->name() == randomItemName) continue;
        const bool open = IsUnlocked(item->name());
        // The item layout is fixed: child 0 is the lock, child 1 the preview. Exactly one of them
        // is switched on here.
        if (GameObject* lock = ChildAt(item, {0})) lock->SetActive(!open);
        if (GameObject* preview = ChildAt(item, {1})) {
            preview->SetActive(open);
            const Vector3 at = preview->transform().localPosition();
            preview->transform().SetLocalPosition({at.x, at.y, open ? 0.0f : kLockedPreviewZ});
        }
    }
    Select(itemName);

    engine::RectTransform* c = content.Get();
    if (scroll && c) {
        const float v = scroll->viewRect().rect().width;
        const float w = c->rect().width;
        // Centres the item but stops at either end of the list. With v = 600 and w = 2000, an item
        // at 200 gives 0, one at 900 gives -600, and one at 1900 gives -1400.
        const float target = itemX <= v / 2.0f ? 0.0f : itemX < w - v / 2.0f ? v / 2.0f - itemX : v - w;
        // Dragging stays off until the tween completes, so that the player and the tween don't
        // both move the content.
        scroll->SetHorizontal(false);
        scroll->StopMovement();
        c->SetAnchoredPosition({-1.0f, c->anchoredPosition().y});
        engine::ScrollRect* s = scroll;
        engine::AnchorPosXTween(*c, target, kScrollInSeconds).OnComplete([s] { s->SetHorizontal(true); });
    }
    // Run by hand so the bar and the visible items are right at once. The argument is ignored, as
    // OnScroll reads the content position itself.
    OnScroll({});
    if (contentType == ShopContentType::TILES && transform().childCount() > 1)
        if (auto* words = transform().GetChild(1)->gameObject().GetComponent<engine::Text>())
            if (GameScript* core = coreLink.Get()) words->SetText("AA: " + std::to_string(core->wordsCollected));
}

void ShopController::OnScroll(engine::Vector2) {
    auto* scroll = GetComponent<engine::ScrollRect>();
    engine::RectTransform* c = content.Get();
    if (!scroll || !c) return;
    const std::vector<GameObject*> items = Items();
    if (items.empty()) return;
    const float viewport = scroll->viewRect().rect().width;
    const auto* first = items.front()->GetComponent<engine::RectTransform>();
    // The first item's width stands for all of them when the margin is worked out below.
    const float w = first ? first->rect().width : 0.0f;
    const float x = c->anchoredPosition().x;
    const float width = c->rect().width;
    if (engine::RectTransform* bar = scrollBar.Get())
        if (engine::RectTransform* pad = scrollBarPad.Get()) {
            const float span = width - viewport;
            // A list no wider than the viewport has no span, so the division is skipped. The clamp
            // keeps the pad on the bar when the content is pulled past an end.
            const float along = span > 0.0f ? std::clamp(-x / span, 0.0f, 1.0f) : 0.0f;
            const float padWidth = pad->rect().width;
            // With a pad 100 wide, a bar 500 wide and the list halfway along, the pad's centre
            // lands at 50 + 0.5 * 400 = 250.
            pad->SetAnchoredPosition({padWidth / 2.0f + along * (bar->rect().width - padWidth), pad->anchoredPosition().y});
        }
    for (GameObject* item : items) {
        const auto* rect = item->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const float at = rect->anchoredPosition().x + x;
        // Keeps two item widths of margin on both sides: items 200 wide in a 600 viewport stay
        // active from -400 to 1000.
        const bool inView = -2.0f * w <= at && at <= viewport + 2.0f * w;
        if (item->activeSelf() != inView) item->SetActive(inView);
    }
}

void ShopController::Select(const std::string& itemName) {
    // Counted again from the preferences on each call, so the totals can't drift from what is
    // stored. The random entry is in none of them.
    total = totalExceptSpecial = unlocked = unlockedExceptSpecial = 0;
    for (GameObject* item : Items()) {
        if (item->name() == randomItemName) continue;
        const bool open = IsUnlocked(item->name());
        const bool special = IsSpecial(*item);
        total += 1;
        unlocked += open ? 1 : 0;
        if (!special) {
            totalExceptSpecial += 1;
            unlockedExceptSpecial += open ? 1 : 0;
        }
    }
    for (GameObject* item : Items()) {
        auto* background = item->GetComponent<engine::Image>();
        if (item->name() == itemName) {
            // The selected colour wins even if the item is locked.
            if (background) background->SetColor(selectedColor);
            continue;
        }
        if (background)
            background->SetColor(item->name() == randomItemName || IsUnlocked(item->name()) ? defaultColor : lockedColor);
    }
    selectedName = itemName;
    // Choosing the random entry leaves the previous material in place here; RandomizeSelected sets
    // a concrete one.
    if (itemName != randomItemName)
        if (GameObject* item = Item(itemName))
            if (GameObject* preview = ChildAt(item, {1})) selectedMaterial = MaterialSwatch::MaterialOf(*preview);
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* label = parent->Find("shop_Label"))
            if (auto* text = label->gameObject().GetComponent<engine::Text>())
                text->SetText(std::to_string(unlocked) + "/" + std::to_string(total));
}

std::string ShopController::GetRandom(bool locked) const {
    std::vector<std::string> candidates;
    for (GameObject* item : Items()) {
        if (item->name() == randomItemName) continue;
        const bool open = IsUnlocked(item->name());
        // Locked draws leave out special items, matching HasAvailableLockedItems. Unlocked draws
        // include them.
        if (locked ? (!open && !IsSpecial(*item)) : open) candidates.push_back(item->name());
    }
    if (candidates.empty()) return {};
    // The size is passed as the upper bound, so Range must exclude it. The empty case has already
    // returned.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void ShopController::RandomizeSelected() {
    const std::string pick = GetRandomUnLocked();
    if (pick.empty()) return;
    // Replaces the name without calling Select, so colours and counts stay as they were. As
    // selectedName is now a real item, tapping the random entry again counts as a new selection.
    selectedName = pick;
    if (GameObject* item = Item(pick))
        if (GameObject* preview = ChildAt(item, {1})) selectedMaterial = MaterialSwatch::MaterialOf(*preview);
}

void ShopController::Unlock(const std::string& itemName) {
    // Stored first, because Select reads the preference back for its count and colours.
    PlayerPrefs::SetInt(itemName, 1);
    if (GameScript* core = coreLink.Get()) {
        if (contentType == ShopContentType::TILES) {
            core->UpdateTile(itemName);
        } else {
            core->UpdateBall(itemName);
        }
    }
    Select(itemName);
}

void ShopController::Punch(GameObject& item) {
    if (auto* rect = item.GetComponent<engine::RectTransform>()) {
        // Ends a punch that is still running, so quick taps don't stack their offsets.
        engine::Tweens::Kill(rect, true);
        engine::PunchAnchorPosTween(*rect, kLockedPunch, kLockedPunchSeconds, kLockedPunchVibrato, 1.0f);
    }
    if (GameScript* core = coreLink.Get()) core->Play(CustomSoundEntry::BUTTON_LOCKED);
}

void ShopController::OpenSocialItem(GameObject& item) {
    GameScript* core = coreLink.Get();
    if (!core) return;
    const std::string name = item.name();
    // One listener per item, however often it is tapped before the player comes back.
    if (!_waitingForReturn.insert(name).second) return;
    // The callback runs later, when the item or the shop may be gone, so it holds Refs and checks
    // them instead of raw pointers.
    engine::Ref<GameObject> ref(item);
    engine::Ref<ShopController> self(this);
    core->onAppResume.Add([self, ref, name](int seconds) {
        ShopController* shop = self.Get();
        if (!shop) return;
        // Cleared before the outcome is decided, so the item can be tapped again whether or not
        // the reward opens.
        shop->_waitingForReturn.erase(name);
        GameScript* c = shop->coreLink.Get();
        if (!c) return;
        // Strictly greater: with a limit of 10, a report of 10 seconds only shakes the item, and
        // 11 opens the reward.
        if (seconds > c->secondsPerSocialActivity) {
            c->OpenReward(GameScript::RewardType::BALL, name);
        } else if (GameObject* i = ref.Get()) {
            shop->Punch(*i);
        }
    });
    // The callback is already registered before the page opens. Any other name goes to Twitter, so
    // the caller must pass only these two.
    if (name == kFacebook) {
        core->GotoFacebook(kSocialPage);
    } else {
        core->GotoTwitter(kSocialPage);
    }
}

void ShopController::SelectCallback() {
    GameObject* selected = engine::EventSystem::SelectedObject();
    // Only a direct child of content counts as an item; a selected object elsewhere in the
    // interface is ignored.
    if (!selected || !content || selected->transform().parent() != &content->transform()) return;
    GameScript* core = coreLink.Get();
    if (!core) return;
    const std::string name = selected->name();
    const bool tiles = contentType == ShopContentType::TILES;
    if (name == randomItemName || IsUnlocked(name)) {
        // Tapping the current choice again just plays the button sound.
        if (selectedName != name) {
            Select(name);
            if (tiles) {
                core->UpdateTile(name);
                // The random entry is recorded but not applied, since it has no tile of its own.
                if (name != randomItemName) core->ApplyTile();
            } else {
                core->UpdateBall(name);
                if (name != randomItemName) core->ApplyBall();
            }
        }
        core->Play(CustomSoundEntry::BUTTON);
        return;
    }
    if (auto* rect = selected->GetComponent<engine::RectTransform>()) engine::Tweens::Kill(rect, true);
    // Ordinary locked items can't be opened by a tap, so they only shake and sound.
    if (!IsSpecial(*selected)) {
        Punch(*selected);
        return;
    }
    if (tiles) return;
    if (name == kGlomba) {
        core->DownloadGlomba(selected);
    } else if (name == kFacebook || name == kTwitter) {
        OpenSocialItem(*selected);
    }
}

}  // namespace skorvel::zib
