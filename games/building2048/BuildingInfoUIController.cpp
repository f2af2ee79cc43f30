/*
 * Fills and shows the list of an age's buildings. SetAgeBuildingState copies the item found in the
 * scroll view once per further level and passes each item to SetBuildingInfo for its picture,
 * value and level text. SetOnOffUI(true) refreshes only the counts and the age name, while
 * SetOnOffUI(false) destroys the copies. The list therefore has to be built with
 * SetAgeBuildingState again before the next opening. The unlock progress comes from the player
 * record and is zero-based.
 */
#include "games/building2048/BuildingInfoUIController.h"

#include <cmath>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/EffectManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<BuildingInfoUIController> BuildingInfoUIController::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { BuildingInfoUIController::_sharedInstance = nullptr; });

constexpr float kNamePlatePadding = 54.0f;

// Null for a node without a RectTransform. SetAgeBuildingState dereferences the result at once, so
// the list items must be UI nodes.
engine::RectTransform* RectOf(engine::GameObject& node) { return node.GetComponent<engine::RectTransform>(); }

}  // namespace

void BuildingInfoUIController::Awake() {
    _sharedInstance = this;
    _currentUnlockedBuildingCountText = Panels::Find<engine::Text>(*this, "CurrentBuildingText");
    _currentAgeBuildingCountText = Panels::Find<engine::Text>(*this, "TotalBuildingCountText");
    _scrollRect = Panels::Find<engine::ScrollRect>(*this, "Scroll View");
    // The first item is both the entry for level 1 and the template for the others. Without it
    // SetAgeBuildingState does nothing.
    if (_scrollRect && _scrollRect->content())
        if (engine::Transform* item = _scrollRect->content()->transform().Find("Building0")) _baseBuildingItem = &item->gameObject();
    _closeButton = Panels::Find<engine::Button>(*this, "CloseButton");
    _ageNameBackImage = Panels::Find<engine::Image>(*this, "AgeName/Image");
    _ageNameText = Panels::Find<TextLocalizationController>(*this, "AgeName/Text");
}

void BuildingInfoUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void BuildingInfoUIController::Start() {
    if (_closeButton)
        _closeButton->onClick.AddListener("BuildingInfoUIController.CloseButton", [self = Ref<BuildingInfoUIController>(this)] {
            // The listener holds a Ref instead of a bare pointer, so a click after this screen is
            // gone plays the sound and changes nothing else.
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->SetOnOffUI(false);
        });
    SetAgeBuildingState(GameDataManager::PlayAge());
    // Closing also removes the copies just made, which leaves the first item, filled for the
    // current age.
    SetOnOffUI(false);
}

void BuildingInfoUIController::SetAgeBuildingState(int age) {
    if (!_baseBuildingItem) return;
    // The list has one item per level, from 1 up to the age's wonder level.
    const int n = Constants::WonderLevel(age);
    // The age indexes the record directly and is not checked here, so callers must pass a valid
    // one.
    const int progress = GameDataManager::GetSharedInstance()->_playerStat._unlockBuildingIndex[static_cast<size_t>(age)];
    engine::GameObject& base = *_baseBuildingItem;
    engine::Transform* parent = base.transform().parent();
    const engine::Vector2 origin = RectOf(base)->anchoredPosition();
    for (int i = 0; i < n; ++i) {
        // Copies are taken from the first item after it has been filled, so SetBuildingInfo has to
        // set everything that differs between levels.
        engine::GameObject* item = i == 0 ? &base : engine::Instantiate(base, parent);
        if (i > 0) item->SetName("Building" + std::to_string(i));
        item->transform().SetLocalScale(engine::Vector3::one());
        // Items stand in a row from the template's position: item 2 lies 460 to the right of it.
        RectOf(*item)->SetAnchoredPosition({origin.x + kItemSpacing * static_cast<float>(i), origin.y});
        // Item i stands for level i + 1 and is unlocked once the progress reaches i. A progress of
        // 3 unlocks levels 1 to 4, which agrees with the count of 4 that SetOnOffUI shows.
        SetBuildingInfo(*item, age, i + 1, progress >= i);
    }
    if (_scrollRect && _scrollRect->content()) {
        engine::RectTransform* content = _scrollRect->content();
        // Ends the content half a spacing past the last item's position. With 10 items the last
        // one is at origin.x + 2070 and the width is origin.x + 2185.
        content->SetSizeDelta({origin.x + (static_cast<float>(n) - 0.5f) * kItemSpacing, content->sizeDelta().y});
    }
}

