/*
 * Adds events to a clip in call order, not sorted by time, and returns the clip so that calls
 * chain.
 */
#include "platform/anim/AnimationClip.h"

namespace engine {

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    return AddEvent(std::move(event));
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    events.push_back(std::move(event));
    return *this;
}

}  // namespace engine
