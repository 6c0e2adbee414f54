/*
 * Describes the tank boss as compile-time data that the shared boss templates read. A part class
 * returns its Part from HealthKind(), and BossPartCore uses that value as an index into kParts. At
 * its start the part copies its kind's health from the boss, so the stage bonus has to be in
 * PartHealths by then. At its death BossPartCore looks up the kind's wave and wing flag in the
 * same row and reports them through PartDestroyed. The enum, kParts, kWaves and kWingsPerSide
 * therefore describe one set of parts and have to change together.
 */
#pragma once

#include <array>

#include "bosses/BossFamily.h"
#include "core/sound/SoundManager.h"

namespace gw {

// The tank boss, stages 3, 6, 9...: what sets it apart from the other two.
// BossTank is BossController<TankFamily>.
struct TankFamily {
    // A constant of the type, so a template that holds only the family, as BossPartCore does
    // through Boss::Descriptor, can tell which boss it serves without an object.
    static constexpr BossKind kind = BossKind::Tank;

    // The part kinds, in the order of their health fields.
    enum class Part {
        // Index 0 in kParts. The only single part of the second wave; its row sets no wing flag,
        // so Side() gives None and its death counts toward the wave but toward neither wing.
        Cannon,
        // Index 1. The pair makes up the whole first wave, which is why kWaves starts with 2 at
        // every grade.
        BottomTurret,
        // Index 2. A wing part: Side() reads the part's leftWing, so each copy has to carry the
        // right flag or its death is counted on the other wing.
        MiddleTurret,
        // Index 3. Fires in the second wave like the middle turrets but is no wing part, so
        // TopTurretTank needs no leftWing; its wreck swaps a wheel bumper instead of a wing.
        TopTurret,
        // Index 4. The other wing kind. It shares each side's count with the middle turret, so
        // where a side carries both, the wing is emptied only when both are gone.
        LaserGun,
        // Index 5, the last. The only kind of the third wave, which is why kWaves ends with 1 at
        // every grade.
        MainGun,
    };

    // One part's health per kind; the template sets those it carries, the
    // set-up adds the stage bonus.
    struct PartHealths {
        // The cannon copies this into its own health at its start and hits are taken from that
        // copy, so raising the field afterwards does not strengthen a cannon already started.
        int cannonHealth = 0;
        // One value for both turrets of the pair, not a sum to share: with 50 here, each turret
        // starts with 50 and the two together take 100 damage.
        int turretBottomHealth = 0;
        // Replaces the turret's own default of 10 even when it is still 0, since the start copies
        // whatever the boss holds for the kind. The default stays only for a turret with no boss.
        int turretMiddleHealth = 0;
        int turretTopHealth = 0;
        // Also given in full to the gun on each side; the two sides do not draw on a common value,
        // so one gun's death leaves the other's health as it was.
        int laserGunHealth = 0;
        int mainGunHealth = 0;
    };

    // Rows must stand in the order of Part, because the enum value is the index:
    // Part::MiddleTurret is 2 and has to find the turretMiddleHealth row. Swapping two rows still
    // compiles, but gives parts another kind's wave and wing flag. The closing `true` marks a wing
    // part; rows without it are not counted on a side. The compiler checks the member pointers but
    // not the strings beside them, so renaming a field or a part class means editing its string
    // here too.
    static constexpr std::array<PartKind<PartHealths>, 6> kParts{{
        {&PartHealths::cannonHealth, "cannonHealth", "CannonTank", PartCount::Single,
         BossWave::Second},
        {&PartHealths::turretBottomHealth, "turretBottomHealth", "BottomTurretTank", PartCount::Doubled,
         BossWave::First},
        {&PartHealths::turretMiddleHealth, "turretMiddleHealth", "MiddleTurretTank", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::turretTopHealth, "turretTopHealth", "TopTurretTank", PartCount::Doubled,
         BossWave::Second},
        {&PartHealths::laserGunHealth, "laserGunHealth", "LaserGunTank", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::mainGunHealth, "mainGunHealth", "TankMainGun", PartCount::Single,
         BossWave::Third},
    }};

    // Parts per wave at grades 1, 2, 3, and the wing parts on each side.
    static constexpr std::array<WaveSizes, 3> kWaves{{{2, 3, 1}, {2, 5, 1}, {2, 7, 1}}};
    // Counts one side only, while the second number in kWaves counts both sides and the parts that
    // are no wing parts. At grade 1 that is 2 x 1 wing parts and the cannon, 3; at grade 2, 2 x 2
    // and the cannon, 5; at grade 3 the two top turrets join them, 7. PartDestroyed reports when a
    // side is emptied, and the part that emptied it then shows the damaged wing, so these counts
    // have to match the wing parts really mounted at each grade.
    static constexpr std::array<int, 3> kWingsPerSide{1, 2, 2};

    // The life's times: the waves' waits, then the destruction counted from
    // DestroyBoss.
    static constexpr std::array<PhaseTime, kBossPhases> kPhases = LifePhases(kSinkingDestruction);

