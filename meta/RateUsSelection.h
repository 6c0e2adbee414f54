#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace gw {

struct RateUsSelectionStatics {
    // Starts of the component in this process, from 1.
    int counter = 1;
};

// The rate-us panel of the main scene: shown at the third start of the main
// scene in a process and then at every second one, until the player has
// followed a rate link once.
class RateUsSelection : public platform::Behaviour {
    inline static ProcessStatics<RateUsSelectionStatics> statics_{"RateUsSelection"};

public:
    static constexpr const char* kRateUsKey = "rateus";
    static constexpr int kShowEvery = 4;
    static constexpr int kCounterAfterShowing = 2;

    static constexpr int& counter = statics_.values.counter;
    static void ResetStatics() { statics_.Reset(); }

    platform::Ref<platform::GameObject> RateusObj;

    static void Methods(platform::MethodTable<RateUsSelection>& table);

    void Start() override;

    void Rate();
    void Later();
};

}  // namespace gw
