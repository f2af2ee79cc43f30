#pragma once
// Small helpers of the framework: a fixed-step timer, transform and sprite-fit helpers, cached
// number texts, random ranges and clamping. The game itself calls none of them.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

namespace skorvel::merger13 {

using OnFixedUpdateCallback = std::function<void(float)>;

// Runs a callback at a fixed step from a variable frame time.
class CustomFixedUpdate {
public:
    static constexpr float kDefaultStep = 0.01f;
    static constexpr float kMinStep = 0.000001f;

    CustomFixedUpdate(float fixedTimeStep, OnFixedUpdateCallback callback, float maxAllowedTimeStep);
    CustomFixedUpdate(float fixedTimeStep, OnFixedUpdateCallback callback);
    explicit CustomFixedUpdate(OnFixedUpdateCallback callback);
    CustomFixedUpdate(OnFixedUpdateCallback callback, float updateRate, float maxAllowedTimeStep);
    CustomFixedUpdate(OnFixedUpdateCallback callback, float updateRate);

    float deltaTime() const { return m_FixedTimeStep; }
    void SetDeltaTime(float step) { m_FixedTimeStep = step < kMinStep ? kMinStep : step; }
    float updateRate() const { return 1.0f / m_FixedTimeStep; }
    void SetUpdateRate(float rate) { SetDeltaTime(1.0f / rate); }
    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float seconds) { m_MaxAllowedTimeStep = seconds; }

    void Update(float frameTime);
    void Update();

private:
    float m_FixedTimeStep = kDefaultStep;
    float m_Timer = 0.0f;
    float m_MaxAllowedTimeStep = 0.0f;
    OnFixedUpdateCallback m_Callback;
};

struct TransformHelper {
    static void SetX(engine::Transform& t, float x);
    static void SetY(engine::Transform& t, float y);
    static void SetZ(engine::Transform& t, float z);
    static void SetLocalX(engine::Transform& t, float x);
    static void SetLocalY(engine::Transform& t, float y);
    static void SetLocalZ(engine::Transform& t, float z);
    static void SetRotateX(engine::Transform& t, float angle);
    static void SetRotateY(engine::Transform& t, float angle);
    // Turns toward (0, 0, angle) by at most kTurnSpeed degrees a second of frame time.
    static void SetRotateZ(engine::Transform& t, float angle);
    static constexpr float kTurnSpeed = 1500.0f;
    static engine::Vector3 GetSizeGridsFit(engine::Vector3 gridSize, int width, int height, float space);
    static engine::Vector3 GetScaleSpriteFit(const engine::Sprite& sprite, engine::Vector3 gridSize, int width, int height,
                                             float space, float angle);
};

struct StringHelper {
    // The number's decimal text, made once per number.
    static const std::string& GetNumber(int number);
};

struct RandomHelper {
    static int Range(int min, int max);
    static float Range(float min, float max);
};

struct MathHelper {
    static int ClampInt(int value, int min, int max);
};

}  // namespace skorvel::merger13
