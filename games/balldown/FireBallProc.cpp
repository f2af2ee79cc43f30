/*
 * Turns kills into a meter that rises per kill and drains with time; filling it starts fire,
 * emptying it clears the state.
 */
#include "games/balldown/FireBallProc.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace skorvel::balldown {

void FireBallProc::onKillBrick() {
    ++m_numKills;
    // With 5 kills to start, the sixth opens the meter and adds 0.05 here and again below, giving
    // 0.1.
    if (m_numKills > m_killsToStart && !m_accFire && !m_fire) {
        m_accFire = true;
        m_fireFill += m_fillSpeed;
    }
    if (m_accFire) {
        m_fireFill += m_fillSpeed;
        if (m_fireFill >= 1.0f) {
            m_accFire = false;
            m_fire = true;
        }
        m_fireFill = std::clamp(m_fireFill, 0.0f, 1.0f);
    }
}

void FireBallProc::Reset() {
    m_accFire = false;
    m_fire = false;
    m_numKills = 0;
    m_fireFill = 0.0f;
}

// While the meter is empty kills keep counting, across presses, until it has filled once.
void FireBallProc::Update() {
    if (m_fireFill <= 0.0f) return;
    // At 0.5 per second, a full meter burns for 2 seconds.
    m_fireFill -= engine::Time::deltaTime() * (m_fire ? m_fireSpeed : m_unfillSpeed);
    if (m_fireFill <= 0.0f) {
        m_numKills = 0;
        m_accFire = false;
        m_fire = false;
    }
    m_fireFill = std::clamp(m_fireFill, 0.0f, 1.0f);
}

}  // namespace skorvel::balldown
