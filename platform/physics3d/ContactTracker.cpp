/*
 * Turns the contacts of a physics step into enter, stay and exit callbacks. Update drives it:
 * Touch finds or makes the Pair for two colliders and stamps it with the step number, BuildEvents
 * compares stamps to choose the kind of event, and Dispatch hands the sorted events to behaviours
 * through Deliver. Forget records an id and leaves _pairs alone, so a callback may trigger it
 * while events still hold Pair pointers; the closing Sweep then removes the pairs.
 */
#include "platform/physics3d/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/core/CurrentComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/PhysicsWorld.h"
#include "platform/physics3d/Rigidbody.h"

namespace engine::detail {

namespace {

// A pair starts touching once its surfaces come this close; it keeps touching for as long as
// Bullet keeps a point for it (a little further out), so resting contacts do not flicker.
constexpr float kContactOffset = 0.01f;

// Expects the lower id first, as Touch arranges: ids 5 and 7 give 5 in the upper half and 7 in the
// lower. The casts to uint32_t stop a negative id from spreading its sign bits over the other
// half.
uint64_t KeyOf(const Collider& a, const Collider& b) {
    return (uint64_t{static_cast<uint32_t>(a.GetInstanceID())} << 32) | static_cast<uint32_t>(b.GetInstanceID());
}

bool AnyBehaviour(const GameObject& go) {
    for (const auto& c : go.components())
        if (CallbackTarget(c.get())) return true;
    return false;
}

}  // namespace

void ContactTracker::Clear() {
    _pairs.clear();
    _forgotten.clear();
    _events.clear();
    _targets.clear();
}

void ContactTracker::Forget(const Collider& collider) { _forgotten.insert(collider.GetInstanceID()); }

// Ids are never reused, so a forgotten id cannot match a collider made since.
void ContactTracker::Sweep() {
    if (_forgotten.empty()) return;
    std::erase_if(_pairs, [this](const auto& entry) {
        return _forgotten.count(static_cast<int>(entry.first >> 32)) ||
               _forgotten.count(static_cast<int>(entry.first & 0xFFFFFFFFu));
    });
    _forgotten.clear();
}

void ContactTracker::Update(PhysicsWorld& world) {
    // Pairs hold plain Collider pointers, so those of colliders that left since the last step must
    // go before BuildEvents follows them.
    Sweep();
    // Counting up before collecting makes the first step 1, which differs from the 0 in a new
    // Pair's seen, so Touch runs its once-per-step setup for it.
    ++_step;
    Collect(world);
    CollectSwept(world);
    BuildEvents();
    if (!_events.empty()) Dispatch();
    // Ids forgotten during callbacks are swept only now, because Dispatch needs both the set of
    // ids and the pairs until its last event.
    Sweep();
}

// Colliders of one manifold: one each side unless a side is a compound, whose points name the child.
void ContactTracker::Collect(PhysicsWorld& world) {
    btDispatcher& dispatcher = *world.bullet().getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        // A manifold can outlive its contact points. Skipping it leaves the pair unstamped here,
        // which is how a separation comes to be noticed.
        if (count == 0) continue;
        const PhysicsProxy* p0 = PhysicsWorld::ProxyOf(m->getBody0());
        const PhysicsProxy* p1 = PhysicsWorld::ProxyOf(m->getBody1());
        if (!p0 || !p1) continue;
        if (p0->collider && p1->collider) {
            float nearest = std::numeric_limits<float>::max();
            // A new pair is judged by its closest point: with points at 0.03 and -0.001, testing
            // the first alone would miss the touch.
            for (int j = 0; j < count; ++j) nearest = std::min(nearest, m->getContactPoint(j).getDistance());
            Pair* pair = Touch(world, *p0->collider, *p1->collider, nearest);
            if (!pair || pair->trigger || !(pair->listenA || pair->listenB)) continue;
            for (int j = 0; j < count; ++j) AddContact(*pair, *p0->collider, m->getContactPoint(j));
            continue;
        }
        // Points of one manifold may belong to different children of a compound, so each is
        // resolved and touched by itself.
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = m->getContactPoint(j);
            Collider* c0 = PhysicsWorld::ColliderAt(m->getBody0(), point.m_index0);
            Collider* c1 = PhysicsWorld::ColliderAt(m->getBody1(), point.m_index1);
            if (!c0 || !c1) continue;
            Pair* pair = Touch(world, *c0, *c1, point.getDistance());
            if (pair && !pair->trigger && (pair->listenA || pair->listenB)) AddContact(*pair, *c0, point);
        }
    }
}

