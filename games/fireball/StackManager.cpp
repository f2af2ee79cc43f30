/*
 * Builds the stack of pieces the balls hit, raises it, turns it and lowers it as pieces go.
 * AssignCurrentTower picks a tower: with no pieces left it is built at once, otherwise the old one
 * sinks first and the sink's completion builds the new one. GenerateStack ends in StartEffect,
 * whose rise completes in StartInput and whose turn completes in StartSlowRotate. The removal
 * methods draw on TakeBottom and move the holder toward newPos. Start has to run first, because it
 * records defaultPos and fills the list of towers.
 */
#include "games/fireball/StackManager.h"

#include <algorithm>

#include "games/fireball/BaseManager.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/Particles_Manager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball {

using engine::Ease;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

engine::Ref<StackManager> StackManager::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { StackManager::instance = nullptr; });

// Shared by the rise and the later steps down, so one kill stops whichever is running. The sink
// has its own id.
constexpr const char* kRiseId = "Stack_1";
constexpr const char* kSpinId = "Stack_2";
constexpr float kBurstGrowth = 0.35f;
constexpr float kBurstLift = 0.1f;
constexpr engine::Vector3 kNarrowed{0.9f, 1.0f, 0.9f};

// Null when the piece has no StackElement, no chosen shape or no MeshFilter; Burst passes that
// null on.
std::shared_ptr<engine::Mesh> ShapeMesh(GameObject& piece) {
    auto* element = piece.GetComponent<StackElement>();
    GameObject* shape = element && element->CurrentActiveChild ? element->CurrentActiveChild.Get() : nullptr;
    auto* filter = shape ? shape->GetComponent<engine::MeshFilter>() : nullptr;
    return filter ? filter->sharedMesh() : nullptr;
}

// World scale, so the holder's narrowing counts as well as the piece's own width.
Vector3 ShapeScale(GameObject& piece) {
    auto* element = piece.GetComponent<StackElement>();
    GameObject* shape = element && element->CurrentActiveChild ? element->CurrentActiveChild.Get() : nullptr;
    return shape ? shape->transform().lossyScale() : piece.transform().lossyScale();
}

engine::Color32 PieceColor(GameObject& piece) {
    auto* element = piece.GetComponent<StackElement>();
    return element ? element->myColor : engine::Color32(255, 255, 255, 255);
}

void Burst(GameObject& piece, Vector3 at, Vector3 scale) {
    if (Particles_Manager* particles = Particles_Manager::instance.Get())
        particles->Play_RightHit_Particle(ShapeMesh(piece), PieceColor(piece), piece.transform().eulerAngles().y, at,
                                          scale);
}

// The shrink takes 0.25 s and the destroy waits 0.3 s, so the piece reaches zero size before it
// goes. Until then it is still a child of the holder and moves down with it.
void ShrinkAndDestroy(GameObject& piece) {
    engine::ScaleTween(piece.transform(), Vector3::zero(), StackManager::kShrinkTime).SetEase(Ease::Linear);
    engine::Object::Destroy(&piece, StackManager::kPieceLife);
}

}  // namespace

