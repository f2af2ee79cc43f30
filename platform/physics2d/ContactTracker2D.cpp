/*
 * Turns Box2D's begin and end events, plus a separate overlap pass for kinematic bodies, into
 * enter, stay and exit callbacks. The listener methods update counts in pair records, and the
 * overlap pass stamps records with the step number. CollectTransitions then compares each record
 * with what was last reported and fills an event list, which Dispatch sorts and delivers. The
 * overlap pass has to run before CollectTransitions with the same step number, or its pairs read
 * as ended. Colliders hold pointers to their records, which stay valid on insertion because
 * unordered_map does not move its elements.
 */
#include "platform/physics2d/ContactTracker2D.h"

#include <algorithm>
#include <exception>

#include "platform/core/CurrentComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/World2D.h"

namespace engine::detail {

namespace {

// Keeps one throwing callback from stopping those after it: the exception is logged and goes no
// further.
template <class Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e.what());
    } catch (...) {
        Debug::LogException("unknown exception");
    }
}

class FixtureQuery : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning true keeps the query going, so found ends up with all the candidates.
        return true;
    }
};

// Collects handles before any callback runs, because a callback may destroy components that are
// still waiting for their turn.
void AddReceivers(const GameObject& go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go.components())
        if (auto* b = CallbackTarget(c.get()); b && !b->IsMarkedForDestroy()) out.emplace_back(b);
}

Vector2 VelocityOf(const Rigidbody2D* body) { return body ? body->velocity() : Vector2::zero(); }

Collision2D BuildCollision(const ContactEvent2D& e, Collider2D& own, Collider2D& other, Rigidbody2D* ownBody,
                           Rigidbody2D* otherBody, const PairRecord2D* pair) {
    const bool ownIsA = e.ownIsA;
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &own;
    collision.rigidbody = otherBody;
    collision.otherRigidbody = ownBody;
    // The other body's object when it has one, as a cast hit names it.
    collision.transform = otherBody ? &otherBody->transform() : &other.transform();
    collision.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
    // By the time an enter is delivered the solver has already changed the velocities, so the
    // value saved when the contact began is used. Stays and exits read the bodies as they are now.
    collision.relativeVelocity = e.phase == ContactPhase2D::Enter ? Vector2(e.impactVelocity.x, e.impactVelocity.y)
                                                                  : VelocityOf(otherBody) - VelocityOf(ownBody);
    // Exits come without a record and so leave with an empty contact list.
    if (!pair) return collision;
    const ColliderState2D* ownState = ownIsA ? pair->a : pair->b;
    for (b2Contact* contact : pair->contacts) {
        if (!contact->IsTouching()) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold* manifold = contact->GetManifold();
        // Box2D's normal points from fixture A to B; ours points at the receiver.
        const bool ownFixtureA = World2D::StateOf(contact->GetFixtureA()) == ownState;
        // Box2D's fixture order is unrelated to the id order of a and b, so the flip is decided
        // for each contact and not from ownIsA.
        Vector2 normal(world.normal.x, world.normal.y);
        if (ownFixtureA) normal = -normal;
        for (int i = 0; i < manifold->pointCount; ++i) {
            ContactPoint2D point;
            point.point = {world.points[i].x, world.points[i].y};
            point.normal = normal;
            point.separation = world.separations[i];
            point.normalImpulse = manifold->points[i].normalImpulse;
            point.tangentImpulse = manifold->points[i].tangentImpulse;
            point.relativeVelocity = collision.relativeVelocity;
            point.collider = &other;
            point.otherCollider = &own;
            point.rigidbody = otherBody;
            point.otherRigidbody = ownBody;
            collision.contacts.push_back(point);
        }
    }
    return collision;
}

}  // namespace

// Puts the smaller id in the upper half, so the argument order does not matter: ids 3 and 7 give
// (3 << 32) | 7 either way. Ids have to fit in 32 bits for keys to stay distinct.
uint64_t ContactTracker2D::KeyOf(const ColliderState2D& a, const ColliderState2D& b) {
    const uint64_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
    return lo << 32 | hi;
}

// Creates the record on first use and links it from both colliders. Whatever the argument order, a
// is the side with the lower id.
PairRecord2D& ContactTracker2D::Get(ColliderState2D& a, ColliderState2D& b) {
    const uint64_t key = KeyOf(a, b);
    auto [it, inserted] = _pairs.try_emplace(key);
    PairRecord2D& pair = it->second;
    if (inserted) {
        pair.key = key;
        pair.a = a.id < b.id ? &a : &b;
        pair.b = a.id < b.id ? &b : &a;
        a.pairs.push_back(&pair);
        b.pairs.push_back(&pair);
    }
    return pair;
}

// Unlinks the record from both colliders before freeing it, so neither list is left with a
// dangling pointer. The reference is dead once this returns.
void ContactTracker2D::Erase(PairRecord2D& pair) {
    std::erase(pair.a->pairs, &pair);
    std::erase(pair.b->pairs, &pair);
    _pairs.erase(pair.key);
}

