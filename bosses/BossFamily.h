#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/stage/StageRules.h"
#include "platform/Color.h"

namespace gw {

// What a boss family descriptor is made of. Each of the three bosses has one
// descriptor type (bosses/plane/PlaneFamily.h and its twins) that names what
// sets it apart from the other two: its part kinds with their health fields,
// its wave sizes, the sprites it tints and the timings and looks of its life.
// The shared controller, BossController<Family>, reads nothing else.

// A boss is made in three grades, 1 to 3; its template sets which.
inline constexpr int kLowestBossGrade = 1;
inline constexpr int kHighestBossGrade = 3;
inline constexpr std::size_t kBossGrades = 3;

// The three waves in which a boss opens its parts for battle.
enum class BossWave : std::uint8_t { First = 1, Second = 2, Third = 3 };

// The side of the boss a wing part sits on; None for the parts of no wing.
enum class WingSide : std::uint8_t { None, Left, Right };

// A single kind has one part in the boss, a doubled kind one on each side.
enum class PartCount : std::uint8_t { Single = 1, Doubled = 2 };

// One part kind: the controller's health field for it (in the family's
// `PartHealths`), the part class that carries it in the templates, how many
// of it a boss carries, the wave it belongs to and whether it is a wing part.
// The main gun is the single kind of the third wave.
template <class Healths>
struct PartKind {
    int Healths::*health;
    std::string_view field;      // the field's name, for the template checks
    std::string_view partClass;  // the part component that takes this health
    PartCount count;
    BossWave wave;
    bool wing = false;
};

// How many parts each wave opens; the three add up to the grade's list.
struct WaveSizes {
    int first = 0;
    int second = 0;
    int third = 0;

    constexpr int total() const { return first + second + third; }
    friend constexpr bool operator==(const WaveSizes&, const WaveSizes&) = default;
};

// A sprite that the tint colours: a holder path below the boss's root and
// the sprite's name below that holder.
struct TintPath {
    std::string_view holder;
    std::string_view sprite;
};

// The steps of a boss's life, in the order they come. The family's phase
// table gives each step its time.
enum class BossPhase : std::uint8_t {
    Arrival,         // after "AdjustSpeed": the wait before the scroll eases
    FirstWave,       // after "FireAway" from the arrival clip
    SecondWave,      // after the last part of the first wave fell
    ThirdWave,       // after the last part of the second wave fell: the main gun
    Destruction,     // from DestroyBoss on, every time below counts from it
    ExplosionFades,  // the explosion sound fades out
    WarpZone,        // the warp zone opens, boss time is over
    StageClear,      // rig back at the start, scroll stopped, the stage clear
    HandBack,        // the boss is gone and the stage change begins
};

inline constexpr std::size_t kBossPhases = 9;

struct PhaseTime {
    BossPhase phase;
    float seconds;  // game time after the phase's cue
};

// A phase table lists every phase once, in order; the destruction's times
// count from DestroyBoss and rise.
constexpr bool PhasesInOrder(const std::array<PhaseTime, kBossPhases>& phases) {
    for (std::size_t i = 0; i < phases.size(); ++i) {
        if (phases[i].phase != static_cast<BossPhase>(i)) return false;
    }
    for (auto i = static_cast<std::size_t>(BossPhase::ExplosionFades); i < phases.size(); ++i) {
        if (phases[i].seconds < phases[i - 1].seconds) return false;
    }
    return true;
}

constexpr float PhaseSeconds(const std::array<PhaseTime, kBossPhases>& phases, BossPhase phase) {
    return phases[static_cast<std::size_t>(phase)].seconds;
}

// When a destroyed boss does what, counted from DestroyBoss.
struct DestructionTimes {
    float explosionFades;
    float warpZone;
    float stageClear;
    float handBack;
};

// A family's phase table: the arrival's wait and the waves' waits are the
// same for the three bosses, the destruction's times are the family's.
constexpr std::array<PhaseTime, kBossPhases> LifePhases(DestructionTimes destruction) {
    return {{
        {BossPhase::Arrival, 1.0f},
        {BossPhase::FirstWave, 0.0f},
        {BossPhase::SecondWave, 0.75f},
        {BossPhase::ThirdWave, 0.75f},
        {BossPhase::Destruction, 0.0f},
        {BossPhase::ExplosionFades, destruction.explosionFades},
        {BossPhase::WarpZone, destruction.warpZone},
        {BossPhase::StageClear, destruction.stageClear},
        {BossPhase::HandBack, destruction.handBack},
    }};
}

// How a destroyed boss goes down.
enum class DeathLook : std::uint8_t {
    DeathClip,  // plays its death clip and keeps riding with the camera
    Sinks,      // drops back in depth, stays where it is, clips stopped, the scroll eased down
};

// The ship and the tank go down the same way, on the same timeline.
inline constexpr DestructionTimes kSinkingDestruction{
    .explosionFades = 7.0f, .warpZone = 11.0f, .stageClear = 11.5f, .handBack = 12.5f};

// Where the camera rig's depth goes when the rig is put back at the start.
enum class RigDepth : std::uint8_t {
    CameraWorldZ,  // the main camera's own world z
    RigZ,          // the rig keeps its z
};

// The six tints a boss may take from stage 10 on, unless its template sets others.
inline constexpr std::array<platform::Color, 6> kDefaultBossColors{{
    {1.0f, 0.89f, 0.0f, 1.0f},
    {0.86f, 0.85f, 0.78f, 1.0f},
    {0.87f, 0.12f, 0.0f, 1.0f},
    {0.9f, 0.71f, 0.4f, 1.0f},
    {0.1f, 0.56f, 0.56f, 1.0f},
    {0.34f, 0.4f, 0.33f, 1.0f},
}};

// The checks every descriptor passes; BossController states them once.
template <class Family>
constexpr bool WellFormedFamily() {
    int mainGuns = 0;
    for (const auto& kind : Family::kParts) {
        if (kind.wave == BossWave::Third) {
            if (kind.count != PartCount::Single || kind.wing) return false;
            ++mainGuns;
        }
        if (kind.wing && kind.count != PartCount::Doubled) return false;
    }
    for (const WaveSizes& sizes : Family::kWaves) {
        if (sizes.first <= 0 || sizes.second <= 0 || sizes.third != 1) return false;
    }
    return mainGuns == 1 && PhasesInOrder(Family::kPhases) && Family::kWaves.size() == kBossGrades &&
           Family::kWingsPerSide.size() == kBossGrades;
}

}  // namespace gw
