/*
 * Gathers small helpers, two of which hold state: CustomFixedUpdate carries unspent time from one
 * Update call to the next, and StringHelper keeps the texts it has made. The position setters read
 * the whole vector, replace one component and write it back.
 */
#include "games/merger13/framework/Helpers.h"

#include <chrono>
#include <stdexcept>

#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"

namespace skorvel::merger13 {

// The other constructors end up here, so they get the same checks. A step between 0 and kMinStep
// passes them and is raised to kMinStep.
CustomFixedUpdate::CustomFixedUpdate(float fixedTimeStep, OnFixedUpdateCallback callback, float maxAllowedTimeStep)
    : m_MaxAllowedTimeStep(maxAllowedTimeStep), m_Callback(std::move(callback)) {
    if (!m_Callback) throw std::invalid_argument("CustomFixedUpdate needs a callback");
    if (fixedTimeStep <= 0.0f) throw std::invalid_argument("CustomFixedUpdate needs a step above 0");
    SetDeltaTime(fixedTimeStep);
}
CustomFixedUpdate::CustomFixedUpdate(float fixedTimeStep, OnFixedUpdateCallback callback)
    : CustomFixedUpdate(fixedTimeStep, std::move(callback), 0.0f) {}
CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback callback)
    : CustomFixedUpdate(kDefaultStep, std::move(callback), 0.0f) {}
// updateRate is calls per second, so 50 gives a step of 0.02; a negative rate becomes a negative
// step and throws.
CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback callback, float updateRate, float maxAllowedTimeStep)
    : CustomFixedUpdate(1.0f / updateRate, std::move(callback), maxAllowedTimeStep) {}
CustomFixedUpdate::CustomFixedUpdate(OnFixedUpdateCallback callback, float updateRate)
    : CustomFixedUpdate(1.0f / updateRate, std::move(callback), 0.0f) {}

void CustomFixedUpdate::Update(float frameTime) {
    // m_Timer is the time left until the next call. With a step of 0.25, a frame of 0.625 takes it
    // from 0 to -0.625 and three calls bring it to 0.125; a next frame of 0.125 lands on 0 and
    // calls nothing.
    m_Timer -= frameTime;
    // The budget is real time, checked after a call, so a due frame gets at least one; a limit of
    // 0 or less means no budget.
    const auto began = std::chrono::steady_clock::now();
    while (m_Timer < 0.0f) {
        m_Callback(m_FixedTimeStep);
        m_Timer += m_FixedTimeStep;
        // A slow callback must not hold the frame: what is left carries over.
        if (m_MaxAllowedTimeStep > 0.0f &&
            std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count() >= m_MaxAllowedTimeStep)
            break;
    }
}

void CustomFixedUpdate::Update() { Update(engine::Time::deltaTime()); }

void TransformHelper::SetX(engine::Transform& t, float x) {
    engine::Vector3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}
void TransformHelper::SetY(engine::Transform& t, float y) {
    engine::Vector3 p = t.position();
    p.y = y;
    t.SetPosition(p);
}
void TransformHelper::SetZ(engine::Transform& t, float z) {
    engine::Vector3 p = t.position();
    p.z = z;
    t.SetPosition(p);
}
void TransformHelper::SetLocalX(engine::Transform& t, float x) {
    engine::Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
void TransformHelper::SetLocalY(engine::Transform& t, float y) {
    engine::Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}
void TransformHelper::SetLocalZ(engine::Transform& t, float z) {
    engine::Vector3 p = t.localPosition();
    p.z = z;
    t.SetLocalPosition(p);
}
void TransformHelper::SetRotateX(engine::Transform& t, float angle) {
    engine::Vector3 e = t.eulerAngles();
    e.x = angle;
    t.SetEulerAngles(e);
}
void TransformHelper::SetRotateY(engine::Transform& t, float angle) {
    engine::Vector3 e = t.eulerAngles();
    e.y = angle;
    t.SetEulerAngles(e);
}
void TransformHelper::SetRotateZ(engine::Transform& t, float angle) {
    // Has to be called each frame until the angle is reached: at 60 frames a second one call turns
    // at most 25 degrees, so a quarter turn takes four. The target has x and y at 0, so rotation
    // about those axes is undone too.
    t.SetRotation(engine::Quaternion::RotateTowards(t.rotation(), engine::Quaternion::Euler(0.0f, 0.0f, angle),
                                                    kTurnSpeed * engine::Time::deltaTime()));
}

engine::Vector3 TransformHelper::GetSizeGridsFit(engine::Vector3 gridSize, int width, int height, float space) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // space is a fraction of a cell and counts between cells only: 3 cells of size 2 with space
    // 0.1 span 6 + 0.4 = 6.4.
    return {gridSize.x * w + gridSize.x * (w - 1.0f) * space, gridSize.y * h + gridSize.y * (h - 1.0f) * space, 0.0f};
}

engine::Vector3 TransformHelper::GetScaleSpriteFit(const engine::Sprite& sprite, engine::Vector3 gridSize, int width,
                                                   int height, float space, float angle) {
    const engine::Vector3 size = GetSizeGridsFit(gridSize, width, height, space);
    engine::Vector3 spriteSize = sprite.bounds().size();
    // A quarter turn lays the sprite on its side.
    if (angle == -90.0f || angle == 90.0f || angle == 270.0f) std::swap(spriteSize.x, spriteSize.y);
    // A sprite 3.2 wide over a span of 6.4 gets a scale of 2. Its width and height must not be 0,
    // since they divide.
    return {size.x / spriteSize.x, size.y / spriteSize.y, 1.0f};
}

namespace {
std::unordered_map<int, std::string> s_MapNumber;
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { s_MapNumber.clear(); });
}  // namespace

const std::string& StringHelper::GetNumber(int number) {
    // A returned reference stays good as more numbers are added, because unordered_map keeps its
    // elements in place; clearing the map ends it.
    auto it = s_MapNumber.find(number);
    if (it == s_MapNumber.end()) it = s_MapNumber.emplace(number, std::to_string(number)).first;
    return it->second;
}

int RandomHelper::Range(int min, int max) { return engine::Random::Range(min, max); }
float RandomHelper::Range(float min, float max) { return engine::Random::Range(min, max); }

int MathHelper::ClampInt(int value, int min, int max) {
    // min is applied first, so when min exceeds max the result is max: 5 with limits 8 and 3
    // becomes 8, then 3.
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}

}  // namespace skorvel::merger13
