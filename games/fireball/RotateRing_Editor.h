#pragma once
// A ring's motion: one of fifteen patterns, from a steady spin to stop-and-go steps and swings,
// chosen from the ring's motion class, its base duration and the stored level, and driven by
// tweens of the ring's yaw. The rings of play and the editor tool's preview rings both use it.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace skorvel::fireball {

class RotateRing_Editor : public engine::Behaviour {
public:
    // A slow-down stretches every step to this many times its length.
    static constexpr float kSlowFactor = 2.5f;
    // Second steps and swings take the duration divided by this.
    static constexpr float kStepDivisor = 1.8f;

    struct Motion {
        int type;
        float factor;
    };
    // Motion index -> rotation type and duration factor.
    static constexpr std::array<Motion, 15> kMotions{{{11, 1.0f},
                                                      {21, 1.5f},
                                                      {22, 3.2f},
                                                      {31, 0.81f},
                                                      {32, 0.32f},
                                                      {33, 0.64f},
                                                      {34, 1.22f},
                                                      {35, 2.25f},
                                                      {41, 0.7f},
                                                      {42, 0.64f},
                                                      {43, 1.25f},
                                                      {44, 1.25f},
                                                      {45, 0.64f},
                                                      {46, 1.25f},
                                                      {47, 1.25f}}};

    float duration = 1.0f;
    int rotateDir = 1;
    int myRotationType = 0;
    float originalAssingedDuration = 0.0f;
    std::vector<int> intialArray, EasyArray, MidiumArray, HardArray, ExpertArray;

    void StartRotatation(int _type, int _duration);
    void SlowRotation();
    void RegularRotation();
    void StopRotation();
    void PauseRotation();
    void UnpauseRotation();

    void RotateType11();
    void RotateType21();
    void RotateType22();
    void RotateType31();
    void RotateType32();
    void RotateType33();
    void RotateType34();
    void RotateType35();
    void RotateType41();
    void RotateType41_1();
    void RotateType42();
    void RotateType42_1();
    void RotateType43();
    void RotateType43_1();
    void RotateType44();
    void RotateType44_1();
    void RotateType45();
    void RotateType45_1();
    void RotateType46();
    void RotateType46_1();
    void RotateType47();
    void RotateType47_1();

    // The tween now driving the ring's pattern (one step of a chained one).
    const engine::Tween& motion() const { return _motion; }

protected:
    // Kills the pattern's tweens only, not whatever else moves the ring (its rise).
    void StopMotion();

private:
    void BuildTables();
    void StartPatternNextFrame();
    void StartPattern(int type);
    engine::Tween Turn(float angle, float time, engine::Ease ease);
    engine::Tween Chain(float angle, float time, void (RotateRing_Editor::*next)());

    engine::Tween _motion;
    engine::RoutineHandle _pendingStart;
};

}  // namespace skorvel::fireball
