/*
 * Keeps a tree of local poses and composes world values by walking up the parent chain on each
 * read, so moving a parent needs no update of its children. The setters convert a world value into
 * the parent's space, store it, then call Touch to stamp a new version. Angles written by the
 * caller are remembered beside the quaternion, so that they can be read back as written. SetParent
 * relinks the tree, keeps the scene's root list in step and hands over to World, which may move
 * the object to another scene and run its callbacks.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Into [0, 360): Repeat can land on 360 itself when a small negative angle rounds up.
float WrapAngle(float degrees) {
    const float a = Mathf::Repeat(degrees, 360.0f);
    return a >= 360.0f ? 0.0f : a;
}

Vector3 NormalizedAngles(const Vector3& e) { return {WrapAngle(e.x), WrapAngle(e.y), WrapAngle(e.z)}; }

// An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN, which would
// spread into stored positions.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 InverseScale(const Vector3& v, const Vector3& s) {
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}

}  // namespace

// Parent, children, version, write count and the observed flag stay at their defaults, so a copy
// is in no child list. The world hint may be copied because eulerAngles compares it with the
// actual world rotation before using it.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale),
      _eulerHint(other._eulerHint),
      _eulerHintValid(other._eulerHintValid),
      _worldEulerHint(other._worldEulerHint),
      _worldEulerRotation(other._worldEulerRotation),
      _worldEulerHintValid(other._worldEulerHintValid) {}

// Versions come from one counter shared by all transforms, so no two changes get the same number.
// Children are not stamped: their world pose moves with this one while their own version stays.
void Transform::Touch() {
    hasChanged = true;
    _version = ++_latestVersion;
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

// Version and write count go up even when the value is unchanged, but the observer hears only of a
// real difference in the local position. It is told after the store, so it reads the new value.
void Transform::SetPosition(const Vector3& position) {
    const Vector3 before = _localPosition;
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    ++_positionWrites;
    Touch();
    if (!_localPosition.Equals(before)) Notify(TransformChange::Moved);
}

void Transform::SetLocalPosition(const Vector3& position) {
    const Vector3 before = _localPosition;
    _localPosition = position;
    ++_positionWrites;
    Touch();
    if (!_localPosition.Equals(before)) Notify(TransformChange::Moved);
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so the local part is the parent's inverse applied on the
    // left.
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation;
    _eulerHintValid = false;
    _worldEulerHintValid = false;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    _eulerHintValid = false;
    _worldEulerHintValid = false;
    Touch();
}

// Under a parent the written world angles stand while the world rotation is still the one they
// made; turning the parent (or this) changes it, and the angles are derived again.
Vector3 Transform::eulerAngles() const {
    if (!_parent) return localEulerAngles();
    const Quaternion world = rotation();
    if (_worldEulerHintValid && world.Equals(_worldEulerRotation)) return _worldEulerHint;
    return world.eulerAngles();
}

// The hint is stored after SetRotation, which clears the flag. The rotation kept beside it is read
// back through the parent chain, since rounding there can differ slightly from Euler(degrees) and
// eulerAngles compares against the composed value.
void Transform::SetEulerAngles(const Vector3& degrees) {
    if (!_parent) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(Quaternion::Euler(degrees));
    _worldEulerHint = NormalizedAngles(degrees);
    _worldEulerRotation = rotation();
    _worldEulerHintValid = true;
}

// Different angle triples can describe one rotation, so deriving them from the quaternion might
// not return what was written.
Vector3 Transform::localEulerAngles() const {
    return _eulerHintValid ? _eulerHint : _localRotation.eulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    _localRotation = Quaternion::Euler(degrees);
    // Angles are stored wrapped: writing -90 reads back as 270.
    _eulerHint = NormalizedAngles(degrees);
    _eulerHintValid = true;
    _worldEulerHintValid = false;
    Touch();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    Touch();
}

// Multiplies scales per axis and ignores rotation: 2 under a parent of 3 gives 6. With rotated
// children under uneven scale this is an approximation, as a skew does not fit in three numbers.
Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
void Transform::SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::right(), right)); }

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // Targets closer than about 1e-6 units give no usable direction, so the current rotation is
    // kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * q);
    } else {
        const Quaternion world = rotation();
        // The product reduces to q * world, a turn about the world axes, whereas the Self branch
        // multiplies on the right to turn about the object's own axes.
        SetRotation(world * (Quaternion::Inverse(world) * q * world));
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

// Swings the offset from the pivot, then turns the object by the same amount. Half a turn about y
// around the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // TransformDirection applies rotation without scale, so the distance moved is in world units
    // even for a scaled object.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// Applies scale, rotation, then offset, and repeats that in each ancestor. With no rotation, scale
// 2 and offset 1, x = 1 becomes 3.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    const Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, p);
    return _parent ? _parent->TransformPoint(local) : local;
}

// Undoes TransformPoint in the opposite order: outermost ancestor first, then offset, rotation and
// scale. In the example there, 3 goes back to 1.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    return InverseScale(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 local = _localRotation * Vector3::Scale(_localScale, v);
    return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
    return InverseScale(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so making an object its own child is refused too.
    // A cycle would make the recursive world reads endless.
    for (Transform* t = parent; t; t = t->_parent)
        if (t == this) {
            Debug::LogError("Cannot make '" + gameObject().name() + "' a child of its own descendant.");
            return;
        }
    // The world pose must be read before the links change, because it is composed through the old
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject& go = gameObject();
    // The observer hears twice: here while the old parent is still linked, and at the end when the
    // new one is.
    Notify(TransformChange::Parent);
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        std::erase(go._scene->roots, &go);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        go._scene->roots.push_back(&go);
    }
    if (worldPositionStays) {
        // Re-expresses the saved pose under the new parent. A zero parent scale on an axis gives a
        // local scale of 0 there.
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        _localScale = parent ? InverseScale(worldScale, parent->lossyScale()) : worldScale;
        _eulerHintValid = false;
        ++_positionWrites;
    }
    ++_hierarchyVersion;
    Touch();
    // Called once links and pose are final, since it may run OnEnable, OnDisable or Awake code
    // that reads them.
    World::Get().OnParentChanged(go);
    Notify(TransformChange::Parent);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

// Takes the first child with each name and does not backtrack: with two children "A", of which the
// second alone holds "B", "A/B" gives null. An empty path gives null, and "A/" finds the same as
// "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &parent) return true;
    return false;
}

namespace {
// The index counts positions after the item has been taken out: moving a to 2 in a, b, c, d gives
// b, c, a, d. Out-of-range values are clamped to the ends.
template <class List, class T>
void MoveInList(List& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const auto& roots = gameObject()._scene->roots;
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        MoveInList(_parent->_children, this, index);
    } else {
        MoveInList(gameObject()._scene->roots, &gameObject(), index);
    }
    Touch();
    Notify(TransformChange::Order);
}

// The huge index relies on the clamp in MoveInList to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Each SetParent call removes the child from _children, which ends the loop. Working from the
// back, children A, B, C join the root list as C, B, A.
void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->SetParent(nullptr, true);
}

}  // namespace engine
