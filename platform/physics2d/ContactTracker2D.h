#pragma once
// Which collider pairs touch, and the callbacks that follow. Box2D's listener only counts begin and
// end events into pair records during the step; after it, the records are compared with what was
// last reported and the exits, enters and stays are delivered, outside Box2D.
//
// Box2D makes no contacts unless one side is dynamic, but triggers must also report between a
// kinematic body and static or kinematic colliders. Those pairs come from our own pass after the
// step: each kinematic collider queries the broad phase with its AABB and confirms candidates with
// b2TestOverlap, the same test Box2D uses for its sensors.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace detail {

struct ColliderState2D;
class World2D;

struct PairRecord2D {
    ColliderState2D* a = nullptr;  // lower registration id
    ColliderState2D* b = nullptr;
    uint64_t key = 0;
    int touchCount = 0;  // touching Box2D contacts between the two (several pieces may touch)
    std::vector<b2Contact*> contacts;
    uint64_t overlapStep = 0;    // last step our own overlap pass saw them overlap
    bool touchedInStep = false;  // began during this step, so a touch shorter than a step still reports
    bool reported = false;       // enter delivered, exit not yet
    bool trigger = false;        // as of the enter
    // b's body velocity minus a's when the first contact began, before the solver answered it:
    // what an enter reports as the impact.
    b2Vec2 impactVelocity{0.0f, 0.0f};
    // Whether either side has anyone to tell of a stay, cached like the colliders' own answers, so
    // a quiet pair's stay costs no look at its colliders.
    uint64_t receiverEpoch = 0;
    bool anyReceivers = false;
};

enum class ContactPhase2D { Exit = 0, Enter = 1, Stay = 2 };

// One callback to one side of a pair. Handles, since callbacks may destroy things.
struct ContactEvent2D {
    ContactPhase2D phase = ContactPhase2D::Stay;
    bool trigger = false;
    bool ownIsA = false;
    uint64_t key = 0;
    b2Vec2 impactVelocity{0.0f, 0.0f};  // as in the pair, for enters
    int ownOrder = 0;
    int otherOrder = 0;
    Ref<Collider2D> own;
    Ref<Collider2D> other;
    Ref<Rigidbody2D> ownBody;
    Ref<Rigidbody2D> otherBody;
};

class ContactTracker2D : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void TrackKinematicOverlaps(World2D& world, uint64_t step, bool staticTriggersExist);
    void CollectTransitions(World2D& world, uint64_t step, std::vector<ContactEvent2D>& out);
    // Ends every pair of the collider now, with exits for the reported ones.
    void EndPairsOf(World2D& world, ColliderState2D& state, std::vector<ContactEvent2D>& exits);
    // The same without callbacks, for a collider torn down outside the engine's destruction.
    void DropPairsOf(ColliderState2D& state);
    // Exits, then enters, then stays; each by the receiver's creation order, then the other's.
    void Dispatch(std::vector<ContactEvent2D>& events);

    const PairRecord2D* Find(const ColliderState2D& a, const ColliderState2D& b) const;
    void Clear() { _pairs.clear(); }

private:
    static uint64_t KeyOf(const ColliderState2D& a, const ColliderState2D& b);
    PairRecord2D& Get(ColliderState2D& a, ColliderState2D& b);
    void Erase(PairRecord2D& pair);
    void Emit(World2D& world, const PairRecord2D& pair, ContactPhase2D phase, std::vector<ContactEvent2D>& out);

    std::unordered_map<uint64_t, PairRecord2D> _pairs;
};

}  // namespace detail
}  // namespace engine
