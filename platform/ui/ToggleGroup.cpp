/*
 * Keeps a list of toggles and holds them to the one-on rule. Toggles register themselves and
 * report when they turn on; the group answers by setting the others off, which runs back through
 * Toggle::Set and its check of AnyTogglesOn. Registration order decides which toggle counts as
 * first.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

// Returns a separate list, so a callback that registers or unregisters a toggle does not disturb
// the loop running over it.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : _toggles)
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : Members()) {
        if (other == &toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = _allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle straight back on.
    _allowSwitchOff = true;
    for (Toggle* t : Members()) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    const auto members = Members();
    if (!_allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
        NotifyToggleOn(*members.front());
    }
    const auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        // The first stays on, so Toggle::Set lets the rest go off: with B and D on, B is kept and
        // D is cleared.
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
