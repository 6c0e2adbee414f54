#pragma once

#include <optional>

#include "core/plane/PlaneManager.h"
#include "enemies/EnemyBullet.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace gw {

// The flight the two turret bullets share (SmallWingTurretBullet, which the
// turrets fire, and ShipTurretBullet): launched once from the gun, aimed at
// the plane's place at that moment, straight on at one speed until the
// plane, its shield or bomb resets it or it has left the view for good; then
// it destroys itself. Copies are never reused.
//
// `Self` gives `float LaunchSpeed(const platform::Vector3& target, const platform::Vector3& from)`.
template <class Self>
class BossTurretBullet : public platform::Behaviour {
public:
    static constexpr const char* kResetBullet = EnemyBullet::kResetBullet;
    static constexpr const char* kFireBullet = "FireBullet";
    // The aim point lies this far in front of the plane in depth.
    static constexpr float kAimDepthOffset = EnemyBullet::kAimDepthOffset;
    // Out of sight for good: this far past an edge of the view (its flight is
    // straight, so it never comes back), and never above the old line below
    // the camera.
    static constexpr float kOutOfSightMargin = 1.0f;
    static constexpr float kBelowCamera = 12.0f;

    bool available = true;  // cleared by the turret at launch; nothing sets it again
    platform::Vector3 direction{};
    platform::Ref<platform::GameObject> mainCameraPosition;
    float distance = 0.0f;
    platform::Vector3 targetPosition{};

    template <class T>
    static void AddBulletMethods(platform::MethodTable<T>& table) {
        table.Add(kResetBullet, &BossTurretBullet::ResetBullet).Add(kFireBullet, &BossTurretBullet::FireBullet);
    }

    void Start() override { KeepCamera(); }

    // The turret has cleared `available` and put the bullet at its gun.
    void FireBullet() { StartRoutine(BulletFired()); }

    // From the plane, its shield or its bomb; a bullet not in flight (the
    // template) ignores it.
    void ResetBullet() {
        if (available) return;
        platform::Destroy(gameObject());
    }

    bool flying() const { return !available; }

private:
    platform::Routine BulletFired() {
        const platform::Vector3 from = transform().position();
        const PlaneManager* plane = PlaneManager::Instance();
        targetPosition = (plane != nullptr ? plane->transform().position() : from + platform::Vector3::down()) +
                         platform::Vector3{0.0f, 0.0f, kAimDepthOffset};
        // Where the aim cannot be taken (the plane on the bullet's own ray
        // from the origin, or no plane at all) it flies straight down.
        const std::optional<platform::Vector3> aimed = AimedDirection(from, targetPosition, &distance);
        direction = aimed ? *aimed : platform::Vector3::down();
        const float speed = static_cast<Self&>(*this).LaunchSpeed(targetPosition, from);
        const platform::Vector3 heading = direction.normalized();
        while (!available && gameObject().activeInHierarchy()) {
            co_await platform::NextFrame{};
            if (OutOfSight()) {
                platform::Destroy(gameObject());
                co_return;
            }
            transform().Translate(heading * (platform::Time::deltaTime() * speed));
        }
    }

    void KeepCamera() {
        if (platform::Camera* view = platform::Camera::main()) mainCameraPosition = &view->gameObject();
    }

    bool OutOfSight() {
        if (!mainCameraPosition) KeepCamera();
        const platform::GameObject* cameraObject = mainCameraPosition.Get();
        const auto* view = cameraObject != nullptr ? cameraObject->GetComponent<platform::Camera>() : nullptr;
        if (view == nullptr) return false;
        platform::Vector2 viewMin{};
        platform::Vector2 viewMax{};
        view->ViewRect(viewMin, viewMax);
        const platform::Vector3 at = transform().position();
        if (at.y < viewMin.y && at.y < cameraObject->transform().position().y - kBelowCamera) return true;
        return FarOutsideView(at.xy(), viewMin, viewMax, kOutOfSightMargin);
    }
};

}  // namespace gw
