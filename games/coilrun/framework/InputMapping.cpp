/*
 * Answers named button and axis queries from whichever input schemes are active. A static query on
 * InputManager scans the current schemes, each scheme looks up its mapping list by name, and the
 * list combines mappings that read the engine's input. Buttons combine by "any is pressed", axes
 * by the largest magnitude. Selectors switch schemes on by name, and the active names live in a
 * static set that the manager turns into schemes. InputLayer is a separate set of names that these
 * queries do not consult.
 */
#include "games/coilrun/framework/InputMapping.h"

#include <algorithm>
#include <cmath>

#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace skorvel::OruInput {

// Kept outside the manager, so names can be activated before one exists and outlast its
// replacement.
std::set<std::string> InputManager::ms_oActiveInputMappingSchemeNames;
engine::Ref<InputManager> InputManager::ms_oInstance;
std::set<std::string> InputLayer::ms_oInactiveInputLayerNames;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    InputManager::ms_oActiveInputMappingSchemeNames.clear();
    InputLayer::ms_oInactiveInputLayerNames.clear();
});

// The value of largest magnitude; a later one replaces only when strictly larger.
float Strongest(float best, float value) { return std::abs(value) > std::abs(best) ? value : best; }

}  // namespace

// --- mappings --------------------------------------------------------------------------------------

void InputButtonMapping::Update() {
    triggerRepeat = false;
    if (!repeat) return;
    if (!GetButton()) {
        repeatRemainingTime = repeatDelay;
        return;
    }
    // With a delay of 0.5 and frames of 0.2, the timer goes 0.3, 0.1, -0.1 and fires on the third.
    // The overshoot is dropped, so pulses come every 0.6 here. Unscaled time keeps the rate
    // independent of the time scale.
    repeatRemainingTime -= engine::Time::unscaledDeltaTime();
    if (repeatRemainingTime <= 0.0f) {
        triggerRepeat = true;
        repeatRemainingTime = repeatDelay;
    }
}

bool InputButtonMapping_Button::GetButton() const { return engine::Input::GetButton(buttonName); }
bool InputButtonMapping_Button::_GetButtonDown() const { return engine::Input::GetButtonDown(buttonName); }

bool InputButtonMapping_KeyCode::GetButton() const { return engine::Input::GetKey(keyCode); }
bool InputButtonMapping_KeyCode::_GetButtonDown() const { return engine::Input::GetKeyDown(keyCode); }

// A rival axis wins when its magnitude exceeds this one's by more than the threshold. With 0.2, a
// value of 0.3 loses to 0.8 (-0.5 < -0.2) but holds against 0.4 (-0.1). With no rivals listed,
// nothing wins.
bool InputButtonMapping_Axis::CompetitorWins(float value) const {
    return std::any_of(concurentialAxes.begin(), concurentialAxes.end(), [&](const ConcurentialAxis& axis) {
        return std::abs(value) - std::abs(engine::Input::GetAxis(axis.name)) < -concurentialAxisTreshold;
    });
}

bool InputButtonMapping_Axis::GetButton() const {
    const float value = engine::Input::GetAxis(axisName);
    // The comparison is strict: with a dead zone of 0.5, -0.6 presses a Negative mapping and -0.5
    // does not.
    const bool beyond = axisDirection == EAxisDirection::Positive ? value > deadZone : value < -deadZone;
    return beyond && !CompetitorWins(value);
}

// Neither dead zone nor direction applies here: the signed axis value passes through unless a
// rival wins.
float InputButtonMapping_Axis::GetAxisValue() const {
    const float value = engine::Input::GetAxis(axisName);
    return CompetitorWins(value) ? 0.0f : value;
}

void InputButtonMapping_Axis::Update() {
    InputButtonMapping::Update();
    const bool pressed = GetButton();
    // The press edge comes from comparing with the previous Update: released, pressed, pressed
    // sets buttonDown on the second alone. buttonWasPressed must be written after this line, or no
    // edge would show.
    buttonDown = pressed && !buttonWasPressed;
    buttonWasPressed = pressed;
}

bool InputButtonMappingList::GetButtonDown() const {
    // One mapping going down is enough, so pressing a second key of the list while the first is
    // held counts as a new press.
    return std::any_of(inputButtonMappings.begin(), inputButtonMappings.end(),
                       [](const engine::Ref<InputButtonMapping>& m) { return m && m->GetButtonDown(); });
}

bool InputButtonMappingList::GetButton() const {
    return std::any_of(inputButtonMappings.begin(), inputButtonMappings.end(),
                       [](const engine::Ref<InputButtonMapping>& m) { return m && m->GetButton(); });
}

float InputButtonMappingList::GetAxisValue() const {
    float best = 0.0f;
    // The sign survives: 0.4 and -0.7 give -0.7. Between 0.5 and -0.5 the earlier entry stays.
    for (const auto& ref : inputButtonMappings)
        if (const InputButtonMapping* m = ref.Get()) best = Strongest(best, m->GetAxisValue());
    return best;
}

// --- schemes ---------------------------------------------------------------------------------------

void InputMappingScheme::Awake() {
    // emplace keeps the first list of a name; a later one is reported and cannot be reached by
    // name. Names are read once here, so a list renamed afterwards is still found under its old
    // name.
    inputButtonMappingListsByName.clear();
    for (const auto& ref : inputButtonMappingLists)
        if (InputButtonMappingList* list = ref.Get())
            if (!inputButtonMappingListsByName.emplace(list->gameObject().name(), ref).second)
                engine::Debug::LogWarning("InputMappingScheme: two mapping lists are named " + list->gameObject().name());
}

