/*
 * Turns a touch or mouse drag into a line with colliders, and shows, animates and releases the
 * level's hint lines. Update and MouseInput feed the same steps: TouchDown resets the stroke
 * state, StrokeMove creates the line and extends it while the path is clear, and TouchUp files it
 * in listLine or drops it. Stroke points are in line space, which is world x plus kFieldOffsetX,
 * while the events of a stroke carry root rectangle coordinates. The flags set in TouchDown steer
 * the later steps, so a stroke has to begin there.
 */
#include "games/waterball/DrawLineManager.h"

#include <algorithm>

#include "games/waterball/GameConfigs.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/GameLine.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "games/waterball/framework/ResourceManager.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/routine/Waits.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace skorvel::waterball {

engine::Ref<DrawLineManager> DrawLineManager::Instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { DrawLineManager::Instance = nullptr; });
constexpr const char* kGuideRoutine = "GuideAnimation";
constexpr engine::Color kBlocked{1.0f, 0.0f, 0.0f, 1.0f};

void Raise(const char* name, const std::any& data = {}) {
    // With no event bus the event is dropped silently.
    if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(name, data);
}
}  // namespace

// --- coordinates ---

engine::Vector2 DrawLineManager::ToLinePoint(engine::Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x + kFieldOffsetX, world.y};
}

engine::Vector2 DrawLineManager::ToRootPoint(engine::Vector2 screen) {
    engine::Vector2 local = screen;
    if (engine::RectTransform* root = WaterUIManager::Instance()->rootRect())
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screen, nullptr, local);
    return local;
}

engine::Vector2 DrawLineManager::LineToScreen(engine::Vector2 point) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return point;
    // Undoes ToLinePoint, so the field offset is subtracted before projecting.
    const engine::Vector3 screen = camera->WorldToScreenPoint({point.x - kFieldOffsetX, point.y, 0.0f});
    return {screen.x, screen.y};
}

// --- set-up ---

void DrawLineManager::Awake() { Instance = this; }

void DrawLineManager::Start() {
    isRecordLinePoint = false;
    engine::GameObject* indicator = engine::GameObject::Create("Line", &transform());
    auto* stripe = indicator->AddComponent<engine::LineRenderer>();
    stripe->SetStartWidth(GameConfigs::PaintBrush_Width);
    stripe->SetEndWidth(GameConfigs::PaintBrush_Width);
    stripe->SetStartColor(kBlocked);
    stripe->SetEndColor(kBlocked);
    stripe->SetPositionCount(2);
    // Local space is why ShowIndicator passes its ends through InverseTransformPoint.
    stripe->SetUseWorldSpace(false);
    if (lineMaterial) stripe->SetSharedMaterial(lineMaterial);
    lineRenderer = stripe;
    HideIndicator();
    if (lineFX) lineFX->SetActive(false);
}

// --- input ---

void DrawLineManager::Update() {
    if (!isDrawLineEnable || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        engine::EventSystem* events = engine::EventSystem::current();
        if (events && events->IsPointerOverGameObject(touch.fingerId)) {
            // Stays set until the next TouchDown, so the moves and the release of a gesture begun
            // on the UI are ignored too.
            isTouchUI = true;
            return;
        }
        TouchDown(touch.position);
    }
    if (touch.phase == engine::TouchPhase::Moved && !stopHolding) StrokeMove(touch.position);
    // The line exists only after a first move, so a plain tap never reaches TouchUp.
    if (currentLineRenderer && touch.phase == engine::TouchPhase::Ended && !stopHolding) TouchUp();
}

void DrawLineManager::MouseInput() {
    if (!isDrawLineEnable) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 at{mouse.x, mouse.y};
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::EventSystem* events = engine::EventSystem::current();
        if (events && events->IsPointerOverGameObject()) {
            isTouchUI = true;
            return;
        }
        TouchDown(at);
    } else if (engine::Input::GetMouseButton(0) && !stopHolding) {
        StrokeMove(at);
    }
    if (currentLineRenderer && engine::Input::GetMouseButtonUp(0) && !stopHolding) TouchUp();
}

