#pragma once
// Turns the first finger into ink lines that become falling bodies, refuses any stroke that would
// cut through a piece of the level, shows the hint lines and turns them real, plays the guiding
// pen on guide levels and sums the ink that decides the crowns.
//
// Lines live in the play field's frame: a touch through the main camera, shifted 49 units left.
#include <memory>
#include <vector>

#include "games/waterball/JsonLinesPrompt.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class LineRenderer;
class Material;
struct PhysicsMaterial2D;
}  // namespace engine

namespace skorvel::waterball {

class GameLine;

class DrawLineManager : public engine::Behaviour {
public:
    static constexpr float kFieldOffsetX = -49.0f;
    static constexpr engine::Vector2 kNoAnchor{10000.0f, 10000.0f};
    static constexpr float kGuideStep = 0.02f;
    static constexpr float kGuidePause = 0.5f;
    static engine::Ref<DrawLineManager> Instance;

    // Scene values.
    std::shared_ptr<engine::PhysicsMaterial2D> linePhy;
    std::shared_ptr<engine::Material> lineMaterial;
    std::shared_ptr<engine::Material> virturMaterual;
    engine::Ref<engine::GameObject> lineFX;
    engine::Color lineColor{0.2f, 0.2f, 0.25f, 1.0f};
    engine::Color promptColor{0.2f, 0.85f, 0.3f, 1.0f};

    std::vector<engine::Ref<GameLine>> listLine;
    engine::Ref<GameLine> currentLineRenderer;
    std::vector<engine::Ref<GameLine>> listPromptLine;
    bool stopHolding = true;
    bool isFirstPoint = false;
    bool isDrawLineEnable = false;
    bool isRecordLinePoint = false;
    bool isFirstDrawLine = true;
    engine::Vector2 lastPoint = kNoAnchor;
    bool isCollider = false;
    engine::Ref<engine::LineRenderer> lineRenderer;
    bool isTouchUI = false;
    bool isTriggerPromptLine = false;
    int indexxx = 0;
    std::shared_ptr<JsonLinesPrompt> linePromptJsonData;
    bool isOperaPaint = true;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> audioSource;
    bool isSoundPlaying = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The same steps driven by the mouse; the game reads the touch instead.
    void MouseInput();

    bool IsDrawLineEnable() const { return isDrawLineEnable; }
    // Off while a stroke is under way keeps that line as it is, without a body.
    void SetIsDrawLineEnable(bool enable);
    float GetAllLineLength() const;
    void ClearAll();
    void StartPrompt();
    void StopPrompt();
    bool ShowGuide();
    bool IsGuideLine();
    void SavePromptLineData();
    static float GetPathLength(const std::vector<engine::Vector2>& points);

    void StartBrushSound();
    void StopBrushSound();

    // A screen point in the line frame and in the UI root's local frame.
    static engine::Vector2 ToLinePoint(engine::Vector2 screen);
    static engine::Vector2 ToRootPoint(engine::Vector2 screen);
    // A line point on the screen (back through the main camera).
    static engine::Vector2 LineToScreen(engine::Vector2 point);

    // The touch steps, driven by the first finger each frame.
    void TouchDown(engine::Vector2 screen);
    void StrokeMove(engine::Vector2 screen);
    void TouchUp();

private:
    void ShowPromptLine();
    void StartFlowCheck();
    void ShowIndicator(engine::Vector2 from, engine::Vector2 to);
    void HideIndicator();
    void SetPromptCollidersEnabled(bool enable, bool onlyUnmoved);
    engine::Routine GuideAnimation();
    engine::Routine ClearSoundMark(float seconds);
};

}  // namespace skorvel::waterball