// Null for an unknown name or a reference that holds nothing; the queries below turn both into not
// pressed or 0.
const InputButtonMappingList* InputMappingScheme::Find(const std::string& name) const {
    auto it = inputButtonMappingListsByName.find(name);
    return it == inputButtonMappingListsByName.end() ? nullptr : it->second.Get();
}

bool InputMappingScheme::GetButtonDown(const std::string& name) const {
    const InputButtonMappingList* list = Find(name);
    return list && list->GetButtonDown();
}

bool InputMappingScheme::GetButton(const std::string& name) const {
    const InputButtonMappingList* list = Find(name);
    return list && list->GetButton();
}

float InputMappingScheme::GetAxisValue(const std::string& name) const {
    const InputButtonMappingList* list = Find(name);
    return list ? list->GetAxisValue() : 0.0f;
}

// --- manager ---------------------------------------------------------------------------------------

namespace {

InputManager* Manager(const char* query) {
    InputManager* manager = InputManager::Instance();
    if (!manager) engine::Debug::LogWarning(std::string("InputManager.") + query + ": the scene has no input manager");
    return manager;
}

}  // namespace

bool InputManager::GetButtonDown(const std::string& name) {
    InputManager* manager = Manager("GetButtonDown");
    if (!manager) return false;
    return std::any_of(manager->currentInputMappingSchemes.begin(), manager->currentInputMappingSchemes.end(),
                       [&](const engine::Ref<InputMappingScheme>& s) { return s && s->GetButtonDown(name); });
}

bool InputManager::GetButton(const std::string& name) {
    InputManager* manager = Manager("GetButton");
    if (!manager) return false;
    return std::any_of(manager->currentInputMappingSchemes.begin(), manager->currentInputMappingSchemes.end(),
                       [&](const engine::Ref<InputMappingScheme>& s) { return s && s->GetButton(name); });
}

float InputManager::GetAxisValue(const std::string& name) {
    InputManager* manager = Manager("GetAxisValue");
    if (!manager) return 0.0f;
    float best = 0.0f;
    for (const auto& ref : manager->currentInputMappingSchemes)
        if (const InputMappingScheme* s = ref.Get()) best = Strongest(best, s->GetAxisValue(name));
    return best;
}

void InputManager::ActivateScheme(const std::string& name, bool activate) {
    // The name set changes even without a manager, whose Awake reads it later. insert and erase
    // report whether anything changed, so a repeated call leaves the manager alone.
    InputManager* manager = Instance();
    if (activate) {
        if (ms_oActiveInputMappingSchemeNames.insert(name).second && manager) manager->AddToActiveScheme(name);
    } else {
        if (ms_oActiveInputMappingSchemeNames.erase(name) > 0 && manager) manager->RemoveFromActiveScheme(name);
    }
}

void InputManager::SetActiveSchemes(const std::set<std::string>& names) {
    currentInputMappingSchemes.clear();
    for (const std::string& name : names) AddToActiveScheme(name);
}

void InputManager::AddToActiveScheme(const std::string& name) {
    auto it = inputMappingSchemesByName.find(name);
    if (it == inputMappingSchemesByName.end()) return;
    if (std::find(currentInputMappingSchemes.begin(), currentInputMappingSchemes.end(), it->second) ==
        currentInputMappingSchemes.end())
        currentInputMappingSchemes.push_back(it->second);
}

void InputManager::RemoveFromActiveScheme(const std::string& name) {
    auto it = inputMappingSchemesByName.find(name);
    if (it == inputMappingSchemesByName.end()) return;
    std::erase(currentInputMappingSchemes, it->second);
}

void InputManager::Awake() {
    if (!oru::ClaimInstance(ms_oInstance, this)) return;
    inputMappingSchemesByName.clear();
    for (const auto& ref : inputMappingSchemes)
        if (InputMappingScheme* scheme = ref.Get())
            if (!inputMappingSchemesByName.emplace(scheme->gameObject().name(), ref).second)
                engine::Debug::LogWarning("InputManager: two schemes are named " + scheme->gameObject().name());
    // Needs the index built above, because AddToActiveScheme looks the names up in it.
    SetActiveSchemes(ms_oActiveInputMappingSchemeNames);
}

void InputManager::OnDestroy() { oru::ReleaseInstance(ms_oInstance, this); }

// --- selectors and layers ------------------------------------------------------------------------

void InputMappingSchemeSelector_Base::Awake() {
    // The selector's object must carry the scheme's name. A false answer leaves an already active
    // scheme as it is.
    if (ShouldSelect()) InputManager::ActivateScheme(gameObject().name(), true);
}

bool InputMappingSchemeSelector_ByRuntimePlatform::ShouldSelect() const {
    const bool listed = std::find(runtimePlatforms.begin(), runtimePlatforms.end(), engine::Application::platform()) !=
                        runtimePlatforms.end();
    // A plain list selects the platforms in it, an inverted one the others; an empty inverted list
    // selects everywhere.
    return listed != invert;
}

void InputLayer::Activate(const std::string& name, bool active) {
    if (active)
        ms_oInactiveInputLayerNames.erase(name);
    else
        ms_oInactiveInputLayerNames.insert(name);
}

// Inactive names are the ones stored, so a layer that was never switched off counts as active.
bool InputLayer::IsActive(const std::string& name) { return !ms_oInactiveInputLayerNames.contains(name); }

}  // namespace skorvel::OruInput
