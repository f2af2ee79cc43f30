/*
 * Connects components to their game object, the World and the routine scheduler. Component reads
 * its identity through the game object, while Behaviour reports changes of its enabled flag and
 * passes routines and delayed calls to the scheduler under its ownerKey.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/routine/RoutineScheduler.h"

namespace engine {

// Copies the Object base only; fields declared by Component itself are not taken from other.
Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

// This and the two tag methods below use the game object without a test, so the component must be
// attached. name() and SetName also work before that, on _name.
Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

const std::string& Component::name() const { return _gameObject ? _gameObject->name() : _name; }

void Component::SetName(std::string name) {
    if (_gameObject) {
        _gameObject->SetName(std::move(name));
    } else {
        _name = std::move(name);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the current value again triggers no hook and no World call. Otherwise the flag is
    // stored first, so both see the new state.
    if (_enabled == enabled) return;
    _enabled = enabled;
    OnEnabledFlagChanged();
    if (receivesCallbacks()) World::Get().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject().activeInHierarchy(); }

// Copies the flag directly instead of through SetEnabled, so copying sends no notification from
// here.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), _enabled(other._enabled), _callbacks(other._callbacks), _executionOrder(other._executionOrder) {}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string_view name, Routine routine) {
    // Only the object's active state counts: a disabled behaviour on an active object can still
    // start routines. A refusal returns an empty handle.
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + gameObject().name() +
                        "' is inactive!");
        return {};
    }
    return Routines().Start(ownerKey(), std::move(routine), name);
}

void Behaviour::StopRoutine(RoutineHandle handle) { Routines().Stop(handle); }
void Behaviour::StopRoutine(std::string_view name) { Routines().StopNamed(ownerKey(), name); }
void Behaviour::StopAllRoutines() { Routines().StopOwner(ownerKey()); }

// Unlike StartRoutine, this makes no active check before handing over the call.
void Behaviour::Invoke(std::string name, std::function<void()> fn, float delay) {
    Routines().Invoke(ownerKey(), std::move(name), std::move(fn), delay);
}
void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate) {
    Routines().InvokeRepeating(ownerKey(), std::move(name), std::move(fn), delay, rate);
}
void Behaviour::CancelInvoke() { Routines().CancelInvoke(ownerKey()); }
void Behaviour::CancelInvoke(std::string_view name) { Routines().CancelInvoke(ownerKey(), name); }
bool Behaviour::IsInvoking(std::string_view name) const { return Routines().IsInvoking(ownerKey(), name); }
bool Behaviour::IsInvoking() const { return Routines().IsInvoking(ownerKey()); }

}  // namespace engine
