/*
 * Holds the two rules the popups rely on: the star price of a revive, which grows with the square
 * of both terrains and stage, and the table that ties each weapon kind to its scene names, its
 * TovikPlane values and its start method.
 */
#include "core/screens/PopUpRules.h"

#include <cstdint>
#include <limits>

#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"

namespace gw {

int KeepPlayingPrice(int terrainsPassed, int currentStage) {
    const float t = static_cast<float>(terrainsPassed);
    const float s = static_cast<float>(currentStage);
    // 5t in 64 bits: in int it would wrap long before the float sum does.
    const float fiveT = static_cast<float>(5 * static_cast<std::int64_t>(terrainsPassed));
    // With 10 terrains and stage 2 this is 200 + 50 + 200 = 450 stars.
    const float price = (2.0f * t * t + fiveT) + 50.0f * s * s;
    // 2^31 is the first float past the top of int.
    if (!(price < 2147483648.0f)) return std::numeric_limits<int>::max();
    if (price <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

// The slot is returned by value, but its number, price and level are pointers, so writing through
// them changes the plane's own data.
WeaponSlot SlotOf(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::Tesla:
            return {"PowerUpTeslaHolder", "TeslaNumberText", "TeslaWeaponPriceText", &TovikPlane::teslaWeaponNumber,
                    &TovikPlane::teslaWeaponPrice, &TovikPlane::teslaLvl, &PlaneManager::StartTesla, false};
        case WeaponKind::Laser:
            return {"PowerUpLaserHolder", "LaserNumberText", "LaserWeaponPriceText", &TovikPlane::laserWeaponNumber,
                    &TovikPlane::laserWeaponPrice, &TovikPlane::laserLvl, &PlaneManager::StartLaser, true};
        case WeaponKind::Blades:
            return {"PowerUpBladesHolder", "BladesNumberText", "BladesWeaponPriceText",
                    &TovikPlane::bladesWeaponNumber, &TovikPlane::bladesWeaponPrice, &TovikPlane::bladesLvl,
                    &PlaneManager::StartBlades, false};
        case WeaponKind::Bomb:
            break;
    }
    return {"PowerUpBombHolder", "BombNumberText", "BombWeaponPriceText", &TovikPlane::bombWeaponNumber,
            &TovikPlane::bombWeaponPrice, &TovikPlane::bombLvl, &PlaneManager::StartBomb, false};
}

}  // namespace gw
