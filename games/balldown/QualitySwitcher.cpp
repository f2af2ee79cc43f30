#include "games/balldown/QualitySwitcher.h"

#include "games/balldown/Stats.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"

namespace skorvel::balldown {

namespace {
constexpr const char* kProbe = "proc";
}  // namespace

void QualitySwitcher::Start() {
    Stats& stats = Stats::Instance();
    if (stats.GetParamInt(Stats::kQualityTestKey, 0) == 0) {
        InvokeRepeating(kProbe, [this] { proc(); }, m_delayTime, kSampleEvery);
        m_startTime = engine::Time::time() + m_delayTime;
    }
    stats.SetParam(Stats::kQualityTestKey, 1);
    stats.SetScores(0);
}

int QualitySwitcher::CalcFPS() const {
    const float dt = engine::Time::deltaTime();
    return dt > 0.0f ? static_cast<int>(1.0f / dt) : 0;
}

// The lowered level is not saved: the probe never runs again, so a slow device gets the lower
// level for this run only.
void QualitySwitcher::proc() {
    if (CalcFPS() < m_minFPS && ++m_counterMins == m_numMinimals) {
        engine::QualitySettings::DecreaseLevel();
        CancelInvoke(kProbe);
    }
    if (engine::Time::time() - m_startTime > m_analyzeTime) CancelInvoke(kProbe);
}

}  // namespace skorvel::balldown
