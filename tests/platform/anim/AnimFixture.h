/*
 * Supplies the recorders, clip builder and fixture that the animation tests share. Events and
 * state callbacks go as text lines into CallLog, one static log, so a test can compare the order
 * of calls from different components in a single list. AnimTest empties that log before the test
 * body runs; a test that wants only later lines clears it again itself.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "tests/platform/core/EngineFixture.h"

// Writes every event it receives to the call log as "event NAME", and whether it ran as itself
// (so what it starts dies with it).
struct EventLogger : engine::Behaviour, engine::AnimationEventReceiver {
    void OnAnimationEvent(const engine::AnimationEvent& e) override {
        CallLog::Add("event " + e.functionName);
        // Overwritten by each event, so after several it tells only about the last one.
        ranAsItself = engine::Engine::currentComponent() == this;
    }
    bool ranAsItself = false;
};

// Writes enter/exit to the call log, and counts its own updates.
struct StateLogger : engine::StateMachineBehaviour {
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        CallLog::Add("enter " + Name(info));
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        CallLog::Add("exit " + Name(info));
    }
    std::string Name(const engine::AnimatorStateInfo& info) const {
        // A state info can only be asked whether it matches a name, so the known names are tried
        // in turn, and a state not listed here is logged as "?". AnimTest::Current has the same
        // list: a test that uses a new state name needs it in both.
        for (const char* n : {"Idle", "Run", "Jump", "A", "B", "C"})
            if (info.IsName(n)) return n;
        return "?";
    }
    int updates = 0;
};

inline engine::AnimationClip Clip(float length, bool loop) {
    engine::AnimationClip clip;
    clip.length = length;
    clip.wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    return clip;
}

class AnimTest : public EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EngineTest::SetUp();
        CallLog::Clear();
    }

    engine::Animator* Animate(std::shared_ptr<engine::AnimatorController> controller,
                              const std::string& name = "hero") {
        auto* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    static std::string Current(const engine::Animator& animator) {
        const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        for (const char* n : {"Idle", "Run", "Jump", "A", "B", "C"})
            if (info.IsName(n)) return n;
        return "?";
    }
};
