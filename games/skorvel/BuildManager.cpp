/*
 * Runs the build panel, where a level is picked by arrow or by typing and the camera speed is set.
 * The level number is kept by SaveLoadManager, and SetLevel turns it into the level text in
 * csvText. That text and the mode flag are static, so they carry over to a new instance, whose
 * Start shows the panel accordingly.
 */
#include "games/skorvel/BuildManager.h"

#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/SaveLoadManager.h"
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace skorvel::game {

bool BuildManager::isBuildModeActive = false;
std::string BuildManager::csvText;

namespace {

// Statics do not reset with the scene, so their starting values are registered here.
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    BuildManager::isBuildModeActive = false;
    BuildManager::csvText.clear();
});

// A typed number, raised to 1 when below 2; a text that is not a number changes nothing.
bool ReadTyped(const std::string& text, int& value) {
    int32_t n = 0;
    // Throws before value is written, so the handlers stop here and neither the field nor the
    // saved level changes.
    if (!engine::Format::TryParseInt(text, n)) throw std::invalid_argument("Input string was not in a correct format.");
    // Typed -5, 0 and 1 all give 1, while 2 stays 2.
    value = n < 2 ? 1 : n;
    return true;
}

}  // namespace

void BuildManager::Start() {
    if (buildPanel) buildPanel->SetActive(isBuildModeActive);
    const int level = SaveLoadManager::getCustomLevel();
    // Set without notifying, so that showing the number does not count as typing and call the
    // input handler.
    if (levelNoInput) levelNoInput->SetTextWithoutNotify(std::to_string(level));
    if (prevLevelButton) prevLevelButton->SetInteractable(level > 1);
    if (appVersionText) appVersionText->SetText(engine::Application::version());
}

void BuildManager::BuildButtonOnClick() {
    isBuildModeActive = !isBuildModeActive;
    if (buildPanel) buildPanel->SetActive(isBuildModeActive);
    const int level = SaveLoadManager::getCustomLevel();
    if (levelNoInput) levelNoInput->SetTextWithoutNotify(std::to_string(level));
    // Run on closing as well as opening, so the level text matches the saved number after either.
    SetLevel(level);
}

void BuildManager::SetLevel(int input) {
    SaveLoadManager::setCustomLevel(input);
    if (prevLevelButton) prevLevelButton->SetInteractable(input > 1 && input < kLastLevel);
    if (nextLevelButton) nextLevelButton->SetInteractable(input < kLastLevel);
    // Build mode builds from this text: the level the chosen number selects in the level order.
    const GameManager* gm = GameManager::instance.Get();
    // Without a running generator the number is still saved, but csvText keeps its earlier
    // content.
    if (gm && gm->levelGenerator) {
        LevelGenerator& generator = *gm->levelGenerator;
        csvText = generator.GetLevelFromResources(LevelGenerator::LevelIdFor(generator.levelOrder, input));
    }
}

void BuildManager::ArrowButtonsOnClick(int value) {
    // The value is a signed step, added to the saved level and not to the text in the field.
    const int level = SaveLoadManager::getCustomLevel() + value;
    SetLevel(level);
    if (levelNoInput) levelNoInput->SetTextWithoutNotify(std::to_string(level));
}

void BuildManager::OnLevelNoInput(engine::InputField& field) {
    // A cleared field is left alone, so the user can empty it before typing a new number.
    if (field.text().empty()) return;
    int value = 0;
    if (!ReadTyped(field.text(), value)) return;
    field.SetTextWithoutNotify(std::to_string(value));
    SetLevel(value);
}

void BuildManager::OnCameraSpeedInput(engine::InputField& field) {
    if (field.text().empty()) return;
    int value = 0;
    if (!ReadTyped(field.text(), value)) return;
    field.SetTextWithoutNotify(std::to_string(value));
    // The field holds hundredths: 150 gives a speed of 1.5, and the smallest accepted value, 1,
    // gives 0.01.
    if (GameManager::instance) GameManager::instance->buildModeCamSpeed = static_cast<float>(value) / 100.0f;
}

void BuildManager::OnSensitivityInput(engine::InputField& field) { field.SetTextWithoutNotify("error"); }

void BuildManager::OnButtonClickNextLevel() {
    if (GameManager::instance) GameManager::instance->nextLevel();
}

}  // namespace skorvel::game
