#pragma once
// Small UI and timing components a scene may carry: a bar that shows a value, a typewriter text,
// letter spacing for a text's character quads, a list that snaps to its children, a sorting-order
// setter, a pausable countdown, a one-shot frame-rate probe and an empty frame-rate display.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace skorvel::waterball {

class UIImageProcess : public engine::Behaviour {
public:
    float min = 0.0f;
    float max = 1.0f;
    float v = 0.0f;
    float oldV = 0.0f;
    float newV = 0.0f;
    float lerpV = 0.0f;
    float lerpTime = 1.0f;

    engine::Image* image();
    // v over the bar's range, or 1 for an empty range.
    float Process() const { return min == max ? 1.0f : v / (max - min); }
    void SetProcessValue(float value);
    // Runs from start to end over about a second, unless end is already the value.
    void SetProcess(float start, float end);
    void Update() override;

private:
    void Apply();
    engine::Ref<engine::Image> _image;
};

class Typewriter : public engine::Behaviour {
public:
    std::string con;
    float speed = 10.0f;
    bool isOnStart = false;
    std::function<void()> ac;
    bool isWriting = false;

    engine::Text* _Context();
    void Start() override;
    void ToPrinter(std::string conText, std::function<void()> action);
    void StopAll();
    void EndWrite();

private:
    engine::Routine Write();
    engine::Ref<engine::Text> _conText;
};

// Spreads a text's characters apart. A text's glyphs arrive as a stream of six vertices per
// character (two triangles) and leave as the quad mesh of four per character.
class TextSpacing : public engine::Behaviour {
public:
    class Line {
    public:
        Line(int startVertexIndex, int length)
            : _startVertexIndex(startVertexIndex), _endVertexIndex(startVertexIndex + 6 * length - 1),
              _vertexCount(6 * length) {}
        int StartVertexIndex() const { return _startVertexIndex; }
        int EndVertexIndex() const { return _endVertexIndex; }
        int VertexCount() const { return _vertexCount; }

    private:
        int _startVertexIndex;
        int _endVertexIndex;
        int _vertexCount;
    };

    float _textSpacing = 1.0f;

    void ModifyMesh(const std::string& text, std::vector<engine::Vector3>& stream,
                    std::vector<engine::Vector3>& quads) const;
};

class CenterOnChild : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    engine::Event<engine::GameObject*> onCenter;
    float centerSpeed = 9.0f;
    float moveTime = 1.0f;
    float timeNow = 0.0f;
    float dragSpeed = 3.0f;

    void Init();
    float FindClosestPos(float currentPos) const;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    const std::vector<float>& childrenPos() const { return _childrenPos; }
    bool centering() const { return _centering; }

private:
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _container;
    std::vector<float> _childrenPos;
    float _targetPos = 0.0f;
    bool _centering = false;
};

class UIDepth : public engine::Behaviour {
public:
    bool isUI = false;
    int order = 0;
    void Start() override;
};

class Timer : public engine::Behaviour {
public:
    bool isLog = true;
    engine::Event<> onCompleted;
    float timeTarget = 0.0f;
    float timeStart = 0.0f;
    float _pauseTime = 0.0f;
    float offsetTime = 0.0f;
    bool isTimer = false;
    bool isDestory = true;
    bool isEnd = false;
    bool isIgnoreTimeScale = true;
    bool isRepeate = false;
    float now = 0.0f;

    float Time_() const;
    bool IsTimer() const { return isTimer; }
    static Timer* createTimer(const std::string& gobjName);
    void startTiming(float time_, std::function<void()> onCompleted_ = {}, std::function<void(float)> update = {},
                     bool isIgnoreTimeScale_ = true, bool isRepeate_ = false, bool isDestory_ = true);
    void Update() override;
    void pauseTimer();
    void connitueTimer();
    void reStartTimer();
    void reStartTimer(float time_);
    void changeTargetTime(float time_);
    float GetLeftTime() const;
    void destory();
    void OnApplicationPause(bool paused) override;
};

class FPS : public engine::Behaviour {
public:
    static engine::Ref<FPS> Instacne;
    float fpsMeasuringDelta = 5.0f;
    float timePassed = 0.0f;
    int m_FrameCount = 0;
    float m_FPS = 0.0f;
    bool isStart = false;

    static FPS* CreateFPS();
    FPS* StartFPS();
    void Start() override;
    void Update() override;
    void OnComplete();
};

class ShowFPS_OnGUI : public engine::Behaviour {};

}  // namespace skorvel::waterball
