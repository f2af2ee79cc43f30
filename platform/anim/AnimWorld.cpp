/*
 * Keeps plain pointers to the live animators and legacy animations and advances the running ones
 * when the animators' phase comes round. Each step walks a snapshot of handles, so the lists
 * themselves may change during callbacks.
 */
#include "platform/anim/AnimWorld.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/CurrentComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine::detail {

namespace {

template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<T*>& list) {
    return std::vector<Ref<T>>(list.begin(), list.end());
}

template <class T>
bool Steps(const T& c, bool running) {
    return running && !c.IsMarkedForDestroy() && c.isActiveAndEnabled();
}

}  // namespace

AnimWorld& AnimWorld::Get() {
    static AnimWorld world;
    // Adds the phase step on the first call only. The lambda calls Get again when the phase runs,
    // not here, so this initialisation never re-enters itself.
    static const bool registered = [] {
        Engine::AddSystem(Phase::Animators, [] { AnimWorld::Get().Step(); });
        return true;
    }();
    (void)registered;
    return world;
}

// Registered before main so no frame ever adds the step while it runs its phase.
[[maybe_unused]] const bool kAnimReady = (AnimWorld::Get(), true);

void AnimWorld::Unregister(Animator* animator) { std::erase(_animators, animator); }
void AnimWorld::Unregister(Animation* animation) { std::erase(_animations, animation); }

// Over handles: a callback may create animators (they wait for the next frame) or destroy them.
void AnimWorld::Step() {
    for (const Ref<Animator>& a : Snapshot(_animators)) {
        Animator* animator = a.Get();
        // Checked at each one's turn, so an animator that an earlier callback destroyed or
        // disabled is skipped in this same frame.
        if (!animator || !Steps(*animator, animator->_running)) continue;
        const bool unscaled = animator->updateMode() == AnimatorUpdateMode::UnscaledTime;
        ComponentScope scope(animator);
        animator->Update(unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    // This snapshot is taken after the animators have run, so an animation created by their
    // callbacks can already step this frame.
    for (const Ref<Animation>& a : Snapshot(_animations)) {
        Animation* animation = a.Get();
        if (!animation || !Steps(*animation, animation->_running)) continue;
        ComponentScope scope(animation);
        animation->Advance(Time::deltaTime());
    }
}

}  // namespace engine::detail
