/*
 * Instantiates the ship's controller template here, matching the header's extern declaration.
 */
#include "bosses/ship/BossShip.h"

#include "bosses/BossControllerImpl.h"

namespace gw {

template class BossController<ShipFamily>;

void BossShip::Methods(platform::MethodTable<BossShip>& table) { AddMethods(table); }

}  // namespace gw
