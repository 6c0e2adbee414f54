#pragma once

#include "bosses/BossController.h"
#include "bosses/ship/ShipFamily.h"
#include "platform/MethodTable.h"

namespace gw {

// The ship boss's controller, on the root of the "BossShipHOLDER" templates.
extern template class BossController<ShipFamily>;

class BossShip final : public BossController<ShipFamily> {
public:
    static void Methods(platform::MethodTable<BossShip>& table);

    void ColorTheShip(platform::Color color) { Tint(color); }
};

}  // namespace gw
