#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animation;
}

namespace gw {

struct ShopStatics {
    // The menus' own copy of the star balance (never the run's).
    int stars = 0;
};

// The hangar, on the panel "ShopMenu". Only what the screen switch uses of it
// is here: the menus' star balance and the upgrade explanation pop-up.
// Stand-in until the menus land: they replace it with the full component.
class Shop : public platform::Behaviour {
    inline static ProcessStatics<ShopStatics> statics_{"Shop"};

public:
    static constexpr const char* kExplanationClip = "ExplanationPopUpArrival";

    static constexpr int& stars = statics_.values.stars;

    // The explanation pop-up's animation, whose clip brings it in played
    // forwards and takes it out played backwards.
    platform::Ref<platform::Animation> explanationPopUp;

    void ShowExplanationPopUp();
    void HideExplanationPopUp();

    static void ResetStatics() { statics_.Reset(); }
    static void Methods(platform::MethodTable<Shop>& table);

private:
    void PlayExplanation(float speed);
};

}  // namespace gw
