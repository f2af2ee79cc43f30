/*
 * Animates, recolours and fits scene objects, with no state shared between the classes. Start does
 * one-time work such as starting a tween, caching a material or setting anchors, and Update or
 * LateUpdate does the rest frame by frame. Where a needed renderer, image or rect is absent, the
 * step that uses it is skipped.
 */
#include "games/zib/Widgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace skorvel::zib {

// Empty text counts as the character before A and so gives "A". "B" gives "C", while "C" steps to
// D and wraps to "A".
std::string CustomAlphabetLetterChanger::NextLetter(const std::string& text) {
    const char first = text.empty() ? 'A' - 1 : text.front();
    const char next = static_cast<char>(first + 1);
    return std::string(1, next >= 'D' || next < 'A' ? 'A' : next);
}

void CustomAlphabetLetterChanger::Start() {
    engine::Transform& t = transform();
    engine::LocalMoveYTween(t, kRise, kHalfCycle)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnStepComplete([this](int halfCycles) {
            state = !state;
            // Even counts are the returns to the starting height; odd ones fall at the top and
            // leave the letter alone.
            if (halfCycles % 2 == 0)
                if (engine::Text* label = textField.Get()) label->SetText(NextLetter(label->text()));
        });
}

void CustomColorChanger::Update() {
    // The test comes before the increment, so the first colour is set on the 31st update and the
    // next on the 61st.
    if (dt == kFramesPerColor) {
        dt = 0;
        if (!colors.empty()) {
            if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->material()->SetColor(colors[static_cast<size_t>(currentColor)]);
            currentColor = (currentColor + 1) % static_cast<int>(colors.size());
        }
    }
    dt += 1;
}

void CustomPunchRotator::Update() {
    engine::Transform& t = transform();
    const engine::Vector3 axis = t.parent() ? t.parent()->up() : engine::Vector3::up();
    // Turns first, then slows, per frame and not per second: from 50 down to 1 in steps of 0.05
    // takes about 980 frames.
    t.Rotate(axis, speed, engine::Space::World);
    speed = std::max(minSpeed, speed - delta);
}

void FlagAnimController::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) material = renderer->material();
    offset = engine::Vector2::zero();
}

void FlagAnimController::Update() {
    if (!material) return;
    offset.x -= engine::Time::deltaTime();
    material->SetTextureOffset(engine::Material::kMainTex, offset);
}

void iPhoneXPanelFix::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect safe = engine::Screen::safeArea();
    const auto height = static_cast<float>(engine::Screen::height());
    // Anchors are fractions of the height: a safe area from 100 to 1900 on a screen 2000 high
    // gives 0.05 and 0.95.
    rect->SetAnchorMin({0.0f, safe.yMin() / height});
    rect->SetAnchorMax({1.0f, safe.yMax() / height});
}

void ShadowEffect::SetEffectColor(engine::Color color) {
    effectColor = color;
    if (engine::Image* s = shadow.Get()) s->SetColor(color);
}

void ShadowEffect::LateUpdate() {
    engine::Image* s = shadow.Get();
    auto* own = GetComponent<engine::RectTransform>();
    if (!follow || !s || !own) return;
    engine::Transform& t = s->transform();
    const engine::Vector3 scale = transform().lossyScale();
    const engine::Vector3 parent = t.parent() ? t.parent()->lossyScale() : engine::Vector3::one();
    // Dividing by the parent's world scale leaves the shadow with the picture's own: 3 under a
    // parent of 2 needs a local 1.5. A parent scaled to zero gives 0 instead of a division by
    // zero.
    auto ratio = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    t.SetLocalScale({ratio(scale.x, parent.x), ratio(scale.y, parent.y), 1.0f});
    t.SetPosition(transform().position() + engine::Vector3(0.0f, -kDrop * scale.y, 0.0f));
    s->rectTransform().SetSizeDelta(own->sizeDelta());
    const bool shown = gameObject().activeInHierarchy();
    if (s->gameObject().activeSelf() != shown) s->gameObject().SetActive(shown);
}

std::shared_ptr<engine::Material> MaterialSwatch::MaterialOf(const engine::GameObject& preview) {
    auto* renderer = preview.GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

void MaterialSwatch::SetMaterial(engine::GameObject& preview, std::shared_ptr<engine::Material> material) {
    if (auto* renderer = preview.GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(std::move(material));
}

void MaterialSwatch::LateUpdate() {
    auto* image = GetComponent<engine::Image>();
    const std::shared_ptr<engine::Material> material = MaterialOf(gameObject());
    if (!image || !material) return;
    engine::Color c = material->color();
    // The image keeps its own alpha, so a difference in alpha alone never leads to a SetColor.
    c.a = image->color().a;
    if (!c.Equals(image->color())) image->SetColor(c);
}

}  // namespace skorvel::zib
