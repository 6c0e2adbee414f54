/*
 * Launches, steers and recycles one pooled bullet. A gun writes enemyPosition and sets
 * initialized; the next Update calls Launch, which fixes the heading once, and later updates move
 * along it without following the plane. Before each move the bullet is checked against the
 * camera's view, and both that check and OnBecameInvisible end in ResetBullet. The two free
 * functions hold the geometry and touch no component state.
 */
#include "enemies/EnemyBullet.h"

#include <cmath>

#include "core/plane/PlaneManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::Vector2;
using platform::Vector3;

// ---------------------------------------------------------------------------
// Rules

std::optional<Vector3> AimedDirection(Vector3 from, Vector3 target, float* distanceOut) {
    const Vector3 toTarget = target - from;
    // From (0, 2, 0) to (2, 0, 0) the unit vectors lie about 1.41 apart, so the direction (0.71,
    // -0.71, 0) becomes (0.5, -0.5, 0). The z part is not divided, so at differing depths the
    // divisor changes the heading too.
    const float divisor = Vector3::Distance(target.normalized(), from.normalized());
    if (distanceOut != nullptr) *distanceOut = divisor;
    Vector3 direction = toTarget.normalized();
    // Written as a negated test so that a NaN divisor is refused as well as zero.
    if (direction == Vector3::zero() || !(divisor > 0.0f)) return std::nullopt;
    direction.x /= divisor;
    direction.y /= divisor;
    // Only the heading matters from here on: the flight normalises it again.
    const Vector3 heading = direction.normalized();
    if (!std::isfinite(heading.x) || !std::isfinite(heading.y) || !std::isfinite(heading.z) ||
        heading == Vector3::zero()) {
        return std::nullopt;
    }
    return direction;
}

bool FarOutsideView(Vector2 point, Vector2 viewMin, Vector2 viewMax, float margin) {
    return point.x < viewMin.x - margin || point.x > viewMax.x + margin || point.y < viewMin.y - margin ||
           point.y > viewMax.y + margin;
}

// ---------------------------------------------------------------------------
// Component

void EnemyBullet::Methods(platform::MethodTable<EnemyBullet>& table) {
    table.Add(kResetBullet, &EnemyBullet::ResetBullet);
}

void EnemyBullet::Update() {
    if (available) {
        // The launch frame only places and aims the bullet; it first moves on the following
        // update.
        if (initialized) Launch();
        return;
    }
    if (LostOutsideView()) {
        ResetBullet();
        return;
    }
    const Vector3 heading = straightFlight_ ? Vector3::down() : directionVector.normalized();
    transform().Translate(heading * (platform::Time::deltaTime() * static_cast<float>(speed)));
}

void EnemyBullet::Launch() {
    available = false;
    initialized = false;
    startTime = platform::Time::time();
    platform::Transform& own = transform();
    // Keeps the bullet's own depth; only x and y come from the gun.
    own.SetPosition({enemyPosition.x, enemyPosition.y, own.position().z});

    // Straight down is assumed until an aim succeeds, so each early return below leaves a usable
    // flight and nothing carries over from the previous one.
    straightFlight_ = true;
    if (FireStraight) return;
    const PlaneManager* plane = PlaneManager::Instance();
    if (plane == nullptr) {
        // Nothing to aim at: the shot still leaves, straight down.
        directionVector = Vector3::down();
        return;
    }
    const Vector3 from = own.position();
    targetPosition = plane->transform().position() + Vector3{0.0f, 0.0f, kAimDepthOffset};
    endPosition = targetPosition;
    if (const std::optional<Vector3> aimed = AimedDirection(from, targetPosition, &distance)) {
        directionVector = *aimed;
        straightFlight_ = false;
    } else {
        directionVector = Vector3::down();
    }
}

bool EnemyBullet::LostOutsideView() {
    platform::Camera* camera = camera_.Get();
    // The camera is kept between frames and looked up again once it is gone or switched off. With
    // none at all, the bullet is not counted as lost.
    if (camera == nullptr || !camera->gameObject().activeInHierarchy()) {
        camera = platform::Camera::main();
        camera_ = camera;
    }
    if (camera == nullptr) return false;
    Vector2 viewMin{};
    Vector2 viewMax{};
    camera->ViewRect(viewMin, viewMax);
    return FarOutsideView(transform().position().xy(), viewMin, viewMax, kLostMargin);
}

void EnemyBullet::OnBecameInvisible() { ResetBullet(); }

void EnemyBullet::ResetBullet() {
    // Becoming invisible can also reach a waiting or armed bullet; returning here leaves an armed
    // one ready to launch.
    if (available) return;
    available = true;
    transform().SetLocalPosition(Vector3::zero());
}

}  // namespace gw
