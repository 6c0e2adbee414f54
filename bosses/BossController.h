#pragma once

#include <vector>

#include "bosses/BossFamily.h"
#include "bosses/BossRules.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace platform {
class Animation;
}

namespace gw {

// What the three boss controllers (BossPlane, BossShip, BossTank) share: the
// health pool made of the parts' healths, the set-up bonus and tint, the
// stage flow's hand-shake, the ride above the camera, the three waves, and
// the destruction that hands the stage back. `Family` is the boss's
// descriptor (bosses/plane/PlaneFamily.h and its twins); its `PartHealths`
// gives the controller one health field per part kind, by the kind's name.
//
// A boss's whole life is the routine BossLife, read top to bottom; the
// messages and calls below only tell it what happened.
//
// The parts (turrets, laser guns, the main gun) sit below the boss object and
// reach it through the pool interface: the kind's health at their start, HitPart
// for every hit, PartDestroyed at their death, and the main gun's DestroyBoss.
// The names and values the three bosses share.
struct BossNames {
    // Scene and template names.
    static constexpr const char* kHealthBarObject = "BossHealthBar";
    static constexpr const char* kDamageSprite = "BossHit";  // child of the boss, lit by a hit
    static constexpr const char* kDeathClip = "DeathAnimation";
    // Messages and calls by name.
    static constexpr const char* kFireAway = "FireAway";
    static constexpr const char* kEnableSecondWave = "EnableSecondWave";
    static constexpr const char* kEnableThirdWave = "EnableThirdWave";
    static constexpr const char* kSetHealthBar = "SetHealthBar";
    static constexpr const char* kTurnOffDamageSprite = "TurnOffDamageSprite";
    static constexpr const char* kDestroyBoss = "DestroyBoss";

    static constexpr int kPoolBeforeSetUp = 400;
    static constexpr float kDamageSpriteTime = 0.15f;
    // The warp zone hangs from the main camera, in front of the view.
    static constexpr platform::Vector3 kWarpZonePlace{0.0f, 3.75f, 27.0f};
    // A sinking boss drops back this far in depth, and the scroll eases to this.
    static constexpr float kSinkDepth = 5.0f;
    static constexpr float kSunkScrollSpeed = 4.5f;
};

template <class Family>
class BossController : public platform::Behaviour, public Family::PartHealths {
    static_assert(WellFormedFamily<Family>(), "a boss family names one main gun, doubled wing kinds, "
                                              "three grades of waves and its phases in order");

public:
    using Descriptor = Family;
    using Part = typename Family::Part;

    // ----- set in the template
    int availableTerrainType = -1;  // the terrain kind it needs under it; -1 any
    float bgMovingSpeed = 4.0f;     // the scroll while it fights
    int health = BossNames::kPoolBeforeSetUp;  // the pool
    int bossLevel = 1;              // the grade, 1 to 3
    // The parts in wave order, one list per grade; only the grade's is read.
    std::vector<platform::Ref<platform::GameObject>> TurretsLevel1;
    std::vector<platform::Ref<platform::GameObject>> TurretsLevel2;
    std::vector<platform::Ref<platform::GameObject>> TurretsLevel3;
    int turretsFirstWave = 0;
    int turretsSecondWave = 0;
    int turretsThirdWave = 0;
    int currentWave = 0;  // parts of the open wave still standing
    int leftWingCount = 0;
    int rightWingCount = 0;
    // (the part kinds' health fields come from Family::PartHealths)
    int cameraOffsetY = 0;
    bool bossCanMove = false;  // rides above the camera
    platform::Ref<platform::Camera> camera;
    float healthFillRate = 1.0f;
    int healthStart = 0;
    platform::Ref<platform::GameObject> healthBar;
    int factorX = kBossFactorX;
    int factorY = kBossFactorY;
    std::vector<platform::Color> bossColors{kDefaultBossColors.begin(), kDefaultBossColors.end()};

    // The family's class fills its own method table with these.
    template <class Self>
    static void AddMethods(platform::MethodTable<Self>& table);

    // Set-up, the first time the stage flow activates the boss: before its
    // parts start, which copy their kind's health with the bonus in it.
    void Start() override;
    // The ride: holds its height above the camera before the rig moves.
    void Update() override;

    // ----- the stage flow's hand-shake
    void GetAvailableTerrainType();
    // Starts the boss's life; once.
    void AdjustSpeed();
    void SetCameraOffsetY();

    // ----- signals to the life routine
    // The arrival clip's event: the first wave opens. Once, and only once the
    // boss has arrived.
    void FireAway();
    // The last part of the first (second) wave fell: the next wave opens
    // after its wait. Once each, and only while that wave is open and cleared.
    void EnableSecondWave();
    void EnableThirdWave();
    // The main gun fell: the destruction begins. Once, and only in the fight.
    void DestroyBoss();

    // ----- the pool, for the parts
    void SetHealthBar();
    platform::Routine TurnOffDamageSprite();
    // A hit of `damage` on a part whose health is `partHealth`: both lose it,
    // the pool never more than what was left of the part, then the bar is
    // redrawn. True when this hit killed the part.
    bool HitPart(int& partHealth, int damage);
    // A part of `wave` (on `side`) has died: counts the wave and the wing
    // down and opens the next wave when the wave is cleared. A part of a wave
    // that is not open counts nothing. True when this death emptied its side
    // of the wing, so the part shows the damaged wing.
    bool PartDestroyed(BossWave wave, WingSide side);
    // The kind's health field.
    int& HealthOf(Part kind) { return this->*Family::kParts[static_cast<std::size_t>(kind)].health; }
    int HealthOf(Part kind) const { return this->*Family::kParts[static_cast<std::size_t>(kind)].health; }
    // The list of the template's grade.
    const std::vector<platform::Ref<platform::GameObject>>& GradeList() const;

    // Colours every sprite of the family's tint list.
    void Tint(platform::Color color);

    // ----- what a test or the run report may read
    bool setUp() const { return setUp_; }
    bool arrived() const { return arrived_; }
    bool dying() const { return destroyed_; }
    // The wave now open; 0 before the first.
    int openWave() const { return static_cast<int>(openWave_); }

private:
    platform::Routine BossLife();
    platform::Routine OpenTheWaves();

    // The named steps of the life, in order.
    void TakePlace();
    void PlayArrival();
    void GoDown();
    void StopBossExplosion();
    void BossDestroyed();
    void ResetCameraPosition();
    void StartLoadNewStage();

    int OpenWave(BossWave wave);
    void WaveCleared(BossWave wave, bool& nextWaveDue);
    platform::Animation* AnimatedChild() const;
    static float Phase(BossPhase phase) { return PhaseSeconds(Family::kPhases, phase); }
    // Waits until `phase`'s time has passed since DestroyBoss.
    auto SinceDestroyed(BossPhase phase) const {
        const float due = destroyedAt_ + Phase(phase);
        return platform::Until{[due] { return platform::Time::time() >= due; }};
    }

    bool setUp_ = false;
    bool lifeStarted_ = false;
    bool arrived_ = false;
    bool fireAway_ = false;
    bool secondWaveDue_ = false;
    bool thirdWaveDue_ = false;
    bool destroyed_ = false;
    float destroyedAt_ = 0.0f;
    std::uint8_t openWave_ = 0;
};

}  // namespace gw
