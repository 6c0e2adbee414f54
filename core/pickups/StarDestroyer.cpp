#include "core/pickups/StarDestroyer.h"

#include "core/TagsAndLayers.h"
#include "core/plane/TovikPlane.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

void StarDestroyer::Awake() {
    // Taken as the star is made rather than at its first frame: a star
    // dropped inside the magnet field meets it before that frame comes.
    if (platform::Camera* camera = platform::Camera::main()) mainCameraPosition = &camera->gameObject();
    if (platform::Transform* holder = transform().parent()) parentPosition = &holder->gameObject();
}

void StarDestroyer::OnBecameInvisible() {
    platform::Transform* holder = transform().parent();
    platform::Transform* root = holder != nullptr ? holder->parent() : nullptr;
    platform::GameObject* camera = mainCameraPosition.Get();
    if (root == nullptr || camera == nullptr) return;
    // Strictly below: one that leaves beside or above the view stays.
    if (transform().position().y < camera->transform().position().y - kCullDistance) {
        platform::Destroy(root->gameObject());
    }
}

void StarDestroyer::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject().CompareTag(kTags.magnet)) return;
    dragging = true;
    // Entering the field again while pulled does not pull twice as fast.
    if (pulling()) return;
    pull_ = StartRoutine(MagnetDrag());
}

platform::Routine StarDestroyer::MagnetDrag() {
    while (dragging) {
        const TovikPlane* plane = TovikPlane::Instance();
        platform::GameObject* holder = parentPosition.Get();
        if (plane == nullptr || holder == nullptr) {
            dragging = false;
            co_return;
        }
        platform::Transform& moved = holder->transform();
        const platform::Vector3 from = moved.position();
        const platform::Vector3 planeAt = plane->transform().position();
        const platform::Vector3 target{planeAt.x, planeAt.y, from.z};
        // Scaled by game time: ten times slower in slow time, still in pause.
        moved.SetPosition(platform::Vector3::MoveTowards(from, target, kPullSpeed * platform::Time::deltaTime()));
        co_await platform::NextFrame{};
    }
}

}  // namespace gw
