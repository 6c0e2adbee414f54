#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animation;
class GameObject;
}  // namespace platform

namespace gw {

// Drives a boss laser gun's beam, from the event "FireLaser" of the gun's
// shot clip: the beam comes out ("LaserLaunch" on the laser object), stays
// `LaserDuration`, is drawn back in (the clip backwards) and rewound a second
// after that. It switches no collider; the beam hurts the plane while it is out.
class FireLaserEvent : public platform::Behaviour {
public:
    static constexpr const char* kFireLaser = "FireLaser";
    static constexpr const char* kLaserInverse = "LaserInverse";
    static constexpr const char* kResetAnimation = "ResetAnimation";
    static constexpr const char* kLaserLaunch = "LaserLaunch";
    static constexpr float kRewindAfter = 1.0f;  // past LaserDuration, from the retract

    // The laser object: its animation's default clip "LaserLaunch" extends
    // the beam, its first child is the beam (tag "Laser", layer "EnemyBullet",
    // with the damage it deals).
    platform::Ref<platform::GameObject> Laser;
    float LaserDuration = 2.0f;
    // The delayed retract plays the clip backwards; a dying gun clears it, as
    // it has drawn the beam in itself.
    bool dontInvertLaser = true;
    bool laserShooting = false;  // the beam is out

    static void Methods(platform::MethodTable<FireLaserEvent>& table);

    void FireLaser();
    void LaserInverse();
    void ResetAnimation();

    // Sets "LaserLaunch" to its end at speed -1; plays it when `play`.
    void Reverse(bool play);
    // The laser object's first child.
    platform::GameObject* Beam() const;

private:
    platform::Animation* LaserAnimation() const;
};

}  // namespace gw
