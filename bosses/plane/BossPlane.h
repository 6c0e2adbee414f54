#pragma once

#include "bosses/BossController.h"
#include "bosses/plane/PlaneFamily.h"
#include "platform/MethodTable.h"

namespace gw {

// The plane boss's controller, on the root of the "BossPlaneHOLDER" templates.
extern template class BossController<PlaneFamily>;

class BossPlane final : public BossController<PlaneFamily> {
public:
    static void Methods(platform::MethodTable<BossPlane>& table);

    void ColorThePlane(platform::Color color) { Tint(color); }
};

}  // namespace gw
