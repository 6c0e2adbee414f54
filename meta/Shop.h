#pragma once

#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animation;
class Preferences;
}  // namespace platform

namespace gw {

struct ShopStatics {
    // The menus' own copy of the star balance (never the run's).
    int stars = 0;
    // The rest of the menus' copy of the purse record.
    int highScore = 0;
    int laserNumber = 0;
    int teslaNumber = 0;
    int bladesNumber = 0;
    int bombNumber = 0;
    // The hangar levels of the four super weapons.
    int currentStateBlades = 0;
    int currentStateBomb = 0;
    int currentStateLaser = 0;
    int currentStateTesla = 0;
};

// The hangar, on the panel "ShopMenu". Only what the screen switch uses of it
// is here: the menus' star balance and the upgrade explanation pop-up.
// Stand-in until the menus land: they replace it with the full component.
class Shop : public platform::Behaviour {
    inline static ProcessStatics<ShopStatics> statics_{"Shop"};

public:
    static constexpr const char* kExplanationClip = "ExplanationPopUpArrival";

    static constexpr int& stars = statics_.values.stars;
    static constexpr int& highScore = statics_.values.highScore;
    static constexpr int& laserNumber = statics_.values.laserNumber;
    static constexpr int& teslaNumber = statics_.values.teslaNumber;
    static constexpr int& bladesNumber = statics_.values.bladesNumber;
    static constexpr int& bombNumber = statics_.values.bombNumber;
    static constexpr int& currentStateBlades = statics_.values.currentStateBlades;
    static constexpr int& currentStateBomb = statics_.values.currentStateBomb;
    static constexpr int& currentStateLaser = statics_.values.currentStateLaser;
    static constexpr int& currentStateTesla = statics_.values.currentStateTesla;

    // The explanation pop-up's animation, whose clip brings it in played
    // forwards and takes it out played backwards.
    platform::Ref<platform::Animation> explanationPopUp;

    // Reads the purse record into the menus' copy, before any component of
    // the scene starts.
    void Awake() override;

    // How many upgrades the balance can pay now.
    int ShopNotification() const;

    // The menus' copy of the purse record, and writing it (without a save).
    static Purse MenusPurse();
    static void WriteMenusPurse(platform::Preferences& prefs);

    void ShowExplanationPopUp();
    void HideExplanationPopUp();

    static void ResetStatics() { statics_.Reset(); }
    static void Methods(platform::MethodTable<Shop>& table);

private:
    void PlayExplanation(float speed);
};

}  // namespace gw
