/*
 * Pours particles from a list of emitters, counts them into cups and decides whether the level is
 * won or lost. StartGenerator arms Update, which spawns until each emitter has met its quota and
 * then starts a countdown. Particles report crossings to ChangeFlowState, which can bring a win
 * before the countdown ends; a loss comes only from the check made after it. ClearAll removes the
 * drops and zeroes the waits before another run.
 */
#include "games/waterball/FlowObjectGenerator.h"

#include "games/waterball/GameControl.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "games/waterball/framework/ResourceManager.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/routine/Waits.h"

namespace skorvel::waterball {

namespace {
constexpr const char* kWaterClip = "Music/water";
constexpr const char* kTimeOutRoutine = "TimeOut";
}  // namespace

void FlowObjectGenerator::StartGenerator(const FlowEmissionInfo& info, const std::vector<FlowEmissionInfo>& infos,
                                         const std::vector<engine::Ref<ObsCup>>& cups) {
    StopAllRoutines();
    emissDatas.clear();
    // The records are copied, so spawn counts and times change here without touching the caller's
    // data.
    emissDatas.push_back(std::make_shared<FlowEmissionInfo>(info));
    for (const FlowEmissionInfo& extra : infos) emissDatas.push_back(std::make_shared<FlowEmissionInfo>(extra));
    listCup = cups;
    for (const auto& e : emissDatas) {
        e->spawnedNum = 0;
        // Keeps the longest wait: 10, 25 and 15 give 25. The comparison starts from the waitTime
        // already held, which ClearAll sets to 0.
        if (e->waitTime > waitTime) {
            waitTime = e->waitTime;
            waitOutTime = e->waitTime;
        }
    }
    isCanGeneratoring = true;
}

void FlowObjectGenerator::Update() {
    if (!isCanGeneratoring) return;
    bool allDone = true;
    engine::GameObject* original = nullptr;
    const float now = engine::Time::time();
    for (const auto& e : emissDatas) {
        emission = e;
        allDone = allDone && e->spawnedNum >= e->spawnNum;
        if (!(now > e->lastSpawnTime + e->spawn_interval) || e->spawnedNum >= e->spawnNum) continue;
        // The upper end of an integer Range is excluded, hence the + 1: limits of 1 and 1 give
        // Range(1, 2), which is 1.
        const int n = engine::Random::Range(e->minNumPer, e->maxNumPer + 1);
        // This emitter is pouring now, so the end of the pour is noticed on a later update, once
        // no emitter has drops left.
        allDone = false;
        // The quota cuts a batch short: with 49 of 50 poured and n at 3, one drop is made.
        for (int i = 0; i < n && e->spawnedNum < e->spawnNum; ++i) {
            if (!original) original = ResourceManager::Load<engine::GameObject>(FlowObject::kTemplate);
            if (!original) return;
            engine::GameObject* drop = engine::Instantiate(*original);
            auto* particle = drop->GetComponent<FlowObject>();
            if (particle) {
                particle->Init(e);
                particle->SetState(e->particlesState);
            }
            if (engine::Transform* point = e->emissPoint.Get()) drop->transform().SetPosition(point->position());
            // Passing true keeps the world position just set, wherever the parent stands.
            drop->transform().SetParent(particlesParent.Get(), true);
            e->spawnedNum += 1;
            allFlows[drop->registrySlot()] = drop;
            e->lastSpawnTime = now;
            PlayPouringSound();
        }
    }
    if (allDone) {
        isCanGeneratoring = false;
        startTimerCoroutine = StartRoutine(kTimeOutRoutine, TimeOut());
    }
}

engine::Routine FlowObjectGenerator::TimeOut() {
    while (waitOutTime > 0) {
        co_await engine::WaitForSeconds(1.0f);
        waitOutTime -= 1;
    }
    startTimerCoroutine = {};
    engine::Ref<FlowObjectGenerator> self(this);
    if (PlayView* play = PlayView::_current.Get())
        play->OnOutTime([self] {
            // The callback may run after the generator is gone, so it goes through a Ref and
            // checks it.
            if (self) self->CheckResult(true);
        });
}

engine::Routine FlowObjectGenerator::ResumeTimeOut() {
    co_await engine::WaitForSeconds(kEntryPause);
    startTimerCoroutine = StartRoutine(kTimeOutRoutine, TimeOut());
}

// The cup sits on the parent of the area collider; without one the crossing is ignored. The
// particle's life mark stops double counting: two ENTER reports in a row add 1, and OUT takes off
// 1 only after an ENTER.
void FlowObjectGenerator::ChangeFlowState(FlowObject& particle, LIFESTATE life, engine::Collider2D& collider) {
    const engine::Transform* parent = collider.transform().parent();
    ObsCup* cup = parent ? parent->gameObject().GetComponent<ObsCup>() : nullptr;
    if (!cup) return;
    if (life == LIFESTATE::ENTER) {
        if (particle.life != LIFESTATE::ENTER) {
            cup->SetEnterNum(cup->EnterNum() + 1);
            if (startTimerCoroutine) {
                StopRoutine(startTimerCoroutine);
                // The empty handle means no countdown is running, so more entries during the pause
                // do not queue a second ResumeTimeOut.
                startTimerCoroutine = {};
                StartRoutine(ResumeTimeOut());
            }
        }
        particle.life = LIFESTATE::ENTER;
    } else if (life == LIFESTATE::OUT) {
        if (particle.life != LIFESTATE::OUT && particle.life == LIFESTATE::ENTER) cup->SetEnterNum(cup->EnterNum() - 1);
        particle.life = LIFESTATE::OUT;
    }
    CheckResult(false);
}

// Acts only while the game is Flowing. Each remaining cup must reach its succeedNum: with 25 in
// both, cups needing 20 and 30 are not yet a win. A short cup ends the check quietly when last is
// false and raises End when it is true.
void FlowObjectGenerator::CheckResult(bool last) {
    GameControl* control = GameControl::Live();
    if (!control || control->gameSte != GameState::Flowing) return;
    for (const auto& ref : listCup) {
        ObsCup* cup = ref.Get();
        if (!cup || cup->IsMarkedForDestroy()) continue;
        if (cup->EnterNum() >= cup->succeedNum) continue;
        if (!last) return;
        engine::Debug::Log("fail");
        GameControl::RaiseState(GameState::End);
        return;
    }
    engine::Debug::Log("succeed");
    StopAllRoutines();
    // StopAllRoutines also ends ClearSoundMark, so the mark has to be cleared by hand or the
    // pouring sound would stay blocked.
    isSoundPlaying = false;
    startTimerCoroutine = {};
    GameControl::RaiseState(GameState::WinLVL);
}

void FlowObjectGenerator::ClearAll() {
    for (auto& [slot, drop] : allFlows)
        if (drop) engine::Object::Destroy(drop.Get());
    allFlows.clear();
    isCanGeneratoring = false;
    waitTime = 0;
    waitOutTime = 0;
    StopAllRoutines();
    startTimerCoroutine = {};
    isSoundPlaying = false;
}

void FlowObjectGenerator::DesProcessing() { StopAllRoutines(); }

int FlowObjectGenerator::LiveParticles() const {
    int n = 0;
    // Entries stay in allFlows until ClearAll, so drops that are gone or about to go are left out
    // of the count.
    for (const auto& [slot, drop] : allFlows) n += drop && !drop->IsMarkedForDestroy();
    return n;
}

// Called for each drop, but starts the clip once per clip length. The mark is set only after
// playback starts, so a missing clip or sound manager is tried again with the next drop.
void FlowObjectGenerator::PlayPouringSound() {
    if (isSoundPlaying) return;
    if (!waterClip) waterClip = ResourceManager::Load<engine::AudioClip>(kWaterClip);
    PlaySoundManager* sound = PlaySoundManager::Instance.Get();
    if (!sound || !waterClip) return;
    sound->PlayAudio(waterClip, 1.0f);
    isSoundPlaying = true;
    StartRoutine(ClearSoundMark(waterClip->length()));
}

engine::Routine FlowObjectGenerator::ClearSoundMark(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isSoundPlaying = false;
}

}  // namespace skorvel::waterball
