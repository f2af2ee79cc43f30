#pragma once
// Pours the level's water once the first line is finished: a fixed number of particles per
// emitter, a few at a time. It counts what sits in each cup, wins the level the moment the last cup
// is full, and once pouring ends runs the time-out that a particle entering a cup holds back.
#include <map>
#include <memory>
#include <vector>

#include "games/waterball/FlowObject.h"
#include "games/waterball/framework/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace engine {
class AudioClip;
class Collider2D;
class Transform;
}  // namespace engine

namespace skorvel::waterball {

class ObsCup;

class FlowObjectGenerator : public Singleton<FlowObjectGenerator> {
public:
    static constexpr float kEntryPause = 0.1f;

    engine::Ref<engine::Transform> particlesParent;
    std::map<uint32_t, engine::Ref<engine::GameObject>> allFlows;
    bool isCanGeneratoring = false;
    std::shared_ptr<FlowEmissionInfo> emission;
    int waitTime = 0;
    int waitOutTime = 0;
    std::vector<std::shared_ptr<FlowEmissionInfo>> emissDatas;
    std::vector<engine::Ref<ObsCup>> listCup;
    engine::RoutineHandle startTimerCoroutine;
    std::shared_ptr<engine::AudioClip> waterClip;
    bool isSoundPlaying = false;

    // The main emitter, then the extra ones; each pours from a copy of its settings.
    void StartGenerator(const FlowEmissionInfo& info, const std::vector<FlowEmissionInfo>& infos,
                        const std::vector<engine::Ref<ObsCup>>& cups);
    void StartGenerator() { isCanGeneratoring = true; }
    void ChangeFlowState(FlowObject& particle, LIFESTATE life, engine::Collider2D& collider);
    void CheckResult(bool last);
    void ClearAll();
    void DesProcessing();

    void Update() override;

    // Particles poured in this level and still there.
    int LiveParticles() const;

private:
    engine::Routine TimeOut();
    engine::Routine ResumeTimeOut();
    engine::Routine ClearSoundMark(float seconds);
    void PlayPouringSound();
};

}  // namespace skorvel::waterball
