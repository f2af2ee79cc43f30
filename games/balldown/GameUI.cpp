/*
 * Writes level, progress, score and fire state into the HUD widgets, skipping those the scene has
 * not set. Most values show at once; the circular bar instead chases a target that UpdateFireBar
 * stores and FixedUpdate approaches.
 */
#include "games/balldown/GameUI.h"

#include <string>

#include "games/balldown/Stats.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace skorvel::balldown {

void GameUI::Start() {
    UpdateUI(0.0f, Stats::Instance().scores());
    ShowFireBar(false, engine::Color::white());
}

void GameUI::FixedUpdate() {
    // From empty towards a target of 1 the fill goes 0.5, 0.75, 0.875.
    if (m_imgCircleBar) m_imgCircleBar->SetFillAmount((m_targetCircleAmount + m_imgCircleBar->fillAmount()) * 0.5f);
}

void GameUI::UpdateUI(float progress, int scores) {
    const int level = Stats::Instance().level();
    if (m_txtNumL) m_txtNumL->SetText(std::to_string(level));
    if (m_txtNumR) m_txtNumR->SetText(std::to_string(level + 1));
    if (m_imgBar) m_imgBar->SetFillAmount(progress);
    if (m_txtScore) m_txtScore->SetText(std::to_string(scores));
}

void GameUI::ShowFireBar(bool show, engine::Color color) {
    // Fill and target are cleared on a real switch alone, so repeated calls with the same state do
    // not restart the bar, and a newly shown bar grows from empty.
    if (m_circleBar && m_circleBar->activeSelf() != show) {
        m_circleBar->SetActive(show);
        if (m_imgCircleBar) m_imgCircleBar->SetFillAmount(0.0f);
        m_targetCircleAmount = 0.0f;
    }
    if (m_imgCircleBar) m_imgCircleBar->SetColor(color);
}

void GameUI::ShowWarningFire(bool show) {
    if (m_objWarning && m_objWarning->activeSelf() != show) m_objWarning->SetActive(show);
}

void GameUI::SetColor(engine::Color c) {
    if (!m_core) return;
    // Each graphic keeps its own alpha, so translucent elements stay translucent.
    for (engine::Transform* child : m_core->transform().children())
        if (auto* graphic = child->gameObject().GetComponent<engine::Graphic>())
            graphic->SetColor(engine::Color(c.r, c.g, c.b, graphic->color().a));
}

void GameUI::SetScoreColor(engine::Color color, bool bold) {
    if (!m_txtScore) return;
    if (!m_txtScore->color().Equals(color)) m_txtScore->SetColor(color);
    const engine::FontStyle style = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    if (m_txtScore->fontStyle() != style) m_txtScore->SetFontStyle(style);
}

}  // namespace skorvel::balldown
