/*
 * Ties one level's on-screen controls to the events that drive them, as a UIMediator. Widgets sit
 * in engine::Ref fields, button handlers take no argument, and the handlers that take const
 * std::any& share one signature so that they can be bound to event names. Two of the methods
 * return an engine::Routine, so their work can pause and resume.
 */
#pragma once
// The screen over a running level: the ink bar with its crown marks, the level and the gold, the
// pen that follows the finger, the pointing finger, the hint, home and restart buttons and the
// final 3-2-1. The ad layer's WaterBall reward lands here.
#include <any>
#include <array>
#include <functional>

#include "games/waterball/CrownItem.h"
#include "games/waterball/framework/UIMediator.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace engine {
class Button;
class Image;
class KitScaleTween;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace skorvel::waterball {

// Declared only, since a Ref and a pointer need no more here; code that uses MapElement's members
// has to include its header.
class MapElement;

class PlayView : public UIMediator {
public:
    static engine::Ref<PlayView> _current;

    engine::Ref<engine::Slider> sldLine;
    engine::Ref<engine::RectTransform> rtfBg;
    engine::Ref<engine::RectTransform> crown2Node;
    engine::Ref<engine::RectTransform> crown3Node;
    std::array<CrownItem, 3> crownItem;
    engine::Ref<engine::Button> btnPrompt;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Button> btnSavePromptLine;
    engine::Ref<engine::RectTransform> groupPaintBrush;
    engine::Ref<engine::Image> picPen;
    engine::Ref<engine::Text> lblSliderValue;
    engine::Ref<engine::Text> lblLevel;
    engine::Ref<engine::Text> lblGoldValue;
    engine::Ref<engine::GameObject> groupOutTime;
    engine::Ref<engine::Text> lblOutTime;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::KitScaleTween> tsMask;
    engine::Ref<engine::GameObject> mask;
    bool isCanClickBtn = false;
    // Both lengths start at zero, so a ratio of the two means nothing until maxLineLength has been
    // set.
    float lineLength = 0.0f;
    float maxLineLength = 0.0f;
    bool isRight = true;
    // Read as degrees, 315 to 340 is the same arc as -45 to -20: a swing of 25 that does not cross
    // the 0/360 wrap, so plain comparisons work.
    float minAngle = 315.0f;
    float maxAngle = 340.0f;
    int outTime = 3;
    engine::RoutineHandle outTimeCoroutine;
    // Empty until assigned; calling an empty std::function throws std::bad_function_call.
    std::function<void()> callBack;
    engine::Ref<MapElement> nowMap;

    void Awake() override;
    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;

    void SetMap(MapElement* map);
    void OnOutTime(std::function<void()> action);
    void OnRewardPrompt();
    void StartPrompt();
    void SetBtnState(bool state);
    void SetPaintBrushActive(bool active);

    void OnClickPromptBtn();
    void OnClickHomeBtn();
    void OnClickRestartBtn();
    void OnBtnSavePromptLineClick();

    void OnDrawingLine(const std::any& data);
    void OnTouchPosition(const std::any& data);
    void StartTouch(const std::any& data);
    void EndTouch(const std::any& data);
    void OnPaintBrushRotation(const std::any& data);
    void SetFingerActive(const std::any& data);
    void OnRefreshGameState(const std::any& data);
    void OnGoldChange(const std::any& data);

private:
    void RefreshBar();
    void Wiggle(float value);
    engine::Routine CountDown();
    // The seconds are taken by value, so the coroutine keeps its own copy after the caller has
    // returned.
    engine::Routine HideMaskAfter(float seconds);
};

}  // namespace skorvel::waterball
