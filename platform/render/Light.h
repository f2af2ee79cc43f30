/*
 * Holds a light's settings as plain values behind getters and setters. Setters store what they are
 * given, without clamping or notifying anything, so a reader has to fetch the current values
 * itself.
 */
#pragma once
// A light kept in the model for the drawing back end; headless nothing is lit.
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    // An enable flag only: the world never calls it back.
    bool receivesCallbacks() const final { return false; }
    Light();
    // Copies the settings without running the default constructor's body; the light at the start
    // of any chain of copies has run it.
    Light(const Light& other) = default;

    LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float range() const { return _range; }
    void SetRange(float range) { _range = range; }
    float spotAngle() const { return _spotAngle; }
    void SetSpotAngle(float degrees) { _spotAngle = degrees; }
    LightShadows shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }
    uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

private:
    // A new light is a point light without shadows whose mask covers every layer.
    LightType _type = LightType::Point;
    Color _color = Color::white();
    float _intensity = 1.0f;
    float _range = 10.0f;
    float _spotAngle = 30.0f;
    LightShadows _shadows = LightShadows::None;
    uint32_t _cullingMask = LayerMask::kEverything;
};

}  // namespace engine
