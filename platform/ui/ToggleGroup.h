#pragma once
// At most one toggle on (exactly one unless switching off is allowed).
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UIBase.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBase {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off, one toggle is on: the first if none was.
    void EnsureValidState();

    void Start() override;

private:
    std::vector<Toggle*> Members() const;
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
