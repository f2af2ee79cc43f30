#pragma once
// Penner's easing equations: each maps the linear progress t in [0, 1] to an eased progress that
// starts at 0 and ends at 1 (Back and Elastic overshoot on the way).
namespace engine {

enum class Ease {
    Unset,  // a tween given this takes the manager's default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Blinks between 0 and 1 and ends on 1; the In/Out forms speed the blinks up or slow them down.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Back's overshoot, Elastic's amplitude and period (0 picks 0.3, or 0.45 for InOut), and the
// number of full blinks of the Flash eases.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticAmplitude = 1.0f;
constexpr float kElasticPeriod = 0.0f;
constexpr int kFlashBlinks = 2;

// t is clamped to [0, 1]; EaseValue(e, 0) == 0 and EaseValue(e, 1) == 1 for every ease.
// Unset reads as Linear here.
float EaseValue(Ease ease, float t);

// With the tunable parameters: overshootOrAmplitude is Back's overshoot, Elastic's amplitude or the
// Flash eases' blink count; period is Elastic's period. Other eases ignore both.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);

}  // namespace engine
