/*
 * Runs queued effects on an object and holds what each kind does per frame. EffectProc owns the
 * effects, starts them when their turn comes and deletes them when their time is up. An effect
 * turns its age into a coefficient, finds its target and writes the blended value; without a
 * target it leaves the object alone. Those that begin from the object's current place read it on
 * their first update, after earlier effects have moved it.
 */
#include "games/balldown/Effects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace skorvel::balldown {

using engine::GameObject;
using engine::Vector3;

namespace {
float Now() { return engine::Time::time(); }
}  // namespace

void Effect::Start() {
    start = true;
    timeStart = Now();
    onStart();
}

// An effect still waiting has age 0, so its time does not run down in the queue.
float Effect::GetLifeTime() const { return start ? Now() - timeStart : 0.0f; }

float Effect::GetCoeff() const {
    if (effectTime == -1.0f) return 0.0f;
    // Half the time gives sin(pi/4), about 0.71 of the way. A time of zero gives 1 at once.
    const float k = effectTime > 0.0f ? std::clamp(GetLifeTime() / effectTime, 0.0f, 1.0f) : 1.0f;
    // sin(pi/2) in float is exactly 1, so the last frame lands on the target.
    return std::sin(k * engine::Mathf::PI * 0.5f);
}

GameObject* Effect::GetTargetObj() {
    if (targetObjName.empty() || !target) return target.Get();
    if (!subTarget) {
        // Only direct children are searched. A match is cached; without one the result is null and
        // the search repeats on the next call.
        for (engine::Transform* child : target->transform().children())
            if (child->gameObject().name() == targetObjName) {
                subTarget = &child->gameObject();
                break;
            }
    }
    return subTarget.Get();
}

EffectProc::EffectProc(const EffectProc& other) : engine::Behaviour(other) {
    // The list owns its effects through unique_ptr and cannot be copied directly. Each clone keeps
    // its start time and progress.
    for (const auto& fx : other.listEffects) listEffects.push_back(fx->Clone());
}

void EffectProc::Append(std::unique_ptr<Effect> fx) {
    // Replaces any target set earlier, so SetTargetObj has to be called after the effect is added.
    fx->target = &gameObject();
    listEffects.push_back(std::move(fx));
}

// An ended effect is removed and the pass goes on with the one that moved into its place, so the
// next effect starts in the same frame; a running effect that does not let the next run stops it.
void EffectProc::UpdateEffects() {
    size_t i = 0;
    while (i < listEffects.size()) {
        Effect& fx = *listEffects[i];
        if (!fx.isStarted()) fx.Start();
        // Runs before the end test, so an effect gets one update at its full time. FxTurnActive
        // and FxChangeTexture do their work only in that update.
        fx.Update();
        if (fx.IsEnd()) {
            // This destroys the effect, so a pointer kept from AddEffect is no longer valid.
            listEffects.erase(listEffects.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (fx.IsNext()) {
            ++i;
        } else {
            break;
        }
    }
}

void FxMoveRigidTo::Update() {
    GameObject* obj = GetTargetObj();
    if (!obj) return;
    if (!_fromSet) {
        _from = obj->transform().position();
        _fromSet = true;
    }
    if (auto* body = obj->GetComponent<engine::Rigidbody>()) body->MovePosition(_from + (_to - _from) * GetCoeff());
}

void FxScale::Update() {
    if (GameObject* obj = GetTargetObj()) obj->transform().SetLocalScale(_from + (_to - _from) * GetCoeff());
}

void FxScore::Update() {
    GameObject* obj = GetTargetObj();
    if (!obj) return;
    if (auto* label = obj->GetComponent<engine::Text>())
        label->SetText(std::to_string(_from + static_cast<int>(static_cast<float>(_to - _from) * GetCoeff())));
}

void FxMove::Update() {
    GameObject* obj = GetTargetObj();
    if (!obj) return;
    if (!_fromSet) {
        _from = obj->transform().localPosition();
        _fromSet = true;
    }
    // Always measured from the stored start, so the offset is not added up frame by frame.
    obj->transform().SetLocalPosition(_from + _offsetBy * GetCoeff());
}

void FxMoveTo::Update() {
    GameObject* obj = GetTargetObj();
    if (!obj) return;
    engine::Transform& t = obj->transform();
    if (!_fromSet) {
        // The start is read in the same space as the target position; mixing local and world would
        // bend the path under a moved parent.
        _from = _local ? t.localPosition() : t.position();
        _fromSet = true;
    }
    const Vector3 p = _from + (_to - _from) * GetCoeff();
    if (_local) {
        t.SetLocalPosition(p);
    } else {
        t.SetPosition(p);
    }
}

void FxOpacity::SetOpacity(float alpha) {
    GameObject* obj = GetTargetObj();
    if (!obj) return;
    if (auto* graphic = obj->GetComponent<engine::Graphic>()) {
        // Only alpha is replaced, so the graphic keeps its colour.
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}

// The last update writes _to itself, since the blend could miss it by a rounding error.
template <int Axis>
void FxRotate<Axis>::Update() {
    GameObject* obj = this->GetTargetObj();
    if (!obj) return;
    Vector3 euler = obj->transform().localEulerAngles();
    const float angle = this->IsEnd() ? _to : _from + (_to - _from) * this->GetCoeff();
    if constexpr (Axis == 0) euler.x = angle;
    if constexpr (Axis == 1) euler.y = angle;
    if constexpr (Axis == 2) euler.z = angle;
    obj->transform().SetLocalEulerAngles(euler);
}
// The body is defined in this source file, so each axis used elsewhere must be instantiated here,
// or it will not link.
template class FxRotate<0>;
template class FxRotate<1>;
template class FxRotate<2>;

void FxGravity::Update() {
    if (IsEnd()) return;
    // Gravity takes 0.5 per second from the upward velocity, so the default throw of 0.2 peaks
    // after 0.4 s.
    _velocity += Vector3(0.0f, -0.5f, 0.0f) * engine::Time::deltaTime();
    if (GameObject* obj = GetTargetObj()) obj->transform().SetPosition(obj->transform().position() + _velocity);
}

FxChangeTexture::FxChangeTexture(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Texture2D> texture,
                                 float fxTime, bool _next)
    : EffectOf(fxTime, _next), _renderer(renderer), _texture(std::move(texture)) {}

void FxChangeTexture::Update() {
    if (!IsEnd()) return;
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer || !_texture) return;
    const auto& current = renderer->sprite();
    // The new sprite keeps the old one's rectangle, or takes the whole texture if there was none;
    // its pivot is the centre.
    const engine::Rect rect = current ? current->rect()
                                      : engine::Rect(0.0f, 0.0f, static_cast<float>(_texture->width()),
                                                     static_cast<float>(_texture->height()));
    renderer->SetSprite(engine::Sprite::Create(_texture, rect, {0.5f, 0.5f}));
}

void FxTurnActive::Update() {
    // The effect's time is purely a delay, and the queue removes the effect right after the
    // switch.
    if (!IsEnd()) return;
    if (GameObject* obj = GetTargetObj()) obj->SetActive(_activate);
}

}  // namespace skorvel::balldown
