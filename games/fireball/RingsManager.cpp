/*
 * Turns the pattern's cell arrays into a tree of meshes and colliders under the manager's
 * transform, then moves the rings as a group. GenerateRings has TakeRuns join neighbouring barrier
 * cells into runs and builds one sector with its colliders per run. A finished ring gets a
 * RingElement, which raises it and starts its rotation. Later pauses, slow-downs and the descent
 * go through ForEachRing, which finds the rings among the children, so no separate list has to be
 * kept in step.
 */
#include "games/fireball/RingsManager.h"

#include <array>
#include <vector>

#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/PresetPattern.h"
#include "games/fireball/RingObject.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

engine::Ref<RingsManager> RingsManager::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { RingsManager::instance = nullptr; });

constexpr int kCells = kCellsPerRing;
constexpr float kCellDegrees = 10.0f;
// Cell c covers 10c + 5 to 10c + 15 degrees from the ring's +X axis.
constexpr float kCellOffset = 5.0f;

struct Run {
    int start;   // first cell, going forwards
    int length;
    int last;    // last cell, going forwards
};

// The remainder of a negative number is not positive in C++: -1 % 36 is -1. Adding kCells before
// the second remainder turns that into 35, a valid index.
int Wrap(int cell) { return ((cell % kCells) + kCells) % kCells; }

// Takes the runs of barrier cells in scan order, clearing every cell it takes. A run that crosses
// from cell 35 into cell 0 is met at cell 0 and kept whole, on its own cells.
std::vector<Run> TakeRuns(std::array<int, kCells>& cells) {
    std::vector<Run> runs;
    for (int m = 0; m < kCells; ++m) {
        if (cells[static_cast<size_t>(m)] != 1) continue;
        cells[static_cast<size_t>(m)] = 0;
        int n = 1, back = 0, forward = 0;
        // Finds cells only when m is 0; for a later m the cell before it was no barrier or is
        // already taken. With cells 34, 35, 0 and 1 set, m = 0 goes back twice and forward once:
        // start 34, length 4, last 1.
        for (int c = Wrap(m - 1); n < kCells && cells[static_cast<size_t>(c)] == 1; c = Wrap(c - 1)) {
            cells[static_cast<size_t>(c)] = 0;
            ++n;
            ++back;
        }
        for (int c = Wrap(m + 1); n < kCells && cells[static_cast<size_t>(c)] == 1; c = Wrap(c + 1)) {
            cells[static_cast<size_t>(c)] = 0;
            ++n;
            ++forward;
        }
        runs.push_back({Wrap(m - back), n, Wrap(m + forward)});
    }
    return runs;
}

Quaternion Yaw(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }

}  // namespace

void RingsManager::Awake() {
    if (!instance) instance = this;
}

// fn must not add or remove children while the loop walks them. GoDown fits, as it only starts
// tweens and destroys a ring when its tween completes.
template <class Fn>
void RingsManager::ForEachRing(Fn fn) {
    for (engine::Transform* child : transform().children())
        if (RingElement* ring = child->gameObject().GetComponent<RingElement>()) fn(*ring);
}

void RingsManager::ClearRings() {
    for (engine::Transform* child : transform().children()) engine::Object::Destroy(&child->gameObject());
}

void RingsManager::ReduceObstacles(PresetPattern& pattern) {
    for (Parts& ring : pattern.RingList) {
        // TakeRuns zeroes what it reads, so it works on a copy and the pattern loses just the
        // chosen cell. Barriers on 34, 35, 0 and 1 lose cell 1; a run of two stays whole.
        std::array<int, kCells> scratch = ring.partArray;
        for (const Run& run : TakeRuns(scratch))
            if (run.length >= 3) ring.partArray[static_cast<size_t>(run.last)] = 0;
    }
}

