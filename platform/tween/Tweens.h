#pragma once
// The tween manager: makes value tweens, sequences and delayed calls, steps them in the frame's
// tween phase, and finds them again by id or target.
//
// A shortcut for another component is a value tween targeted at that component, so it dies with
// it and answers Tweens::Kill(&component). The setter only runs while the target lives, so the
// lambdas may hold the component by pointer:
//
//   inline Tween FadeTween(Image& image, float endAlpha, float duration) {
//       Image* target = &image;
//       return Tweens::To([target] { return target->color().a; },
//                         [target](float a) { Color c = target->color(); c.a = a; target->SetColor(c); },
//                         endAlpha, duration)
//           .SetTarget(target);
//   }
//
// Value tweens of anything else read the same way; the time scale, for one, on unscaled time:
//   Tweens::To(&Time::timeScale, &Time::SetTimeScale, 0.0f, 0.5f).SetUpdate(true);
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {

class Object;

namespace detail {

class TweenPlugin;

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

// Registers a tween with the manager: the default ease, and stepping from the next tween step.
Tween NewTween(std::unique_ptr<TweenPlugin> plugin, float duration);

}  // namespace detail

class Tweens {
public:
    // The value type is the getter's: float, int, Vector2, Vector3, Color or Quaternion. Ints are
    // rounded from the blend; quaternions take the shortest arc.
    template <class Getter, class Setter, class V>
    static Tween To(Getter getter, Setter setter, V endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::kTweenable<T>,
                      "Tweens::To drives float, int, Vector2, Vector3, Color or Quaternion");
        return detail::MakeValueTween<T>(std::function<T()>(std::move(getter)),
                                         std::function<void(T)>(std::move(setter)), static_cast<T>(endValue),
                                         duration);
    }

    // The engine's time scale from its current value, on unscaled time, so it moves at scale 0.
    static Tween TimeScale(float endValue, float duration);

    static engine::Sequence Sequence();
    // Calls back after delay seconds (scaled, unless ignoreTimeScale), counted from the next step.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Each returns how many tweens it affected. A GameObject target also matches tweens targeted
    // at its components. Only top-level tweens are matched: a sequence answers for its own.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Complete(std::string_view id);
    static int Complete(int id);
    static int Pause(const Object* target);
    static int Pause(std::string_view id);
    static int Pause(int id);
    static int Play(const Object* target);
    static int Play(std::string_view id);
    static int Play(int id);
    static bool IsTweening(const Object* target, bool alsoCheckIfPlaying = false);
    static bool IsTweening(std::string_view id, bool alsoCheckIfPlaying = false);
    static bool IsTweening(int id, bool alsoCheckIfPlaying = false);

    // Active, unpaused and not yet complete (a tween waiting out its delay counts).
    static int TotalPlaying();
    static int TotalActive();

    // Room for this many live tweens and sequences before the manager's list grows, so a game that
    // runs many at once pays for the space up front rather than mid-play.
    static void SetCapacity(int tweens, int sequences);
    static size_t capacity();

    static void SetDefaultEase(Ease ease);
    static Ease defaultEase();
};

// transform().KillTweens() and the like, for any target.
inline int KillTweens(const Object& target, bool complete = false) { return Tweens::Kill(&target, complete); }
inline int CompleteTweens(const Object& target) { return Tweens::Complete(&target); }

}  // namespace engine