void BuildingInfoUIController::SetBuildingInfo(engine::GameObject& item, int age, int level, bool unlocked) {
    // Each item carries a picture node for every age; only the requested age's node may stay
    // enabled.
    for (int j = 0; j < Constants::_ageCount; ++j)
        if (auto* image = Panels::Find<engine::Image>(*item.GetComponent<engine::RectTransform>(), "Age" + std::to_string(j) + "_Building"))
            image->SetEnabled(j == age);
    engine::RectTransform& root = *item.GetComponent<engine::RectTransform>();
    auto* pictures = Panels::Find<SpriteChangeController>(root, "Age" + std::to_string(age) + "_Building");
    // The last level of the space age is drawn by a particle effect and not by a picture of its
    // own.
    const bool spaceWonder = age == Constants::kSpaceAge && level == Constants::WonderLevel(Constants::kSpaceAge);
    if (spaceWonder && unlocked) {
        if (const engine::GameObject* prefab = engine::Prefabs::Load(EffectManager::kBlackholeUI)) {
            engine::GameObject* hole = engine::Instantiate(*prefab, &item.transform());
            // The effect is a child of the item, so it goes away with the copy when the screen
            // closes.
            hole->SetName("Blackhole");
            hole->transform().SetLocalScale({100.0f, 100.0f, 100.0f});
            hole->transform().SetLocalPosition({0.0f, 46.0f, 0.0f});
            if (auto* particles = hole->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
        // Picture 0 is also the one used for locked items; here the effect is added to it.
        if (pictures) pictures->SetSprite(0, true);
    } else if (pictures) {
        // Picture 0 is reserved for the locked state, so level 3 uses picture 3.
        // BuildingController's pictures have no such entry and use level - 1.
        pictures->SetSprite(unlocked ? level : 0, true);
    }
    // A building's value is two to the power of its level: level 3 shows 8 and level 11 shows
    // 2048. Rounding keeps a tiny floating-point error from lowering the number by one.
    if (auto* number = Panels::Find<engine::Text>(root, "NumberText"))
        number->SetText(std::to_string(static_cast<long long>(std::llround(std::pow(2.0, level)))));
    if (auto* label = Panels::Find<TextLocalizationController>(root, "LevelText"))
        label->SetLocalizationStringWithReplace("List_Level", "*", std::to_string(level));
}

void BuildingInfoUIController::SetOnOffUI(bool isOn) {
    if (isOn) {
        // Evolve mode is switched off first, so that it does not stay active behind the popup.
        if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
        BuildingAudioManager::Play(BuildingAudioManager::kPopup);
        Panels::Show(gameObject(), true);
        const int age = GameDataManager::PlayAge();
        const int progress = GameDataManager::GetSharedInstance()->_playerStat._unlockBuildingIndex[static_cast<size_t>(age)];
        if (_currentUnlockedBuildingCountText) _currentUnlockedBuildingCountText->SetText(std::to_string(progress + 1));
        if (_currentAgeBuildingCountText)
            _currentAgeBuildingCountText->SetText("/ " + std::to_string(Constants::WonderLevel(age)));
        if (_ageNameText) {
            // This call comes before the plate is measured, because it both looks up the label and
            // sets the text whose width is needed.
            _ageNameText->SetLocalizationString("Age_" + std::to_string(age));
            if (_ageNameBackImage && _ageNameText->_text) {
                engine::RectTransform& plate = _ageNameBackImage->rectTransform();
                // The plate follows the translated name: a text 200 wide gives a plate 254 wide.
                // The height is kept.
                plate.SetSizeDelta({_ageNameText->_text->preferredWidth() + kNamePlatePadding, plate.sizeDelta().y});
            }
        }
        PushBack(this, &BuildingInfoUIController::BackButtonEvent);
        return;
    }
    Panels::Show(gameObject(), false);
    if (_scrollRect && _scrollRect->content())
        for (engine::Transform* child : _scrollRect->content()->transform().children()) {
            engine::GameObject& go = child->gameObject();
            // The template is spared because the next SetAgeBuildingState copies it. The name test
            // leaves other children of the content alone.
            if (&go != _baseBuildingItem.Get() && go.name().find("Building") != std::string::npos) engine::Object::Destroy(&go);
        }
    RemoveBack(this, &BuildingInfoUIController::BackButtonEvent);
}

}  // namespace skorvel::building2048