void DrawLineManager::TouchDown(engine::Vector2 screen) {
    isTouchUI = false;
    isOperaPaint = false;
    isFirstPoint = true;
    StopRoutine(kGuideRoutine);
    isTriggerPromptLine = false;
    // The casts in StrokeMove can only meet hint lines whose colliders are on; TouchUp turns those
    // of unreleased hints off again.
    SetPromptCollidersEnabled(true, false);
    isCollider = false;
    stopHolding = false;
    Raise(EventNameList::Event_StartTouch, ToRootPoint(screen));
    // The first StrokeMove casts from here, so an obstacle right beside the starting point is
    // noticed.
    lastPoint = ToLinePoint(screen);
}

void DrawLineManager::StrokeMove(engine::Vector2 screen) {
    if (isTouchUI) return;
    const engine::Vector2 p = ToLinePoint(screen);
    if (!currentLineRenderer) {
        GameLine* line = GameLine::Create(lineMaterial, lineColor);
        line->gameObject().SetName(std::to_string(indexxx));
        indexxx += 1;
        currentLineRenderer = line;
    }
    if (lineFX) {
        lineFX->transform().SetPosition(engine::Vector3(p));
        lineFX->SetActive(true);
    }
    if (lastPoint != kNoAnchor) {
        // A finger at rest gives a zero delta, which has no direction to cast along.
        if (p != lastPoint) {
            const engine::Vector2 delta = p - lastPoint;
            isCollider = false;
            // Casts along the whole step since the last clear point, so a quick drag cannot jump
            // over a thin obstacle between two frames.
            for (const engine::RaycastHit2D& hit :
                 engine::Physics2D::RaycastAll(lastPoint, delta.normalized(), delta.magnitude())) {
                engine::Collider2D* collider = hit.collider;
                if (!collider) continue;
                const engine::GameObject& go = collider->gameObject();
                const bool prompt = go.CompareTag(GameLine::kPromptTag);
                // Noted even when the hint does not block, because TouchUp uses it to release the
                // hints instead of keeping the stroke. A hint that comes after the deciding hit is
                // not seen.
                if (prompt) isTriggerPromptLine = true;
                if (go.name() == "top" || go.name() == "area" || go.CompareTag("DynamicParticle")) continue;
                const bool firstPromptStill = !listPromptLine.empty() && listPromptLine.front() &&
                                              !listPromptLine.front()->IsPromptLineMove();
                // The first hit that is not skipped decides. Until the first hint line has been
                // released, a stroke may run through hints; after that they block like any other
                // collider.
                isCollider = !(prompt && firstPromptStill);
                break;
            }
            if (isCollider) {
                ShowIndicator(lastPoint, p);
            } else {
                HideIndicator();
                currentLineRenderer->OnDrawing(p, false);
                isFirstPoint = false;
            }
        }
        Raise(EventNameList::Event_TouchPosition, ToRootPoint(screen));
    }
    // While blocked, the anchor stays at the last clear point. With a wall at x = 1 and the anchor
    // at 0.5, moves to 2 and 3 are both cast from 0.5, so the line cannot continue on the far side
    // until a straight path is free. Before the first point is placed the anchor follows the
    // finger, so a stroke begun against an obstacle can still start further on.
    if (!isCollider || isFirstPoint) lastPoint = p;
}

void DrawLineManager::TouchUp() {
    if (isTouchUI) return;
    lastPoint = kNoAnchor;
    HideIndicator();
    Raise(EventNameList::Event_EndTouch);
    if (lineFX) lineFX->SetActive(false);
    GameLine* line = currentLineRenderer.Get();
    // A line without colliders does not start the flow, and is destroyed below.
    if (line && line->listCollider.size() >= 1) StartFlowCheck();
    // A stroke that touched a hint is thrown away and the hints take its place: they get full
    // collider size, the normal line colour and a rigid body. They stay in listPromptLine, so
    // GetAllLineLength leaves them out and StopPrompt is what removes them.
    if (isTriggerPromptLine) {
        StartFlowCheck();
        if (line) engine::Object::DestroyImmediate(&line->gameObject());
        for (auto& prompt : listPromptLine) {
            if (!prompt) continue;
            prompt->ChangeLineColliderSize(1.0f);
            prompt->SetColor(lineColor);
            prompt->SetIsPromptLineMove(true);
            prompt->AddRigidbody();
        }
    } else {
        SetPromptCollidersEnabled(false, true);
        if (line) {
            if (line->listCollider.empty()) {
                engine::Object::DestroyImmediate(&line->gameObject());
            } else {
                line->OnDrawEnd();
                listLine.emplace_back(line);
            }
        }
    }
    currentLineRenderer = nullptr;
}