const PairRecord2D* ContactTracker2D::Find(const ColliderState2D& a, const ColliderState2D& b) const {
    auto it = _pairs.find(KeyOf(a, b));
    return it == _pairs.end() ? nullptr : &it->second;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    ColliderState2D* a = World2D::StateOf(contact->GetFixtureA());
    ColliderState2D* b = World2D::StateOf(contact->GetFixtureB());
    // Fixtures without a state and two pieces of the same collider form no pair.
    if (!a || !b || a == b) return;
    PairRecord2D& pair = Get(*a, *b);
    // Only the first touching piece sets the impact. Pieces that join later would otherwise
    // overwrite it with velocities the solver may already have changed.
    if (pair.touchCount == 0 && !pair.reported) {
        const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        // Stored as b minus a, so the sign follows the record and not the fixture order. With a at
        // rest and b moving at (-5, 0), the impact is (-5, 0).
        pair.impactVelocity = pair.a == a ? vb - va : va - vb;
    }
    ++pair.touchCount;
    pair.contacts.push_back(contact);
    pair.touchedInStep = true;
}

void ContactTracker2D::EndContact(b2Contact* contact) {
    ColliderState2D* a = World2D::StateOf(contact->GetFixtureA());
    ColliderState2D* b = World2D::StateOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = _pairs.find(KeyOf(*a, *b));
    if (it == _pairs.end()) return;  // ended already, by a disable or a trigger change
    PairRecord2D& pair = it->second;
    auto at = std::find(pair.contacts.begin(), pair.contacts.end(), contact);
    // The record may have been dropped and created again since this contact began; a contact it
    // does not list must not lower its count.
    if (at == pair.contacts.end()) return;
    pair.contacts.erase(at);
    --pair.touchCount;
}

// Finds overlaps for which Box2D creates no contact, and stamps their records with the current
// step. Two kinematic triggers find each other from both sides, which merely stamps the same
// record twice.
void ContactTracker2D::TrackKinematicOverlaps(World2D& world, uint64_t step, bool staticTriggersExist) {
    FixtureQuery query;
    for (BodyState2D* body : world.bodies()) {
        if (!body->body->IsEnabled() || body->body->GetType() != b2_kinematicBody) continue;
        for (ColliderState2D* own : body->colliders) {
            // A solid kinematic collider matters here only against triggers. Kinematic triggers
            // find it from their own side, so without static triggers its query can be skipped.
            if (!own->live || own->fixtures.empty() || (!own->trigger && !staticTriggersExist)) continue;
            for (b2Fixture* fixture : own->fixtures) {
                for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                    query.found.clear();
                    world.world().QueryAABB(&query, fixture->GetAABB(child));
                    for (b2Fixture* candidate : query.found) {
                        ColliderState2D* other = World2D::StateOf(candidate);
                        if (!other || other == own || !other->live || candidate->GetBody() == fixture->GetBody()) continue;
                        // Pairs with a dynamic side are Box2D's own.
                        if (candidate->GetBody()->GetType() == b2_dynamicBody) continue;
                        if (!own->trigger && !other->trigger) continue;
                        if (!world.LayersCollide(own->layer, other->layer)) continue;
                        // One overlapping pair of child shapes is enough; the break moves on to
                        // the next candidate.
                        for (int otherChild = 0; otherChild < candidate->GetShape()->GetChildCount(); ++otherChild) {
                            if (!b2TestOverlap(fixture->GetShape(), child, candidate->GetShape(), otherChild,
                                               fixture->GetBody()->GetTransform(), candidate->GetBody()->GetTransform()))
                                continue;
                            // A step number needs no clearing: a pair that is not stamped again in
                            // the next step stops counting as overlapping.
                            Get(*own, *other).overlapStep = step;
                            break;
                        }
                    }
                }
            }
        }
    }
}

// Adds one event for each side that has receivers. The stored impact is negated for side b, so
// each receiver sees the other's velocity minus its own.
void ContactTracker2D::Emit(World2D& world, const PairRecord2D& pair, ContactPhase2D phase,
                            std::vector<ContactEvent2D>& out) {
    for (ColliderState2D* own : {pair.a, pair.b}) {
        if (!world.HasReceivers(*own)) continue;
        ColliderState2D* other = own == pair.a ? pair.b : pair.a;
        ContactEvent2D e;
        e.phase = phase;
        e.trigger = pair.trigger;
        e.ownIsA = own == pair.a;
        e.key = pair.key;
        e.impactVelocity = e.ownIsA ? pair.impactVelocity : -pair.impactVelocity;
        e.ownOrder = own->order;
        e.otherOrder = other->order;
        e.own = own->collider;
        e.other = other->collider;
        e.ownBody = own->body ? own->body->rigidbody : nullptr;
        e.otherBody = other->body ? other->body->rigidbody : nullptr;
        out.push_back(e);
    }
}

