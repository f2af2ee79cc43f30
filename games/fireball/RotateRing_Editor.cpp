/*
 * Picks a motion for a ring and keeps it running as tweens of the ring's yaw. StartRotatation
 * draws an index into kMotions, sets duration and direction from it and queues StartPattern for
 * the next frame. Simple patterns are then one endlessly looping tween, while chained ones are
 * steps that start each other on completion. _motion holds the current tween and _pendingStart the
 * queued start; StopMotion clears both and has to precede a new start, or two patterns would turn
 * the same ring.
 */
#include "games/fireball/RotateRing_Editor.h"

#include "games/fireball/Keys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball {

using engine::Ease;
using engine::LoopType;
using engine::Random;

// The numbers are indices into kMotions, not rotation types, and must stay within 0 to 14 because
// the lookup does not check them. Index 5, for example, is type 33.
void RotateRing_Editor::BuildTables() {
    intialArray = {0};
    EasyArray = {0, 1, 2, 3, 5, 6};
    MidiumArray = {0, 1, 2, 3, 5, 6, 7};
    HardArray = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ExpertArray = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

void RotateRing_Editor::StartRotatation(int _type, int _duration) {
    BuildTables();
    int x = 0;
    const std::vector<int>* tables[] = {&intialArray, &EasyArray, &MidiumArray, &HardArray, &ExpertArray};
    // A class outside 0 to 4 keeps x at 0, the steady spin.
    if (_type >= 0 && _type <= 4) {
        const std::vector<int>& table = *tables[_type];
        x = table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))];
    }
    const int L = keys::StoredLevel();
    // Low levels override the table's draw: up to level 1 the ring spins steadily, and on level 2
    // it gets index 0, 1 or 2, which are types 11, 21 and 22.
    if (L <= 1) {
        x = 0;
    } else if (L == 2) {
        x = Random::Range(0, 3);
    }
    const Motion m = kMotions[static_cast<size_t>(x)];
    // _duration counts hundredths: 500 with index 2 gives 500 * 3.2 * 0.01 = 16. That result,
    // factor included, is what RegularRotation returns to.
    duration = static_cast<float>(_duration) * m.factor;
    rotateDir = Random::Range(0, 2) != 0 ? -1 : 1;
    duration *= 0.01f;
    // The old tween has to go before the yaw is reset, or it would keep turning the ring from its
    // own angles.
    StopMotion();
    transform().SetLocalRotation(engine::Quaternion::identity());
    myRotationType = m.type;
    originalAssingedDuration = duration;
    StartPatternNextFrame();
}

void RotateRing_Editor::SlowRotation() {
    // Works on the current duration, so two calls in a row stretch it 6.25 times. The pattern
    // restarts from its first step, at the angle the ring has now.
    duration *= kSlowFactor;
    StopMotion();
    StartPatternNextFrame();
}

void RotateRing_Editor::RegularRotation() {
    duration = originalAssingedDuration;
    StopMotion();
    StartPatternNextFrame();
}

void RotateRing_Editor::StopRotation() {
    // StopMotion covers the pattern and its queued start; the Kill after it also ends other tweens
    // tied to the object, such as the rise.
    StopMotion();
    engine::Tweens::Kill(&gameObject());
}

void RotateRing_Editor::PauseRotation() { engine::Tweens::Pause(&gameObject()); }
void RotateRing_Editor::UnpauseRotation() { engine::Tweens::Play(&gameObject()); }

void RotateRing_Editor::StopMotion() {
    _motion.Kill();
    _motion = {};
    // Without this, a start queued earlier in the same frame would still fire and add a second
    // pattern.
    if (_pendingStart) StopRoutine(_pendingStart);
    _pendingStart = {};
}

void RotateRing_Editor::StartPatternNextFrame() {
    const int type = myRotationType;
    // Captures nothing on purpose: parameters are copied into the coroutine's frame, while
    // captures would live in the lambda object, which is gone by the time the routine resumes.
    auto start = [](RotateRing_Editor* self, int t) -> engine::Routine {
        co_await engine::NextFrame{};
        // Cleared before the pattern starts, so that a later StopMotion does not try to stop a
        // routine that has already done its work.
        self->_pendingStart = {};
        self->StartPattern(t);
    };
    _pendingStart = StartRoutine(start(this, type));
}

void RotateRing_Editor::StartPattern(int type) {
    switch (type) {
        case 11: return RotateType11();
        case 21: return RotateType21();
        case 22: return RotateType22();
        case 31: return RotateType31();
        case 32: return RotateType32();
        case 33: return RotateType33();
        case 34: return RotateType34();
        case 35: return RotateType35();
        case 41: return RotateType41();
        case 42: return RotateType42();
        case 43: return RotateType43();
        case 44: return RotateType44();
        case 45: return RotateType45();
        case 46: return RotateType46();
        case 47: return RotateType47();
        // An unlisted type, such as the initial 0 of a ring that was never started, leaves the
        // ring still.
        default: return;
    }
}

