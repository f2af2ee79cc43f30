#pragma once
// One tab of the shop: a horizontally scrolling list of items, each named by its preference key
// (1 = unlocked). It counts, selects, unlocks and draws random items for the controller.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
class Material;
class RectTransform;
}  // namespace engine

namespace skorvel::zib {

class GameScript;

class ShopController : public engine::Behaviour {
public:
    enum class ShopContentType { BALLS = 0, TILES = 1 };

    static constexpr float kScrollInSeconds = 0.5f;
    static constexpr float kLockedPreviewZ = 55.0f;
    static constexpr engine::Vector2 kLockedPunch{10.0f, 0.0f};
    static constexpr float kLockedPunchSeconds = 0.5f;
    static constexpr int kLockedPunchVibrato = 10;

    ShopContentType contentType = ShopContentType::BALLS;
    engine::Ref<GameScript> coreLink;
    engine::Ref<engine::RectTransform> scrollBar;
    engine::Ref<engine::RectTransform> scrollBarPad;
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<engine::GameObject>> specialItems;
    engine::Color defaultColor = engine::Color::white();
    engine::Color selectedColor = engine::Color::green();
    engine::Color lockedColor = engine::Color::gray();
    std::shared_ptr<engine::Material> selectedMaterial;
    std::string selectedName;
    std::string randomItemName = "Random";
    int total = 0;
    int totalExceptSpecial = 0;
    int unlocked = 0;
    int unlockedExceptSpecial = 0;

    void InitWith(const std::string& itemName);
    void OnScroll(engine::Vector2 coord);
    void Select(const std::string& itemName);
    bool HasAvailableLockedItems() const { return totalExceptSpecial != unlockedExceptSpecial; }
    // None when no item qualifies (every ball unlocked, say).
    std::string GetRandom(bool locked) const;
    std::string GetRandomLocked() const { return GetRandom(true); }
    std::string GetRandomUnLocked() const { return GetRandom(false); }
    void RandomizeSelected();
    void Unlock(const std::string& itemName);
    void SelectCallback();

    // The lock label of a tiles-tab item (child 0 of its lock overlay).
    static engine::GameObject* LockOverlay(engine::GameObject& item);
    std::vector<engine::GameObject*> Items() const;
    engine::GameObject* Item(const std::string& name) const;
    bool IsSpecial(const engine::GameObject& item) const;
    static bool IsUnlocked(const std::string& name);

private:
    void Punch(engine::GameObject& item);
    std::set<std::string> _waitingForReturn;
    void OpenSocialItem(engine::GameObject& item);
};

}  // namespace skorvel::zib
