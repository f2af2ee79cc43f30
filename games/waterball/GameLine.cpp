/*
 * Builds a line object with a child stripe, then grows it point by point: OnDrawing extends the
 * stripe and adds a box collider for each new segment. OnDrawEnd switches the colliders on and
 * adds the body that lets the line fall. Stripe, colliders and body all sit on or under the same
 * child object, so they move together and go together when SetActive(false) destroys it.
 */
#include "games/waterball/GameLine.h"

#include <algorithm>
#include <cmath>

#include "games/waterball/DrawLineManager.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace skorvel::waterball {

GameLine* GameLine::Create(std::shared_ptr<engine::Material> material, engine::Color color) {
    engine::GameObject* parent = engine::GameObject::Create(kParentName);
    auto* line = parent->AddComponent<GameLine>();
    engine::GameObject* stripe = engine::GameObject::Create(kLineName, &parent->transform());
    auto* renderer = stripe->AddComponent<engine::LineRenderer>();
    if (material) renderer->SetSharedMaterial(std::move(material));
    renderer->SetStartWidth(GameConfigs::PaintBrush_Width);
    renderer->SetEndWidth(GameConfigs::PaintBrush_Width);
    renderer->SetReceiveShadows(false);
    renderer->SetStartColor(color);
    renderer->SetEndColor(color);
    // Points are local to the stripe, so the drawn line follows its object once the body moves it.
    renderer->SetUseWorldSpace(false);
    // Starts empty; OnDrawing keeps this count equal to listPoint's size.
    renderer->SetPositionCount(0);
    line->lineRenderer = renderer;
    return line;
}

engine::GameObject* GameLine::lineObject() const { return lineRenderer ? &lineRenderer->gameObject() : nullptr; }

bool GameLine::OnDrawing(engine::Vector2 point, bool isGuide) {
    engine::LineRenderer* stripe = lineRenderer.Get();
    // Compares with every earlier point, not just the last one, so a repeated point adds no
    // zero-length segment.
    if (!stripe || std::find(listPoint.begin(), listPoint.end(), point) != listPoint.end()) return false;
    DrawLineManager* manager = DrawLineManager::Instance.Get();
    if (!isGuide && manager) manager->StartBrushSound();
    listPoint.push_back(point);
    stripe->SetPositionCount(static_cast<int>(listPoint.size()));
    stripe->SetPosition(stripe->positionCount() - 1, engine::Vector3(point));
    // A first point has no segment yet, so there is no collider and no length to add.
    if (listPoint.size() < 2) return true;

    const engine::Vector2 a = listPoint[listPoint.size() - 2], b = point;
    // From (0, 0) to (3, 4) the length is 5, so lineLength grows by 50; the box is 5 by 0.04,
    // centred at (1.5, 2) and turned by about 53 degrees.
    const float length = engine::Vector2::Distance(a, b);
    lineLength += 10.0f * length;
    engine::GameObject* piece = engine::GameObject::Create(kColliderName, &stripe->transform());
    piece->transform().SetLocalPosition(engine::Vector3((a + b) * 0.5f));
    piece->transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(b.y - a.y, b.x - a.x) * engine::Mathf::Rad2Deg});
    piece->SetTag(isGuide ? kPromptTag : kPlayerTag);
    auto* collider = piece->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({length, GameConfigs::PaintBrush_Width});
    // Player segments stay off until OnDrawEnd, so an unfinished stroke collides with nothing;
    // guide segments are active at once.
    collider->SetEnabled(isGuide);
    listCollider.emplace_back(collider);
    // Carries the length added by this segment, not the running total.
    if (!isGuide)
        if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_OnDrawingLine, 10.0f * length);
    return true;
}

void GameLine::OnDrawEnd() {
    if (DrawLineManager* manager = DrawLineManager::Instance.Get()) manager->StopBrushSound();
    SetBoxColliderEnable(true);
    AddRigidbody();
}

void GameLine::AddRigidbody() {
    engine::GameObject* stripe = lineObject();
    // Makes a second OnDrawEnd harmless: the existing body is kept.
    if (!stripe || stripe->GetComponent<engine::Rigidbody2D>()) return;
    auto* body = stripe->AddComponent<engine::Rigidbody2D>();
    body->SetMass(kMass);
    body->SetDrag(kDrag);
    if (DrawLineManager* manager = DrawLineManager::Instance.Get()) body->SetSharedMaterial(manager->linePhy);
}

void GameLine::SetBoxColliderEnable(bool enable) {
    for (auto& collider : listCollider)
        if (collider) collider->SetEnabled(enable);
}

void GameLine::ChangeLineColliderSize(float size) {
    // The factor applies to the brush width, not the current height, so repeated calls don't
    // compound: 30 gives 30 * 0.04 = 1.2 each time. The segment's length is kept.
    for (auto& collider : listCollider)
        if (collider) collider->SetSize({collider->size().x, size * GameConfigs::PaintBrush_Width});
}

void GameLine::SetColor(engine::Color color) {
    if (!lineRenderer) return;
    lineRenderer->SetStartColor(color);
    lineRenderer->SetEndColor(color);
}

int GameLine::GetColliderCount() const {
    // Counts the stripe's children, one per segment: five points give four, and a destroyed stripe
    // gives 0.
    const engine::GameObject* stripe = lineObject();
    return stripe ? stripe->transform().childCount() : 0;
}

void GameLine::SetActive(bool active) {
    // Switching off is final for the drawing. A later SetActive(true) shows only the parent
    // object, and OnDrawing then returns false because the stripe is gone.
    if (!active) {
        listPoint.clear();
        listCollider.clear();
        if (engine::GameObject* stripe = lineObject()) engine::Object::DestroyImmediate(stripe);
    }
    gameObject().SetActive(active);
}

}  // namespace skorvel::waterball
