#pragma once
// Position, rotation and scale relative to the parent; world values are composed on read.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// What changed about a transform, for the observer of observed transforms.
enum class TransformChange { Moved, Parent, Order };

class Transform : public Component {
public:
    Transform() = default;
    // The hierarchy is rebuilt by Instantiate; a copy keeps only the local pose.
    Transform(const Transform& other);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);

    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);

    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void SetForward(const Vector3& forward);
    void SetUp(const Vector3& up);
    void SetRight(const Vector3& right);

    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // Finds a descendant by "A/B/C" path of names, active or not.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void DetachChildren();

    // UI rects ask to hear of their object's moves, sibling moves and parent changes (before and
    // after), so the layout step reruns only where something changed. One observer serves all.
    using ChangeObserver = void (*)(Transform&, TransformChange);
    static void SetChangeObserver(ChangeObserver observer) { _observer = observer; }
    void SetObserved(bool observed) { _observed = observed; }
    // Bumped by every parent change anywhere: what derives from the parent chain checks it.
    static uint64_t hierarchyVersion() { return _hierarchyVersion; }

    // Raised after any change of the local pose; physics and UI layout listen.
    bool hasChanged = false;
    uint64_t version() const { return _version; }
    // Counts writes of the local position, a write of the same value and the one a parent change
    // keeping the world position makes included, so a UI rect can tell a placement from a move
    // of its parent.
    uint64_t positionWrites() const { return _positionWrites; }
    // The newest version any transform has: unchanged means no transform changed since it was read.
    static uint64_t latestVersion() { return _latestVersion; }

private:
    friend class World;
    friend class GameObject;
    void Touch();
    void Notify(TransformChange change) {
        if (_observed && _observer) _observer(*this, change);
    }
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    Vector3 _eulerHint = Vector3::zero();
    bool _eulerHintValid = true;
    Vector3 _worldEulerHint = Vector3::zero();  // what SetEulerAngles wrote under a parent
    Quaternion _worldEulerRotation;             // and the world rotation it made
    bool _worldEulerHintValid = false;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    uint64_t _version = 0;
    uint64_t _positionWrites = 0;
    bool _observed = false;
    static inline uint64_t _latestVersion = 0;
    static inline uint64_t _hierarchyVersion = 1;
    static inline ChangeObserver _observer = nullptr;
};

}  // namespace engine
