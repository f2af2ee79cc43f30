#pragma once
// The pattern editor's motion screen: load a pattern, type each ring's motion class and base
// duration, preview the motion and save the result as a new pattern object in the running scene.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class InputField;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

class PresetPattern;

class RotateInputData : public engine::Behaviour {
public:
    int ringNumber = 0;
    int rotationType = 0;
    int duration = 0;
    engine::Ref<engine::InputField> ringInput, rotationTypeInput, durationInput;

    void SetRingNumber();
    void SetRotationType();
    void SetDuration();
};

class CircleRotatetor_Editor : public engine::Behaviour {
public:
    static engine::Ref<CircleRotatetor_Editor> instance;
    static constexpr float kRowSpacing = 90.0f;

    engine::Ref<engine::InputField> LoadPatternInput;
    engine::Ref<engine::Transform> RingParent;
    engine::Ref<engine::GameObject> ringTemplate;
    std::vector<engine::Ref<PresetPattern>> presetsDesignArray;
    engine::Ref<engine::GameObject> inputRowTemplate;
    engine::Ref<engine::Transform> RotateInputParent;
    std::vector<engine::Ref<RotateInputData>> InputList;
    engine::Ref<PresetPattern> presetPattern;

    void Awake() override;

    void LoadRing();
    void Rotate();
    PresetPattern* SaveToPreset();
    void ClearRings();
    void ClearInputs();
    void ClearAll();
};

}  // namespace skorvel::fireball
