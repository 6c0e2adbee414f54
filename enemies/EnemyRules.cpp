/*
 * Computes an enemy's numbers and names from plain values, keeping no state between calls. Hit
 * points are a sum: the kind's seven tables at the player's levels, then the sub-kind bonus, then
 * a share for the stage. Colour takes two steps, DrawColourValue giving the number that
 * ColourTierFor turns into a tier, from which the sprite names are looked up. Values outside the
 * enums or tables get a fallback instead of an out-of-range read.
 */
#include "enemies/EnemyRules.h"

#include <algorithm>
#include <cstddef>

#include "core/profile/BalanceTables.h"
#include "enemies/EnemyHealthTables.h"
#include "platform/Random.h"

namespace gw {

namespace {

template <std::size_t N>
int BonusAt(const std::array<int, N>& table, int subKind) {
    if (subKind < 0 || subKind >= static_cast<int>(N)) return 0;
    return table[static_cast<std::size_t>(subKind)];
}

bool AirKindBeforeAdvanced(EnemyType type) {
    return type == EnemyType::AirBasic || type == EnemyType::AirIntermediate;
}

bool GroundKind(EnemyType type) {
    return type == EnemyType::GroundAndWaterStatic || type == EnemyType::GroundAndWaterMobile;
}

// The sub-kind bonus counts once the player has reached a stage above 1.
constexpr int kBonusFromStage = 2;

// The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
// ends.
const EnemyHealthTableSet& TablesFor(EnemyType type) {
    const auto kind = static_cast<std::size_t>(type);
    // A kind the templates do not know reads the first kind's tables.
    return kind < kEnemyHealthTables.size() ? kEnemyHealthTables[kind] : kEnemyHealthTables[0];
}

struct ColourBounds {
    int blueBelow;
    int orangeAbove;
    int spriteSet;
};

// By stage pair: 1-2, 3-4, 5-6, 7 and above.
constexpr std::array<ColourBounds, 4> kColourBounds{{{20, 29, 1}, {17, 27, 2}, {16, 27, 3}, {15, 26, 3}}};

// Has no lower check, so a stage of 0 or below uses the first pair's bounds.
const ColourBounds& ColourBoundsFor(int stage) {
    if (stage <= 2) return kColourBounds[0];
    if (stage <= 4) return kColourBounds[1];
    if (stage <= 6) return kColourBounds[2];
    return kColourBounds[3];
}

// Sets count from 1 and the name arrays from 0; the clamp keeps the index within their three
// entries.
std::size_t SetIndex(EnemyColourTier tier) { return static_cast<std::size_t>(std::clamp(tier.spriteSet, 1, 3) - 1); }

}  // namespace

int SubKindBonus(EnemyType type, int subKind) {
    switch (type) {
        case EnemyType::AirBasic: return BonusAt(kAirBasicBonus, subKind);
        case EnemyType::AirIntermediate: return BonusAt(kAirIntermediateBonus, subKind);
        case EnemyType::AirAdvanced: return BonusAt(kAirAdvancedBonus, subKind);
        case EnemyType::GroundAndWaterStatic: return BonusAt(kGroundAndWaterStaticBonus, subKind);
        case EnemyType::GroundAndWaterMobile: return BonusAt(kGroundAndWaterMobileBonus, subKind);
    }
    // Reached only by a value outside the enum; such an enemy gets AirBasic's tables but no bonus.
    return 0;
}

int AppliedSubKindBonus(EnemyType type, int subKind, int highestStage) {
    const bool earned = highestStage >= kBonusFromStage;
    if (AirKindBeforeAdvanced(type)) return earned ? SubKindBonus(type, subKind) : 0;
    if (GroundKind(type)) return earned ? SubKindBonus(type, subKind) : kGroundBonusBeforeFirstClear;
    return SubKindBonus(type, subKind);
}

// Follows AppliedSubKindBonus: the intermediate kamikaze laughs only once its bonus is earned, the
// advanced one on any stage.
bool LaughsOnSetUp(EnemyType type, int subKind, int highestStage) {
    if (type == EnemyType::AirIntermediate) {
        return subKind == static_cast<int>(AirIntermediate::AirIntermediate17Kamikaza) &&
               highestStage >= kBonusFromStage;
    }
    if (type == EnemyType::AirAdvanced) {
        return subKind == static_cast<int>(AirAdvanced::AirAdvanced10Kamikaza);
    }
    return false;
}

// Example: AirBasic sub-kind 0, all levels 1, stage and highest stage 3: 100 + 6 × 20 + 50 + 2 ×
// 20 = 310.
int EnemyHitPoints(EnemyType type, int subKind, const UpgradeLevels& levels, int stage, int highestStage) {
    using balance::AtLevel;
    const EnemyHealthTableSet& tables = TablesFor(type);
    int sum = AtLevel(*tables.mainGun, levels.mainGunLvl);
    sum += AtLevel(*tables.wingGun, levels.wingGunLvl);
    sum += AtLevel(*tables.sideGun, levels.sideGunLvl);
    sum += AtLevel(*tables.bomb, levels.bombLvl);
    sum += AtLevel(*tables.tesla, levels.teslaLvl);
    sum += AtLevel(*tables.laser, levels.laserLvl);
    sum += AtLevel(*tables.blades, levels.bladesLvl);
    sum += AppliedSubKindBonus(type, subKind, highestStage);
    // The clamp makes stages below 1 count as 1 and keeps the product within int; the last
    // addition saturates.
    return SaturatingAdd(sum, kHealthPerStage * (std::clamp(stage, 1, 1'000'000) - 1));
}

int EnemyShotDamage(int stage) {
    // Single precision, as the enemies have always computed it: 1100 × 0.02
    // lands on 22 exactly in float.
    const float fromHealth = static_cast<float>(balance::healthValues[1]) * 0.02f;
    // 0 on stage 1 and 40 on stage 3, where a shot then deals 62.
    const float fromStage = static_cast<float>(20 * std::clamp(stage, 1, 1'000'000) - 20);
    return static_cast<int>(fromHealth + fromStage);
}

ExplosionSound ExplosionSoundFor(EnemyType type, int subKind) {
    using Static = GroundAndWaterStatic;
    using Mobile = GroundAndWaterMobile;
    switch (type) {
        case EnemyType::GroundAndWaterStatic:
            switch (static_cast<Static>(subKind)) {
                case Static::Turret1:
                case Static::Turret2: return ExplosionSound::Turret;
                case Static::TankStatic: return ExplosionSound::Tank;
                case Static::Catapult: return ExplosionSound::None;
            }
            // Reached by sub-kinds outside the enum, which stay silent.
            return ExplosionSound::None;
        case EnemyType::GroundAndWaterMobile:
            switch (static_cast<Mobile>(subKind)) {
                case Mobile::TankMobile: return ExplosionSound::Tank;
                case Mobile::ShipMobile: return ExplosionSound::Ship;
            }
            return ExplosionSound::None;
        case EnemyType::AirBasic:
        case EnemyType::AirIntermediate:
        case EnemyType::AirAdvanced: return ExplosionSound::EnemyPlane;
    }
    return ExplosionSound::None;
}

// Both bounds themselves are yellow: on stage 3, 16 is blue, 17 to 27 yellow and 28 orange.
EnemyColourTier ColourTierFor(int drawnValue, int stage) {
    const ColourBounds& bounds = ColourBoundsFor(stage);
    EnemyColour colour = EnemyColour::Yellow;
    if (drawnValue < bounds.blueBelow) {
        colour = EnemyColour::Blue;
    } else if (drawnValue > bounds.orangeAbove) {
        colour = EnemyColour::Orange;
    }
    return {.colour = colour, .spriteSet = bounds.spriteSet};
}

int DrawColourValue(int enemyLevelIndex) {
    // An index of 0 leaves no share to draw from.
    if (enemyLevelIndex <= 0) return enemyLevelIndex;
    // Index 10 draws 10 to 19, all blue on stage 1; orange there needs at least index 16, whose
    // highest draw is 31.
    return enemyLevelIndex + platform::Random::Range(0, enemyLevelIndex);
}

const char* BodySpriteName(EnemyColourTier tier) {
    const std::size_t set = SetIndex(tier);
    switch (tier.colour) {
        case EnemyColour::Blue: return kBlueSprites[set];
        case EnemyColour::Yellow: return kYellowSprites[set];
        case EnemyColour::Orange: return kOrangeSprites[set];
    }
    return kBlueSprites[set];
}

const char* HitSpriteName(EnemyColourTier tier) { return kHitSprites[SetIndex(tier)]; }

}  // namespace gw