    // Arrival and destruction: it sinks back, stays where it went down while
    // the view scrolls on, and the rig keeps its depth when it is put back.
    static constexpr const char* kMovementClip = "TankMovement";
    // Holds the address of the operation, the form BossPartCore hands to SoundManager::Call;
    // nothing plays until shared code calls it.
    static constexpr SoundManager::Operation kArrivalSound = &SoundManager::Play_BossTankMovement;
    // Stops the very sound that kArrivalSound starts, so change the two as a pair; a stop for some
    // other sound would leave the movement sound running.
    static constexpr SoundManager::Operation kMovementSoundStop = &SoundManager::Stop_BossTankMovement;
    // Goes with kSinkingDestruction in kPhases: one picks how the boss goes down, the other how
    // long the steps take. Changing only one would run this look on another look's times.
    static constexpr DeathLook kDeathLook = DeathLook::Sinks;
    // Fixed for the type like the values around it, so it cannot differ by stage or grade.
    static constexpr bool kQuitPopupOnDeath = false;
    static constexpr RigDepth kRigDepth = RigDepth::RigZ;

    // The sprites its tint colours, 84 of them.
    static constexpr std::array<TintPath, 84> kTint{{
        {"AnimationHolder/TankBodyHolder/Normal", "ColorBossTankBody"},
        {"AnimationHolder/TankBodyHolder/Normal", "ColorBossTankCockpit"},
        {"AnimationHolder/TankBodyHolder/Normal", "ColorMainGun"},
        {"AnimationHolder/TankBodyHolder/Damaged", "ColorBossTank_56"},
        {"AnimationHolder/TankBodyHolder/Damaged", "ColorBossTank_63"},
        {"AnimationHolder/MainLaserRight/AnimationHolder/LaserHolder/AnimationHolder/Normal", "ColorBossTankEngine"},
        {"AnimationHolder/MainLaserRight/AnimationHolder/LaserHolder/AnimationHolder/Damaged",
         "ColorBossShipEngineDamaged"},
        {"AnimationHolder/MainLaserLeft/AnimationHolder/LaserHolder/AnimationHolder/Normal", "ColorBossTankEngine"},
        {"AnimationHolder/MainLaserLeft/AnimationHolder/LaserHolder/AnimationHolder/Damaged",
         "ColorBossShipEngineDamaged"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart1"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart2"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart3"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart4"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart5"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart6"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart7"},
        {"AnimationHolder/TurretUpper1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart8"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart1"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart2"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart3"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart4"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart5"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart6"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart7"},
        {"AnimationHolder/TurretUpper1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart8"},
        {"AnimationHolder/WingRightHolder/Normal", "ColorWingRight"},
        {"AnimationHolder/WingRightHolder/Damaged", "ColorWingRightDamaged"},
        {"AnimationHolder/WingLefttHolder/Normal", "ColorWingLeft"},
        {"AnimationHolder/WingLefttHolder/Damaged", "ColorWingRightDamaged"},
        {"AnimationHolder/TankMainCanonHolder/AnimationHolder/TankCanonHolder/Normal", "ColorCanonBody1"},
        {"AnimationHolder/TankMainCanonHolder/AnimationHolder/TankCanonHolder/Normal/ColorCanonBody1",
         "ColorCanonBody2"},
        {"AnimationHolder/TankMainCanonHolder/AnimationHolder/TankCanonHolder/Damaged", "ColorCanonBodyDamaged"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart1"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart2"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart3"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart4"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart5"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart6"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart7"},
        {"AnimationHolder/TurretLower1HolderRight/AnimationHolder/Hatch", "ColorBossShipSmallPart8"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart1"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart2"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart3"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart4"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart5"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart6"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart7"},
        {"AnimationHolder/TurretLower1HolderLeft/AnimationHolder/Hatch", "ColorBossShipSmallPart8"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder/MetalThingLowerLeftDown/MetalThingUpperLeftDown",
         "ColorOnMetalThing1"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder/MetalThingLowerLeftDown/MetalThingUpperLeftDown",
         "ColorOnMetalThing2"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder/MetalThingLowerLeftDownDamaged",
         "ColorOnMetalThing1"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder/MetalThingLowerLeftDownDamaged",
         "ColorOnMetalThing2"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder", "ColorWheelBumperLeftDown"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder", "ColorWheelBumperLeftDownDamaged"},
        {"AnimationHolder/TankWheelDownLeftHolder/AnimationHolder", "ColorWheelBumperShadow"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder/MetalThingLowerRightDown/MetalThingUpperRightDown",
         "ColorOnMetalThing1"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder/MetalThingLowerRightDown/MetalThingUpperRightDown",
         "ColorOnMetalThing2"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder/MetalThingLowerRightDownDamaged",
         "ColorOnMetalThing1"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder/MetalThingLowerRightDownDamaged",
         "ColorOnMetalThing2"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder", "ColorWheelBumperRightDown"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder", "ColorWheelBumperRightDownDamaged"},
        {"AnimationHolder/TankWheelDownRightHolder/AnimationHolder", "ColorWheelBumperShadow2"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1", "ColorWheelBumperRightUp"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1", "ColorWheelBumperShadow"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1", "ColorWheelBumperRightUpDamaged"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart1"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart2"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart3"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart4"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart5"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart6"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart7"},
        {"AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/TurretUpper2HolderRight/AnimationHolder/Hatch",
         "ColorBossShipSmallPart8"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2", "ColorWheelBumperLeftUp"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2", "ColorWheelBumperShadow"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2", "ColorWheelBumperLeftUpDamaged"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart1"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart2"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart3"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart4"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart5"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart6"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart7"},
        {"AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/AnimationHolder/Hatch",
         "ColorBossShipSmallPart8"},
    }};
};

}  // namespace gw