// Raises the flowing state once per attempt: later calls do nothing until ClearAll sets
// isFirstDrawLine again. That is why TouchUp can call it twice for one stroke.
void DrawLineManager::StartFlowCheck() {
    if (isFirstDrawLine) GameControl::RaiseState(GameState::Flowing);
    isFirstDrawLine = false;
}

void DrawLineManager::SetIsDrawLineEnable(bool enable) {
    // Disabling in mid-stroke files the unfinished line, so ClearAll and GetAllLineLength still
    // reach it. Without stopHolding, enabling again during the same drag would begin a second
    // line.
    if (!enable && currentLineRenderer) {
        listLine.push_back(currentLineRenderer);
        currentLineRenderer = nullptr;
        stopHolding = true;
    }
    isDrawLineEnable = enable;
}

// --- the blocked-stroke indicator ---

void DrawLineManager::ShowIndicator(engine::Vector2 from, engine::Vector2 to) {
    if (!lineRenderer) return;
    lineRenderer->gameObject().SetActive(true);
    lineRenderer->SetPosition(0, transform().InverseTransformPoint(engine::Vector3(from)));
    lineRenderer->SetPosition(1, transform().InverseTransformPoint(engine::Vector3(to)));
}

void DrawLineManager::HideIndicator() {
    if (lineRenderer) lineRenderer->gameObject().SetActive(false);
}

// --- lines and hints ---

float DrawLineManager::GetAllLineLength() const {
    float total = 0.0f;
    for (const auto& line : listLine)
        if (line) total += line->LineLength();
    return total;
}

void DrawLineManager::ClearAll() {
    StopAllRoutines();
    // StopAllRoutines also ends ClearSoundMark, which would have cleared this mark. Left set, it
    // would make StartBrushSound return early.
    isSoundPlaying = false;
    for (auto& line : listLine)
        if (line) engine::Object::Destroy(&line->gameObject());
    listLine.clear();
    if (currentLineRenderer) engine::Object::Destroy(&currentLineRenderer->gameObject());
    currentLineRenderer = nullptr;
    StopPrompt();
    isFirstDrawLine = true;
    isOperaPaint = true;
    HideIndicator();
}

void DrawLineManager::StartPrompt() { ShowPromptLine(); }

void DrawLineManager::ShowPromptLine() {
    // Hints already on screen are kept, so asking for the hint and then the guide does not create
    // them twice.
    if (!listPromptLine.empty()) return;
    linePromptJsonData = JsonControl::Instance()->GetLinePrompt(MapControl::MapID());
    if (!linePromptJsonData) return;
    for (const auto& points : linePromptJsonData->Data()) {
        GameLine* line = GameLine::Create(virturMaterual, promptColor);
        for (const engine::Vector2& point : points) line->OnDrawing(point, true);
        listPromptLine.emplace_back(line);
        line->ChangeLineColliderSize(GameConfigs::PaintBrush_Width_PromptScale);
    }
}

void DrawLineManager::StopPrompt() {
    isOperaPaint = true;
    for (auto& line : listPromptLine)
        if (line) engine::Object::Destroy(&line->gameObject());
    listPromptLine.clear();
}

void DrawLineManager::SetPromptCollidersEnabled(bool enable, bool onlyUnmoved) {
    // With onlyUnmoved, released hints keep their colliders, since they now act as ordinary lines.
    for (auto& line : listPromptLine)
        if (line && !(onlyUnmoved && line->IsPromptLineMove())) line->SetBoxColliderEnable(enable);
}

bool DrawLineManager::IsGuideLine() {
    auto* levels = Module<LevelDataModule>();
    LevelDataItem* level = levels ? levels->GetSelectLevelData() : nullptr;
    return level && level->data->guide == 1;
}

