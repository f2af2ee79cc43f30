#pragma once
// The first scene start of an installation samples the frame rate for a while and lowers the
// graphics quality once on a slow device; every scene start clears the run's score.
#include "platform/core/Component.h"

namespace skorvel::balldown {

class QualitySwitcher : public engine::Behaviour {
public:
    static constexpr float kSampleEvery = 0.3f;

    float m_delayTime = 4.0f;
    float m_analyzeTime = 12.0f;
    int m_minFPS = 28;
    int m_numMinimals = 10;

    void Start() override;
    void proc();
    int CalcFPS() const;
    int counterMins() const { return m_counterMins; }

private:
    int m_counterMins = 0;
    float m_startTime = 0.0f;
};

}  // namespace skorvel::balldown
