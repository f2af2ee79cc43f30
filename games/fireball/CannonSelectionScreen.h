#pragma once
// The skin carousel: the skins side by side in a scrolling list that snaps the nearest one to the
// middle; the centred skin poses and the screen offers one action for it (select, buy with gems, or
// why it is locked).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Text;
class KitCentringList;
class KitPanel;
}  // namespace engine

namespace skorvel::fireball {

class ShakeEffect;
class TankElement;

enum class LockBased { GemBased = 0, AchievementBased = 1, SpecialPackage = 2, GemOrAchievement = 3 };

struct UnlockValues {
    LockBased lockBase = LockBased::GemBased;
    int GemCount = 0;
    int AchvmentArrayNumber = 0;
    int AchvmentValue = 0;
};

class CannonElement_Selection : public engine::Behaviour {
public:
    // The achievement "reach a level".
    static constexpr int kReachLevel = 6;

    engine::Ref<TankElement> tankElement;
    int myNumber = 0;
    bool isUnlocked = false;
    bool isRecentlyUnlocked = false;
    std::vector<UnlockValues> UnlockValuesArray;
    UnlockValues currentObj;

    void Awake() override;
    void CurrentSelected();
    void Deselect();
    bool CheckForUnlock();
    const std::string& skinName() const;
};

// Scales a card by its distance from the middle of the list.
class coverFlowUnit : public engine::Behaviour {
public:
    float cellWidth = 175.0f;
    float downScale = 0.6f;
    float pos = 0.0f;
    float dist = 0.0f;
    engine::Ref<engine::KitPanel> panel;

    void Start() override;
    void Update() override;
};

class CannonSelectionScreen : public engine::Behaviour {
public:
    static engine::Ref<CannonSelectionScreen> instance;
    static constexpr float kCardSpacing = 175.0f;
    static constexpr int kModelScale = 55;
    static constexpr float kCentreDelay = 0.02f;

    std::vector<engine::Ref<CannonElement_Selection>> CannonElementsArray;
    engine::Ref<CannonElement_Selection> curr_CannonElement, prev_CannonElement;
    engine::Ref<engine::GameObject> UiRootObj;
    engine::Ref<engine::KitCentringList> centerOnChild;
    engine::Ref<engine::Text> TotalGemText, GemText, AchivementText;
    engine::Ref<engine::GameObject> Select, Gem, Lock, SpecialPackage, ExplainObj;
    std::vector<std::string> AchivementTextKeysArray;
    engine::Ref<ShakeEffect> shakeCamera;
    std::vector<bool> achievementsArray;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActivateCannonSelection(bool isEnable);
    void CenterOnObj();
    CannonElement_Selection* GetCurrentCannon() const;
    void CenterOn(engine::GameObject& centred);
    void ActivateBtnAccordingly();
    void SelectBtnClick();
    void BackBtn();
    std::vector<bool> CheckForUnlock();

private:
    std::vector<engine::Ref<CannonElement_Selection>> _fullList;
    int _listener = 0;
};

}  // namespace skorvel::fireball
