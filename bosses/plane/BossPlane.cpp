/*
 * Instantiates the plane's controller template here, matching the header's extern declaration.
 */
#include "bosses/plane/BossPlane.h"

#include "bosses/BossControllerImpl.h"

namespace gw {

template class BossController<PlaneFamily>;

void BossPlane::Methods(platform::MethodTable<BossPlane>& table) { AddMethods(table); }

}  // namespace gw
