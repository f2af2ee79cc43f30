/*
 * Small separate components for UI and timing: an animated bar, a typewriter, letter spacing, snap
 * scrolling, sorting order, a timer and a frame-rate probe. Calls on the bar, the scroller, the
 * timer and the probe mainly store targets and flags, which Update then works through frame by
 * frame; the typewriter runs as a coroutine. FPS also keeps one shared instance across scene
 * loads.
 */
#include "games/waterball/framework/SpareUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace skorvel::waterball {

// --- UIImageProcess ---

engine::Image* UIImageProcess::image() {
    if (!_image) _image = GetComponent<engine::Image>();
    return _image.Get();
}

void UIImageProcess::SetProcessValue(float value) {
    v = newV = lerpV = value;
    lerpTime = 1.0f;
    Apply();
}

void UIImageProcess::SetProcess(float start, float end) {
    // Compares with the value on show, so a call whose end is already reached does nothing,
    // whatever start says.
    if (end == v) return;
    lerpTime = 0.0f;
    oldV = lerpV = start;
    newV = end;
}

void UIImageProcess::Update() {
    if (lerpTime >= 1.0f) return;
    // lerpTime is both clock and blend factor, so a change takes about one second whatever its
    // size: from 0.2 to 0.6, half a second in, v is 0.4.
    lerpTime += engine::Time::smoothDeltaTime();
    v = lerpV = engine::Mathf::Lerp(oldV, newV, lerpTime);
    Apply();
}

void UIImageProcess::Apply() {
    engine::Image* bar = image();
    if (!bar) return;
    engine::RectTransform& rect = bar->rectTransform();
    // v is clamped for the width only. With min 0 and max 200, a v of 0.25 gives 50; the height
    // stays as it was.
    rect.SetSizeDelta({std::clamp(v, 0.0f, 1.0f) * (max - min), rect.sizeDelta().y});
}

// --- Typewriter ---

engine::Text* Typewriter::_Context() {
    if (!_conText) _conText = GetComponent<engine::Text>();
    return _conText.Get();
}

void Typewriter::Start() {
    if (isOnStart) StartRoutine(Write());
}

void Typewriter::ToPrinter(std::string conText, std::function<void()> action) {
    con = std::move(conText);
    ac = std::move(action);
    StartRoutine(Write());
}

engine::Routine Typewriter::Write() {
    isWriting = true;
    // Shows a longer prefix each second: "abc" appears as a, ab, abc, and ac runs a second after
    // the last. An empty con skips the loop and goes straight to ac.
    for (size_t n = 1; n <= con.size(); ++n) {
        if (engine::Text* text = _Context()) text->SetText(con.substr(0, n));
        co_await engine::WaitForSeconds(1.0f);
    }
    isWriting = false;
    if (ac) ac();
}

void Typewriter::StopAll() {
    StopAllRoutines();
    isWriting = false;
}

void Typewriter::EndWrite() {
    // Stopped first, so that Write can't shorten the text again or run ac a second time.
    StopAll();
    if (engine::Text* text = _Context()) text->SetText(con);
    if (ac) ac();
}

// --- TextSpacing ---

void TextSpacing::ModifyMesh(const std::string& text, std::vector<engine::Vector3>& stream,
                             std::vector<engine::Vector3>& quads) const {
    if (!isActiveAndEnabled() || stream.empty()) return;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    std::vector<Line> spans;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int first = i == 0 ? 0 : spans.back().EndVertexIndex() + 1;
        // Every line counts its line feed but the last; the first counts one more all the same.
        const bool last = i + 1 == lines.size();
        // Three lines of two letters count 3, 3 and 2. A single line of two counts 3, and the
        // bounds check below skips vertices past the stream.
        const int length = static_cast<int>(lines[i].size()) + (i == 0 || !last ? 1 : 0);
        spans.emplace_back(first, length);
    }
    const int count = static_cast<int>(stream.size());
    for (const Line& line : spans) {
        for (int j = line.StartVertexIndex(); j <= line.EndVertexIndex(); ++j) {
            if (j < 0 || j >= count) continue;
            engine::Vector3& vertex = stream[static_cast<size_t>(j)];
            // Six vertices make one character, so integer division gives its place in the line:
            // the third character moves by twice _textSpacing and the first stays put.
            vertex.x += _textSpacing * static_cast<float>((j - line.StartVertexIndex()) / 6);
            const int corner = j % 6;
            // The stream has two triangles per character, the quads four corners. Corners 3 and 5
            // repeat shared ones and are skipped; vertex 10 is corner 4 of the second character
            // and goes to 1 * 4 + 3 = 7.
            const int quad = (j / 6) * 4 + (corner <= 2 ? corner : corner == 4 ? 3 : -1);
            if (corner == 3 || corner == 5 || quad < 0 || static_cast<size_t>(quad) >= quads.size()) continue;
            quads[static_cast<size_t>(quad)] = vertex;
        }
    }
}

// --- CenterOnChild ---

void CenterOnChild::Init() {
    _scrollView = GetComponent<engine::ScrollRect>();
    if (!_scrollView) {
        engine::Debug::LogError("CenterOnChild: No ScrollRect");
        return;
    }
    _container = _scrollView->content();
    auto* grid = _container ? _container->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) {
        engine::Debug::LogError("CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
        return;
    }
    _scrollView->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    const float childPosX = _container->transform().localPosition().x;
    // The starting x is the stop for the first child, and each later stop lies one cell and gap
    // further left. From 0, with cells of 100 and spacing 10, the stops are 0, -110, -220.
    _childrenPos = {childPosX};
    const int children = _container->transform().childCount();
    for (int i = 1; i < children; ++i)
        _childrenPos.push_back(childPosX - (grid->cellSize().x + grid->spacing().x) * static_cast<float>(i));
}

