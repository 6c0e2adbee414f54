#pragma once

#include "bosses/BossMainGun.h"
#include "bosses/ship/BossShip.h"
#include "platform/MethodTable.h"

namespace gw {

// The ship boss's main gun, the single part of its third wave.
class ShipMainGun final : public BossMainGun<BossShip, kShipMainGun> {
public:
    static void Methods(platform::MethodTable<ShipMainGun>& table) { AddMethods(table); }
};

}  // namespace gw
