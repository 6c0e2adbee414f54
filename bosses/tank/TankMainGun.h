#pragma once

#include "bosses/BossMainGun.h"
#include "bosses/tank/BossTank.h"
#include "platform/MethodTable.h"

namespace gw {

// The tank boss's main gun, the single part of its third wave.
class TankMainGun final : public BossMainGun<BossTank, kTankMainGun> {
public:
    static void Methods(platform::MethodTable<TankMainGun>& table) { AddMethods(table); }
};

}  // namespace gw
