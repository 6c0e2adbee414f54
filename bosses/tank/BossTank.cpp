/*
 * Instantiates the tank's controller template here, matching the header's extern declaration.
 */
#include "bosses/tank/BossTank.h"

#include "bosses/BossControllerImpl.h"

namespace gw {

template class BossController<TankFamily>;

void BossTank::Methods(platform::MethodTable<BossTank>& table) { AddMethods(table); }

}  // namespace gw