// Choosing a shape is one-way: the others are destroyed, so a later call cannot switch to them. An
// index outside the array would drop them all, which is why GenerateStack checks it first. A null
// material records white.
void StackElement::SetMatColors(int _index, std::shared_ptr<engine::Material> _sharedMat) {
    MyMaterial = _sharedMat;
    myColor = engine::Color32(_sharedMat ? _sharedMat->color() : engine::Color::white());
    for (size_t i = 0; i < ChildsArray.size(); ++i) {
        GameObject* child = ChildsArray[i].Get();
        if (!child) continue;
        if (static_cast<int>(i) == _index) {
            child->SetActive(true);
            if (auto* renderer = child->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(_sharedMat);
            CurrentActiveChild = child;
        } else {
            engine::Object::Destroy(child);
        }
    }
}

void StackManager::Awake() {
    if (!instance) instance = this;
}

void StackManager::Start() {
    if (!instance) instance = this;
    // The rise ends here and the sink is measured from it, so it must be read before anything
    // moves the holder.
    defaultPos = transform().localPosition();
    StackTowerArray = StackTowerFruitsArrayV17AB;
    StackTowerArray.insert(StackTowerArray.end(), StackTowerOtherArrayV17AB.begin(), StackTowerOtherArrayV17AB.end());
    StackTowerArray.insert(StackTowerArray.end(), StackTowerSharpArrayV17AB.begin(), StackTowerSharpArrayV17AB.end());
    // The seed is fixed, so the result depends on the order and lengths of the three joined lists;
    // changing either can put a different tower at the same index.
    ShuffleManager::Shuffle(StackTowerArray);
}

void StackManager::AssignCurrentTower(int _index, int _number) {
    if (StackTowerArray.empty()) return;
    // An index past the end picks the last tower: 75 with 60 towers becomes 59.
    stackSkinsCounter = std::clamp(_index, 0, static_cast<int>(StackTowerArray.size()) - 1);
    CurrentTower = StackTowerArray[static_cast<size_t>(stackSkinsCounter)];
    currentTowerNumber = _number;
    if (stackList.empty()) {
        GenerateStack(currentTowerNumber);
    } else {
        // The old pieces are still up, so only the choice is stored now; the sink's completion
        // reads it when it builds.
        StartDownEffect();
    }
}

void StackManager::ClearStack() {
    // Goes through the children, not stackList, because taken pieces have left the list but may
    // still be shrinking here.
    for (engine::Transform* child : transform().children()) engine::Object::Destroy(&child->gameObject());
    stackList.clear();
}

void StackManager::GenerateStack(int n) {
    FireBallGameManager* gm = FireBallGameManager::instance.Get();
    stackRotateDir = engine::Random::Range(0, 2) == 1 ? -1 : 1;
    // An even choice between twisting the pieces along the turning direction and against it.
    stackAngleDir = engine::Random::Range(1, 3) == 1 ? stackRotateDir : -stackRotateDir;
    stackList.clear();
    ClearStack();
    isStackOut = false;
    // Puts the whole tower below its resting place: 20 pieces lower the holder by 11.55, and the
    // top piece, 10.45 above the holder, is still 1.1 under defaultPos.
    transform().SetLocalPosition(defaultPos - Vector3(0.0f, kPieceHeight * static_cast<float>(n + 1), 0.0f));
    newPos = defaultPos;

    StackMaterials.clear();
    if (ColorManager* colors = ColorManager::instance.Get())
        for (engine::Color32 color : colors->CurrentColorObj.StackArray) {
            // A copy for each colour, since SetColor on SourceMat itself would change the shared
            // material.
            auto material = std::make_shared<engine::Material>(SourceMat ? *SourceMat : engine::Material("Standard"));
            material->SetColor(color);
            StackMaterials.push_back(material);
        }
    // Keeps the list from being empty, because the piece loop takes k modulo its size.
    if (StackMaterials.empty())
        StackMaterials.push_back(SourceMat ? SourceMat : std::make_shared<engine::Material>("Standard"));
    transform().SetLocalRotation(Quaternion::identity());

    if (BaseManager* bases = BaseManager::instance.Get()) {
        bases->AssignParent(transform());
        LevelManager* levels = LevelManager::instance.Get();
        const int c = levels ? levels->currentPatternNo : 0;
        // True on the last sub-level only: with subLevelCount 3, c must be 2. The Gem receives
        // this tower's materials, so they have to exist by now.
        if (levels && c == levels->subLevelCount - 1 && c < static_cast<int>(bases->GemList.size()))
            if (GameObject* chest = bases->GemList[static_cast<size_t>(c)].Get())
                if (auto* gem = chest->GetComponent<Gem>()) gem->AssignMat(StackMaterials);
    }

    const bool randomSize = gm && gm->isV110_RandomTowerSize;
    // Without a template no piece is made, yet StartEffect still runs and input still starts.
    for (int k = 0; k < n && pieceTemplate; ++k) {
        GameObject* piece = engine::Instantiate(*pieceTemplate, &transform());
        piece->SetActive(true);
        stackList.emplace_back(piece);
        const auto& positions = CurrentTower.PositionArray;
        const Vector3 offset = positions.empty() ? Vector3::zero() : positions[static_cast<size_t>(k) % positions.size()];
        // Offsets repeat: with 4 entries, piece 6 uses entry 2. Their y is ignored, as height
        // comes from k alone.
        piece->transform().SetLocalPosition({offset.x, kPieceHeight * static_cast<float>(k), offset.z});
        const auto& scales = CurrentTower.ScaleArray;
        Vector3 scale = scales.empty() ? Vector3::one() : scales[static_cast<size_t>(k) % scales.size()];
        if (randomSize) {
            const float width = engine::Random::Range(0.5f, 1.25f);
            scale.x = scale.z = width;
        }
        piece->transform().SetLocalScale(scale);
        // With AngleY 10 and stackAngleDir -1, piece 3 stands at -30 degrees.
        piece->transform().SetLocalRotation(
            Quaternion::Euler(0.0f, CurrentTower.AngleY * static_cast<float>(k * stackAngleDir), 0.0f));
        auto* element = piece->GetComponent<StackElement>();
        const int type = static_cast<int>(CurrentTower.StackType);
        const int shape = element && type < static_cast<int>(element->ChildsArray.size()) ? type : 0;
        if (element) element->SetMatColors(shape, StackMaterials[static_cast<size_t>(k) % StackMaterials.size()]);
    }
    StartEffect();
}

void StackManager::StartEffect() {
    if (HUD_Manager::instance) HUD_Manager::instance->StartHitLabelAnim(currentTowerNumber);
    transform().SetLocalPosition(transform().localPosition() + Vector3(0.0f, kRiseLift, 0.0f));
    engine::Ref<StackManager> self = this;
    engine::LocalMoveTween(transform(), defaultPos, kRiseTime).SetEase(Ease::InOutQuad).SetId(kRiseId).OnComplete([self] {
        if (self) self->StartInput();
    });
    // Ends the old tower's endless piece turns and the sink's turn before the id is used again.
    engine::Tweens::Kill(kSpinId);
    engine::LocalRotateTween(transform(), {0.0f, 360.0f * static_cast<float>(stackRotateDir), 0.0f}, kRiseTime,
                          engine::RotateMode::FastBeyond360)
        .SetEase(Ease::InOutSine)
        .SetId(kSpinId)
        .OnComplete([self] {
            if (self) self->StartSlowRotate();
        });
}

void StackManager::StartInput() {
    isStackOut = true;
    if (FireBallGameManager::instance) FireBallGameManager::instance->StartGameFromMenu();
}

// From here the pieces turn, not the holder: neighbours go opposite ways at 20 degrees a second.
// Relative turns keep each piece's starting yaw, and incremental loops carry on from the last
// angle.
void StackManager::StartSlowRotate() {
    engine::Tweens::Kill(kSpinId);
    transform().SetLocalRotation(Quaternion::identity());
    int i = 0;
    for (engine::Transform* child : transform().children()) {
        // Skipped before the count goes up, so directions still alternate among the live pieces.
        if (child->gameObject().IsMarkedForDestroy()) continue;
        const int dir = i % 2 == 0 ? stackRotateDir : -stackRotateDir;
        engine::LocalRotateTween(*child, {0.0f, 360.0f * static_cast<float>(dir), 0.0f}, kSpinPeriod,
                              engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetId(kSpinId);
        ++i;
    }
}

void StackManager::StartDownEffect() {
    const float pieces = static_cast<float>(stackList.size());
    engine::Ref<StackManager> self = this;
    engine::LocalMoveTween(transform(), defaultPos - Vector3(0.0f, kPieceHeight * (pieces + 1.0f), 0.0f), kSinkTime)
        .SetEase(Ease::OutSine)
        .SetId(kSinkTweenId)
        .OnComplete([self] {
            if (!self) return;
            self->ClearStack();
            self->GenerateStack(self->currentTowerNumber);
        });
    engine::LocalRotateTween(transform(), {0.0f, 360.0f * static_cast<float>(stackRotateDir), 0.0f}, kSinkTime,
                          engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetId(kSpinId);
}

// The front is the lowest piece, because GenerateStack adds from the bottom up. Entries whose
// object is gone are dropped on the way; null means nothing is left.
GameObject* StackManager::TakeBottom() {
    while (!stackList.empty()) {
        GameObject* piece = stackList.front().Get();
        stackList.erase(stackList.begin());
        if (piece) return piece;
    }
    return nullptr;
}

void StackManager::RemoveLast() {
    GameObject* piece = TakeBottom();
    if (!piece) return;
    const Vector3 holder = transform().position();
    // A fixed world height keeps the burst at one level even when the holder is still in mid-step.
    Burst(*piece, {holder.x, kShatterHeight, holder.z}, ShapeScale(*piece));
    engine::Tweens::Kill(kRiseId);
    // The target moves by whole pieces whatever the tween has reached, so two quick hits end
    // exactly 1.1 lower though the first step was cut short.
    newPos -= Vector3(0.0f, kPieceHeight, 0.0f);
    engine::LocalMoveTween(transform(), newPos, kStepTime).SetEase(Ease::InOutSine).SetId(kRiseId);
    ShrinkAndDestroy(*piece);
}

// Takes the number really removed: 5 pieces mean 2.75 down. The scale is set, not multiplied, so
// repeated calls narrow it no further.
void StackManager::LowerAfterMany(int d) {
    newPos -= Vector3(0.0f, kPieceHeight * static_cast<float>(d), 0.0f);
    transform().SetLocalScale(kNarrowed);
    engine::LocalMoveTween(transform(), newPos, kStepTime).SetEase(Ease::InOutSine).SetId(kRiseId);
}

void StackManager::Remove_FireBallEffect(int _destroyNumber) {
    int taken = 0;
    for (int i = 0; i < _destroyNumber; ++i) {
        GameObject* piece = TakeBottom();
        // Asking for 10 with 4 left takes 4 and lowers the tower by 2.2.
        if (!piece) break;
        ++taken;
        // Read before the shrink starts; a scale of 1 gives a burst of 1.35.
        const Vector3 grow = ShapeScale(*piece) + Vector3::one() * kBurstGrowth;
        Burst(*piece, piece->transform().position() + Vector3(0.0f, kBurstLift, 0.0f), grow);
        engine::Tweens::Kill(kRiseId);
        ShrinkAndDestroy(*piece);
    }
    LowerAfterMany(taken);
}

// No burst and no shrink: the pieces leave the list at once, but their objects last another
// second.
void StackManager::SwallowEffect(int _destroyNumber) {
    int taken = 0;
    for (int i = 0; i < _destroyNumber; ++i) {
        GameObject* piece = TakeBottom();
        if (!piece) break;
        ++taken;
        engine::Tweens::Kill(kRiseId);
        engine::Object::Destroy(piece, kSwallowLife);
    }
    LowerAfterMany(taken);
}

void StackManager::StopRotation() {
    // Kills by child, so tweens on the holder itself go on.
    for (engine::Transform* child : transform().children()) engine::Tweens::Kill(child);
}

}  // namespace skorvel::fireball
