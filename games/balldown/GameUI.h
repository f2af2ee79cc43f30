#pragma once
// The in-game HUD: level numbers at the ends of the progress bar, the score, and the circular
// fire bar with its running-out warning.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skorvel::balldown {

class GameUI : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::GameObject> m_core;
    engine::Ref<engine::Text> m_txtNumL;
    engine::Ref<engine::Text> m_txtNumR;
    engine::Ref<engine::Image> m_imgBar;
    engine::Ref<engine::Text> m_txtScore;
    engine::Ref<engine::GameObject> m_objWarning;
    engine::Ref<engine::GameObject> m_circleBar;
    engine::Ref<engine::Image> m_imgCircleBar;

    void Start() override;
    // The circular bar halves its distance to the target every step.
    void FixedUpdate() override;

    void UpdateUI(float progress, int scores);
    void ShowFireBar(bool show, engine::Color color);
    void ShowWarningFire(bool show);
    void UpdateFireBar(float progress) { m_targetCircleAmount = progress; }
    void SetColor(engine::Color c);
    void SetScoreColor(engine::Color color, bool bold);

    float targetCircleAmount() const { return m_targetCircleAmount; }

private:
    float m_targetCircleAmount = 0.0f;
};

}  // namespace skorvel::balldown
