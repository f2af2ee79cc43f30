/*
 * Fades a pair of background colours and paints them onto a mesh. ChangeColor sets the targets,
 * Update writes each blended step to the material, and BGGradient reads the same two material
 * properties back and spreads them over the vertices by height. The material is thus the only link
 * between the two classes.
 */
#include "games/balldown/BGColor.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace skorvel::balldown {

using engine::Color;

engine::Ref<BGColor> BGColor::_instance;

namespace {
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] { BGColor::_instance = nullptr; });
}  // namespace

BGColor::BGColor() { _instance = this; }
// A copy also becomes the current instance, so the object constructed last wins. It shares the
// source's material until its own Awake finds a renderer.
BGColor::BGColor(const BGColor& other)
    : engine::Behaviour(other), _mat(other._mat), _c1(other._c1), _c2(other._c2), _cNew1(other._cNew1),
      _cNew2(other._cNew2), _timeUpdate(other._timeUpdate), _lengthTime(other._lengthTime) {
    _instance = this;
}

void BGColor::Awake() {
    // Our UI graphics carry no material, so the background is always a renderer.
    if (auto* renderer = GetComponent<engine::Renderer>()) _mat = renderer->material();
    ChangeColor(Color::red(), Color::black(), 0.0f);
}

void BGColor::SetColor(Color c1, Color c2) {
    if (!_mat) return;
    _mat->SetColor(kTopProperty, c1);
    _mat->SetColor(kBottomProperty, c2);
}

void BGColor::ChangeColor(Color c1, Color c2, float time) {
    _cNew1 = c1;
    _cNew2 = c2;
    // Without a fade, start and target become equal, so a fade still running blends between equal
    // colours and changes nothing.
    if (time == 0.0f) {
        _c1 = c1;
        _c2 = c2;
        SetColor(_c1, _c2);
        return;
    }
    _timeUpdate = _lengthTime = time;
}

void BGColor::Update() {
    if (_timeUpdate <= 0.0f) return;
    // k is the share of the fade still left: with 0.5 of 2 seconds to go it is 0.25, so the blend
    // stands at 0.75 towards the new colours.
    const float k = _lengthTime > 0.0f ? std::clamp(_timeUpdate / _lengthTime, 0.0f, 1.0f) : 0.0f;
    SetColor(Color::Lerp(_c1, _cNew1, 1.0f - k), Color::Lerp(_c2, _cNew2, 1.0f - k));
    _timeUpdate -= engine::Time::deltaTime();
    if (_timeUpdate <= 0.0f) {
        // The targets become the start colours of the next fade.
        _c1 = _cNew1;
        _c2 = _cNew2;
    }
}

void BGColor::RandColor() {
    [[maybe_unused]] const int pick = engine::Random::Range(0, kRandomColors);
    ChangeColor(GetC1(pick), GetC2(pick), kRandomFade);
}

Color BGColor::GetC1(int) const { return Color::red(); }
Color BGColor::GetC2(int) const { return Color::black(); }

void BGGradient::LateUpdate() {
    auto* renderer = GetComponent<engine::Renderer>();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!renderer || !filter || !filter->sharedMesh()) return;
    const auto material = renderer->material();
    const Color top = material->GetColor(BGColor::kTopProperty);
    const Color bottom = material->GetColor(BGColor::kBottomProperty);
    // The vertex pass runs only after a colour change. The stored pair starts out clear, so the
    // first opaque colours get through.
    if (top.Equals(_top) && bottom.Equals(_bottom)) return;
    _top = top;
    _bottom = bottom;
    const auto mesh = filter->mesh();
    const auto& vertices = mesh->vertices();
    // Both limits start at 0, so the range always includes y = 0. A mesh from -0.5 to 0.5 gives a
    // vertex at 0.25 a blend of 0.75, while one from 1 to 3 starts at a third. If all vertices lie
    // at 0, the check below avoids a division by zero and uses the top colour.
    float lo = 0.0f, hi = 0.0f;
    for (const auto& v : vertices) {
        lo = std::min(lo, v.y);
        hi = std::max(hi, v.y);
    }
    std::vector<Color> colors;
    colors.reserve(vertices.size());
    for (const auto& v : vertices) colors.push_back(Color::Lerp(bottom, top, hi > lo ? (v.y - lo) / (hi - lo) : 1.0f));
    mesh->SetColors(std::move(colors));
}

}  // namespace skorvel::balldown
