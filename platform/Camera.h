#pragma once

#include "platform/Behaviour.h"
#include "platform/Ray.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {

// An orthographic camera looking along +z. `orthographicSize` is half the
// view's height in world units; the width follows the screen's aspect.
class Camera final : public Behaviour {
public:
    float orthographicSize = 5.0f;

    // The camera tagged "MainCamera" (the first active one), or null.
    static Camera* main();

    float aspect() const;
    float halfWidth() const { return orthographicSize * aspect(); }

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The view's rectangle in world x and y: minimum and maximum corners.
    void ViewRect(Vector2& min, Vector2& max) const;
};

}  // namespace platform
