#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// On the boss-time banner: its clip's events bring in the boss's health
// display and play the boss-time sound.
class BossInterfaceArrivalAnimEvent : public platform::Behaviour {
public:
    // The banner clip's events.
    static constexpr const char* kBossInterfaceShow = "BossInterfaceShow";
    static constexpr const char* kBossTimeSound = "BossTimeSound";

    static constexpr const char* kHealthDisplay = "BossHealthArmorScoreHolder/AnimationHolder";

    static void Methods(platform::MethodTable<BossInterfaceArrivalAnimEvent>& table);

    void BossInterfaceShow();
    void BossTimeSound();
};

}  // namespace gw
