#pragma once

#include <string_view>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace platform {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object, relative to its parent.
// Local values are plain fields; world values are computed through the parents.
class Transform {
public:
    Vector3 localPosition{};
    Quaternion localRotation = Quaternion::identity();
    Vector3 localScale{1, 1, 1};

    GameObject& gameObject() const { return *owner_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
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

private:
    friend class GameObject;
    friend class World;

    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform
