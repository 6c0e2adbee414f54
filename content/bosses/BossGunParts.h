#pragma once

#include <optional>

#include "bosses/BossTemplateCheck.h"
#include "bosses/plane/BossPlane.h"
#include "bosses/ship/BossShip.h"
#include "bosses/tank/BossTank.h"
#include "content/bosses/BossTemplate.h"

namespace platform {
class GameObject;
}

namespace content {

// The bosses' bullet turrets and laser guns in their templates. Each builder
// puts the part of `place` together below the boss's root `root` (its
// holder, its looks, its bullets or beam, its clips), wires it to `boss` and
// to the boss's own looks it changes at its death, and answers the object the
// grade's list holds; null for a kind it does not build (the main gun).
platform::GameObject* BuildBossGunPart(platform::GameObject& root, gw::BossPlane& boss,
                                       const BossPartPlace<gw::PlaneFamily>& place);
platform::GameObject* BuildBossGunPart(platform::GameObject& root, gw::BossShip& boss,
                                       const BossPartPlace<gw::ShipFamily>& place);
platform::GameObject* BuildBossGunPart(platform::GameObject& root, gw::BossTank& boss,
                                       const BossPartPlace<gw::TankFamily>& place);

// What a listed object is, when it carries one of the boss's turrets or laser guns.
std::optional<gw::PartIdentity<gw::PlaneFamily::Part>> IdentifyBossGunPart(const gw::BossPlane& boss,
                                                                           const platform::GameObject& part);
std::optional<gw::PartIdentity<gw::ShipFamily::Part>> IdentifyBossGunPart(const gw::BossShip& boss,
                                                                          const platform::GameObject& part);
std::optional<gw::PartIdentity<gw::TankFamily::Part>> IdentifyBossGunPart(const gw::BossTank& boss,
                                                                          const platform::GameObject& part);

}  // namespace content