ContactTracker::Pair* ContactTracker::Touch(PhysicsWorld& world, Collider& c0, Collider& c1, float distance) {
    Collider* a = &c0;
    Collider* b = &c1;
    // Ordering by id gives two colliders the same key whichever side of the manifold they are on.
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    const uint64_t key = KeyOf(*a, *b);
    auto it = _pairs.find(key);
    if (it == _pairs.end()) {
        // The offset applies to new pairs alone. A known pair at 0.015 goes on touching, while an
        // unknown one at that distance is not created.
        if (distance > kContactOffset) return nullptr;
        it = _pairs.try_emplace(key).first;
        Pair& fresh = it->second;
        fresh.a = a;
        fresh.b = b;
        fresh.created = _step;
        fresh.trigger = a->isTrigger() || b->isTrigger();
    }
    Pair& p = it->second;
    // The first touch in a step clears the old contacts; later touches in the same step, as from a
    // compound, add to the new ones.
    if (p.seen != _step) {
        p.seen = _step;
        p.contacts.clear();
        // Only receivers with a behaviour to call need their contacts gathered.
        if (p.listenerEpoch != world.listenerEpoch()) {
            p.listenerEpoch = world.listenerEpoch();
            for (Collider* c : {a, b}) {
                ColliderRuntime& rt = *c->_runtime;
                // The answer is cached on the collider, so one that takes part in many pairs has
                // its components scanned once per listener epoch.
                if (rt.listenerEpoch == p.listenerEpoch) continue;
                rt.listenerEpoch = p.listenerEpoch;
                rt.hasListeners = AnyBehaviour(c->gameObject()) ||
                                  (rt.body && &rt.body->gameObject() != &c->gameObject() && AnyBehaviour(rt.body->gameObject()));
            }
            p.listenA = a->_runtime->hasListeners;
            p.listenB = b->_runtime->hasListeners;
        }
    }
    return &p;
}

void ContactTracker::AddContact(Pair& pair, const Collider& c0, const btManifoldPoint& point) {
    // Bullet's normal points from the manifold's second object towards its first (c0).
    const btVector3 normal = &c0 == pair.a ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    pair.contacts.push_back({(point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f, normal, point.getDistance(),
                             point.m_appliedImpulse});
}

// Walks the pairs once, drops those not seen in this step and queues an event for each side that
// listens. Erasing from an unordered_map leaves pointers to its other elements valid, so the Pair
// pointers already queued survive.
void ContactTracker::BuildEvents() {
    _events.clear();
    auto push = [this](Kind kind, Collider* self, Collider* other, Pair* pair, bool trigger) {
        _events.push_back({kind, self->GetInstanceID(), other->GetInstanceID(), self, other, pair, trigger});
    };
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& p = it->second;
        if (p.seen != _step) {
            if (p.listenA) push(kExit, p.a, p.b, nullptr, p.trigger);
            if (p.listenB) push(kExit, p.b, p.a, nullptr, p.trigger);
            it = _pairs.erase(it);
            continue;
        }
        const Kind kind = p.created == _step ? kEnter : kStay;
        ++it;
        if (!p.listenA && !p.listenB) continue;
        if (kind == kStay) {
            // Bodies asleep on both sides have nothing new to say.
            const Rigidbody* ba = p.a->_runtime->body;
            const Rigidbody* bb = p.b->_runtime->body;
            // A side without a body counts as not awake, so a sleeping body on static ground gets
            // no stay. The pair itself remains, and its stays resume once the body wakes.
            const bool awake = (ba && !PhysicsWorld::IsSleeping(*ba)) || (bb && !PhysicsWorld::IsSleeping(*bb));
            if (!awake) continue;
        }
        if (p.listenA) push(kind, p.a, p.b, &p, p.trigger);
        if (p.listenB) push(kind, p.b, p.a, &p, p.trigger);
    }
    // The map's iteration order is arbitrary; sorting makes the callback order repeatable. The
    // kinds compare by their enum values, so kExit, kEnter and kStay must keep that order.
    std::sort(_events.begin(), _events.end(), [](const Event& x, const Event& y) {
        if (x.kind != y.kind) return x.kind < y.kind;
        if (x.selfId != y.selfId) return x.selfId < y.selfId;
        return x.otherId < y.otherId;
    });
}

