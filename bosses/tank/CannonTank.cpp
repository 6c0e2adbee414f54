/*
 * Runs the tank's cannon: SetUp finds the shot's Animation and schedules LaserArrival, which plays
 * the door clip and starts the shooting. TargetAndFire turns the cannon towards the player's
 * plane, and TurnOnPipeColliders enables the pipes' colliders.
 */
#include "bosses/tank/CannonTank.h"

#include "bosses/weapons/TurretRules.h"
#include "core/plane/PlaneManager.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"

namespace gw {

void CannonTank::Methods(platform::MethodTable<CannonTank>& table) {
    AddLaserGunMethods(table);
    table.Add(kLaserArrival, &CannonTank::LaserArrival)
        .Add(kTargetAndFire, &CannonTank::TargetAndFire)
        .Add(kTurnOnPipeColliders, &CannonTank::TurnOnPipeColliders);
}

void CannonTank::SetUp() {
    // Three levels up, one more than for the plane's tail gun.
    shotAnimation = AnimationAbove(transform(), 3);
    Invoke(kLaserArrival, kLaserArrivalAfterStart);
}

void CannonTank::LaserArrival() {
    // A dead cannon has cancelled this call; one that comes anyway does nothing.
    if (dead()) return;
    PlayDefault(doorAnimation);
    StartShooting();
}

void CannonTank::TargetAndFire() {
    const PlaneManager* plane = PlaneManager::Instance();
    if (plane == nullptr || dead()) return;
    const float angle = CannonAngle(plane->transform().position() - transform().position());
    // About the -z axis a positive angle turns +y towards +x.
    const platform::Quaternion wanted = platform::Quaternion::AngleAxis(angle, {0.0f, 0.0f, -1.0f});
    // Scaling by the frame time keeps the turning speed independent of the frame rate, and
    // RotateTowards stops at the wanted rotation instead of passing it.
    transform().SetLocalRotation(platform::Quaternion::RotateTowards(
        transform().localRotation(), wanted, platform::Time::deltaTime() * kCannonTurnPerSecond));
}

void CannonTank::TurnOnPipeColliders() {
    // The collider sits on the parent of each pipe's hit object; a pipe lacking any of these is
    // skipped alone.
    for (const platform::Ref<platform::GameObject>* pipe : {&pipe1Hit, &pipe2Hit, &pipe3Hit}) {
        const platform::GameObject* hit = pipe->Get();
        platform::Transform* holder = hit != nullptr ? hit->transform().parent() : nullptr;
        auto* collider = holder != nullptr ? holder->gameObject().GetComponent<platform::Collider2D>() : nullptr;
        if (collider != nullptr) collider->SetEnabled(true);
    }
}

void CannonTank::PlayShot() {
    if (platform::Animation* clips = shotAnimation.Get()) clips->Play(kShotClip);
}

}  // namespace gw
