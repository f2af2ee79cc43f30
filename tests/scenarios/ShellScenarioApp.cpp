// The shell on stand-in game scenes (BallDown runs its own): each other game scene the hub loads
// exists here with a back button bound to MainAll.BackMM, an interstitial opportunity, a rewarded
// video and the game's reward target, so scenarios can enter and leave every game the way a player
// does. Every call the shell makes through the game hooks is traced as kind "hook".
#include <cstdio>
#include <string>

#include "app/runner/App.h"
#include "games/balldown/Register.h"
#include "games/coilrun/CoilrunHooks.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/merger13/SkillController.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/WaterBallHooks.h"
#include "games/zib/ZibHooks.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/SceneKit.h"
#include "shell/ShellScenes.h"
#include "shell/ads/AdsAll.h"

namespace {

using namespace engine;
using skorvel::AdsAll;
using skorvel::GameHooks;
using skorvel::MainAll;

// Reward targets of the games whose code lives elsewhere: present while their stand-in scene runs.
class StandInTarget : public Behaviour {
public:
    // Set by StandInScene right after the component is added. The reward hook compares it with its
    // own game index, so a target answers for its own game and no other.
    int index = 0;
    void Reward() { Debug::Log("StandIn reward " + std::to_string(index)); }
};

// Wraps one hook. The trace record is emitted before inner runs, so the call is on record even if
// inner throws, and an empty inner still yields a record instead of a call through an empty
// function.
std::function<void()> Traced(int index, const char* call, std::function<void()> inner) {
    return [index, call, inner] {
        Trace::Emit("hook", {{"game", index}, {"call", call}});
        if (inner) inner();
    };
}

// Replaces the four hooks of each game index with traced ones that call what was there. It has to
// run after the hooks are set: one set later would not be wrapped, and a second run would wrap the
// wrappers and trace each call twice.
void TraceEveryHook() {
    for (int i = 0; i < skorvel::kGameCount; ++i) {
        // A copy, so the wrappers made below hold the earlier functions and not themselves.
        const GameHooks h = skorvel::GetGameHooks(i);
        skorvel::SetGameHooks(i,
                              {.reward = Traced(i, "reward", h.reward),
                               .closedWithoutReward = Traced(i, "closedWithoutReward", h.closedWithoutReward),
                               .backCleanup = Traced(i, "backCleanup", h.backCleanup),
                               .launch = Traced(i, "launch", h.launch)});
    }
}

void RegisterStandInTargetHooks(int index) {
    skorvel::SetGameHooks(index, {.reward = [index] {
                              for (StandInTarget* t : FindObjectsOfType<StandInTarget>())
                                  if (t->index == index) t->Reward();
                          }});
}

// Registers a builder that runs when the scene is loaded, long after this call returned; scene and
// index are therefore captured by value.
void StandInScene(const std::string& scene, int index) {
    SceneManager::Register(scene, [scene, index] {
        skorvel::kit::MainCamera(Color(0.1f, 0.1f, 0.1f));
        skorvel::kit::EventSystem();
        GameObject* canvas = skorvel::kit::Canvas("Canvas", 0);
        skorvel::kit::Label(*canvas, "Title", scene + " stand-in", {0.0f, 60.0f}, {480.0f, 60.0f}, 36);
        skorvel::kit::Button(*canvas, "Back", "game/back", "BACK", {-120.0f, -100.0f}, {200.0f, 70.0f},
                             "MainAll.BackMM", &MainAll::BackMM);
        skorvel::kit::Button(*canvas, "Next", "game/next", "NEXT", {120.0f, -100.0f}, {200.0f, 70.0f},
                             "AdsAll.ShowInterstitial", [] { AdsAll::Instance->ShowInterstitial(); });
        skorvel::kit::Button(*canvas, "Video", "game/video", "VIDEO", {-120.0f, -190.0f}, {200.0f, 70.0f},
                             "AdsAll.ShowVideo", [] { AdsAll::Instance->ShowVideo(); });
        // Games leave engine-wide time behind: Zib pauses at 0, Skorvel's slow motion runs at a fifth.
        skorvel::kit::Button(*canvas, "Pause", "game/pause", "PAUSE", {120.0f, -190.0f}, {200.0f, 70.0f},
                             "StandIn.PauseTime", [] { Time::SetTimeScale(0.0f); });
        skorvel::kit::Button(*canvas, "Slow", "game/slow", "SLOW", {0.0f, -280.0f}, {200.0f, 70.0f},
                             "StandIn.SlowTime", [] {
                                 // The fixed step shrinks along with the time scale, 0.02 * 0.2 =
                                 // 0.004. A real second then holds 0.2 s of game time, or 50 steps
                                 // of 0.004, as many as at normal speed. Whoever leaves the game
                                 // has to restore both values.
                                 Time::SetTimeScale(0.2f);
                                 Time::SetFixedDeltaTime(0.02f * 0.2f);
                             });

        GameObject* game = GameObject::Create("Game");
        // Water, Merger13 and Snake get a component from their own code, which the hooks
        // registered for those games can work with. The default branch serves the games listed for
        // RegisterStandInTargetHooks in RegisterApp; a game moved between the two groups must
        // change in both places.
        switch (index) {
            case MainAll::_PlayWater:
                // The bus must be there before the scene's first component is made.
                Debug::Log(skorvel::waterball::EventDispatcher::Instance ? "StandIn: event bus ready"
                                                                         : "StandIn: no event bus");
                game->AddComponent<skorvel::waterball::PlayView>();
                break;
            case MainAll::_PlayMerger13:
                game->AddComponent<skorvel::merger13::SkillController>();
                break;
            case MainAll::_PlaySnake:
                game->AddComponent<skorvel::GameFramework::SimpleGame::ContinueManager>();
                break;
            default:
                game->AddComponent<StandInTarget>()->index = index;
                break;
        }
    });
}

void RegisterApp() {
    skorvel::RegisterShell();
    skorvel::waterball::RegisterWaterBallHooks();
    skorvel::zib::RegisterZibHooks();
    skorvel::coilrun::RegisterCoilrunHooks();
    skorvel::merger13::RegisterMerger13Hooks();
    skorvel::balldown::RegisterBallDown();
    for (int index : {MainAll::_PlaySkorvel, MainAll::_PlayFireBall, MainAll::_PlayZib, MainAll::_PlayBuilding2048})
        RegisterStandInTargetHooks(index);
    TraceEveryHook();

    // The index ties a scene to its hooks: it picks the component the scene gets and, for a
    // StandInTarget, the reward hook it answers to.
    StandInScene("Game", MainAll::_PlaySkorvel);
    StandInScene("GamePlay", MainAll::_PlayFireBall);
    StandInScene("main", MainAll::_PlayWater);
    StandInScene("GameScene", MainAll::_PlayZib);
    StandInScene("PlayScene", MainAll::_PlayBuilding2048);
    StandInScene("FirstScene", MainAll::_PlayMerger13);
    StandInScene("scene_Coilrun", MainAll::_PlaySnake);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = skorvel::ParseOptions(argc, argv, error);
    // Without valid options nothing is registered or run; the reason goes to stderr and the exit
    // code is 2.
    if (!options) {
        std::fprintf(stderr, "shell_scenario_app: %s\n", error.c_str());
        return 2;
    }
    return skorvel::RunApp(*options, RegisterApp);
}