// Every step turns the ring by an angle relative to where it stands when the step starts, past 360
// where the angle says so.
engine::Tween RotateRing_Editor::Turn(float angle, float time, Ease ease) {
    return engine::LocalRotateTween(transform(), {0.0f, angle, 0.0f}, time, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(ease);
}

engine::Tween RotateRing_Editor::Chain(float angle, float time, void (RotateRing_Editor::*next)()) {
    engine::Ref<RotateRing_Editor> self = this;
    return Turn(angle, time, Ease::InOutSine).OnComplete([self, next] {
        if (RotateRing_Editor* ring = self.Get()) (ring->*next)();
    });
}

void RotateRing_Editor::RotateType11() {
    // Restart jumps back to the starting angle, which cannot be seen after a full 360 degrees.
    _motion = Turn(360.0f * static_cast<float>(rotateDir), duration, Ease::Linear).SetLoops(-1, LoopType::Restart);
}
void RotateRing_Editor::RotateType21() {
    _motion = Turn(360.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}
void RotateRing_Editor::RotateType22() {
    _motion = Turn(720.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}
void RotateRing_Editor::RotateType31() {
    // Incremental begins each loop where the last one ended, at 270, 540, 810 and so on. Restart
    // would make the ring visibly jump after a partial turn.
    _motion = Turn(270.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine)
                  .SetLoops(-1, LoopType::Incremental);
}
void RotateRing_Editor::RotateType32() {
    _motion = Turn(90.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine)
                  .SetLoops(-1, LoopType::Incremental);
}
void RotateRing_Editor::RotateType33() {
    _motion = Turn(180.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine)
                  .SetLoops(-1, LoopType::Incremental);
}
void RotateRing_Editor::RotateType34() {
    _motion = Turn(360.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine)
                  .SetLoops(-1, LoopType::Incremental);
}
void RotateRing_Editor::RotateType35() {
    _motion = Turn(720.0f * static_cast<float>(rotateDir), duration, Ease::InOutSine)
                  .SetLoops(-1, LoopType::Incremental);
}

void RotateRing_Editor::RotateType41() {
    _motion = Chain(180.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType41_1);
}
void RotateRing_Editor::RotateType41_1() {
    _motion = Chain(-90.0f * static_cast<float>(rotateDir), duration / kStepDivisor, &RotateRing_Editor::RotateType41);
}

// Out and straight back, then the long turn.
void RotateRing_Editor::RotateType42() {
    // Completion comes after both Yoyo loops, so the ring is back at its starting angle when the
    // long turn begins, and a round gains 180 degrees.
    _motion = Chain(90.0f * static_cast<float>(rotateDir), duration / kStepDivisor, &RotateRing_Editor::RotateType42_1)
                  .SetLoops(2, LoopType::Yoyo);
}
void RotateRing_Editor::RotateType42_1() {
    _motion = Chain(180.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType42);
}

void RotateRing_Editor::RotateType43() {
    _motion = Chain(360.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType43_1);
}
void RotateRing_Editor::RotateType43_1() {
    _motion = Chain(-180.0f * static_cast<float>(rotateDir), duration / kStepDivisor, &RotateRing_Editor::RotateType43);
}
void RotateRing_Editor::RotateType44() {
    _motion = Chain(360.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType44_1);
}
void RotateRing_Editor::RotateType44_1() {
    _motion = Chain(-180.0f * static_cast<float>(rotateDir), duration / kStepDivisor, &RotateRing_Editor::RotateType44);
}
void RotateRing_Editor::RotateType45() {
    _motion = Chain(180.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType45_1);
}
void RotateRing_Editor::RotateType45_1() {
    _motion = Chain(-90.0f * static_cast<float>(rotateDir), duration / kStepDivisor, &RotateRing_Editor::RotateType45);
}
void RotateRing_Editor::RotateType46() {
    _motion = Chain(360.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType46_1);
}
void RotateRing_Editor::RotateType46_1() {
    _motion = Chain(-360.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType46);
}
void RotateRing_Editor::RotateType47() {
    // A quarter turn against rotateDir, then 450 degrees along it: each round gains one full turn.
    _motion = Chain(-90.0f * static_cast<float>(rotateDir), duration / kStepDivisor, &RotateRing_Editor::RotateType47_1);
}
void RotateRing_Editor::RotateType47_1() {
    _motion = Chain(450.0f * static_cast<float>(rotateDir), duration, &RotateRing_Editor::RotateType47);
}

}  // namespace skorvel::fireball
