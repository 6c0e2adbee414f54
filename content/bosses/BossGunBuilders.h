/*
 * Declares one builder for each turret or gun component, called from the switches in
 * BossGunParts.cpp once a place's kind is known. They return references, so a builder has no way
 * to report that it built nothing; the null answer for a main gun is given by the switch before
 * any of them is called.
 */
#pragma once

#include "content/bosses/PlaneTable.h"
#include "content/bosses/ShipTable.h"
#include "content/bosses/TankTable.h"

namespace platform {
class GameObject;
}

namespace content::boss_guns {

// The eight bullet turrets of the three bosses, each built at its place.
platform::GameObject& BuildSmallWingTurret(platform::GameObject& root, gw::BossPlane& boss, const PlanePlace& place);
// Serves both WingTurretSmall and WingTurretLarge, so the size has to be told from `place`.
platform::GameObject& BuildWingTurret(platform::GameObject& root, gw::BossPlane& boss, const PlanePlace& place);
platform::GameObject& BuildBottomTurret(platform::GameObject& root, gw::BossShip& boss, const ShipPlace& place);
platform::GameObject& BuildMiddleTurret(platform::GameObject& root, gw::BossShip& boss, const ShipPlace& place);
platform::GameObject& BuildTopTurret(platform::GameObject& root, gw::BossShip& boss, const ShipPlace& place);
platform::GameObject& BuildBottomTurretTank(platform::GameObject& root, gw::BossTank& boss, const TankPlace& place);
platform::GameObject& BuildMiddleTurretTank(platform::GameObject& root, gw::BossTank& boss, const TankPlace& place);
platform::GameObject& BuildTopTurretTank(platform::GameObject& root, gw::BossTank& boss, const TankPlace& place);

// The six laser guns.
platform::GameObject& BuildTailGun(platform::GameObject& root, gw::BossPlane& boss, const PlanePlace& place);
// As with the wing turret, one builder covers the small and the large kind.
platform::GameObject& BuildWingLaserGun(platform::GameObject& root, gw::BossPlane& boss, const PlanePlace& place);
platform::GameObject& BuildMiddleLaserGun(platform::GameObject& root, gw::BossShip& boss, const ShipPlace& place);
platform::GameObject& BuildBottomLaserGun(platform::GameObject& root, gw::BossShip& boss, const ShipPlace& place);
platform::GameObject& BuildLaserGunTank(platform::GameObject& root, gw::BossTank& boss, const TankPlace& place);
// Called for the kind Cannon, and identified later by its own component, gw::CannonTank, not as a
// LaserGunTank.
platform::GameObject& BuildCannonTank(platform::GameObject& root, gw::BossTank& boss, const TankPlace& place);

}  // namespace content::boss_guns
