#pragma once
// The shooter at the edge of each base: a tank or a cartoon character with a cannon. It shows one
// skin model at a time, drives along a route from base to base, recoils at every shot, squashes in
// the fever, idles with jumps and is destroyed when a failed shot flies back.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

namespace skorvel::fireball {

enum class CharacterBehaviour { NoMovement = 0, Jumping = 1, Flying = 2 };

class TankElement : public engine::Behaviour {
public:
    std::string myName;
    bool isAnimated = true;
    CharacterBehaviour _characterBehaviour = CharacterBehaviour::Jumping;
    int multiplier = 1;
    engine::Ref<engine::Transform> FireNozzle;
    engine::Ref<engine::Transform> FirePos;
    engine::Vector3 TankDefaultPos;
    engine::Color32 MyColor{255, 255, 255, 255};
    std::string myNumber = "GamePlay";
    bool isStartCalled = false;

    void Start() override;
    void CaptureRest();

    void TankAnim_Start();
    void PoseCharacter();
    void AllignedToPerfectPos();
    void AllignedToPerfectPos_CharacterScreen();
    void DoKillEverything();
    void StartFever();
    void StopFever();
    void StopFever_GameOver();
    void MoveTankParent(float _distance);
    void SetDefaultPos_EverySubLevelClear();
    void StartJumping();
    void StartJumpingIdle();
    void ReachFinalDestination();

    engine::Vector3 Squash(float a, float b) const;

private:
    void IdleSquash();
    void TravelSquash();
    void Align(float jumpTime, float yaw);
    void EndFever(bool callBack);
    engine::Tween Jump(float time);
    bool _idlePending = false;
};

class TankAnimation : public engine::Behaviour {
public:
    static engine::Ref<TankAnimation> instance;
    static constexpr float kRouteHeight = -1.65f;
    static constexpr float kSpeed = 11.0f;
    static constexpr float kTurnSpeed = 383.04f;
    static constexpr float kSlowSpeed = 8.0f;
    static constexpr float kSlowTurnSpeed = 288.0f;

    std::vector<engine::Ref<TankElement>> AllTankArray;
    std::vector<int> NewSkinsArray, Skins_V13Array, DefaultSkinsArray;
    engine::Ref<TankElement> CurrentTank;
    std::vector<engine::Vector3> posGlobalArray;
    int moveCounter = 0;
    bool isDestroyTankCalled = false;

    void Awake() override;
    void Start() override;

    void EnableTank();
    void DestroyTankParticle();
    TankElement* GetCurrentCannon() const;
    void SetTankTemporary();
    void AssignPosition(const std::vector<engine::Vector3>& _posGlobalArray);
    void TankAnim_Start();
    void PoseCharacter();
    void AllignedToPerfectPos();
    void DoKillEverything();
    void StartFever();
    void StopFever();
    void StopFever_GameOver();
    void MoveTankParent(float _distance);
    void SetDefaultPos_EverySubLevelClear();

    // The skin list in force: indices into the scene's model list.
    const std::vector<int>& SkinList() const;

private:
    void DriveLeg();
    std::vector<engine::Ref<TankElement>> _sceneModels;
    bool _started = false;
};

}  // namespace skorvel::fireball
