#pragma once
// Every animator and legacy animation, stepped once a frame in the animators' phase, in creation
// order. Only anim's own files include this.
#include <vector>

namespace engine {

class Animator;
class Animation;

namespace detail {

class AnimWorld {
public:
    static AnimWorld& Get();

    void Register(Animator* animator) { _animators.push_back(animator); }
    void Unregister(Animator* animator);
    void Register(Animation* animation) { _animations.push_back(animation); }
    void Unregister(Animation* animation);

    void Step();

private:
    std::vector<Animator*> _animators;
    std::vector<Animation*> _animations;
};

}  // namespace detail
}  // namespace engine
