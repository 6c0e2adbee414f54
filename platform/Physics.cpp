/*
 * Keeps a flat list of enabled box colliders and finds the nearest one a ray enters. Colliders
 * join and leave through OnEnable and OnDisable, and each one's listSlot holds its index in the
 * list, negative while it is not listed. A cast tries every box on a wanted layer, with no spatial
 * index, and keeps the smallest entry distance.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

void BoxCollider::OnEnable() { Engine::Current().physics3D().Add(*this); }

void BoxCollider::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->physics3D().Remove(*this);
}

void Physics3DWorld::Add(BoxCollider& box) {
    if (box.listSlot >= 0) return;
    box.listSlot = static_cast<std::int32_t>(boxes_.size());
    boxes_.push_back(&box);
}

void Physics3DWorld::Remove(BoxCollider& box) {
    if (box.listSlot < 0) return;
    const auto slot = static_cast<std::size_t>(box.listSlot);
    // The last box fills the gap, so removal takes constant time but does not keep the order. When
    // the box is itself the last, these writes change nothing, and its slot is cleared afterwards.
    boxes_[slot] = boxes_.back();
    boxes_[slot]->listSlot = static_cast<std::int32_t>(slot);
    boxes_.pop_back();
    box.listSlot = -1;
}

namespace {

// Distance along the ray at which it enters the box, in the box's own space;
// negative when it misses or starts inside.
float EnterDistance(const BoxCollider& box, const Ray& ray) {
    const Transform& t = box.transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion inverse = Quaternion::Inverse(t.rotation());
    const Vector3 half{std::fabs(box.size.x * scale.x) * 0.5f, std::fabs(box.size.y * scale.y) * 0.5f,
                       std::fabs(box.size.z * scale.z) * 0.5f};
    const Vector3 center = t.TransformPoint(box.center);
    // Only position and rotation are undone; scale is already in the half extents, so distances
    // along the ray stay as they are in the world.
    const Vector3 origin = inverse * (ray.origin - center);
    const Vector3 direction = inverse * ray.direction;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float h[3] = {half.x, half.y, half.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: no division, and the ray misses unless it starts between
        // them.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return -1.0f;
            continue;
        }
        float near = (-h[axis] - o[axis]) / d[axis];
        float far = (h[axis] - o[axis]) / d[axis];
        // With half 1, origin 5 and direction -1 the divisions give 6 and 4; swapped, the ray is
        // inside from 4 to 6.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return -1.0f;
    }
    return enter > 0.0f ? enter : -1.0f;
}

}  // namespace

bool Physics3DWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) const {
    bool found = false;
    for (BoxCollider* box : boxes_) {
        if (((layerMask >> (box->gameObject().layer & 31)) & 1u) == 0) continue;
        const float distance = EnterDistance(*box, ray);
        // Of two boxes at the same distance, the one earlier in the list wins.
        if (distance < 0.0f || distance > maxDistance || (found && distance >= hit.distance)) continue;
        hit = {box, ray.GetPoint(distance), distance};
        found = true;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return Engine::Current().physics3D().Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace platform