void ContactTracker::Dispatch() {
    for (const Event& e : _events) {
        // A callback may have disabled or destroyed either side: its remaining events lapse.
        if (_forgotten.count(e.selfId) || _forgotten.count(e.otherId)) continue;
        Collider* self = e.self.Get();
        Collider* other = e.other.Get();
        if (!self || !other) continue;
        // Only the receiver is checked: an other side that is marked for destruction but still
        // exists is reported.
        if (self->IsMarkedForDestroy() || self->gameObject().IsMarkedForDestroy()) continue;
        if (e.trigger) {
            Deliver(*self, [&](Behaviour& m) {
                if (e.kind == kExit) {
                    m.OnTriggerExit(*other);
                } else if (e.kind == kEnter) {
                    m.OnTriggerEnter(*other);
                } else {
                    m.OnTriggerStay(*other);
                }
            });
            continue;
        }
        // One Collision object is refilled for successive events, so its contents hold only until
        // the next one.
        FillCollision(e, *self, *other);
        Deliver(*self, [&](Behaviour& m) {
            if (e.kind == kExit) {
                m.OnCollisionExit(_collision);
            } else if (e.kind == kEnter) {
                m.OnCollisionEnter(_collision);
            } else {
                m.OnCollisionStay(_collision);
            }
        });
    }
}

void ContactTracker::FillCollision(const Event& event, Collider& self, Collider& other) {
    Collision& c = _collision;
    Rigidbody* selfBody = self._runtime->body;
    Rigidbody* otherBody = other._runtime->body;
    auto velocity = [](const Rigidbody* body) {
        return body && body->_runtime ? FromBullet(body->_runtime->preStepVelocity) : Vector3::zero();
    };
    c._collider = &other;
    c._rigidbody = otherBody;
    c._relativeVelocity = velocity(otherBody) - velocity(selfBody);
    c._impulse = Vector3::zero();
    c._contacts.clear();
    // Exits carry no pair, so they report a relative velocity but no contacts and a zero impulse.
    if (!event.pair) return;
    const bool selfIsA = &self == event.pair->a;
    for (const RawContact& raw : event.pair->contacts) {
        // Stored normals point from b towards a; they are flipped when b is the receiver. Two
        // points with normal (0,1,0) for a and impulses 2 and 3 add up to (0,5,0) for a and
        // (0,-5,0) for b.
        const Vector3 normal = FromBullet(selfIsA ? raw.normal : -raw.normal);
        c._contacts.push_back({FromBullet(raw.point), normal, &self, &other, raw.separation});
        c._impulse += normal * raw.impulse;
    }
}

// To every behaviour on the collider's object and, when the body sits elsewhere, on the body's
// object: enabled or not, but not once marked for destruction.
template <class Fn>
void ContactTracker::Deliver(Collider& self, Fn&& fn) {
    // The targets are listed before the first call because a callback may add or remove
    // components, which would upset a loop over components(). Each Ref is looked up again just
    // before its turn.
    _targets.clear();
    auto collect = [this](const GameObject& go) {
        for (const auto& c : go.components())
            if (auto* m = CallbackTarget(c.get())) _targets.emplace_back(m);
    };
    collect(self.gameObject());
    const Rigidbody* body = self._runtime ? self._runtime->body : nullptr;
    if (body && &body->gameObject() != &self.gameObject()) collect(body->gameObject());
    for (size_t i = 0; i < _targets.size(); ++i) {
        Behaviour* m = _targets[i].Get();
        if (!m || m->IsMarkedForDestroy()) continue;
        ComponentScope scope(m);
        // An exception is logged here, so one failing behaviour does not keep the remaining
        // targets from their callbacks.
        try {
            fn(*m);
        } catch (const std::exception& ex) {
            Debug::LogException(ex.what());
        } catch (...) {
            Debug::LogException("unknown exception");
        }
    }
}

}  // namespace engine::detail
