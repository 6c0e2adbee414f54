#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Holds the badge count of the hangar button for the whole process: how many
// upgrades the menus' star balance can pay now.
// Stand-in until the menus land: they replace it with the full component.
class ShopNotificationClass : public platform::Behaviour {
public:
    inline static int numberNotification = 0;

    static void ResetStatics() { numberNotification = 0; }
};

}  // namespace gw
