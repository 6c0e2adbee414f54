#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// On the boss-time banner's animated object: the banner's clip calls the
// stage's boss in through it once the taunts are over.
class SummonBossAnimEvent : public platform::Behaviour {
public:
    // The banner clip's event.
    static constexpr const char* kSummonBoss = "SummonBoss";

    static void Methods(platform::MethodTable<SummonBossAnimEvent>& table);

    // Calls the boss in, unless the tutorial is bringing its own boss.
    void SummonBoss();
};

}  // namespace gw
