#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace platform {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object, relative to its parent.
//
// The world pose is kept: it is worked out at most once after a change of the
// object's own local values or of any parent's (a change marks the object and
// its subtree), so reading positions is cheap however deep the hierarchy and
// however many readers there are. That is why the local values sit behind
// accessors: every write has to go through a setter that leaves the mark.
class Transform {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& local);

    GameObject& gameObject() const { return *owner_; }

    Vector3 position() const { return World().position; }
    void SetPosition(const Vector3& world);
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const { return World().scale; }

    Vector3 TransformPoint(const Vector3& local) const { return Place(World(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    // A child by name or relative path ("Holder/Text"); sees inactive children.
    Transform* Find(std::string_view path) const;

    // Grows each time the world pose may have changed (the object or a parent
    // was moved, turned, scaled or reparented): a reader that keeps something
    // worked out from the pose compares it with the value it saw last.
    std::uint32_t poseVersion() const { return poseVersion_; }

private:
    friend class GameObject;
    friend class World;

    // The object's pose in the world: the parent's kept pose composed with
    // the object's local values, one step per object however deep it sits.
    struct WorldPose {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        Vector3 scale{1, 1, 1};
        // Neither turned nor scaled in the world (rotation exactly identity,
        // scale exactly one): points only take the position's offset.
        bool plain = true;
    };

    // How much of the kept pose a change left standing. Whole subtrees move
    // by their root's position alone every frame (the camera's riders, a
    // boss and its parts), and a move turns and scales nothing: the rotation,
    // the scale and the step from the parent's position stay right, and only
    // the sum is done again. Ordered: each mark covers the ones before it.
    enum class Mark : std::uint8_t {
        Kept,
        Shifted,  // a parent's position moved: the step from it stands
        Placed,   // the own local position changed: the step is worked out again
        Stale,    // turned, scaled or reparented, here or above: everything again
    };

    explicit Transform(GameObject& owner) : owner_(&owner) {}

    const WorldPose& World() const {
        if (mark_ != Mark::Kept) Refresh();
        return world_;
    }
    void Refresh() const;
    // A point in the space of the object with this world pose, in the world.
    static Vector3 Place(const WorldPose& pose, const Vector3& local);
    // What Place adds to the pose's position for a point other than the origin.
    static Vector3 Step(const WorldPose& pose, const Vector3& local);
    // Marks this object at `mark` and everything below it at least Shifted
    // (Stale below a Stale mark). Below a marked object everything is marked
    // already, at least Shifted, and Stale below a Stale one: the walk stops
    // where it has nothing to add.
    void MarkMoved(Mark mark = Mark::Stale);

    // What readers of the pose touch comes first, side by side: the kept
    // pose, its mark, its version and the way up; then what a mark and a
    // recomputation touch besides.
    mutable WorldPose world_{};
    mutable Mark mark_ = Mark::Stale;
    // Whether the position is the parent's itself (a local position of
    // zero), else the parent's plus `step_`, the local position turned and
    // scaled by the parent's pose.
    mutable bool atParent_ = true;
    std::uint32_t poseVersion_ = 0;
    mutable Vector3 step_{};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};

    GameObject* owner_;
};

}  // namespace platform
