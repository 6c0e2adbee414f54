#pragma once

#include <array>

#include "bosses/BossFamily.h"
#include "core/sound/SoundManager.h"

namespace gw {

// The plane boss, stages 1, 4, 7...: what sets it apart from the ship and
// the tank. BossPlane is BossController<PlaneFamily>.
struct PlaneFamily {
    static constexpr BossKind kind = BossKind::Plane;

    // The part kinds, in the order of their health fields.
    enum class Part {
        SmallWingTurret,
        TailGun,
        WingTurretSmall,
        WingTurretLarge,
        WingLaserGunSmall,
        WingLaserGunLarge,
        MainGun,
    };

    // One part's health per kind; the template sets those it carries, the
    // set-up adds the stage bonus.
    struct PartHealths {
        int smallWingTurretHealth = 0;
        int tailGunHealth = 0;
        int wingTurretSmallHealth = 0;
        int wingTurretLargeHealth = 0;
        int wingLaserGunSmallHealth = 0;
        int wingLaserGunLargeHealth = 0;
        int mainGunHealth = 0;
    };

    static constexpr std::array<PartKind<PartHealths>, 7> kParts{{
        {&PartHealths::smallWingTurretHealth, "smallWingTurretHealth", "SmallWingTurret", PartCount::Doubled,
         BossWave::First},
        {&PartHealths::tailGunHealth, "tailGunHealth", "TailGun", PartCount::Single, BossWave::First},
        {&PartHealths::wingTurretSmallHealth, "wingTurretSmallHealth", "WingTurret", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::wingTurretLargeHealth, "wingTurretLargeHealth", "WingTurret", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::wingLaserGunSmallHealth, "wingLaserGunSmallHealth", "WingLaserGun", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::wingLaserGunLargeHealth, "wingLaserGunLargeHealth", "WingLaserGun", PartCount::Doubled,
         BossWave::Second, true},
        {&PartHealths::mainGunHealth, "mainGunHealth", "MainGun", PartCount::Single, BossWave::Third},
    }};

    // Parts per wave at grades 1, 2, 3, and the wing parts on each side
    // (half of the second wave).
    static constexpr std::array<WaveSizes, 3> kWaves{{{2, 2, 1}, {3, 4, 1}, {3, 8, 1}}};
    static constexpr std::array<int, 3> kWingsPerSide{1, 2, 4};

    // The life's times: the waves' waits, then the destruction counted from
    // DestroyBoss.
    static constexpr std::array<PhaseTime, kBossPhases> kPhases = LifePhases(
        {.explosionFades = 5.0f, .warpZone = 9.0f, .stageClear = 9.5f, .handBack = 10.5f});

    // Arrival and destruction. The plane's arrival and movement sounds come
    // from its arrival clip's events.
    static constexpr const char* kMovementClip = "BossPlaneMovement1";
    static constexpr SoundManager::Operation kArrivalSound = nullptr;
    static constexpr SoundManager::Operation kMovementSoundStop = &SoundManager::Stop_BossPlaneMovement;
    static constexpr DeathLook kDeathLook = DeathLook::DeathClip;
    // The back key's state is the quit confirmation through its death, and
    // into the next stage until play starts there.
    static constexpr bool kQuitPopupOnDeath = true;
    static constexpr RigDepth kRigDepth = RigDepth::CameraWorldZ;

    // The sprites its tint colours, 18 of them.
    static constexpr std::array<TintPath, 18> kTint{{
        {"AnimationHolder/PlaneBodyHolder", "PlaneBody"},
        {"AnimationHolder/PlaneBodyHolder", "PlaneBodyDamaged"},
        {"AnimationHolder/PlaneWingLeftHolder", "PlaneWing"},
        {"AnimationHolder/PlaneWingLeftHolder", "PlaneWingDamaged"},
        {"AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunBigLeft/AnimationHolder/Normal", "PlaneEngine"},
        {"AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunBigLeft/AnimationHolder/Damaged",
         "PlaneEngineDamaged"},
        {"AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunSmallLeft/AnimationHolder/Normal", "PlaneEngine"},
        {"AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunSmallLeft/AnimationHolder/Damaged",
         "PlaneEngineDamaged"},
        {"AnimationHolder/PlaneWingRightHolder", "PlaneWing"},
        {"AnimationHolder/PlaneWingRightHolder", "PlaneWingDamaged"},
        {"AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunBigRight/AnimationHolder/Normal", "PlaneEngine"},
        {"AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunBigRight/AnimationHolder/Damaged",
         "PlaneEngineDamaged"},
        {"AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunSmallRight/AnimationHolder/Normal", "PlaneEngine"},
        {"AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunSmallRight/AnimationHolder/Damaged",
         "PlaneEngineDamaged"},
        {"AnimationHolder/PlaneWingSmallLeftHolder/Normal", "PlaneWingSmall"},
        {"AnimationHolder/PlaneWingSmallLeftHolder/Damaged", "PlaneWingDamaged"},
        {"AnimationHolder/PlaneWingSmallRightHolder/Normal", "PlaneWingSmall"},
        {"AnimationHolder/PlaneWingSmallRightHolder/Damaged", "PlaneWingDamaged"},
    }};
};

}  // namespace gw
