#pragma once
// The kit's concrete tweens. Each drives one value of its own object: scale, position or rotation
// of the transform, or the colour or alpha of whatever draws there (a UI graphic or kit label, a
// 3D text, a sprite renderer; for alpha first a kit panel or canvas group, which fade a subtree).
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/kit/KitTween.h"

namespace engine {

class KitScaleTween : public KitTween {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void SetValue(Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class KitPositionTween : public KitTween {
public:
    Vector3 from;
    Vector3 to;
    // Off: local position.
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(Vector3 position);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Euler angles in degrees, blended as angles, so from 0 to 720 turns twice; quaternionLerp takes
// the shortest arc between the two orientations instead.
class KitRotationTween : public KitTween {
public:
    Vector3 from;
    Vector3 to;
    bool quaternionLerp = false;

    Quaternion value() const;
    void SetValue(Quaternion rotation);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class KitColorTween : public KitTween {
public:
    Color from = Color::white();
    Color to = Color::white();

    // White when nothing on the object takes a colour.
    Color value() const;
    void SetValue(Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class KitAlphaTween : public KitTween {
public:
    float from = 1.0f;
    float to = 1.0f;

    // 1 when nothing on the object takes an alpha.
    float value() const;
    void SetValue(float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
