#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace gw {

// The free-stars menu, on the panel "FreeCoinsMenu". Only what the screen
// switch and the ad service reach is here; the ad service's answers are
// recorded, not yet acted on.
// Stand-in until the menus land: they replace it with the full component.
class FreeCoins : public platform::Behaviour {
public:
    // The ad service's answer and its reward, sent by name.
    static constexpr const char* kWatchVideoAvailableCallback = "WatchVideoAvailableCallback";
    static constexpr const char* kWatchVideoReward = "WatchVideoReward";

    platform::Ref<platform::GameObject> watchVideoText;
    platform::Ref<platform::GameObject> videoNotAvailable;

    // What the ad service last said, and how many videos have paid.
    int availabilityAnswers = 0;
    bool lastVideoAvailable = false;
    int videoRewards = 0;

    // Every time the menu opens the offer is shown afresh.
    void ResetWatchVideoObjects();

    void WatchVideoAvailableCallback(bool available);
    void WatchVideoReward(const std::string& unused);

    static void Methods(platform::MethodTable<FreeCoins>& table);
};

}  // namespace gw
