#pragma once
// The fire meter: rings broken in quick succession fill it, a full meter sets the ball on fire,
// and fire lasts until the meter has drained.
#include "platform/core/Component.h"

namespace skorvel::balldown {

class FireBallProc : public engine::Behaviour {
public:
    // Tuning: the scene may replace these.
    int m_killsToStart = 5;
    float m_fillSpeed = 0.05f;
    float m_unfillSpeed = 0.3f;
    float m_fireSpeed = 0.5f;

    void Update() override;

    void onKillBrick();
    void Reset();
    float GetFill() const { return m_fireFill; }
    bool IsAccFire() const { return m_accFire; }
    bool IsFire() const { return m_fire; }
    int numKills() const { return m_numKills; }

private:
    int m_numKills = 0;
    float m_fireFill = 0.0f;
    bool m_accFire = false;
    bool m_fire = false;
};

}  // namespace skorvel::balldown