// Decides each pair's phase from touching now and reported before. If a touch begins and ends
// within step 5, touchCount is back at 0 but touchedInStep is set, so step 5 gives an enter and
// step 6 an exit.
void ContactTracker2D::CollectTransitions(World2D& world, uint64_t step, std::vector<ContactEvent2D>& out) {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        PairRecord2D& pair = it->second;
        const bool touching = pair.touchCount > 0 || pair.touchedInStep || pair.overlapStep == step;
        pair.touchedInStep = false;
        if (touching) {
            if (!pair.reported) {
                pair.reported = true;
                // Fixed at the enter, so the later stays and exit go to the same family of
                // callbacks even if a flag changes in between.
                pair.trigger = pair.a->trigger || pair.b->trigger;
                Emit(world, pair, ContactPhase2D::Enter, out);
            } else {
                // The receiver lookup is repeated only after the world's epoch has moved on;
                // otherwise the cached answer stands.
                if (pair.receiverEpoch != world.receiverEpoch()) {
                    pair.receiverEpoch = world.receiverEpoch();
                    pair.anyReceivers = world.HasReceivers(*pair.a) || world.HasReceivers(*pair.b);
                }
                if (pair.anyReceivers) Emit(world, pair, ContactPhase2D::Stay, out);
            }
            ++it;
            continue;
        }
        if (pair.reported) Emit(world, pair, ContactPhase2D::Exit, out);
        std::erase(pair.a->pairs, &pair);
        std::erase(pair.b->pairs, &pair);
        // Erasing through the iterator yields the next valid one, which Erase could not give this
        // loop.
        it = _pairs.erase(it);
    }
}

void ContactTracker2D::EndPairsOf(World2D& world, ColliderState2D& state, std::vector<ContactEvent2D>& exits) {
    // Walks a copy, because Erase removes entries from state.pairs during the loop.
    const std::vector<PairRecord2D*> pairs = state.pairs;
    for (PairRecord2D* pair : pairs) {
        if (pair->reported) Emit(world, *pair, ContactPhase2D::Exit, exits);
        Erase(*pair);
    }
}

void ContactTracker2D::DropPairsOf(ColliderState2D& state) {
    // Copied for the same reason as in EndPairsOf.
    const std::vector<PairRecord2D*> pairs = state.pairs;
    for (PairRecord2D* pair : pairs) Erase(*pair);
}

// Delivers the events in sorted order. Callbacks may destroy objects or end pairs, so handles are
// resolved again before each call and events whose colliders are gone are skipped.
void ContactTracker2D::Dispatch(std::vector<ContactEvent2D>& events) {
    std::stable_sort(events.begin(), events.end(), [](const ContactEvent2D& a, const ContactEvent2D& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        if (a.ownOrder != b.ownOrder) return a.ownOrder < b.ownOrder;
        return a.otherOrder < b.otherOrder;
    });
    std::vector<Ref<Behaviour>> receivers;
    for (const ContactEvent2D& e : events) {
        Collider2D* own = e.own.Get();
        Collider2D* other = e.other.Get();
        if (!own || !other) continue;
        // Stays null for exits, whose records were erased right after the event was made.
        const PairRecord2D* pair = nullptr;
        if (e.phase != ContactPhase2D::Exit) {
            // An earlier callback may have disabled, re-flagged or destroyed one side.
            auto it = _pairs.find(e.key);
            if (it == _pairs.end() || !it->second.reported) continue;
            pair = &it->second;
        }
        Rigidbody2D* ownBody = e.ownBody.Get();
        receivers.clear();
        AddReceivers(own->gameObject(), receivers);
        // The body's object hears about it too, but only when it is a different object; otherwise
        // its components would be called twice.
        if (ownBody && &ownBody->gameObject() != &own->gameObject()) AddReceivers(ownBody->gameObject(), receivers);
        if (receivers.empty()) continue;

        if (e.trigger) {
            for (const Ref<Behaviour>& ref : receivers) {
                Behaviour* b = ref.Get();
                Collider2D* target = e.other.Get();
                if (!b || !target || b->IsMarkedForDestroy()) continue;
                ComponentScope scope(b);
                Guarded([&] {
                    switch (e.phase) {
                        case ContactPhase2D::Exit: b->OnTriggerExit2D(*target); break;
                        case ContactPhase2D::Enter: b->OnTriggerEnter2D(*target); break;
                        case ContactPhase2D::Stay: b->OnTriggerStay2D(*target); break;
                    }
                });
            }
            continue;
        }
        // Built before the first callback, so all receivers get the same contact data and the
        // record is not read again after a callback could have erased it.
        const Collision2D collision = BuildCollision(e, *own, *other, ownBody, e.otherBody.Get(), pair);
        for (const Ref<Behaviour>& ref : receivers) {
            Behaviour* b = ref.Get();
            if (!b || !e.other.Get() || !e.own.Get() || b->IsMarkedForDestroy()) continue;
            ComponentScope scope(b);
            Guarded([&] {
                switch (e.phase) {
                    case ContactPhase2D::Exit: b->OnCollisionExit2D(collision); break;
                    case ContactPhase2D::Enter: b->OnCollisionEnter2D(collision); break;
                    case ContactPhase2D::Stay: b->OnCollisionStay2D(collision); break;
                }
            });
        }
    }
}

}  // namespace engine::detail
