/*
 * Turns the shaped factor from KitTween into a value and writes it to the object. Each OnUpdate
 * blends from and to without clamping, so an ease that overshoots shows past the ends. The result
 * goes out through SetValue, except for a plain rotation, which writes Euler angles directly.
 * Colour and alpha look for their target anew at each read and write.
 */
#include "platform/ui/kit/TweenComponents.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/kit/KitPanel.h"

namespace engine {

namespace {

// The first thing on the object that draws with a colour: a graphic (kit labels included), a 3D
// text, then a sprite renderer. Looked up at each sample, so a tween keeps working when scene code
// adds or swaps the drawing component.
bool ReadColor(const GameObject& go, Color& out) {
    if (const Graphic* g = go.GetComponent<Graphic>()) {
        out = g->color();
        return true;
    }
    if (const TextMesh* t = go.GetComponent<TextMesh>()) {
        out = t->color();
        return true;
    }
    if (const SpriteRenderer* s = go.GetComponent<SpriteRenderer>()) {
        out = s->color();
        return true;
    }
    // out is left untouched here, which is how KitColorTween::value keeps its white default.
    return false;
}

// Must look in the same order as ReadColor: KitAlphaTween reads a colour, changes its alpha and
// writes it back, so a different order could copy one component's colour onto another.
void WriteColor(const GameObject& go, Color color) {
    if (Graphic* g = go.GetComponent<Graphic>()) return g->SetColor(color);
    if (TextMesh* t = go.GetComponent<TextMesh>()) return t->SetColor(color);
    if (SpriteRenderer* s = go.GetComponent<SpriteRenderer>()) return s->SetColor(color);
}

}  // namespace

Vector3 KitScaleTween::value() const { return transform().localScale(); }
void KitScaleTween::SetValue(Vector3 scale) { transform().SetLocalScale(scale); }
void KitScaleTween::OnUpdate(float factor, bool) { SetValue(Vector3::LerpUnclamped(from, to, factor)); }

Vector3 KitPositionTween::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}
void KitPositionTween::SetValue(Vector3 position) {
    // from and to carry no space of their own, so changing worldSpace during play changes what
    // they mean from the next sample on.
    if (worldSpace) {
        transform().SetPosition(position);
    } else {
        transform().SetLocalPosition(position);
    }
}
void KitPositionTween::OnUpdate(float factor, bool) { SetValue(Vector3::LerpUnclamped(from, to, factor)); }

Quaternion KitRotationTween::value() const { return transform().localRotation(); }
void KitRotationTween::SetValue(Quaternion rotation) { transform().SetLocalRotation(rotation); }
void KitRotationTween::OnUpdate(float factor, bool) {
    // From 0 to 360 about one axis, the angle blend stands at 180 at factor 0.5, while the
    // quaternion blend does not move, since both ends are the same orientation.
    if (quaternionLerp) {
        SetValue(Quaternion::SlerpUnclamped(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    } else {
        transform().SetLocalEulerAngles(Vector3::LerpUnclamped(from, to, factor));
    }
}

Color KitColorTween::value() const {
    Color color = Color::white();
    ReadColor(gameObject(), color);
    return color;
}
void KitColorTween::SetValue(Color color) { WriteColor(gameObject(), color); }
void KitColorTween::OnUpdate(float factor, bool) { SetValue(Color::LerpUnclamped(from, to, factor)); }

float KitAlphaTween::value() const {
    // The same order as SetValue, so a read looks at the component a write would go to.
    if (const KitPanel* panel = GetComponent<KitPanel>()) return panel->alpha();
    if (const CanvasGroup* group = GetComponent<CanvasGroup>()) return group->alpha();
    Color color;
    return ReadColor(gameObject(), color) ? color.a : 1.0f;
}

void KitAlphaTween::SetValue(float alpha) {
    if (KitPanel* panel = GetComponent<KitPanel>()) return panel->SetAlpha(alpha);
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
    Color color;
    // The present red, green and blue are read first so that only alpha changes; with nothing to
    // draw there is nothing to write.
    if (!ReadColor(gameObject(), color)) return;
    color.a = alpha;
    WriteColor(gameObject(), color);
}

void KitAlphaTween::OnUpdate(float factor, bool) { SetValue(Mathf::LerpUnclamped(from, to, factor)); }

}  // namespace engine
