/*
 * Holds the main gun's rules as plain functions of their arguments and constant tables, with no
 * state of their own. A weapon is recognised by words in its name, which lead to a damage kind, an
 * attack for the boss level or a firing interval; kinds and attacks then lead to an entry of
 * kUniqueWeapons. The remaining functions work out damage, volley speed and the outcome of a hit.
 */
#include "bosses/weapons/MainGunRules.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace gw {

namespace {

bool Holds(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// The first of `choices` whose word the name holds.
template <class T>
std::optional<T> FirstHeld(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
    // The order of the list decides when a name holds several words, so a longer word must stand
    // before a shorter one it contains.
    for (const auto& [word, value] : choices) {
        if (Holds(name, word)) return value;
    }
    return std::nullopt;
}

}  // namespace

// The kind's number is the index, so the table must keep the order of the enum.
const UniqueWeaponEntry& UniqueWeaponOf(UniqueKind kind) { return kUniqueWeapons[static_cast<std::size_t>(kind)]; }

std::optional<UniqueKind> DamageKindOf(std::string_view weaponName) {
    // "Lasers" also matches the reversible kind, which therefore takes its damage from the
    // FourLasers entry. Bombs are not listed and give no kind.
    return FirstHeld<UniqueKind>(weaponName, {{"Waves", UniqueKind::Waves},
                                              {"Rockets", UniqueKind::Rockets},
                                              {"Lasers", UniqueKind::FourLasers},
                                              {"Tesla", UniqueKind::Tesla},
                                              {"Blades", UniqueKind::Blades}});
}

// Stage 7 gives 70 plus the kind's base.
int UniqueDamage(UniqueKind kind, int stage) { return stage * 10 + UniqueWeaponOf(kind).damageBase; }

const UniqueWeaponEntry& PlacementOf(UniqueAttack attack) {
    switch (attack) {
        case UniqueAttack::Waves: return UniqueWeaponOf(UniqueKind::Waves);
        case UniqueAttack::Rockets: return UniqueWeaponOf(UniqueKind::Rockets);
        case UniqueAttack::Tesla: return UniqueWeaponOf(UniqueKind::Tesla);
        case UniqueAttack::Bombs: return UniqueWeaponOf(UniqueKind::Bombs);
        case UniqueAttack::PlainSpin: return UniqueWeaponOf(UniqueKind::FourLasers);
        case UniqueAttack::ReversingSpin: return UniqueWeaponOf(UniqueKind::FourLasersReversible);
        case UniqueAttack::Blades: break;
    }
    return UniqueWeaponOf(UniqueKind::Blades);
}

std::optional<UniqueAttack> UniqueAttackFor(int bossLevel, std::string_view weaponName) {
    using A = UniqueAttack;
    switch (bossLevel) {
        case 1: return FirstHeld<A>(weaponName, {{"Waves", A::Waves}});
        case 2:
            // Both four-laser kinds spin one way; the blades are not listed.
            return FirstHeld<A>(weaponName, {{"Rockets", A::Rockets},
                                             {"Waves", A::Waves},
                                             {"Tesla", A::Tesla},
                                             {"Bombs", A::Bombs},
                                             {"Lasers", A::PlainSpin}});
        case 3:
            // "LasersReversible" has to come first: its name also holds "Lasers" and would
            // otherwise be taken for a plain spin.
            return FirstHeld<A>(weaponName, {{"LasersReversible", A::ReversingSpin},
                                             {"Lasers", A::PlainSpin},
                                             {"Waves", A::Waves},
                                             {"Tesla", A::Tesla},
                                             {"Bombs", A::Bombs},
                                             {"Rockets", A::Rockets},
                                             {"Blades", A::Blades}});
        default: break;
    }
    return std::nullopt;
}

bool DrawsUniqueWeapon(int stage) { return stage >= kFirstStageOfDrawnWeapons; }

// Levels outside 1 to 3 take the nearest end: 0 gives index 0 and 5 gives index 2.
std::size_t LevelIndex(int bossLevel) { return static_cast<std::size_t>(std::clamp(bossLevel, 1, 3) - 1); }

int RegularDamage(const MainGunTraits& gun, int stage) { return stage * 10 + gun.regularDamageBase; }

float VolleySpeed(int bossLevel) { return kMainGun.volleySpeed[LevelIndex(bossLevel)]; }

float UniqueInterval(int bossLevel, std::string_view weaponName) {
    if (bossLevel <= 1) return kMainGun.uniqueLevel1;
    // From level 2 on, only the waves have an interval that depends on the level.
    if (!Holds(weaponName, "Waves")) return kMainGun.otherUnique;
    return bossLevel == 2 ? kMainGun.wavesLevel2 : kMainGun.wavesLevel3;
}

MainGunHit ApplyMainGunHit(int gunHealth, int pool, int damage, LethalHit rule, bool playerAlive) {
    if (damage <= 0) return {gunHealth, pool, false};
    // Damage equal to the gun's health is already lethal and goes on below.
    if (damage < gunHealth) return {gunHealth - damage, pool - damage, false};
    MainGunHit hit{};
    if (rule == LethalHit::EmptiesPool) {
        hit.gunHealth = 0;
        hit.pool = 0;
    } else {
        // A gun already at 0 or below has nothing left to take off.
        hit.pool = std::max(0, pool - std::max(gunHealth, 0));
        // With health 30, pool 100 and damage 40, the pool loses only the 30 the gun had left and
        // becomes 70, while the gun goes to -10. Under EmptiesPool both would be 0.
        hit.gunHealth = gunHealth - damage;
    }
    // A lethal hit still changes the health and pool when the player is dead, but does not count
    // as destroying the gun.
    hit.destroyed = playerAlive;
    return hit;
}

}  // namespace gw
