#pragma once

#include "bosses/plane/BossPlane.h"
#include "bosses/plane/MainGun.h"
#include "bosses/ship/BossShip.h"
#include "bosses/ship/ShipMainGun.h"
#include "bosses/tank/BossTank.h"
#include "bosses/tank/TankMainGun.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {

// The main gun each boss carries.
template <class Boss>
struct MainGunOf;
template <>
struct MainGunOf<gw::BossPlane> {
    using type = gw::MainGun;
};
template <>
struct MainGunOf<gw::BossShip> {
    using type = gw::ShipMainGun;
};
template <>
struct MainGunOf<gw::BossTank> {
    using type = gw::TankMainGun;
};

// Makes `part` the boss's main gun: its looks and arrival clip, its collider
// (off until the third wave), the gun and its weapon driver with the volley
// and the unique weapon of the template's grade.
void BuildMainGun(platform::GameObject& part, gw::BossPlane& boss, int level, float size);
void BuildMainGun(platform::GameObject& part, gw::BossShip& boss, int level, float size);
void BuildMainGun(platform::GameObject& part, gw::BossTank& boss, int level, float size);

// The regular volley's template and the seven unique weapons',
// "BossWeapon/MainGunBullets" and "BossWeapon/PlaneUniqueWeapon1_Waves" ...
void RegisterMainGunWeapons(platform::Engine& engine);

}  // namespace content
