/*
 * Finds the main camera and converts points between world, viewport and screen pixels for an
 * orthographic view. Viewport coordinates, 0 to 1 across the view, are the middle step: the screen
 * conversions only scale by the pixel size and leave position and rotation to the viewport ones.
 * Screen sizes are read from the current engine at each call, so one must exist.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace platform {

Camera* Camera::main() {
    static const Name kMainCameraTag("MainCamera");
    // Cached: game code asks for it every frame, and a scene walk is not cheap.
    Ref<Camera>& cache = Engine::Current().mainCameraCache();
    // The cached camera is tested again on each call; one that is destroyed, inactive or tagged
    // otherwise leads to a new search.
    if (Camera* cached = cache.Get();
        cached != nullptr && cached->gameObject().activeInHierarchy() && cached->gameObject().CompareTag(kMainCameraTag)) {
        return cached;
    }
    GameObject* object = GameObject::FindWithTag(kMainCameraTag);
    Camera* found = object != nullptr ? object->GetComponent<Camera>() : nullptr;
    // A failed search stores null, so the next call searches again.
    cache = found;
    return found;
}

float Camera::aspect() const {
    const int height = Screen::height();
    // A 1080 by 1920 screen gives 0.5625; a height of 0 gives 1 and avoids the division.
    return height > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(height) : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = transform();
    // Maps 0..1 to -1..1 and then to half extents: with size 5 and aspect 0.5625, viewport (1,
    // 0.5) becomes local (2.8125, 0). z stays a distance along the view.
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth(), (viewport.y * 2.0f - 1.0f) * orthographicSize,
                        viewport.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    // Undoes ViewportToWorldPoint in reverse order: first the position, then the rotation.
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const float w = halfWidth();
    // A view without width or height has nothing to divide by, so that coordinate becomes the
    // middle, 0.5.
    return {w > 0 ? (local.x / w + 1.0f) * 0.5f : 0.5f,
            orthographicSize > 0 ? (local.y / orthographicSize + 1.0f) * 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return ViewportToWorldPoint({w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Orthographic: every ray runs along the view direction from the near plane.
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), (transform().rotation() * Vector3::forward()).normalized()};
}

void Camera::ViewRect(Vector2& min, Vector2& max) const {
    const Vector3 center = transform().position();
    // Built from position and half extents alone; the camera's rotation does not enter.
    const float w = halfWidth();
    min = {center.x - w, center.y - orthographicSize};
    max = {center.x + w, center.y + orthographicSize};
}

int Screen::width() { return Engine::Current().screen().width; }
int Screen::height() { return Engine::Current().screen().height; }

}  // namespace platform
