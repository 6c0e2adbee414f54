#include "platform/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/SameBits.h"
#include "platform/World.h"

namespace platform {

namespace {

// A finite value other than -0 is unchanged by adding a zero of either sign;
// -0 may become +0, and an infinity or NaN meets zero factors as NaN. Read
// from the bits, without branches: the pose reads ask it of every point.
constexpr bool SurvivesAddedZeros(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x7f800000u) != 0x7f800000u && bits != 0x80000000u;
}

constexpr bool SurvivesAddedZeros(const Vector3& v) {
    return SurvivesAddedZeros(v.x) & SurvivesAddedZeros(v.y) & SurvivesAddedZeros(v.z);
}

constexpr bool SurvivesAddedZeros(const Quaternion& q) {
    return SurvivesAddedZeros(q.x) & SurvivesAddedZeros(q.y) & SurvivesAddedZeros(q.z) & SurvivesAddedZeros(q.w);
}

// Exactly no turn: +0 axis (not -0) and w of one.
bool IsExactIdentity(const Quaternion& q) {
    return std::bit_cast<std::uint32_t>(q.x) == 0u && std::bit_cast<std::uint32_t>(q.y) == 0u &&
           std::bit_cast<std::uint32_t>(q.z) == 0u && q.w == 1.0f;
}

Vector3 DivideScale(const Vector3& v, const Vector3& scale) {
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

// An object neither turned nor scaled in the world only adds its offset to a
// point: with a rotation of exactly (+0, +0, +0, 1) and a scale of exactly
// one, every product the full formula takes with the rotation's axis is a
// zero, so it only adds zeros to the point, which a finite value other than
// -0 comes through bit for bit (+0 plus -0 is +0). Other points take the
// formula, so the shortcut never changes a result.
Vector3 Transform::Step(const WorldPose& pose, const Vector3& local) {
    if (pose.plain && SurvivesAddedZeros(local)) return local;
    return pose.rotation * Vector3::Scale(pose.scale, local);
}

Vector3 Transform::Place(const WorldPose& pose, const Vector3& local) {
    // The object's own origin is its position, whatever the pose.
    if (local == Vector3::zero()) return pose.position;
    return pose.position + Step(pose, local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const WorldPose& pose = World();
    const Vector3 offset = world - pose.position;
    // The inverse of an exact identity has a -0 axis and a w of one: it adds
    // zeros too, and dividing by a scale of one changes nothing.
    if (pose.plain && SurvivesAddedZeros(offset)) return offset;
    return DivideScale(Quaternion::Inverse(pose.rotation) * offset, pose.scale);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    const WorldPose& pose = World();
    if (pose.plain && SurvivesAddedZeros(local)) return local;
    return pose.rotation * local;
}

void Transform::Refresh() const {
    if (parent_ == nullptr) {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    } else {
        const WorldPose& up = parent_->World();
        // The step is what Place adds to the parent's position, so the sum
        // below gives Place's result to the bit.
        if (mark_ >= Mark::Placed) {
            atParent_ = localPosition_ == Vector3::zero();
            step_ = Step(up, localPosition_);
        }
        if (mark_ == Mark::Stale) {
            // Not turned itself: the product with an exact identity only adds
            // zeros to the parent's rotation (as for points above).
            world_.rotation = IsExactIdentity(localRotation_) && SurvivesAddedZeros(up.rotation)
                                  ? up.rotation
                                  : up.rotation * localRotation_;
            world_.scale = Vector3::Scale(up.scale, localScale_);
        }
        world_.position = atParent_ ? up.position : up.position + step_;
    }
    if (mark_ == Mark::Stale) world_.plain = IsExactIdentity(world_.rotation) && world_.scale == Vector3::one();
    mark_ = Mark::Kept;
}

void Transform::MarkMoved(Mark mark) {
    if (mark_ >= mark) return;
    const Mark was = mark_;
    mark_ = mark;
    if (was == Mark::Kept) {
        ++poseVersion_;
    } else if (mark != Mark::Stale) {
        return;  // everything below is marked Shifted at least, which is all this mark asks of it
    }
    const Mark below = mark == Mark::Stale ? Mark::Stale : Mark::Shifted;
    // The children lie apart in memory: asking for all of them before marking
    // the first lets their loads overlap.
    for (const Transform* child : children_) __builtin_prefetch(&child->mark_);
    for (Transform* child : children_) child->MarkMoved(below);
}

void Transform::SetLocalPosition(const Vector3& local) {
    // Writing the value already held changes no pose: nothing is marked.
    if (SameBits(localPosition_, local)) return;
    localPosition_ = local;
    MarkMoved(Mark::Placed);
}

void Transform::SetLocalRotation(const Quaternion& local) {
    if (SameBits(localRotation_, local)) return;
    localRotation_ = local;
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& local) {
    if (SameBits(localScale_, local)) return;
    localScale_ = local;
    MarkMoved();
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + delta);
    } else {
        SetPosition(position() + rotation() * delta);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner_->world().Reparent(*this, newParent, worldPositionStays);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        // A scene root counts among the scene's roots, as SetSiblingIndex orders them.
        if (owner_->isTemplate()) return 0;
        const std::vector<GameObject*>& roots = owner_->world().roots();
        const auto it = std::find(roots.begin(), roots.end(), owner_);
        return it != roots.end() ? static_cast<int>(it - roots.begin()) : 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i] == this) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) { owner_->world().SetSiblingIndex(*this, index); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_->name == segment) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace platform