void RingsManager::GenerateRings() {
    // Comes before the checks, so a missing pattern or template does not leave the previous build
    // standing.
    ClearRings();
    LevelManager* levels = LevelManager::instance.Get();
    PresetPattern* pattern = levels ? levels->CurrentPattern() : nullptr;
    if (!pattern || !ringPartTemplate || !colliderTemplate) return;
    FireBallGameManager* gm = FireBallGameManager::instance.Get();

    // The TNT chance comes from a generator of its own, so the level's shared draws stay as they are.
    bool tnt = false;
    if (gm && gm->isV17_TNT && keys::StoredLevel() >= kFirstTntLevel) {
        engine::RandomGenerator chance(static_cast<int>(engine::Clock::UtcNow().ticks));
        tnt = chance.Range(0, 3) == 0;
    }
    if (gm && gm->isV112_ReduceObstacle) ReduceObstacles(*pattern);

    for (size_t i = 0; i < pattern->RingList.size(); ++i) {
        Parts& cells = pattern->RingList[i];
        const float r0 = InnerRadius(static_cast<int>(i));
        const float r1 = r0 + kTrackWidth;

        GameObject* ring = engine::Instantiate(*ringPartTemplate, &transform());
        ring->SetActive(true);
        ring->SetName(pattern->gameObject().name());
        ring->transform().SetLocalPosition({0.0f, kBuiltHeight, 0.0f});
        auto* track = ring->GetComponent<RingObject>();
        track->radius0 = r0;
        track->radius1 = r1;
        track->height = 0.0f;
        track->sides = SidesFor(r1);
        track->UpdateMesh_New(0.0f);
        if (auto* renderer = ring->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(RingParentMat);

        // Reads the pattern's own array, whose barrier cells are therefore 0 once the ring is
        // built. ReduceObstacles has to come earlier for the same reason.
        for (const Run& run : TakeRuns(cells.partArray)) {
            GameObject* sector = engine::Instantiate(*ringPartTemplate, &ring->transform());
            sector->SetActive(true);
            sector->transform().SetLocalPosition(Vector3::zero());
            // A negative yaw turns +X towards +Z, the way the mesh runs, and so puts the sector's
            // edge where its first cell begins: start 34 gives -345 degrees.
            sector->transform().SetLocalRotation(Yaw(-(kCellOffset + kCellDegrees * static_cast<float>(run.start))));
            auto* mesh = sector->GetComponent<RingObject>();
            mesh->radius0 = r0;
            mesh->radius1 = r0 + kTrackWidth;
            mesh->sides = SidesFor(r0 + kTrackWidth);
            // The cut is what the run leaves free: 3 cells give 330, an arc of 30 degrees, and all
            // 36 give 0, a closed ring. Height is not set on a sector, so the template's value
            // stays.
            mesh->UpdateMesh_New(360.0f - kCellDegrees * static_cast<float>(run.length));

            // One holder per cell and one beyond each end. Measured from the sector's first edge,
            // k = 0 stands 5 degrees before it, k = 1 in the middle of the first cell and the last
            // k 5 degrees past the far edge.
            const int holders = run.length + 2;
            for (int k = 0; k < holders; ++k) {
                GameObject* holder = engine::Instantiate(*colliderTemplate, &sector->transform());
                holder->SetActive(true);
                holder->transform().SetLocalPosition(Vector3::zero());
                holder->transform().SetLocalRotation(Yaw(kCellOffset - kCellDegrees * static_cast<float>(k)));
                // Requires colliderTemplate to have a child; the first one is the collider.
                GameObject& first = holder->transform().GetChild(0)->gameObject();
                first.transform().SetLocalPosition({r0 + kBarrierInset, kColliderHeight, 0.0f});
                first.SetLayer(kIgnoreRaycastLayer);
                if (k != 0 && k != holders - 1) continue;
                // The first end gets the TNT on one draw in two, otherwise the last end does, so
                // it lands on the first sector built. Without a tntTemplate the ends stay
                // near-miss parts.
                const bool tntHere = tnt && (k == holders - 1 || engine::Random::Range(0, 2) != 0);
                if (tntHere && tntTemplate) {
                    // At once, so the marker is the holder's first child for the blast to find.
                    engine::Object::DestroyImmediate(&first);
                    GameObject* marker = engine::Instantiate(*tntTemplate, &holder->transform());
                    marker->SetActive(true);
                    marker->transform().SetLocalPosition({r0 + kBarrierInset, kColliderHeight, 0.0f});
                    marker->transform().SetLocalRotation(Quaternion::identity());
                    tnt = false;
                } else {
                    holder->SetTag("NearMissPart");
                    first.SetTag("NearMissPart");
                    first.transform().SetLocalPosition({r0 + kNearMissInset, kColliderHeight, 0.0f});
                }
            }
        }

        auto* element = ring->AddComponent<RingElement>();
        // GoUp goes first because it kills the tweens tied to the ring's object. StartRotatation
        // stops only the pattern's motion, so the rise carries on.
        element->GoUp();
        element->StartRotatation(cells.rotationType, cells.rotationDuration);
    }
}

void RingsManager::StopRingsRotation() {
    ForEachRing([](RingElement& ring) { ring.PauseRotation(); });
}
void RingsManager::UnpauseRingsRotation() {
    ForEachRing([](RingElement& ring) { ring.UnpauseRotation(); });
}
void RingsManager::GoDown() {
    ForEachRing([](RingElement& ring) { ring.GoDown(); });
}
void RingsManager::SlowMovement() {
    ForEachRing([](RingElement& ring) { ring.SlowRotation(); });
}
void RingsManager::RegularMovement() {
    ForEachRing([](RingElement& ring) { ring.RegularRotation(); });
}

void RingsManager::ClearParts() {
    if (transform().childCount() > 0) engine::Object::Destroy(&transform().GetChild(0)->gameObject());
}

void RingsManager::ScaleUpRing() {
    engine::Tweens::Kill(&transform());
    transform().SetLocalScale({0.1f, 0.1f, 1.0f});
    engine::ScaleTween(transform(), Vector3::one(), 0.5f).SetEase(engine::Ease::OutBack);
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

void RingElement::GoUp() {
    engine::Tweens::Kill(&gameObject());
    engine::LocalMoveYTween(transform(), kRaisedHeight, kRiseTime).SetDelay(kRiseDelay).SetEase(engine::Ease::Linear);
}

void RingElement::GoDown() {
    // Ends a rise still under way too, so the descent starts from the ring's present height; from
    // the full 0.51 it goes to 0.
    StopRotation();
    // Held as a Ref because the ring can be destroyed during the tween, by ClearRings for
    // instance; the callback then does nothing.
    engine::Ref<GameObject> self = &gameObject();
    engine::LocalMoveYTween(transform(), transform().localPosition().y - kRaisedHeight, kRiseTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) engine::Object::Destroy(self.Get());
        });
}

void RingElement::RingScaleAnimation() {
    engine::Tweens::Kill(&gameObject());
    transform().SetLocalScale({0.05f, 0.05f, 1.0f});
    engine::ScaleTween(transform(), {0.64f, 0.64f, 1.0f}, 0.05f).SetEase(engine::Ease::InOutBounce);
}

}  // namespace skorvel::fireball
