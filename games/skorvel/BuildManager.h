/*
 * Declares the panel's widgets, its button and text field handlers, and static state that needs no
 * panel object, so code holding no reference to the panel can still read the build mode.
 */
#pragma once
// The admin build panel: choose a level number, skip levels and set the camera speed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace skorvel::game {

class BuildManager : public engine::Behaviour {
public:
    static constexpr int kLastLevel = 999;

    // While true, GameManager::chooseCameraSpeed uses its buildModeCamSpeed instead of the speed
    // table, and a value of 0.1 or less counts as 1.0.
    static bool isBuildModeActive;
    static std::string csvText;

    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> prevLevelButton;
    engine::Ref<engine::InputField> levelNoInput;
    engine::Ref<engine::GameObject> buildPanel;
    engine::Ref<engine::Text> appVersionText;

    void Start() override;

    void BuildButtonOnClick();
    void SetLevel(int input);
    void ArrowButtonsOnClick(int value);
    void OnLevelNoInput(engine::InputField& field);
    void OnCameraSpeedInput(engine::InputField& field);
    void OnSensitivityInput(engine::InputField& field);
    void OnButtonClickNextLevel();
};

}  // namespace skorvel::game
