#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animation;
}

namespace gw {

// The hangar, on the panel "ShopMenu". Only what the screen switch uses of it
// is here: the menus' star balance and the upgrade explanation pop-up.
// Stand-in until the menus land: they replace it with the full component.
class Shop : public platform::Behaviour {
public:
    static constexpr const char* kExplanationClip = "ExplanationPopUpArrival";

    // The menus' own copy of the star balance (never the run's).
    inline static int stars = 0;

    // The explanation pop-up's animation, whose clip brings it in played
    // forwards and takes it out played backwards.
    platform::Ref<platform::Animation> explanationPopUp;

    void ShowExplanationPopUp();
    void HideExplanationPopUp();

    static void ResetStatics() { stars = 0; }
    static void Methods(platform::MethodTable<Shop>& table);

private:
    void PlayExplanation(float speed);
};

}  // namespace gw
