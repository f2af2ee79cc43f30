/*
 * Turns physical input into answers about logical buttons and axes, asked through the static calls
 * on the manager. The questions are const and read state that the mappings keep, while each
 * mapping's Update advances repeat timing and, for axes, the press state. Lists and schemes ask
 * the same three questions as a mapping: down, held and axis value. Scheme selection has its own
 * state, a static set of names beside the manager's list of current schemes.
 */
#pragma once
// Named logical inputs over the platform's keys, named buttons and axes. A scheme holds named
// mapping lists (each named by its scene object), a list holds mappings, a mapping reads one
// physical input; the input manager answers by logical name across the active schemes.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/KeyCode.h"

namespace skorvel::OruInput {

// Base for one physical input. A subclass overrides only the questions its device can answer; the
// others keep the neutral results false and 0.
class InputButtonMapping : public engine::Behaviour {
public:
    // Repeat is opt-in. The remaining time and the trigger are running state, kept per mapping, so
    // two mappings of one logical button repeat independently.
    bool repeat = false;
    float repeatDelay = 0.01f;
    float repeatRemainingTime = 0.0f;
    bool triggerRepeat = false;

    // Joins the physical press with the repeat pulse. Subclasses override _GetButtonDown instead
    // of this method, so repeat works for them without code of their own.
    virtual bool GetButtonDown() const { return _GetButtonDown() || triggerRepeat; }
    virtual bool GetButton() const { return false; }
    virtual float GetAxisValue() const { return 0.0f; }
    virtual bool _GetButtonDown() const { return false; }
    // Real time: a paused game still repeats.
    void Update() override;
};

class InputButtonMapping_Button : public InputButtonMapping {
public:
    std::string buttonName;
    bool GetButton() const override;
    bool _GetButtonDown() const override;
};

// Overrides no axis question, so a key asked for an axis value answers the base's 0, held or not.
class InputButtonMapping_KeyCode : public InputButtonMapping {
public:
    engine::KeyCode keyCode = engine::KeyCode::None;
    bool GetButton() const override;
    bool _GetButtonDown() const override;
};

enum class EAxisDirection { Positive = 0, Negative = 1 };

struct ConcurentialAxis {
    std::string name;
};

class InputButtonMapping_Axis : public InputButtonMapping {
public:
    std::string axisName;
    EAxisDirection axisDirection = EAxisDirection::Positive;
    float deadZone = 0.0f;
    std::vector<ConcurentialAxis> concurentialAxes;
    float concurentialAxisTreshold = 0.1f;
    // Press state carried from one Update to the next, since an axis gives a value and not a press
    // event.
    bool buttonWasPressed = false;
    bool buttonDown = false;

    bool GetButton() const override;
    // Returns the stored flag rather than reading the axis, so repeated questions between two
    // Updates get the same answer.
    bool _GetButtonDown() const override { return buttonDown; }
    float GetAxisValue() const override;
    void Update() override;

private:
    bool CompetitorWins(float value) const;
};

class InputButtonMappingList : public engine::Behaviour {
public:
    std::vector<engine::Ref<InputButtonMapping>> inputButtonMappings;
    bool GetButtonDown() const;
    bool GetButton() const;
    float GetAxisValue() const;
};

class InputMappingScheme : public engine::Behaviour {
public:
    std::vector<engine::Ref<InputButtonMappingList>> inputButtonMappingLists;
    std::map<std::string, engine::Ref<InputButtonMappingList>> inputButtonMappingListsByName;

    bool GetButtonDown(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    float GetAxisValue(const std::string& name) const;
    void Awake() override;

private:
    const InputButtonMappingList* Find(const std::string& name) const;
};

class InputManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<InputMappingScheme>> inputMappingSchemes;
    std::map<std::string, engine::Ref<InputMappingScheme>> inputMappingSchemesByName;
    // Several schemes can be current at once, which is why this is a list and not a single
    // reference.
    std::vector<engine::Ref<InputMappingScheme>> currentInputMappingSchemes;
    // Names switched on; they outlive scenes, so a later scene's manager starts with them active.
    static std::set<std::string> ms_oActiveInputMappingSchemeNames;

    static InputManager* Instance() { return ms_oInstance.Get(); }
    static bool GetButtonDown(const std::string& a_oButtonName);
    static bool GetButton(const std::string& a_oButtonName);
    static float GetAxisValue(const std::string& axisName);
    static void ActivateScheme(const std::string& a_oSchemeName, bool a_bActivate);

    void SetActiveSchemes(const std::set<std::string>& a_rSchemeNames);
    void AddToActiveScheme(const std::string& a_oSchemeName);
    void RemoveFromActiveScheme(const std::string& a_oSchemeName);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<InputManager> ms_oInstance;
};

// Subclasses supply only the condition. Awake is implemented here, so a subclass that overrides it
// must call this one to keep the selection.
class InputMappingSchemeSelector_Base : public engine::Behaviour {
public:
    virtual bool ShouldSelect() const = 0;
    void Awake() override;
};

class InputMappingSchemeSelector_Always : public InputMappingSchemeSelector_Base {
public:
    bool ShouldSelect() const override { return true; }
};

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base {
public:
    bool invert = false;
    std::vector<engine::RuntimePlatform> runtimePlatforms;
    bool ShouldSelect() const override;
};

// A registry of switched-off input layers; nothing reads it.
class InputLayer {
public:
    static std::set<std::string> ms_oInactiveInputLayerNames;
    static void Activate(const std::string& a_rInputLayerName, bool a_bActive);
    static bool IsActive(const std::string& a_rInputLayerName);
};

}  // namespace skorvel::OruInput
