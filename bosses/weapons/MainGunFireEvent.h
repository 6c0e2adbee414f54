#pragma once

#include <optional>

#include "bosses/weapons/MainGunRules.h"
#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace gw {

// The weapon driver on every boss main gun: the regular volley, a fan of
// bullets along its trajectory clip, and the boss's unique weapon. The main
// gun beside it decides when either fires and sets the parameters: volleys
// and their speed, the regular damage, the boss level and the phase flags.
//
// Its damages go into the weapon templates themselves, once per boss, a
// second after it comes up; every copy made afterwards carries them.
class MainGunFireEvent : public platform::Behaviour {
public:
    static constexpr const char* kSetDamage = "SetDamage";
    static constexpr const char* kFire = "Fire";
    static constexpr const char* kUniqueFire = "UniqueFire";
    static constexpr const char* kTurnOffLasers = "TurnOffLasers";
    static constexpr const char* kDisableUniqueWeapon = "DisableUniqueWeapon";
    static constexpr const char* kVolleyClip = "MainGunBulletTrajectory_Animation";
    static constexpr const char* kLaserLaunchClip = "LaserLaunch";
    static constexpr const char* kRocketDeathClip = "Death";

    // `lasers`: whether a four-laser copy is out.
    static constexpr int kNoLasers = 0;
    static constexpr int kLasersOut = 1;
    static constexpr int kLasersRetracted = 2;  // the main gun fell while they were out

    // Set in the boss template.
    platform::Ref<platform::GameObject> mainGunWeapon;
    float speed = 1.0f;
    bool dontFire = false;
    platform::Ref<platform::GameObject> gun;         // the latest unique copy
    platform::Ref<platform::GameObject> gunRegular;  // the latest volley
    int numberOfAttacks = 1;
    int numberOfAttacksUnique = 1;
    platform::Ref<platform::GameObject> uniqueWeapon;
    int bossLevel = 1;
    int lasers = kNoLasers;
    int regularDamage = 0;
    int uniqueDamage = 0;
    bool stopRotate = false;
    int laserRotationAngle = kMainGunFire.laserRotationAngle;
    bool thirdWaveEnabled = false;

    static void Methods(platform::MethodTable<MainGunFireEvent>& table);

    // The weapon draw, then the damages a second later.
    void Start() override;
    void SetDamage();
    // One regular attack, unless the gun is on its way in or out.
    void Fire();
    // One unique attack of the boss level.
    void UniqueFire();
    // A four-laser copy that is out retracts: the main gun has fallen.
    void TurnOffLasers();
    void DisableUniqueWeapon();

    platform::Routine FireAll();
    platform::Routine FireUnique();
    platform::Routine RotateLaser();
    platform::Routine DisableUnique();

    // No unique weapon to fire: the template's is missing, or the drawn one
    // failed to load.
    bool uniqueDisabled() const { return !uniqueWeapon; }

private:
    platform::GameObject& MakeCopy(const platform::GameObject& weapon, const UniqueWeaponEntry& placement);
    platform::Routine Waves(platform::Ref<platform::GameObject> copy);
    platform::Routine LaunchOneByOne(platform::Ref<platform::GameObject> copy, bool turnBlades);
    platform::Routine Spin(platform::Ref<platform::GameObject> copy, bool reversing);
    void Retract();
    void PlayLaunchSound(platform::GameObject& copy) const;
};

}  // namespace gw
