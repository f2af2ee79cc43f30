/*
 * Computes anchors so that UI rectangles keep a fixed shape on differing screens. Each Refresh
 * finds its components on first use, remembers the last size it handled and does nothing while
 * that size stays the same. AutoFixUIController runs them once at start; in the editor, Update
 * repeats them so that a resized view takes effect.
 */
#include "games/merger13/AutoFixUIController.h"

#include "games/merger13/framework/Controllers.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"

namespace skorvel::merger13 {

using engine::Vector2;

void PotraitUI::Refresh() {
    if (!m_RectT) m_RectT = GetComponent<engine::RectTransform>();
    if (!m_ParentT && m_RectT) m_ParentT = m_RectT->parentRect();
    engine::RectTransform* parent = m_ParentT.Get();
    engine::RectTransform* own = m_RectT.Get();
    if (!parent || !own) return;
    const Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    Vector2 min(parent->anchorMin().x * screen.x, parent->anchorMin().y * screen.y);
    Vector2 max(parent->anchorMax().x * screen.x, parent->anchorMax().y * screen.y);
    const Vector2 size = max - min;
    if (size == m_LastSize || size.x <= 0.0f || size.y <= 0.0f) return;
    m_LastSize = size;
    if (size.y / size.x < kPortrait) {
        // On a 1600x1600 screen with a full-screen parent, w is 900, x runs from 350 to 1250 and
        // the anchors from 0.21875 to 0.78125. min.x has to move first, because max is built from
        // it.
        const float w = size.y * 9.0f / 16.0f;
        min.x = (min.x + max.x - w) / 2.0f;
        max = Vector2(min.x + w, min.y + size.y);
    }
    own->SetAnchors({min.x / size.x, min.y / size.y}, {max.x / size.x, max.y / size.y});
}

void PotraitUI::Update() {
    if (engine::Application::isEditor()) Refresh();
}

void SquareBoxUI::Refresh() {
    if (!m_RectT) m_RectT = GetComponent<engine::RectTransform>();
    if (!m_ParentT && m_RectT) m_ParentT = m_RectT->parentRect();
    if (!m_Box) m_Box = GetComponent<engine::BoxCollider2D>();
    engine::RectTransform* parent = m_ParentT.Get();
    engine::RectTransform* own = m_RectT.Get();
    if (!parent || !own) return;
    const Vector2 s(parent->rect().width, parent->rect().height);
    if (s == m_LastSize || s.x <= 0.0f || s.y <= 0.0f) return;
    m_LastSize = s;
    const float c = isSquareToSmaller ? std::min(s.x, s.y) : std::max(s.x, s.y);
    if (engine::BoxCollider2D* box = m_Box.Get()) box->SetSize({c, c});
    // A 600x1000 parent and centred anchors give c = 600 and anchors from (0, 0.2) to (1, 0.8).
    // Taking the centre from the current anchors keeps the square in place on later calls.
    const Vector2 centre = UnNormalizeAnchor((own->anchorMin() + own->anchorMax()) / 2.0f, s);
    own->SetAnchors(NormalizeAnchor(centre - Vector2(c, c) / 2.0f, s), NormalizeAnchor(centre + Vector2(c, c) / 2.0f, s));
}

void SquareBoxUI::Update() {
    if (engine::Application::isEditor()) Refresh();
}

void AutoFixUIController::LocateController() { Controllers::Add(this); }

void AutoFixUIController::BehaviourStart() {
    // Portrait rectangles go first, since a square measures its parent's rect, which may be one of
    // them.
    for (PotraitUI* ui : engine::FindObjectsOfType<PotraitUI>()) ui->Refresh();
    for (SquareBoxUI* ui : engine::FindObjectsOfType<SquareBoxUI>()) ui->Refresh();
}

}  // namespace skorvel::merger13
