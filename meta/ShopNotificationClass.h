#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"

namespace gw {

struct ShopNotificationClassStatics {
    int numberNotification = 0;
};

// Holds the badge count of the hangar button for the whole process: how many
// upgrades the menus' star balance can pay now. The hangar writes it when it
// wakes and after every purchase, the star count-ups of the menus after
// theirs; the main menu shows it.
class ShopNotificationClass : public platform::Behaviour {
    inline static ProcessStatics<ShopNotificationClassStatics> statics_{"ShopNotificationClass"};

public:
    static constexpr int& numberNotification = statics_.values.numberNotification;

    static void ResetStatics() { statics_.Reset(); }
};

}  // namespace gw
