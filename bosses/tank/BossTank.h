#pragma once

#include "bosses/BossController.h"
#include "bosses/tank/TankFamily.h"
#include "platform/MethodTable.h"

namespace gw {

// The tank boss's controller, on the root of the "BossTankHOLDER" templates.
extern template class BossController<TankFamily>;

class BossTank final : public BossController<TankFamily> {
public:
    static void Methods(platform::MethodTable<BossTank>& table);

    void ColorTheTank(platform::Color color) { Tint(color); }
};

}  // namespace gw
