#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Collider2D;
class Renderer;
}  // namespace platform

namespace gw {

// On the bomb weapon and on the plane's shield: every enemy shot it touches
// is cleared (returned to its pool, or its collider switched off), and the
// shield flashes its hit look "ShieldHIT" when it takes one.
class Bomb : public platform::Behaviour {
public:
    static constexpr const char* kShieldHitChild = "ShieldHIT";
    static constexpr const char* kShieldHit = "ShieldHit";
    static constexpr const char* kShieldHitOff = "ShieldHitOff";
    static constexpr float kShieldHitTime = 0.1f;    // game seconds the flash stays after its first frame
    static constexpr float kMaceColliderOff = 1.0f;  // game seconds a touched mace stays harmless

    static void Methods(platform::MethodTable<Bomb>& table);

    // A flash cut short by the shield going off would leave the hit look on
    // for the next time it comes up.
    void OnEnable() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    platform::Routine ShieldHit();
    platform::Routine ShieldHitOff();
    // Switches the collider back on after kMaceColliderOff. It is run on the
    // collider itself, so it goes on when this weapon goes away first and
    // ends quietly when the mace is gone.
    static platform::Routine ActivatecCol(platform::Ref<platform::Collider2D> col);

private:
    platform::Renderer* HitLook() const;
    void SetHitLook(bool on) const;

    // Resolved at OnEnable, before any contact can reach the weapon.
    int enemyBulletLayer_ = -1;
};

}  // namespace gw
