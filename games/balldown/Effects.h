#pragma once
// A small queue of timed effects on one object: each changes the object (or a named child) over
// its time with an ease-out curve, and blocks the effects behind it until it ends unless it lets
// the next one run beside it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace skorvel::balldown {

class Effect {
public:
    explicit Effect(float fxTime) : effectTime(fxTime) {}
    Effect(float fxTime, bool _next) : next(_next), effectTime(fxTime) {}
    virtual ~Effect() = default;
    virtual std::unique_ptr<Effect> Clone() const = 0;

    virtual void Update() {}
    virtual void onStart() {}

    void Start();
    bool isStarted() const { return start; }
    float GetLifeTime() const;
    bool IsEnd() const { return GetLifeTime() >= effectTime; }
    bool IsNext() const { return next; }
    // Ease-out from 0 to 1 over the effect's time; exactly 1 from its end on.
    float GetCoeff() const;
    engine::GameObject* GetTargetObj();
    void SetTargetObj(engine::GameObject* obj) { target = obj; }
    void SetTargetObjName(std::string name) { targetObjName = std::move(name); }
    const std::string& GetTargetObjName() const { return targetObjName; }

    bool start = false;
    bool next = false;
    float timeStart = 0.0f;
    float effectTime = -1.0f;
    std::string targetObjName;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> subTarget;
    std::string fxName = "fx";
};

// Copyable effects clone themselves, so a copied object carries its running effects along.
template <class T>
class EffectOf : public Effect {
public:
    using Effect::Effect;
    std::unique_ptr<Effect> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

class EffectProc : public engine::Behaviour {
public:
    EffectProc() = default;
    EffectProc(const EffectProc& other);

    void Update() override { UpdateEffects(); }

    // Appends the effect, aimed at this object; returns it for the caller to keep.
    template <class T>
    T* AddEffect(std::unique_ptr<T> fx) {
        T* raw = fx.get();
        Append(std::move(fx));
        return raw;
    }
    Effect* BackEffect() const { return listEffects.empty() ? nullptr : listEffects.back().get(); }
    void ClearEffects() { listEffects.clear(); }
    bool HasEffects() const { return !listEffects.empty(); }
    void UpdateEffects();

    std::vector<std::unique_ptr<Effect>> listEffects;

private:
    void Append(std::unique_ptr<Effect> fx);
};

// A glide of the target's physics body: a physics move each frame, never a teleport.
class FxMoveRigidTo : public EffectOf<FxMoveRigidTo> {
public:
    FxMoveRigidTo(engine::Vector3 pos, float fxTime, bool _next) : EffectOf(fxTime, _next), _to(pos) {}
    void Update() override;
    engine::Vector3 startPos() const { return _from; }
    engine::Vector3 endPos() const { return _to; }

private:
    engine::Vector3 _from;
    engine::Vector3 _to;
    bool _fromSet = false;
};

class FxScale : public EffectOf<FxScale> {
public:
    FxScale(float fromScale, float toScale, float fxTime, bool _next = false)
        : FxScale(engine::Vector3::one() * fromScale, engine::Vector3::one() * toScale, fxTime, _next) {}
    FxScale(engine::Vector3 fromScale, engine::Vector3 toScale, float fxTime, bool _next = false)
        : EffectOf(fxTime, _next), _from(fromScale), _to(toScale) {}
    void Update() override;

private:
    engine::Vector3 _from;
    engine::Vector3 _to;
};

// A number counting up in the target's text label; runs beside the effects behind it.
class FxScore : public EffectOf<FxScore> {
public:
    FxScore(int from, int to, float time) : EffectOf(time, true), _from(from), _to(to) {}
    void Update() override;

private:
    int _from;
    int _to;
};

class FxMove : public EffectOf<FxMove> {
public:
    FxMove(engine::Vector3 _offset, float fxTime, bool _next) : EffectOf(fxTime, _next), _offsetBy(_offset) {}
    void Update() override;

private:
    engine::Vector3 _offsetBy;
    engine::Vector3 _from;
    bool _fromSet = false;
};

class FxMoveTo : public EffectOf<FxMoveTo> {
public:
    FxMoveTo(engine::Vector3 pos, bool localPos, float fxTime, bool _next)
        : EffectOf(fxTime, _next), _to(pos), _local(localPos) {}
    void Update() override;

private:
    engine::Vector3 _to;
    bool _local;
    engine::Vector3 _from;
    bool _fromSet = false;
};

// The alpha of the target's UI graphic.
class FxOpacity : public EffectOf<FxOpacity> {
public:
    FxOpacity(float a, float b, float fxTime, bool _next) : EffectOf(fxTime, _next), _a(a), _b(b) {}
    void onStart() override { SetOpacity(_a); }
    void Update() override { SetOpacity(_a + (_b - _a) * GetCoeff()); }
    void SetOpacity(float alpha);

private:
    float _a;
    float _b;
};

// One Euler angle of the local rotation, in degrees; the other two are kept.
template <int Axis>
class FxRotate : public EffectOf<FxRotate<Axis>> {
public:
    FxRotate(float from, float to, float fxTime, bool _next)
        : EffectOf<FxRotate<Axis>>(fxTime, _next), _from(from), _to(to) {}
    void Update() override;

private:
    float _from;
    float _to;
};
using FxRotateX = FxRotate<0>;
using FxRotateY = FxRotate<1>;
using FxRotateZ = FxRotate<2>;

// A throw under a light gravity; the velocity is added per frame, as the original does.
class FxGravity : public EffectOf<FxGravity> {
public:
    static constexpr float kTime = 2.0f;
    FxGravity() : FxGravity(engine::Vector3(0.0f, 0.2f, 0.0f)) {}
    explicit FxGravity(engine::Vector3 velocity) : EffectOf(kTime, true), _velocity(velocity) {}
    void Update() override;
    engine::Vector3 velocity() const { return _velocity; }

private:
    engine::Vector3 _velocity;
};

class FxChangeTexture : public EffectOf<FxChangeTexture> {
public:
    FxChangeTexture(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Texture2D> texture, float fxTime,
                    bool _next);
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::shared_ptr<engine::Texture2D> _texture;
};

class FxTurnActive : public EffectOf<FxTurnActive> {
public:
    FxTurnActive(bool activate, float fxTime, bool _next) : EffectOf(fxTime, _next), _activate(activate) {}
    void Update() override;

private:
    bool _activate;
};

}  // namespace skorvel::balldown