bool DrawLineManager::ShowGuide() {
    if (!IsGuideLine()) return false;
    // The hints come first because the animation follows their points. It also needs isOperaPaint,
    // which ClearAll and StopPrompt set; if it is false the routine ends on its first pass.
    ShowPromptLine();
    StartRoutine(kGuideRoutine, GuideAnimation());
    return true;
}

// Moves the guide from the first to the last point of each hint in a straight line, over and over.
// TouchDown stops it by name, which also ends it halfway along a line.
engine::Routine DrawLineManager::GuideAnimation() {
    for (;;) {
        for (size_t i = 0; i < listPromptLine.size() && isOperaPaint; ++i) {
            GameLine* line = listPromptLine[i].Get();
            if (!line || line->listPoint.size() < 2) continue;
            // Copied before the first wait, because the hint can be destroyed while this routine
            // is suspended.
            const engine::Vector2 first = line->listPoint.front(), last = line->listPoint.back();
            Raise(EventNameList::Event_StartTouch, first);
            for (float t = kGuideStep;; t += kGuideStep) {
                // The clamp makes the last frame land on the end point: with a step of 0.3, t runs
                // 0.3, 0.6, 0.9, 1.2, and 1.2 is drawn as 1.
                const engine::Vector2 q = engine::Vector2::Lerp(first, last, std::clamp(t, 0.0f, 1.0f));
                Raise(EventNameList::Event_TouchPosition, ToRootPoint(LineToScreen(q)));
                Raise(EventNameList::Event_RotatePaint, engine::Random::value());
                co_await engine::NextFrame();
                if (!(t <= 1.0f)) break;
            }
        }
        if (!isOperaPaint) co_return;
        // Carries true, whereas the end of a real stroke carries no data, so a listener can tell
        // them apart.
        Raise(EventNameList::Event_EndTouch, true);
        // Besides pacing the repeats, this is the only wait when there is no usable hint line;
        // without it the loop would never yield.
        co_await engine::WaitForSeconds(kGuidePause);
    }
}

// Records the finished strokes as hint lines under the current map's id, the same id
// ShowPromptLine looks up. Points come from each renderer, and lines that are gone are left out.
void DrawLineManager::SavePromptLineData() {
    JsonLinesPrompt record;
    record.name = std::to_string(MapControl::MapID());
    for (const auto& line : listLine) {
        if (!line || !line->lineRenderer) continue;
        JsonLinesPrompt::LinePoint points;
        for (int i = 0; i < line->lineRenderer->positionCount(); ++i) {
            const engine::Vector3 p = line->lineRenderer->GetPosition(i);
            points.points.push_back(JsonTools::GetJsonStringForVector2({p.x, p.y}));
        }
        record.lines.push_back(points);
    }
    JsonTools::SaveJsonData(record);
}

// Sums the straight segments: (0,0), (3,4), (3,5) gives 5 + 1 = 6. No points or a single one gives
// 0.
float DrawLineManager::GetPathLength(const std::vector<engine::Vector2>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Vector2::Distance(points[i - 1], points[i]);
    return length;
}

// --- the brush sound ---

void DrawLineManager::StartBrushSound() {
    // One sound at a time: calls during a stroke are ignored until the clip's length has passed or
    // StopBrushSound clears the mark.
    if (isSoundPlaying) return;
    if (!clip) clip = ResourceManager::Load<engine::AudioClip>(std::string(PlaySoundManager::kMusicPath) + "PaintBrush");
    PlaySoundManager* sound = PlaySoundManager::Instance.Get();
    // Returns before the mark is set, so a later call can try again.
    if (!sound || !clip) return;
    audioSource = sound->PlayAudio(clip, 1.0f);
    isSoundPlaying = true;
    StartRoutine(ClearSoundMark(clip->length()));
}

engine::Routine DrawLineManager::ClearSoundMark(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isSoundPlaying = false;
}

void DrawLineManager::StopBrushSound() {
    if (PlaySoundManager* sound = PlaySoundManager::Instance.Get()) sound->DestroyAudio(audioSource.Get());
    audioSource = nullptr;
    isSoundPlaying = false;
}

}  // namespace skorvel::waterball
