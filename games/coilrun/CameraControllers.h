#pragma once
// The camera keeps the track's width on every screen and follows the head upwards; plus the
// leftover templates of the scene.
#include "games/coilrun/framework/Game.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace skorvel::coilrun {

class Ball;

class CameraAdaptSizeToKeepSameWidth : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cameraComponent;
    // The five 2-unit columns plus margins.
    float width = 10.8f;
    void LateUpdate() override;
};

class CameraFollowController : public GameFramework::GameBehaviour {
public:
    float smoothTime = 0.5f;
    engine::Ref<Ball> ball;
    float currentVelocity = 0.0f;
    float offset = 0.0f;
    engine::Vector3 initialPosition;

    void OnLoadGame() override;
    void LateUpdate() override;
};

}  // namespace skorvel::coilrun

namespace skorvel::coilrun::Template {

class SingletonTemplate : public engine::Behaviour {
public:
    static SingletonTemplate* Instance() { return instance.Get(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SingletonTemplate> instance;
};

// The same while editing too; this app has no editor, so it behaves as the other.
class SingletonTemplate_ExecuteInEditMode : public engine::Behaviour {
public:
    static SingletonTemplate_ExecuteInEditMode* Instance() { return instance.Get(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SingletonTemplate_ExecuteInEditMode> instance;
};

// A frame-rate readout for the editor; in play it removes itself.
class HUDFps : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
};

}  // namespace skorvel::coilrun::Template
