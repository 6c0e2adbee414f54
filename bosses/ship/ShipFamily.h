/*
 * Describes the ship boss as compile-time data for BossController<ShipFamily> and the ship's part
 * classes. The turrets and laser guns name their kind by a Part value; kParts ties each kind to a
 * health field, a class name and a wave, while kWaves and kWingsPerSide give the number of parts
 * at each grade. The other constants settle timing, sounds, destruction and tint. Only PartHealths
 * holds values that can change at run time.
 */
#pragma once

#include <array>

#include "bosses/BossFamily.h"
#include "core/sound/SoundManager.h"

namespace gw {

// The ship boss, stages 2, 5, 8...: what sets it apart from the other two.
// BossShip is BossController<ShipFamily>.
struct ShipFamily {
    static constexpr BossKind kind = BossKind::Ship;

    // The part kinds, in the order of their health fields.
    enum class Part {
        // The enumerators count from 0 in the order of the rows of kParts: BottomLaserGun is 0 and
        // the first row, MiddleTurret 2 and the third, MainGun 5 and the sixth. A kind inserted in
        // only one of them would shift those after it out of step.
        BottomLaserGun,
        BottomTurret,
        MiddleTurret,
        TopTurret,
        MiddleLaserGun,
        // Its row in kParts says ShipMainGun, as the class called MainGun in this namespace is the
        // plane's.
        MainGun,
    };

    // One part's health per kind; the template sets those it carries, the
    // set-up adds the stage bonus.
    struct PartHealths {
        // MiddleTurret returns the same Part on the left and the right wing, so one field serves
        // the pair. A kind the template leaves out starts at 0.
        int bottomGunHealth = 0;
        // The turret fields turn their kinds' words round: turretBottomHealth belongs to
        // BottomTurret.
        int turretBottomHealth = 0;
        int turretMiddleHealth = 0;
        int turretTopHealth = 0;
        int middleLaserGunHealth = 0;
        int mainGunHealth = 0;
    };

    // A row holds the health field, its name as text, the part's class name, whether it is single
    // or a pair, its wave, and a flag for wing parts. TopTurret is in the second wave without the
    // flag, because it rises from the deck and belongs to neither wing. The sums match grade 3 in
    // kWaves: 1 + 2 = 3 parts in the first wave, 2 + 2 + 2 = 6 in the second, 1 in the third.
    static constexpr std::array<PartKind<PartHealths>, 6> kParts{{
        {&PartHealths::bottomGunHealth, "bottomGunHealth", "BottomLaserGun", PartCount::Single,
         BossWave::First},
        {&PartHealths::turretBottomHealth, "turretBottomHealth", "BottomTurret", PartCount::Doubled,
         BossWave::First},
        {&PartHealths::turretMiddleHealth, "turretMiddleHealth", "MiddleTurret", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::turretTopHealth, "turretTopHealth", "TopTurret", PartCount::Doubled,
         BossWave::Second},
        {&PartHealths::middleLaserGunHealth, "middleLaserGunHealth", "MiddleLaserGun", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::mainGunHealth, "mainGunHealth", "ShipMainGun", PartCount::Single,
         BossWave::Third},
    }};

    // Parts per wave at grades 1, 2, 3, and the wing parts on each side.
    static constexpr std::array<WaveSizes, 3> kWaves{{{2, 2, 1}, {3, 4, 1}, {3, 6, 1}}};
    // Counts only the flagged kinds, MiddleTurret and MiddleLaserGun. At grade 3 the second wave
    // has 6 parts: 2 on each wing make 4, and the top turrets are the other 2. Half the wave,
    // which is right for the plane, would give 3 here.
    static constexpr std::array<int, 3> kWingsPerSide{1, 2, 2};

    // The life's times: the waves' waits, then the destruction counted from
    // DestroyBoss.
    static constexpr std::array<PhaseTime, kBossPhases> kPhases = LifePhases(kSinkingDestruction);

    // Arrival and destruction: it sinks back, stays where it went down while
    // the view scrolls on, and the rig keeps its depth when it is put back.
    static constexpr const char* kMovementClip = "BossPlaneMovement1";
    // The plane has nullptr here because its arrival clip's events make the sound; the ship's is
    // given here, and kMovementSoundStop is its counterpart.
    static constexpr SoundManager::Operation kArrivalSound = &SoundManager::Play_BossShipMovement;
    static constexpr SoundManager::Operation kMovementSoundStop = &SoundManager::Stop_BossShipMovement;
    static constexpr DeathLook kDeathLook = DeathLook::Sinks;
    static constexpr bool kQuitPopupOnDeath = false;
    static constexpr RigDepth kRigDepth = RigDepth::RigZ;

    // The sprites its tint colours, 36 of them.
    static constexpr std::array<TintPath, 36> kTint{{
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart1"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart4"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart44"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart5"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart6"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart7"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Normal", "ColorBossShipPart8"},
        {"AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Damaged", "ColorBossShipPart1Damaged"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart1"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart2"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart3"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart4"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart5"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart6"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart7"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart8"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart1"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart2"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart3"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart4"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart5"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart6"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart7"},
        {"AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart8"},
        {"AnimationHolder/ShipBodyHolder/MainLaser/AnimationHolder/LaserHolder/AnimationHolder/Normal",
         "ColorBossShipEngine"},
        {"AnimationHolder/ShipBodyHolder/MainLaser/AnimationHolder/LaserHolder/AnimationHolder/Damaged",
         "ColorBossShipEngineDamaged"},
        {"AnimationHolder/ShipBodyHolder/LaserRightHolder/AnimationHolder/Normal", "ColorBossShipEngine"},
        {"AnimationHolder/ShipBodyHolder/LaserRightHolder/AnimationHolder/Damaged", "ColorBossShipEngineDamaged"},
        {"AnimationHolder/ShipBodyHolder/LaserLeftHolder/AnimationHolder/Normal", "ColorBossShipEngine"},
        {"AnimationHolder/ShipBodyHolder/LaserLeftHolder/AnimationHolder/Damaged", "ColorBossShipEngineDamaged"},
        {"AnimationHolder/RightWingHolder/Normal", "ColorBossShipPart3"},
        {"AnimationHolder/RightWingHolder/Normal", "ColorBossShipPart9"},
        {"AnimationHolder/RightWingHolder/Damaged", "ColorBossShipPart3Damaged"},
        {"AnimationHolder/LeftWingHolder/Normal", "ColorBossShipPart3"},
        {"AnimationHolder/LeftWingHolder/Normal", "ColorBossShipPart9"},
        {"AnimationHolder/LeftWingHolder/Damaged", "ColorBossShipPart3Damaged"},
    }};
};

}  // namespace gw
