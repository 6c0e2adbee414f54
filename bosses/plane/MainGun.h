#pragma once

#include "bosses/BossMainGun.h"
#include "bosses/plane/BossPlane.h"
#include "platform/MethodTable.h"

namespace gw {

// The plane boss's main gun, the single part of its third wave.
class MainGun final : public BossMainGun<BossPlane, kPlaneMainGun> {
public:
    static void Methods(platform::MethodTable<MainGun>& table) { AddMethods(table); }
};

}  // namespace gw