float CenterOnChild::FindClosestPos(float currentPos) const {
    // The list descends, so this takes the first stop below currentPos: with stops 0, -110 and
    // -220, -50 gives -110 and -300 gives -220.
    for (float pos : _childrenPos)
        if (pos < currentPos) return pos;
    return _childrenPos.empty() ? currentPos : _childrenPos.back();
}

void CenterOnChild::OnDrag(engine::PointerEventData& eventData) {
    _centering = false;
    if (!_container) return;
    engine::Vector3 p = _container->transform().localPosition();
    p.x += eventData.delta.x * dragSpeed;
    _container->transform().SetLocalPosition(p);
}

void CenterOnChild::OnEndDrag(engine::PointerEventData&) {
    if (!_container) return;
    _targetPos = FindClosestPos(_container->transform().localPosition().x);
    _centering = true;
}

void CenterOnChild::Update() {
    if (!_centering || !_container) return;
    timeNow += engine::Time::deltaTime();
    engine::Vector3 p = _container->transform().localPosition();
    // Covers a share of the remaining distance each frame, so the glide slows as it nears the
    // target; the 0.01 threshold below ends it.
    p.x = engine::Mathf::Lerp(p.x, _targetPos, centerSpeed * engine::Time::deltaTime());
    _container->transform().SetLocalPosition(p);
    if (std::fabs(p.x - _targetPos) < 0.01f) _centering = false;
}

// --- UIDepth ---

void UIDepth::Start() {
    if (!isUI) {
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(order);
        return;
    }
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
    // Without the override a nested canvas follows its parent's sorting and order has no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

// --- Timer ---

float Timer::Time_() const { return isIgnoreTimeScale ? engine::Time::realtimeSinceStartup() : engine::Time::time(); }

Timer* Timer::createTimer(const std::string& gobjName) {
    return engine::GameObject::Create(gobjName)->AddComponent<Timer>();
}

void Timer::startTiming(float time_, std::function<void()> onCompleted_, std::function<void(float)>,
                        bool isIgnoreTimeScale_, bool isRepeate_, bool isDestory_) {
    timeTarget = time_;
    if (onCompleted_) onCompleted.Add(std::move(onCompleted_));
    isIgnoreTimeScale = isIgnoreTimeScale_;
    isRepeate = isRepeate_;
    isDestory = isDestory_;
    // Read after isIgnoreTimeScale is set, since that flag picks the clock and the two clocks'
    // readings can't be mixed.
    timeStart = Time_();
    offsetTime = 0.0f;
    isEnd = false;
    isTimer = true;
}

void Timer::Update() {
    if (!isTimer) return;
    // Time spent paused is taken out: started at 10 and paused for 3, at 18 the timer reads 5.
    now = Time_() - timeStart - offsetTime;
    if (now <= timeTarget) return;
    onCompleted.Invoke();
    if (isRepeate) {
        // The next round starts from now, so time run over the target isn't carried into it.
        timeStart = Time_();
        offsetTime = 0.0f;
        return;
    }
    destory();
}

void Timer::pauseTimer() {
    if (isEnd) {
        if (isLog) engine::Debug::Log("计时已经结束！");
        return;
    }
    if (!isTimer) return;
    isTimer = false;
    _pauseTime = Time_();
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog) engine::Debug::Log("计时已经结束！请从新计时！");
        return;
    }
    if (isTimer) return;
    offsetTime += Time_() - _pauseTime;
    isTimer = true;
}

void Timer::reStartTimer() {
    timeStart = Time_();
    offsetTime = 0.0f;
    isEnd = false;
}

void Timer::reStartTimer(float time_) {
    timeTarget = time_;
    reStartTimer();
    isTimer = true;
}

// Shifts the target instead of replacing it: 5 on a target of 10 gives 15.
void Timer::changeTargetTime(float time_) { timeTarget += time_; }

// now is as of the last running Update, so the value holds still during a pause.
float Timer::GetLeftTime() const { return std::clamp(timeTarget - now, 0.0f, timeTarget); }

void Timer::destory() {
    isTimer = false;
    if (isDestory) engine::Object::Destroy(&gameObject());
}

void Timer::OnApplicationPause(bool paused) {
    if (paused)
        pauseTimer();
    else
        connitueTimer();
}

// --- FPS ---

engine::Ref<FPS> FPS::Instacne;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { FPS::Instacne = nullptr; });
}

FPS* FPS::CreateFPS() { return engine::GameObject::Create("FPS")->AddComponent<FPS>(); }

FPS* FPS::StartFPS() {
    timePassed = 0.0f;
    m_FrameCount = 0;
    isStart = true;
    return this;
}

void FPS::Start() {
    if (Instacne && Instacne.Get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Instacne = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void FPS::Update() {
    const float dt = engine::Time::deltaTime();
    // Frames with no elapsed time, as when the time scale is 0, aren't counted.
    if (!isStart || dt == 0.0f) return;
    ++m_FrameCount;
    timePassed += dt;
    if (timePassed <= fpsMeasuringDelta) return;
    // Averages over the whole window: 30 frames in 0.5 seconds give 60. OnComplete then destroys
    // the object, so one FPS object measures once.
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    timePassed = 0.0f;
    m_FrameCount = 0;
    OnComplete();
}

void FPS::OnComplete() {
    isStart = false;
    engine::Object::Destroy(&gameObject());
}

}  // namespace skorvel::waterball
