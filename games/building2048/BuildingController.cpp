/*
 * Drives what one building shows: the picture for its age and level, and its wonder effects. Awake
 * collects one renderer per age, and SetLevelImmediate enables the current age's renderer and
 * disables the others. SetAge stores only the index, so the picture changes when a level is next
 * applied. The blackhole and the pyramid are child objects requested from EffectManager and found
 * again by name, each with a flag that turns a repeated call into a no-op.
 */
#include "games/building2048/BuildingController.h"

#include <string>

#include "games/building2048/EffectManager.h"
#include "games/building2048/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace skorvel::building2048 {

void BuildingController::Awake() {
    if (_buildingSprite.empty()) {
        for (int age = 0; age < Constants::_ageCount; ++age) {
            engine::Transform* child = transform().Find("Age" + std::to_string(age) + "_Building");
            // A missing child still adds an empty entry, so that the position in the list stays
            // equal to the age.
            _buildingSprite.emplace_back(child ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr);
        }
    }
    if (!_wonderEffect)
        if (engine::Transform* effect = transform().Find("WonderEffect"))
            _wonderEffect = effect->gameObject().GetComponent<engine::ParticleSystem>();
}

void BuildingController::SetAge(int ageIndex) { _ageIndex = Constants::Clamp(ageIndex); }

void BuildingController::SetLevelImmediate(int level) {
    _level = level;
    for (size_t age = 0; age < _buildingSprite.size(); ++age) {
        engine::SpriteRenderer* renderer = _buildingSprite[age].Get();
        if (!renderer) continue;
        // Level 0 hides every age. Levels count from 1 and pictures from 0, so level 3 shows
        // picture 2.
        const bool shown = level > 0 && static_cast<int>(age) == _ageIndex;
        renderer->SetEnabled(shown);
        if (shown)
            if (auto* pictures = renderer->GetComponent<SpriteRendererChangeController>()) pictures->SetSprite(level - 1);
    }
}

void BuildingController::SetOnOffWonderEffect(bool isOn) {
    engine::ParticleSystem* effect = _wonderEffect.Get();
    if (!effect) return;
    if (isOn) {
        if (!effect->isPlaying()) effect->Play();
    } else {
        effect->Clear();
        effect->Stop();
    }
}

void BuildingController::SetOnOffBlackhole(bool isOn) {
    if (isOn) {
        if (_isBlackhole) return;
        if (EffectManager* effects = EffectManager::_sharedInstance.Get()) effects->PlayBlackhole(this);
        _isBlackhole = true;
    } else if (_isBlackhole) {
        if (engine::Transform* hole = transform().Find(kBlackhole)) engine::Object::Destroy(&hole->gameObject());
        _isBlackhole = false;
    }
}

void BuildingController::SetOnOffPyramidEffect(bool isOn) {
    if (isOn) {
        if (_isPyramid) return;
        if (EffectManager* effects = EffectManager::_sharedInstance.Get()) effects->PlayPyramid(this);
        _isPyramid = true;
    } else if (_isPyramid) {
        if (engine::Transform* pyramid = transform().Find(kPyramid)) engine::Object::Destroy(&pyramid->gameObject());
        _isPyramid = false;
    }
}

engine::GameObject* BuildingController::CheckPyramid() const {
    engine::Transform* pyramid = transform().Find(kPyramid);
    // Find may still return a pyramid that SetOnOffPyramidEffect(false) has just given up; one
    // marked for destruction counts as absent.
    return pyramid && !pyramid->gameObject().IsMarkedForDestroy() ? &pyramid->gameObject() : nullptr;
}

void BuildingController::SetBuildingColor(engine::Color color) {
    // SetAge clamps the index, but the list is empty until Awake has run, so the range is checked
    // here as well.
    if (_ageIndex < 0 || _ageIndex >= static_cast<int>(_buildingSprite.size())) return;
    if (engine::SpriteRenderer* renderer = _buildingSprite[static_cast<size_t>(_ageIndex)].Get()) renderer->SetColor(color);
}

}  // namespace skorvel::building2048
