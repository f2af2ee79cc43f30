#pragma once
// The framework's pausable clock: game time stops while any named pause is held, a stack of names
// lets independent callers pause and resume without undoing each other, and a clamped real-time
// delta keeps running while the game is frozen. Everything goes through the statics; the instance
// is made on first use.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace skorvel::OruTime {

class OruTime : public engine::Behaviour {
public:
    static inline const std::string mc_oDefaultPauseName;
    static engine::Event<bool> onPause;
    static bool ms_bApplicationEnd;

    float maxDeltaTime = 0.1f;
    float deltaTime = 0.0f;
    float lastUpdateRealTime = 0.0f;
    std::vector<std::string> pauseNamesStack;
    bool paused = false;

    static float DeltaTime();
    static bool Paused();
    static void SetPaused(bool value) { Pause(mc_oDefaultPauseName, value, false); }
    static void Pause(bool a_bPause, bool a_bStackUpSamePause) { Pause(mc_oDefaultPauseName, a_bPause, a_bStackUpSamePause); }
    static void Pause(const std::string& a_rPauseName, bool a_bPause, bool a_bStackUpSamePause);
    static bool ContainsTheCurrentPauseName(const std::vector<std::string>& a_rPauseNames);
    static bool IsTheCurrentPauseName(const std::string& a_rPauseName);
    const std::string& GetCurrentPauseName() const { return pauseNamesStack.back(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static OruTime* TryCreateInstanceIfNeeded();
    void _Pause(const std::string& name, bool pause, bool stackUpSamePause);
    bool _ContainsTheCurrentPauseName(const std::vector<std::string>& names) const;
    bool _IsTheCurrentPauseName(const std::string& name) const;
    void OnPause(bool pause);
    static engine::Ref<OruTime> ms_oInstance;
};

}  // namespace skorvel::OruTime
